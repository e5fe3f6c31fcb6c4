#pragma once

#include <string>

namespace host {

// Placeholder until the audio backends land.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
};

class SilentAudio : public AudioDevice {};

}  // namespace host
