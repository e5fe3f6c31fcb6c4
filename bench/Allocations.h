#pragma once

// Every operator new of the bench binary is counted (bench/Allocations.cpp replaces the global one), so a
// benchmark can tell how many allocations a frame makes.

namespace bench {

long long allocationCount();

}  // namespace bench
