#pragma once

// Every operator new of the binary is counted (bench/Allocations.cpp replaces the global one), so that a
// benchmark or a test can tell how many allocations a frame makes. AddressSanitizer brings its own operator
// new, so a sanitized build counts nothing.

namespace bench {

// The allocations made so far on the calling thread.
long long allocationCount();
// False where the count stays at zero (a sanitized build).
bool allocationsCounted();

}  // namespace bench
