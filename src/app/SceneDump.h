#pragma once

#include <string>

namespace host {
class Host;
}

namespace app {

// JSON snapshot of the loaded scene: clocks and one flat entry per live object
// in tree order (path, name, tag, layer, active, world position, centre in
// window pixels, scale, rotation, and text and colour where the object has them).
std::string dumpScene(const host::Host& host);

}  // namespace app
