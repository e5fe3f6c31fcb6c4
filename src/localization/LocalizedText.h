#pragma once

#include "host/Component.h"
#include "localization/LzKey.h"

namespace sharkpack {

// A fixed caption: fills the Text on its object from its key when the scene starts.
class LocalizedText : public host::Behaviour {
public:
    explicit LocalizedText(LzKey k) : key(k) {}

    LzKey key;

    void Start() override;
};

}  // namespace sharkpack
