// sharkpack_soundgen OUTDIR [--report]: synthesizes every sound of the game into OUTDIR as NAME.wav.
// With --report it also prints each file's length and levels and the music's scores.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "Catalog.h"
#include "Themes.h"
#include "WavFile.h"

namespace {

using namespace soundgen;

// Fades and levels a freshly rendered clip: one-shots get click-free edges; loops must not, their edges join.
Channels master(const SoundRecipe& recipe) {
    Channels channels = recipe.render();
    if (!recipe.music)
        for (Signal& channel : channels) fadeEdges(channel, 0.004f);
    normalize(channels, recipe.music ? kMusicRmsDb : kEffectRmsDb);
    return channels;
}

std::vector<SoundRecipe> everySound() {
    std::vector<SoundRecipe> all = gameSounds();
    for (auto* group : {&yelpSounds, &musicSounds})
        for (SoundRecipe& recipe : (*group)()) all.push_back(std::move(recipe));
    return all;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [--report]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    const bool report = argc > 2 && std::string(argv[2]) == "--report";
    try {
        std::filesystem::create_directories(outDir);
        const std::vector<SoundRecipe> recipes = everySound();
        // Each sound renders on its own: in parallel, the whole set takes as long as the music.
        std::vector<std::future<Channels>> renders;
        for (const SoundRecipe& recipe : recipes)
            renders.push_back(std::async(std::launch::async, [&recipe] { return master(recipe); }));
        for (size_t i = 0; i < recipes.size(); ++i) {
            const Channels channels = renders[i].get();
            writeWav((outDir / (recipes[i].name + ".wav")).string(), channels);
            if (report) {
                const Level level = measure(channels);
                std::printf("%-24s %d ch %6.2f s  peak %6.2f dBFS  rms %6.2f dBFS\n", recipes[i].name.c_str(),
                            static_cast<int>(channels.size()), secondsAt(channels.front().size()), level.peakDb,
                            level.rmsDb);
            }
        }
        if (report) std::printf("%s%s", describe(sunnyScore()).c_str(), describe(spookyScore()).c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sharkpack_soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
