#include "host/sdl/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <climits>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/Platform.h"

namespace host {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kMixChannels = 32;
constexpr int kMusicChannel = 0;
constexpr int kOneShotGroup = 1;

// SDL_mixer keeps one global device.
bool g_open = false;

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct StreamDeleter {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

int mixVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

bool chunkPlaying(const Mix_Chunk* chunk) {
    for (int channel = 0; channel < kMixChannels; ++channel)
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
    return false;
}

void logFailure(const AudioClip& clip, const std::string& what) {
    debuglog::warn("audio: cannot play " + clip.name + ": " + what + ": " + SDL_GetError());
}

}  // namespace

struct SdlAudio::Impl {
    struct Converted {
        // Held while the mixer may play from it: a clip already in the device's format plays from its own samples.
        std::shared_ptr<const AudioClip> clip;
        std::vector<Uint8> pcm;  // else the clip converted; declared before the chunk, which points into it
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    };

    int rate = kFrequency;
    SDL_AudioFormat format = AUDIO_S16SYS;
    int channels = kOutputChannels;
    std::unordered_map<const AudioClip*, Converted> cache;

    // The clip in the device format, converted on first use; null when it cannot play.
    Mix_Chunk* chunkFor(const AudioClip& clip) {
        if (auto it = cache.find(&clip); it != cache.end()) return it->second.chunk.get();
        if (clip.samples.empty()) return nullptr;
        forgetReleasedClips();
        // Failures are cached too, so that a broken clip is reported once.
        Converted& entry = cache[&clip];
        entry.clip = clip.shared_from_this();
        const std::span<const Uint8> pcm = inDeviceFormat(clip) ? bytesOf(clip) : (entry.pcm = convert(clip));
        if (pcm.empty()) return nullptr;
        // The mixer only reads the samples it is given.
        entry.chunk.reset(Mix_QuickLoad_RAW(const_cast<Uint8*>(pcm.data()), static_cast<Uint32>(pcm.size())));
        if (!entry.chunk) logFailure(clip, "chunk");
        return entry.chunk.get();
    }

    bool inDeviceFormat(const AudioClip& clip) const {
        return clip.sampleRate == rate && clip.channels == channels && format == AUDIO_S16SYS &&
               clip.samples.size() <= INT_MAX / sizeof(int16_t);
    }

    static std::span<const Uint8> bytesOf(const AudioClip& clip) {
        return {reinterpret_cast<const Uint8*>(clip.samples.data()), clip.samples.size() * sizeof(int16_t)};
    }

    std::vector<Uint8> convert(const AudioClip& clip) const {
        if (clip.samples.size() > INT_MAX / sizeof(int16_t)) {
            debuglog::warn("audio: cannot play " + clip.name + ": too long");
            return {};
        }
        std::unique_ptr<SDL_AudioStream, StreamDeleter> stream(
            SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip.channels), clip.sampleRate, format,
                               static_cast<Uint8>(channels), rate));
        const int inBytes = static_cast<int>(clip.samples.size() * sizeof(int16_t));
        if (!stream || SDL_AudioStreamPut(stream.get(), clip.samples.data(), inBytes) != 0 ||
            SDL_AudioStreamFlush(stream.get()) != 0) {
            logFailure(clip, "conversion");
            return {};
        }
        std::vector<Uint8> pcm(static_cast<size_t>(SDL_AudioStreamAvailable(stream.get())));
        const int got = SDL_AudioStreamGet(stream.get(), pcm.data(), static_cast<int>(pcm.size()));
        pcm.resize(got > 0 ? static_cast<size_t>(got) : 0);
        return pcm;
    }

    // Drops conversions of clips the game has released (only this cache holds them), once nothing plays them.
    void forgetReleasedClips() {
        std::erase_if(cache, [](const auto& entry) {
            return entry.second.clip.use_count() == 1 && !chunkPlaying(entry.second.chunk.get());
        });
    }
};

SdlAudio::SdlAudio() {
    if (g_open) throw std::runtime_error("audio: the mixer is already open");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(std::string("audio: ") + SDL_GetError());
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("audio: " + reason);
    }
    g_open = true;
    impl_ = std::make_unique<Impl>();
    Mix_QuerySpec(&impl_->rate, &impl_->format, &impl_->channels);
    Mix_AllocateChannels(kMixChannels);
    Mix_ReserveChannels(kMusicChannel + 1);
    Mix_GroupChannels(kMusicChannel + 1, kMixChannels - 1, kOneShotGroup);
}

SdlAudio::~SdlAudio() {
    // Nothing may still play from a buffer once it is freed.
    Mix_HaltChannel(-1);
    impl_->cache.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

void SdlAudio::startOneShot(const AudioClip& clip, float volume) {
    Mix_Chunk* chunk = impl_->chunkFor(clip);
    const int channel = Mix_GroupAvailable(kOneShotGroup);
    if (!chunk || channel < 0) return;  // every voice busy: this one is dropped
    Mix_Volume(channel, mixVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudio::startMusic(const AudioClip& clip, bool loop, float volume) {
    Mix_HaltChannel(kMusicChannel);
    Mix_Chunk* chunk = impl_->chunkFor(clip);
    if (!chunk) return;
    Mix_Volume(kMusicChannel, mixVolume(volume));
    Mix_PlayChannel(kMusicChannel, chunk, loop ? -1 : 0);
}

void SdlAudio::haltMusic() { Mix_HaltChannel(kMusicChannel); }

void SdlAudio::applyMusicVolume(float volume) { Mix_Volume(kMusicChannel, mixVolume(volume)); }

bool SdlAudio::musicStreamActive() const { return Mix_Playing(kMusicChannel) != 0; }

}  // namespace host
