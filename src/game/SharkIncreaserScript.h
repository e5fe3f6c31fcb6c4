#pragma once

#include "host/Component.h"

namespace sharkpack {

// A floating pickup that adds one shark to the pack; taken at most once.
class SharkIncreaserScript : public host::Component {
public:
    bool acquired = false;
};

}  // namespace sharkpack
