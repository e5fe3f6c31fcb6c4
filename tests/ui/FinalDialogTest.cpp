#include <algorithm>
#include <string>
#include <vector>

#include "host/Render.h"
#include "host/sdl/Fonts.h"
#include "localization/LocalizationManager.h"
#include "persistence/SavedData.h"
#include "support/GameFixture.h"

namespace {

using host::Vec2;
using sharkpack::LocalizationManager;
using sharkpack::LzKey;
using sharkpack::SavedData;

// A part of the dialog as it appears, in window pixels: a text by its glyphs' ink, a picture by its rect.
struct Part {
    std::string name;
    Vec2 min, max;
};

bool overlap(const Part& a, const Part& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Part onScreen(const host::GameObject& o, std::string name, Vec2 min, Vec2 max) {
    const host::Quad q = host::screenQuad(o, min, max, host::ScreenMapping::forScreenCanvas(o.host().screen()));
    Part part{std::move(name), q[0], q[0]};
    for (Vec2 corner : q) {
        part.min = {std::min(part.min.x, corner.x), std::min(part.min.y, corner.y)};
        part.max = {std::max(part.max.x, corner.x), std::max(part.max.y, corner.y)};
    }
    return part;
}

// The game's own end: a raft reaches the cave at score 12, after `bestBefore` was the stored best; with
// `passTheBest` the turn before raised the score past it.
class FinalDialogTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        host::installFontMetrics();  // the game lays its texts out with the real font
    }
    void loseAtTwelve(int bestBefore, bool passTheBest) {
        SavedData::getInstance().newScore(bestBefore);
        sharkpack::GameSceneScript& g = startGame();
        runFor(0.6f);
        g.board().clear();
        g.score().resumeAt(passTheBest ? 11 : 12);
        if (passTheBest) {
            g.AdvanceRound();
            runFor(0.6f);
        }
        raftAt(g, 5, 4, 3);
        g.AdvanceRound();
        ASSERT_TRUE(g.score().roundOver());
        runFor(1.2f);  // the round start's pause, then the panel springs open and fills
        ASSERT_TRUE(dialog().butts) << "the final dialog is filled";
    }
    host::GameObject* textObject(const std::string& startingWith) {
        host::GameObject* found = nullptr;
        for (host::GameObject* o : dialog().object().children())
            if (auto* t = o->get<host::Text>(); t && t->text.starts_with(startingWith)) found = o;
        return found;
    }
    static std::string text(LzKey key) { return LocalizationManager::getInstance().GetString(key); }

    // Everything on the panel: the title, the score, the best-score line, the pictures and the buttons.
    std::vector<Part> parts() {
        std::vector<Part> found;
        for (const host::GameObject* o : dialog().object().children()) {
            if (o == dialog().background.get() || o->name() == "coverschma") continue;
            if (const auto* t = o->get<host::Text>()) {
                const host::Text::Box ink = t->inkBox();
                found.push_back(onScreen(*o, o->name() + " \"" + t->text + "\"", ink.min, ink.max));
            } else {
                found.push_back(onScreen(*o, o->name(), o->rectMin(), o->rectMin() + o->rectSize()));
            }
        }
        return found;
    }
};

class FinalDialogLayout : public FinalDialogTest,
                          public testing::WithParamInterface<std::tuple<const char*, bool>> {
protected:
    void SetUp() override {
        platform.language = std::get<0>(GetParam());
        FinalDialogTest::SetUp();
    }
};

// Nothing on the final dialog runs into anything else, and all of it keeps clear of the panel's rim, whatever
// the language makes of the words and whatever the window's shape.
TEST_P(FinalDialogLayout, NoPartOverlapsAnotherOrThePanelsRim) {
    const bool newBest = std::get<1>(GetParam());
    constexpr float kRim = 40;  // panel units: the border and a margin inside it
    loseAtTwelve(newBest ? 11 : 57, newBest);
    runFor(1.5f);  // a new best's pulse is over
    ASSERT_NE(textObject(text(newBest ? LzKey::NewBestScore : LzKey::BestScore)), nullptr);
    for (const host::ScreenInfo shape : {host::ScreenInfo{540, 960, 160}, {540, 720, 160}, {420, 980, 160}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        host->setScreen(shape);
        frames(1);
        const host::GameObject& panel = *dialog().background;
        const Part inside = onScreen(panel, "panel", panel.rectMin() + Vec2{kRim, kRim},
                                     panel.rectMin() + panel.rectSize() - Vec2{kRim, kRim});
        const std::vector<Part> all = parts();
        ASSERT_GE(all.size(), 7u) << "picture, title, score, best score, two trophies, a button";
        for (size_t i = 0; i < all.size(); ++i) {
            const Part& a = all[i];
            EXPECT_TRUE(a.min.x >= inside.min.x && a.max.x <= inside.max.x && a.min.y >= inside.min.y &&
                        a.max.y <= inside.max.y)
                << a.name << " reaches the panel's rim";
            for (size_t j = i + 1; j < all.size(); ++j)
                EXPECT_FALSE(overlap(a, all[j])) << a.name << " overlaps " << all[j].name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FinalDialogLayout,
                         testing::Combine(testing::Values("en", "fr", "de", "it", "es", "pt", "ru", "ja", "ko",
                                                          "zh-Hans", "zh-Hant"),
                                          testing::Bool()),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param);
                             for (char& c : name) c = c == '-' ? '_' : c;
                             return name + (std::get<1>(info.param) ? "_newBest" : "");
                         });

TEST_F(FinalDialogTest, OnlyAGameThatPassedTheBestCallsItNew) {
    const struct {
        const char* what;
        int bestBefore;
        bool passTheBest;
        bool isNew;
    } cases[] = {
        {"below the best", 57, false, false},
        {"level with the best of an earlier game", 12, false, false},
        {"past the best a turn before the end", 11, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir install;  // each case a player of its own
        platform.dir = install.str();
        restart();
        loseAtTwelve(c.bestBefore, c.passTheBest);
        const int best = std::max(c.bestBefore, 12);
        host::GameObject* line = textObject(text(c.isNew ? LzKey::NewBestScore : LzKey::BestScore));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->get<host::Text>()->text, text(c.isNew ? LzKey::NewBestScore : LzKey::BestScore) +
                                                     std::to_string(best));
        EXPECT_EQ(textObject(text(c.isNew ? LzKey::BestScore : LzKey::NewBestScore)), nullptr);
        float largest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            largest = std::max(largest, line->localScale().x);
            frames(1);
        }
        EXPECT_EQ(largest > 1.05f, c.isNew) << "a new best pulses";
        runFor(1.5f);
        EXPECT_FLOAT_EQ(line->localScale().x, 1) << "and comes to rest";
        host.reset();  // the game's files go with the folder
    }
}

}  // namespace
