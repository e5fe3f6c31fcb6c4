// Every picture of the game's world is one of our SVGs and rasterizes: no plain shape is left on the board.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/Physics.h"
#include "host/Render.h"
#include "host/sdl/ImageProbe.h"
#include "persistence/SavedData.h"
#include "scenes/GameTemplates.h"
#include "support/GameFixture.h"
#include "themes/HalloweenPackage.h"
#include "themes/RegularPackage.h"
#include "themes/ThemeManager.h"

namespace {

using testing_support::GameTest;

// A sprite as the game would draw it, and where it came from.
struct Drawn {
    std::string slot;
    host::SpriteRef sprite;
};

// Checks that each sprite names an image that loads and leaves some pixels; each file is rasterized once.
class PictureCheck {
public:
    void expectDrawable(const std::vector<Drawn>& sprites) {
        for (const Drawn& d : sprites) {
            ASSERT_TRUE(d.sprite) << d.slot << ": no sprite";
            const std::string& image = d.sprite->image;
            EXPECT_FALSE(image.empty()) << d.slot << ": a plain shape, not a picture";
            if (image.empty()) continue;
            const host::sdl::ImageProbe& p = probe(image);
            EXPECT_TRUE(p.loaded) << d.slot << " (" << image << "): " << p.error;
            EXPECT_GT(p.coverage, 0) << d.slot << " (" << image << "): rasterizes to nothing";
        }
    }

private:
    const host::sdl::ImageProbe& probe(const std::string& image) {
        auto it = probes_.find(image);
        if (it == probes_.end()) it = probes_.emplace(image, host::sdl::probeImage(image, 256)).first;
        return it->second;
    }
    std::map<std::string, host::sdl::ImageProbe> probes_;
};

// Every sprite a renderer or mask on `root` or below it shows, named by template and object path.
void collectSprites(host::GameObject& o, const std::string& where, std::vector<Drawn>& out) {
    const std::string here = where + "/" + o.name();
    if (auto* r = o.get<host::SpriteRenderer>()) out.push_back({here, r->sprite});
    if (auto* m = o.get<host::SpriteMask>()) out.push_back({here + " (mask)", m->sprite});
    for (host::GameObject* child : o.children()) collectSprites(*child, here, out);
}

// Each picture slot of a theme package, read through the accessors the game draws with.
template <class Package>
void collectTheme(Package& theme, const std::string& name, int people, std::vector<Drawn>& out) {
    const auto& persons = theme.GetPersonSprites();
    EXPECT_EQ(static_cast<int>(persons.size()), people) << name;
    for (size_t i = 0; i < persons.size(); ++i) {
        out.push_back({name + " person " + std::to_string(i), persons[i]});
        if (const auto tops = theme.GetPersonTops(static_cast<int>(i)))
            for (size_t t = 1; t < tops->size(); ++t)
                out.push_back({name + " top of person " + std::to_string(i), (*tops)[t]});
    }
    // -1 is the backdrop before any band is chosen.
    for (int bg = -1; bg < theme.GetNumberOfBackgrounds(); ++bg) {
        const std::string band = name + " backdrop " + std::to_string(bg);
        out.push_back({band + " top decoration", theme.GetBeachTopDecorationSprite(bg)});
        out.push_back({band + " bottom decoration", theme.GetBeachBottomDecorationSprite(bg)});
    }
}

class ArtTest : public GameTest {};

TEST_F(ArtTest, EveryTemplateAndThemeSlotDrawsAPicture) {
    host::Scene& scene = load([](host::Scene&) {});
    const sharkpack::GameSceneAssets assets = scenes::gameSceneAssets();
    const struct {
        const char* name;
        const host::Template& tmpl;
    } templates[] = {
        {"chum", assets.chumTemplate},
        {"aimingShark", assets.aimingSharkTemplate},
        {"shark", assets.sharkTemplate},
        {"sharkIncreaser", assets.sharkIncreaserTemplate},
        {"newFin", assets.newFinTemplate},
        {"aimReticle", assets.aimReticleTemplate},
        {"coral", assets.coralTemplate},
        {"lightning", assets.lightningTemplate},
        {"fingerHint", assets.fingerHintTemplate},
        {"aimProjection", assets.aimProjectionTemplate},
        {"caveFlash", assets.caveFlashTemplate},
    };
    std::vector<Drawn> sprites;
    for (const auto& t : templates) {
        const size_t before = sprites.size();
        collectSprites(scene.instantiate(t.tmpl), t.name, sprites);
        EXPECT_GT(sprites.size(), before) << t.name << " draws nothing";
    }
    host::GameObject& package = scene.instantiate(assets.themePackageTemplate);
    auto& regular = *package.get<sharkpack::RegularPackage>();
    auto& special = *package.get<sharkpack::HalloweenPackage>();
    collectTheme(regular, "regular", 20, sprites);
    collectTheme(special, "special", 14, sprites);
    for (int bg = 0; bg < 2; ++bg) sprites.push_back({"regular rope " + std::to_string(bg), regular.GetRopeSprite(bg)});
    PictureCheck().expectDrawable(sprites);
}

// A shark in flight reads as well as the one aimed in the cave: both of its pictures are as large, and its
// fins span the collider it bounces with, so that what is seen is what hits.
TEST_F(ArtTest, ASharkInFlightIsDrawnAsLargeAsItsColliderAndTheAimedShark) {
    host::Scene& scene = load([](host::Scene&) {});
    const sharkpack::GameSceneAssets assets = scenes::gameSceneAssets();
    host::GameObject& shark = scene.instantiate(assets.sharkTemplate);
    const host::Vec2 aimed = scene.instantiate(assets.aimingSharkTemplate).get<host::SpriteRenderer>()->sprite->size;
    const float diameter = 2 * shark.get<host::CircleCollider2D>()->radius();
    ASSERT_EQ(shark.children().size(), 2u);
    for (const host::GameObject* look : shark.children()) {
        const host::Vec2 size = look->get<host::SpriteRenderer>()->sprite->size;
        EXPECT_GE(size.y, diameter) << look->name() << ": the fins span the collider";
        EXPECT_LE(size.y, diameter * 1.1f) << look->name() << ": but do not stand far beyond it";
        EXPECT_GE(size.x * size.y, aimed.x * aimed.y * 0.99f) << look->name() << " is smaller than the aimed shark";
    }
}

// The started game in each theme, a pack in flight: every sprite renderer in the world shows a picture.
class LiveSceneArtTest : public GameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LiveSceneArtTest, EveryWorldSpriteOfTheRunningGameIsAPicture) {
    const bool special = GetParam();
    sharkpack::SavedData::getInstance().setSpecialThemeActive(special);  // read when the game first asks
    sharkpack::GameSceneScript& game = startGame();
    ASSERT_EQ(sharkpack::ThemeManager::getInstance().IsSpecialThemeActive(), special);
    runFor(2);
    game.LaunchSharks({0, 10.6f});
    runFor(0.5f);

    std::vector<Drawn> sprites;
    host->scene()->forEachObject([&](host::GameObject& o) {
        if (const auto* r = o.get<host::SpriteRenderer>())
            sprites.push_back({(o.parent() ? o.parent()->name() + "/" : "") + o.name(), r->sprite});
    });
    EXPECT_GT(sprites.size(), 30u) << "the board, its ropes and rafts and the pack";
    PictureCheck().expectDrawable(sprites);
}

INSTANTIATE_TEST_SUITE_P(BothThemes, LiveSceneArtTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Special" : "Regular"; });

}  // namespace
