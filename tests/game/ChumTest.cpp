/*
 * Tests a raft's life from bites to sinking, along with its label, ring marks, theme change and
 * restoring from a save. The fixture starts a game, takes the first turn's raft, and delivers
 * bites by calling the collision handler directly, so a test decides exactly when a hit lands.
 * Effects are then read from the raft, the board, the tally and the log of played sounds. Some
 * results are immediate, while label text and position are checked after a frame has run.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/Chum.h"
#include "core/Layers.h"
#include "host/Particles.h"
#include "host/Physics.h"
#include "host/sdl/Fonts.h"
#include "support/ColourVision.h"
#include "support/GameFixture.h"
#include "themes/HalloweenPackage.h"
#include "themes/RegularPackage.h"
#include "themes/ThemeManager.h"

namespace {

using sharkpack::Chum;
using sharkpack::GameBoard;
using sharkpack::GameSceneScript;

// Eighty silent samples at 8000 Hz last 10 ms. The name is what matters, since heard() counts
// sounds by it.
host::AudioClipRef clip(const char* name) {
    return host::AudioClip::fromSamples(name, 8000, 1, std::vector<int16_t>(80));
}

class ChumTest : public testing_support::GameTest {
protected:
    GameSceneScript* g = nullptr;
    // A bare object on the shark layer with no body of its own; it exists to be named as the other
    // party in a collision.
    host::GameObject* shark = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        g = &startGame();
        runFor(0.6f);
        shark = &host->scene()->create("shark");
        shark->setLayer(sharkpack::layers::kShark);
        // Every regular person yells, so that a yelp can be heard.
        auto* package = host->scene()->find("ThemePackage")->get<sharkpack::RegularPackage>();
        for (auto* slot : {&package->guyHeyClip, &package->galHeyClip, &package->cowboyClip, &package->galCreamClip,
                           &package->galCrosslegClip, &package->galNapClip, &package->galReadClip,
                           &package->galTowelClip, &package->guy2Clip, &package->guyNapClip, &package->guyReadClip,
                           &package->guySillyClip, &package->galSelfieClip, &package->guyDisgruntledClip})
            *slot = clip("yelp");
        g->assets().splashClip = clip("splash");
    }
    // The raft of the first turn, with the given life.
    Chum& raft(int life) {
        // Hands back the same raft on repeated calls within a test, with its life overwritten. It
        // needs a raft on the board, so it cannot be used once that raft has sunk.
        Chum& c = *g->board().enemySquares().front()->get<Chum>();
        c.chumLife = life;
        // Writing chumLife directly bypasses the bite that would resize the label, so the size is
        // brought into line by hand.
        c.adjustChumLabelSize();
        return c;
    }
    void bite(Chum& c) {
        host::Collision2D hit{};
        // The handler receives the other object of the collision, here the shark and not the raft.
        hit.gameObject = shark;
        c.OnCollisionEnter2D(hit);
    }
    // Counts from the start of the test, not since the last call, so expected values add up across
    // turns.
    int heard(const char* name) {
        return static_cast<int>(std::count(audio.played().begin(), audio.played().end(), name));
    }
};

// The rows sit on both sides of each change in digit count: 9 and 10, then 99 and 100.
TEST_F(ChumTest, ALabelShrinksWithManyLives) {
    const struct {
        int life;
        float scale, adjustX, adjustY;
    } table[] = {{9, 1, 0.3f, 0.16f}, {10, 0.78f, 0.23f, 0.23f}, {99, 0.78f, 0.23f, 0.23f}, {100, 0.7f, 0.22f, 0.27f}};
    for (const auto& c : table) {
        Chum& chum = raft(c.life);
        EXPECT_FLOAT_EQ(chum.lifeLabel->localScale().x, c.scale) << c.life;
        EXPECT_FLOAT_EQ(chum.labelAdjustX, c.adjustX) << c.life;
        EXPECT_FLOAT_EQ(chum.labelAdjustY, c.adjustY) << c.life;
    }
    Chum& chum = raft(10);
    bite(chum);
    // Checked before any frame runs, so the bite itself must resize the label; the text and
    // position below are read a frame later.
    EXPECT_FLOAT_EQ(chum.lifeLabel->localScale().x, 1) << "back to full size below 10";
    frames(1);
    EXPECT_EQ(chum.getChumLabel()->text, "9");
    const host::Vec3 p = chum.object().position();
    EXPECT_NEAR(chum.lifeLabel->position().x, p.x + 0.3f, 1e-4);
    EXPECT_NEAR(chum.lifeLabel->position().y, p.y + 0.16f, 1e-4);
}

// The number carries its own dark rim, so it reads whatever the ring colour under it, and a long number stays
// centred on its place within the raft instead of spilling over the raft's edge.
TEST_F(ChumTest, ALifeNumberIsRimmedAndStaysOnItsRaft) {
    // The width checks below measure laid-out text, so the font metrics must be in place before
    // the labels are read.
    host::installFontMetrics();
    constexpr float kRaftHalfWidth = 0.42f;  // the raft picture's half width, give or take a side bearing
    // One, two and three digits, to cover all three label scales.
    for (int life : {7, 42, 600, 999}) {
        Chum& chum = raft(life);
        frames(1);
        const host::Text& text = *chum.getChumLabel();
        EXPECT_GT(text.outlineWidth, 0.03f) << life;
        EXPECT_GT(testing_support::contrast(text.outlineColor, text.color()), 7) << life;

        const host::Vec3 p = chum.object().position();
        const host::GameObject& label = *chum.lifeLabel;
        const float scale = label.lossyScale().x;
        // The text rectangle is in the label's own units, so its middle is scaled to world size
        // before being added to the label's position.
        const float centreX = label.position().x + (label.rectMin().x + label.rectSize().x / 2) * scale;
        EXPECT_NEAR(centreX, p.x + chum.labelAdjustX, 1e-4) << life;
        const float halfText = text.layout().width() * scale / 2;
        // For 600 the centre lies 0.22 right of the raft's middle, which leaves 0.42 - 0.22 = 0.20
        // for half the text; for 7 it lies at 0.3 and leaves 0.12.
        EXPECT_LE(centreX + halfText, p.x + kRaftHalfWidth) << life << " runs off the raft's right edge";
        EXPECT_GE(centreX - halfText, p.x) << life << " reaches over the middle of the raft, onto the person";
    }
}

// The marks change with the ring as the raft drifts in, one dot more per ring nearer the cave, none outside.
TEST_F(ChumTest, ARaftWearsTheMarksOfItsRing) {
    host::GameObject& r = raft(5).object();
    const host::GameObject& marks = *r.child(3);
    const std::string none = "none";
    std::vector<std::string> worn;
    for (float x : {4.0f, 3.0f, 2.0f, 1.0f, 0.0f}) {
        // The position is passed in rather than taken from the raft, so the rings can be stepped
        // through without moving it.
        g->rafts().colorChum(r, x, 0, true);
        // Activity is asked first, because a hidden marks object counts as none whatever sprite it
        // still holds.
        worn.push_back(marks.activeSelf() ? marks.get<host::SpriteRenderer>()->sprite->image : none);
    }
    EXPECT_EQ(worn, (std::vector<std::string>{none, "art/world/raftMarks1.svg", "art/world/raftMarks2.svg",
                                              "art/world/raftMarks3.svg", "art/world/raftMarks4.svg"}));
}

TEST_F(ChumTest, ARaftStillGlidingInIsNotBitten) {
    Chum& chum = raft(5);
    // The board's outermost squares are centred at 4, so an x of 5 is still outside it.
    chum.object().setPosition({5, 2, 0});
    bite(chum);
    EXPECT_EQ(chum.chumLife, 5);
    EXPECT_EQ(g->tally().numSharksBitesLastRound(), 0);
    chum.object().setPosition({4, 2, 0});
    bite(chum);
    EXPECT_EQ(chum.chumLife, 4);
    EXPECT_EQ(g->tally().numSharksBitesLastRound(), 1);
}

TEST_F(ChumTest, OnlySharksBite) {
    Chum& chum = raft(5);
    host::Collision2D rope{};
    // Unlike the fixture's shark, this object is never put on the shark layer.
    rope.gameObject = &host->scene()->create("rope");
    chum.OnCollisionEnter2D(rope);
    EXPECT_EQ(chum.chumLife, 5);
}

TEST_F(ChumTest, HitsWithinAShakeKeepOneMarkerAndOneYelpPerTurn) {
    // Four bites follow, so a life of 5 ends at 1 and the raft never sinks during the test.
    Chum& chum = raft(5);
    bite(chum);
    host::GameObject* marker = chum.ouchObject.get();
    ASSERT_NE(marker, nullptr);
    runFor(0.3f);
    bite(chum);
    EXPECT_EQ(chum.ouchObject.get(), marker) << "one marker";
    EXPECT_EQ(heard("yelp"), 1);
    // Now 0.9 seconds after the first bite and 0.6 after the second. The next step reaches 0.75
    // after the second, by which time the marker must be gone, so one shake lasts between 0.6 and
    // 0.75 seconds.
    runFor(0.6f);
    EXPECT_EQ(chum.ouchObject.get(), marker) << "the shake started over at the second bite, so it outlasts the first";
    runFor(0.15f);
    EXPECT_FALSE(chum.ouchObject) << "the marker goes when its shake ends";
    bite(chum);
    EXPECT_EQ(heard("yelp"), 1) << "still the same turn";
    // The last bite put up a fresh marker; preparing for the move must clear it at once and allow
    // the next yelp.
    chum.PrepareForMove();
    EXPECT_FALSE(chum.ouchObject);
    bite(chum);
    EXPECT_EQ(heard("yelp"), 2) << "a new turn, a new yelp";
}

TEST_F(ChumTest, ARaftSinksOnItsLastLife) {
    Chum& chum = raft(1);
    host::GameObject& o = chum.object();
    // Copied before the bite, because the splash is compared with this place after the raft is
    // destroyed.
    const host::Vec3 p = o.position();
    // Row comes from y and column from x, the order in which gameBoard() is indexed.
    const auto square = std::make_pair(GameBoard::EnemyPosToSqIndex(p.y), GameBoard::EnemyPosToSqIndex(p.x));
    ASSERT_TRUE(g->board().gameBoard()[square.first][square.second]);
    bite(chum);
    // No frame has run since the bite, so the sinking, the freed square and the tally must all be
    // done within the collision call.
    EXPECT_TRUE(o.destroyed());
    EXPECT_FALSE(chum.ouchObject) << "no marker on the sinking bite";
    EXPECT_EQ(heard("yelp"), 0);
    EXPECT_EQ(heard("splash"), 1);
    EXPECT_FALSE(g->board().gameBoard()[square.first][square.second]);
    EXPECT_TRUE(g->board().enemySquares().empty());
    EXPECT_EQ(g->tally().numChumDestroyedLastRound(), 1);
    host::GameObject* splash = nullptr;
    // The splash is recognised by its particle system, not by a name.
    host->scene()->forEachObject([&](host::GameObject& e) {
        if (e.get<host::ParticleSystem>()) splash = &e;
    });
    ASSERT_NE(splash, nullptr);
    EXPECT_NEAR(splash->position().x, p.x, 1e-5);
    EXPECT_NEAR(splash->position().y, p.y - 0.2f, 1e-5);
    // Gives the splash time to play out; its system is then kept, stopped, in the pool.
    runFor(1.0f);
    const auto& pool = g->rafts().splatterSystems();
    ASSERT_EQ(pool.size(), 1u) << "the splash goes back to the pool";
    EXPECT_FALSE(pool.front()->get<host::ParticleSystem>()->isPlaying());
}

TEST_F(ChumTest, AThemeSwitchRedressesRaftsInTheirSquares) {
    Chum& chum = raft(7);
    // This reference turns empty when its object is destroyed, which is how the test sees the old
    // raft go. The plain chum reference must not be used after the switch.
    host::Ref<host::GameObject> old(chum.object());
    old->setPosition({2, -1, 0});  // ring 2
    sharkpack::ThemeManager::getInstance().ToggleTheme();
    // Called after the toggle, so that the rafts are rebuilt from the theme now in force.
    g->ThemeChanged();
    frames(1);
    ASSERT_EQ(g->board().enemySquares().size(), 1u);
    host::GameObject& raftNow = *g->board().enemySquares().front();
    EXPECT_FALSE(old) << "the old raft is gone";
    EXPECT_EQ(raftNow.position(), (host::Vec3{2, -1, 0}));
    const Chum& redressed = *raftNow.get<Chum>();
    EXPECT_EQ(redressed.chumLife, 7);
    // Asked of the package itself: the manager would echo a theme in force that never switched.
    const auto& monsters = host->scene()->find("ThemePackage")->get<sharkpack::HalloweenPackage>()->GetPersonSprites();
    // Fatal, because the person is used as an index into the list on the next line.
    ASSERT_LT(redressed.chumPerson, static_cast<int>(monsters.size()));
    EXPECT_EQ(raftNow.child(2)->get<host::SpriteRenderer>()->sprite, monsters[redressed.chumPerson]) << "a monster";
    sharkpack::ThemeManager& themes = sharkpack::ThemeManager::getInstance();
    EXPECT_EQ(raftNow.get<host::SpriteRenderer>()->color(), themes.GetRaftBaseColor(2));
    EXPECT_EQ(raftNow.child(0)->get<host::SpriteRenderer>()->color(), themes.GetRaftOutlineColor(2));
    EXPECT_EQ(raftNow.child(1)->get<host::SpriteRenderer>()->color(), themes.GetRaftOutlineUnderColor(2));
    EXPECT_EQ(redressed.lifeLabel->get<host::Text>()->color().a, 1) << "no fade-in on a theme switch";
}

TEST_F(ChumTest, ARestoredPersonBeyondTheThemesListIsDrawnAfresh) {
    sharkpack::SavedBoardItem item(sharkpack::BoardItemType::Chum, 7, 4);
    item.chumLife = 3;
    // Past the end of the theme's list, so it has to be replaced instead of used as an index.
    item.chumPerson = 40;
    item.chumRotation = 1;
    host::GameObject& o = g->rafts().restore(item);
    const Chum& c = *o.get<Chum>();
    frames(1);
    EXPECT_GE(c.chumPerson, 0);
    EXPECT_LT(c.chumPerson, 20);
    // The stored rotation survives even though the person is drawn again: step 1 stands for 45
    // degrees.
    EXPECT_FLOAT_EQ(o.child(2)->localRotation(), 45);
}

}  // namespace
