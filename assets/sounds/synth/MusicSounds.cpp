/*
 * Turns each theme's score into a stereo music recipe. The score is built and named at once, but
 * perform runs only when render is called.
 */
#include "Catalog.h"
#include "Performance.h"
#include "Themes.h"

namespace soundgen {

namespace {

SoundRecipe loop(Score (*score)()) {
    Score s = score();
    std::string name = s.title;
    return {std::move(name), true, [s] {
                Stereo mix = perform(s);
                return Channels{std::move(mix.left), std::move(mix.right)};
            }};
}

}  // namespace

std::vector<SoundRecipe> musicSounds() { return {loop(sunnyScore), loop(spookyScore)}; }

}  // namespace soundgen
