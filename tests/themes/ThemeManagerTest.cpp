/*
 * Checks what the theme manager answers for the regular and special themes, and how a swapper
 * object follows the theme. The first fixture builds a scene with one object holding both packages
 * and attaches it to the manager, a singleton that keeps the active theme and the backdrop index
 * between calls. A test picks the theme, then the backdrop, and compares the manager's answers
 * with literal colours or with the fields of the live packages. The order matters, since a change
 * of theme puts the index back to −1. The second fixture adds objects whose picture, place and
 * size change when SwapImage runs after a toggle.
 */
#include <array>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "host/Particles.h"
#include "host/Render.h"
#include "persistence/SavedData.h"
#include "support/ColourVision.h"
#include "support/SessionFixture.h"
#include "themes/HalloweenPackage.h"
#include "themes/RegularPackage.h"
#include "themes/ThemeImageSwapper.h"
#include "themes/ThemeManager.h"
#include "scenes/ThemePackageTemplate.h"

namespace host {
// Readable failures; internal so that other test files may print colours their own way.
[[maybe_unused]] static void PrintTo(const Color& c, std::ostream* os) {
    *os << "rgba(" << c.r * 255 << ", " << c.g * 255 << ", " << c.b * 255 << ", " << c.a * 255 << ")";
}
// GoogleTest finds PrintTo through the namespace of the printed type, so it has to stand in host;
// in another namespace a failure would print raw bytes.
[[maybe_unused]] static void PrintTo(const Vec3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace host

namespace {

using host::Color;
using host::SpriteRef;
using host::Vec2;
using host::Vec3;
using sharkpack::HalloweenPackage;
using sharkpack::RegularPackage;
using sharkpack::SavedData;
using sharkpack::ThemeImageSwapper;
using sharkpack::ThemeManager;

// Expected where a theme has nothing to paint: the beach bottom at regular backdrop 2, the
// under-outline of regular rafts, and a swapper left without a picture.
constexpr Color kTransparent{0, 0, 0, 0};
constexpr Color kWhite{1, 1, 1, 1};

// Gives each test a fresh manager with both packages attached, whichever theme it then chooses.
class ThemeManagerTest : public testing_support::SessionTest {
protected:
    // Raw pointers into the scene: it owns this object, and the object holds the two packages, so
    // none of the three may be used after another scene is loaded.
    host::GameObject* packageObject = nullptr;
    RegularPackage* regular = nullptr;
    HalloweenPackage* specialPackage = nullptr;

    // The base SetUp comes first because it drops the singletons; dropped later, the manager would
    // lose the package attached here.
    void SetUp() override {
        SessionTest::SetUp();
        // The builder runs inside load(), so the three pointers are set by the time SetUp returns
        // and a test can use them without running a frame.
        load([this](host::Scene& s) {
            packageObject = &s.instantiate(sharkpack::themePackageTemplate());
            regular = packageObject->get<RegularPackage>();
            specialPackage = packageObject->get<HalloweenPackage>();
            // Attached while the scene is being built, before its first frame, so that a behaviour
            // starting on that frame can already ask for its looks.
            themes().IntializeThemes(*packageObject);
        });
    }
    // Fetched anew at each use rather than kept in a field, since a reset in the middle of a test
    // drops the instance.
    static ThemeManager& themes() { return ThemeManager::getInstance(); }
    // Toggles only when the other theme is active. A toggle also sets the backdrop index to −1, so
    // call this before atIndex; when the theme is already right, the index stays as it was.
    static void useTheme(bool special) {
        if (themes().IsSpecialThemeActive() != special) themes().ToggleTheme();
    }
    // Puts the manager on backdrop `index` (−1: just after a reset).
    static void atIndex(int index) {
        themes().ResetBackgroundIndex();
        // A backdrop lasts ten points, so index 3 is reached with score 30. An index past the
        // theme's last backdrop wraps: 6 on the regular theme gives score 60, which is backdrop 0
        // again.
        if (index >= 0) themes().UpdateBackgroundIndexIfNeeded(index * 10);
    }
};

// One expected backdrop. It is a template because a pointer to member belongs to one class, and
// the two packages have different sprite fields.
template <class Package>
struct LooksRow {
    int index;
    // Channels run from 0 to 255 here, as the package returns them; the manager's colour has them
    // divided by 255.
    Vec3 background;
    Color wave, bottom, top, cave;
    // Names a field rather than a sprite, so that a table can be written without reading the
    // package; the sprite is looked up when the row is checked.
    SpriteRef Package::*bottomDecoration;
    SpriteRef Package::*topDecoration;
    SpriteRef Package::*rope;  // null: no rope
};

// Walks the manager through the rows and compares its answers with each. The caller must already
// have made the theme of this package active, as the manager answers for the active one.
template <class Package>
void expectLooks(const Package& package, const std::vector<LooksRow<Package>>& rows) {
    ThemeManager& tm = ThemeManager::getInstance();
    for (const auto& row : rows) {
        SCOPED_TRACE("index " + std::to_string(row.index));
        tm.ResetBackgroundIndex();
        // The same steps as atIndex, which is a protected member of the fixture and out of reach
        // for a free function.
        if (row.index >= 0) tm.UpdateBackgroundIndexIfNeeded(row.index * 10);
        // Stops here on a mismatch, since on a wrong backdrop the comparisons below would only add
        // misleading failures.
        ASSERT_EQ(tm.backgroundIndex(), row.index);
        const Vec3 sea = row.background;
        EXPECT_EQ(package.GetBackgroundColor(row.index), sea);
        EXPECT_EQ(tm.GetBackgroundColor(), Color(sea.x / 255, sea.y / 255, sea.z / 255, 1));
        EXPECT_EQ(tm.GetWaveColor(), row.wave);
        // The ripple round the cave has no column of its own: it is expected to share the wave
        // colour.
        EXPECT_EQ(tm.GetCaveRippleColor(), row.wave);
        EXPECT_EQ(tm.GetBeachBottomColor(), row.bottom);
        EXPECT_EQ(tm.GetBeachTopColor(), row.top);
        EXPECT_EQ(tm.GetCaveColor(), row.cave);
        // Checked before the comparisons, because an unset field and a null answer from the
        // manager would be equal and pass unnoticed.
        ASSERT_TRUE(package.*row.bottomDecoration);
        ASSERT_TRUE(package.*row.topDecoration);
        EXPECT_EQ(tm.GetBeachBottomDecorationSprite(), package.*row.bottomDecoration);
        EXPECT_EQ(tm.GetBeachTopDecorationSprite(), package.*row.topDecoration);
        if (row.rope) {
            ASSERT_TRUE(package.*row.rope);
            EXPECT_EQ(tm.GetRopeSprite(), package.*row.rope);
        } else {
            EXPECT_EQ(tm.GetRopeSprite(), nullptr);
        }
    }
}

// Even and odd backdrops alternate between two looks, except that backdrop 2 has a transparent
// beach bottom with its own decoration. The index −1 has a look of its own, with the odd
// backdrops' rope.
TEST_F(ThemeManagerTest, RegularLooksFollowTheBackdropIndex) {
    using R = RegularPackage;
    const Color wave = Color::rgba255(57, 188, 234), cave = Color::rgba255(20, 101, 114);
    const Color sand = Color::rgba255(219, 212, 178), shallows = Color::rgba255(64, 198, 221);
    const Color dusk = Color::rgba255(69, 112, 119);
    const Vec3 even{38, 168, 223}, odd{30, 153, 186}, unset{3, 10, 12};
    useTheme(false);
    expectLooks<R>(*regular, {
        {0, even, wave, sand, sand, cave, &R::beachBottom1, &R::beachTop1, &R::rope},
        {1, odd, wave, shallows, shallows, cave, &R::beachBottom2, &R::beachTop2, &R::altRope},
        {2, even, wave, kTransparent, sand, cave, &R::altBeachBottom1, &R::beachTop1, &R::rope},
        {3, odd, wave, shallows, shallows, cave, &R::beachBottom2, &R::beachTop2, &R::altRope},
        {4, even, wave, sand, sand, cave, &R::beachBottom1, &R::beachTop1, &R::rope},
        {5, odd, wave, shallows, shallows, cave, &R::beachBottom2, &R::beachTop2, &R::altRope},
        {-1, unset, wave, dusk, dusk, cave, &R::beachBottom3, &R::beachTop3, &R::altRope},
    });
}

// Four backdrops with a look each, and −1 sharing that of backdrop 3. The last column is null
// because this theme has no rope.
TEST_F(ThemeManagerTest, SpecialLooksFollowTheBackdropIndex) {
    using H = HalloweenPackage;
    const Color blood = Color::rgba255(114, 22, 22);
    useTheme(true);
    expectLooks<H>(*specialPackage, {
        {0, {3, 10, 12}, Color::rgba255(57, 188, 234), Color::rgba255(69, 112, 119), Color::rgba255(69, 112, 119),
         Color::rgba255(20, 101, 114), &H::beachBottom3, &H::beachTop3, nullptr},
        {1, {8, 53, 8}, Color::rgba255(21, 119, 21), Color::rgba255(21, 119, 21), Color::rgba255(21, 119, 21),
         Color::rgba255(6, 38, 6), &H::beachBottom2, &H::beachTop2, nullptr},
        {2, {69, 112, 119}, Color::rgba255(81, 171, 175), Color::rgba255(45, 78, 81), Color::rgba255(45, 78, 81),
         Color::rgba255(20, 101, 114), &H::beachBottom1, &H::beachTop1, nullptr},
        {3, {56, 10, 10}, blood, blood, blood, Color::rgba255(35, 6, 6), &H::beachBottom4, &H::beachTop4, nullptr},
        {-1, {56, 10, 10}, blood, blood, blood, Color::rgba255(35, 6, 6), &H::beachBottom4, &H::beachTop4, nullptr},
    });
}

// On the special theme's dark seas the cave, nearly as dark, stands out by its glowing rim; the regular cave
// needs none on its light sea.
TEST_F(ThemeManagerTest, TheSpecialCaveRimStandsOutFromEverySea) {
    useTheme(true);
    // Starts at −1 so that the look just after a reset is held to the same contrast as the
    // numbered backdrops.
    for (int index = -1; index < specialPackage->GetNumberOfBackgrounds(); ++index) {
        atIndex(index);
        const Color rim = themes().GetCaveRimColor();
        EXPECT_EQ(rim.a, 1) << "index " << index;
        EXPECT_GT(testing_support::contrast(rim, themes().GetBackgroundColor()), 3) << "index " << index;
        EXPECT_GT(testing_support::contrast(rim, themes().GetCaveColor()), 3) << "index " << index;
    }
    useTheme(false);
    // Zero alpha is how the regular theme says that no rim shows.
    EXPECT_EQ(themes().GetCaveRimColor().a, 0);
}

TEST_F(ThemeManagerTest, FixedColoursOfEachTheme) {
    // One text colour per theme serves both the HUD and the game text; the fourth number of the
    // dialog colours is their alpha, so the dialog lets a little of the scene through.
    const struct {
        bool special;
        Color text, score, dialog;
    } cases[] = {
        {false, Color::rgba255(31, 67, 89), Color::rgba255(251, 218, 53), Color::rgba255(38, 168, 223, 210)},
        {true, kWhite, Color{1.0f, 0.6196f, 0.0f, 1.0f}, Color::rgba255(3, 10, 12, 215)},
    };
    for (const auto& c : cases) {
        useTheme(c.special);
        EXPECT_EQ(themes().GetHudTextPrimaryColor(), c.text);
        EXPECT_EQ(themes().GetGameTextPrimaryColor(), c.text);
        EXPECT_EQ(themes().GetGameTextScoreColor(), c.score);
        EXPECT_EQ(themes().GetDialogBackgroundColor(), c.dialog);
        // The intro draws before any package exists, so it ignores the theme.
        EXPECT_EQ(themes().GetIntroBackgroundColor(), Color::rgba255(38, 168, 223));
    }
    // The special package does hold a dark intro colour of its own, yet the manager, on the
    // special theme since the last case, still answered with the regular blue.
    EXPECT_EQ(specialPackage->GetIntroBackgroundColor(), Color::rgba255(3, 10, 12));
}

TEST_F(ThemeManagerTest, BackgroundIndexChangesOnlyWithTheScoreBand) {
    // The steps run in order on one manager, each starting from the index the last one left. The
    // expected index is the score divided by ten, wrapped at six backdrops on the regular theme
    // and four on the special: 59 gives 5 and 60 gives 0, while special 39 gives 3 and 40 gives 0.
    const struct {
        bool special;
        int score;  // −1: reset instead
        bool changed;
        int index;
    } steps[] = {
        {false, -1, false, -1}, {false, 7, true, 0},   {false, 7, false, 0},  {false, -1, false, -1},
        {false, 7, true, 0},    {false, 19, true, 1},  {false, 20, true, 2},  {false, 59, true, 5},
        {false, 60, true, 0},   {false, 69, false, 0}, {true, 39, true, 3},   {true, 40, true, 0},
        {true, 49, false, 0},
    };
    int i = 0;
    for (const auto& s : steps) {
        // The first special step toggles the theme and so resets the index, which is why score 39
        // counts as a change there.
        useTheme(s.special);
        bool changed = false;
        if (s.score < 0)
            themes().ResetBackgroundIndex();
        else
            changed = themes().UpdateBackgroundIndexIfNeeded(s.score);
        // A change is reported only when the index moves: 69 after 60 stays on backdrop 0 and
        // gives false, while score 7 after a reset gives true again.
        EXPECT_EQ(changed, s.changed) << "step " << i;
        EXPECT_EQ(themes().backgroundIndex(), s.index) << "step " << i;
        ++i;
    }
}

TEST_F(ThemeManagerTest, BackgroundColourScalesTheSeaVector) {
    useTheme(false);
    atIndex(1);
    EXPECT_EQ(themes().GetBackgroundColor(), Color(30 / 255.0f, 153 / 255.0f, 186 / 255.0f, 1));
    // The argument is the alpha on the 0 to 255 scale: 51 / 255 = 0.2. Without it the colour is
    // opaque, as the line above expects.
    EXPECT_EQ(themes().GetBackgroundColor(51).a, 0.2f);
}

// A common shape for the raft colours of both packages, so that one test body can check either.
// Slot 0 is the cave's and slots 1 to 4 are the rings'.
struct RaftSlots {
    std::array<Color, 5> base, outline, under;
};

// The regular theme draws no second outline, so its under colours are expected to be transparent
// in every slot.
RaftSlots slotsOf(const RegularPackage& p) {
    return {{p.raftBase0, p.raftBase1, p.raftBase2, p.raftBase3, p.raftBase4},
            {p.raftOutline0, p.raftOutline1, p.raftOutline2, p.raftOutline3, p.raftOutline4},
            {kTransparent, kTransparent, kTransparent, kTransparent, kTransparent}};
}

RaftSlots slotsOf(const HalloweenPackage& p) {
    return {{p.raftBase0, p.raftBase1, p.raftBase2, p.raftBase3, p.raftBase4},
            {p.raftOutline0, p.raftOutline1, p.raftOutline2, p.raftOutline3, p.raftOutline4},
            {p.raftOutlineUnder0, p.raftOutlineUnder1, p.raftOutlineUnder2, p.raftOutlineUnder3, p.raftOutlineUnder4}};
}

// Every ring must look different, or a raft moving in would not show it.
void expectEachRingDistinct(const std::array<Color, 5>& ring) {
    // The inner loop starts after the outer one, so each of the ten pairs is compared once and no
    // ring with itself.
    for (size_t a = 0; a < ring.size(); ++a)
        for (size_t b = a + 1; b < ring.size(); ++b) EXPECT_NE(ring[a], ring[b]) << "rings " << a << " and " << b;
}

TEST_F(ThemeManagerTest, RaftColoursComeFromTheRingSlotElseTheCaveSlot) {
    for (bool special : {false, true}) {
        SCOPED_TRACE(special ? "special" : "regular");
        useTheme(special);
        const RaftSlots slots = special ? slotsOf(*specialPackage) : slotsOf(*regular);
        expectEachRingDistinct(slots.base);
        expectEachRingDistinct(slots.outline);
        // Left out for the regular theme, whose five under colours are all the same transparent
        // one and would fail the check.
        if (special) expectEachRingDistinct(slots.under);
        // Takes in values outside the rings on both sides: 7 and −1 must fall back to the cave
        // slot, as 0 does, rather than read past the slots.
        for (int rim : {0, 1, 2, 3, 4, 7, -1}) {
            const size_t slot = rim >= 1 && rim <= 4 ? static_cast<size_t>(rim) : 0;
            EXPECT_EQ(themes().GetRaftBaseColor(rim), slots.base[slot]) << "rim " << rim;
            EXPECT_EQ(themes().GetRaftOutlineColor(rim), slots.outline[slot]) << "rim " << rim;
            EXPECT_EQ(themes().GetRaftOutlineUnderColor(rim), slots.under[slot]) << "rim " << rim;
        }
    }
}

// The eight zero samples only make up a clip; the tests recognise it by its name.
host::AudioClipRef clip(const std::string& name) {
    return host::AudioClip::fromSamples(name, 8000, 1, std::vector<int16_t>(8));
}

// Turns a null clip into a word, so a person without a yelp shows up as a failed comparison
// instead of a crash.
std::string nameOf(const host::AudioClipRef& c) { return c ? c->name : "none"; }

// Fills each clip field with a clip of its own name, so that a person wired to the wrong field is
// reported by name.
TEST_F(ThemeManagerTest, RegularYelpsByPerson) {
    regular->guyHeyClip = clip("guyHey");
    regular->galHeyClip = clip("galHey");
    regular->cowboyClip = clip("cowboy");
    regular->galCreamClip = clip("galCream");
    regular->galCrosslegClip = clip("galCrossleg");
    regular->galNapClip = clip("galNap");
    regular->galReadClip = clip("galRead");
    regular->galTowelClip = clip("galTowel");
    regular->guy2Clip = clip("guy2");
    regular->guyNapClip = clip("guyNap");
    regular->guyReadClip = clip("guyRead");
    regular->guySillyClip = clip("guySilly");
    regular->galSelfieClip = clip("galSelfie");
    regular->guyDisgruntledClip = clip("guyDisgruntled");
    // The position is the person number. Several people share a clip: 0, 2 and 17 say "guyHey",
    // and 18 and 19 both say "guy2".
    const std::string expected[] = {"guyHey",   "guySilly",  "guyHey",   "galHey",         "galRead",
                                    "galHey",   "galCream",  "galCrossleg", "galNap",      "galRead",
                                    "galSelfie", "galHey",   "galTowel", "cowboy",         "guyNap",
                                    "guyDisgruntled", "guyRead", "guyHey", "guy2",         "guy2"};
    useTheme(false);
    for (int person = 0; person < 20; ++person)
        EXPECT_EQ(nameOf(themes().GetYelpClip(person)), expected[person]) << "person " << person;
    // The valid numbers are 0 to 19; one step beyond either end must give no clip.
    EXPECT_EQ(themes().GetYelpClip(-1), nullptr);
    EXPECT_EQ(themes().GetYelpClip(20), nullptr);
}

TEST_F(ThemeManagerTest, SpecialYelpsFollowThePersonOrder) {
    HalloweenPackage& h = *specialPackage;
    // Listed in person order, so the order here is itself the expectation: slot 4, the reaper,
    // must answer for person 4. They are pointers to the fields because the loop below writes a
    // clip into each.
    host::AudioClipRef* slots[] = {&h.skeletonClip, &h.ghostClip,   &h.mummyClip,        &h.wolfClip,
                                   &h.reaperClip,   &h.zombieMClip, &h.pumpkinClip,      &h.witchClip,
                                   &h.frankensteinClip, &h.vampireClip, &h.clownClip,    &h.goblinClip,
                                   &h.zombieWClip,  &h.nurseClip};
    for (int n = 0; n < 14; ++n) *slots[n] = clip("monster" + std::to_string(n));
    useTheme(true);
    for (int n = 0; n < 14; ++n) EXPECT_EQ(nameOf(themes().GetYelpClip(n)), "monster" + std::to_string(n));
    EXPECT_EQ(themes().GetYelpClip(-1), nullptr);
    EXPECT_EQ(themes().GetYelpClip(14), nullptr);
}

// Only regular persons 0, 2, 3 and 4 have a choice of tops. The special theme has none, even for
// the numbers that have them on the regular one.
TEST_F(ThemeManagerTest, PersonTopsOnlyForTheFirstRegularSunbathers) {
    const struct {
        bool special;
        int person;
        SpriteRef RegularPackage::*top;  // null: no list
    } cases[] = {
        {false, 0, &RegularPackage::guyTop1},     {false, 1, nullptr},
        {false, 2, &RegularPackage::guyTop1},     {false, 3, &RegularPackage::galTubeTop1},
        {false, 4, &RegularPackage::galTubeTop1}, {false, 5, nullptr},
        {false, 19, nullptr},                     {false, -1, nullptr},
        {true, 0, nullptr},                       {true, 3, nullptr},
    };
    for (const auto& c : cases) {
        useTheme(c.special);
        const auto tops = themes().GetPersonTops(c.person);
        // A null entry expects no list at all, which is different from a list that offers only "no
        // top".
        if (!c.top) {
            EXPECT_FALSE(tops) << "person " << c.person;
            continue;
        }
        ASSERT_TRUE(tops) << "person " << c.person;
        // Must hold before the two elements are read by index below.
        ASSERT_EQ(tops->size(), 2u);
        EXPECT_EQ((*tops)[0], nullptr);  // "no top" comes first
        ASSERT_TRUE(regular->*c.top);
        EXPECT_EQ((*tops)[1], regular->*c.top);
    }
}

TEST_F(ThemeManagerTest, PersonListIsBuiltOnceWithADistinctSpritePerPerson) {
    const struct {
        bool special;
        size_t count;
        SpriteRef first, last;
    } cases[] = {
        {false, 20, regular->guySprite1, regular->guyTowel},
        {true, 14, specialPackage->skeleton, specialPackage->nurse},
    };
    for (const auto& c : cases) {
        useTheme(c.special);
        const std::vector<SpriteRef>& people = themes().GetPersonSprites();
        // The same address on a second call shows that the stored list is handed out again rather
        // than a new one being built.
        EXPECT_EQ(&themes().GetPersonSprites(), &people);
        ASSERT_EQ(people.size(), c.count);
        EXPECT_EQ(people.front(), c.first);
        EXPECT_EQ(people.back(), c.last);
        // A sprite used for two people would make the set smaller than the list. Null would count
        // as one distinct value, so it is ruled out separately.
        const std::set<SpriteRef> distinct(people.begin(), people.end());
        EXPECT_EQ(distinct.size(), c.count);
        EXPECT_FALSE(distinct.count(nullptr));
    }
    // The enum value is the position in the list, so reordering one without the other would give
    // people the wrong picture.
    EXPECT_EQ(regular->GetPersonSprites()[static_cast<int>(sharkpack::Sunbather::GalTan)], regular->galSprite3);
}

TEST_F(ThemeManagerTest, ToggleFlipsResetsTheBandAndRecordsTheChoice) {
    useTheme(false);
    // Score 25 puts the manager on backdrop 2, so the −1 expected after the toggle can only come
    // from the toggle.
    themes().UpdateBackgroundIndexIfNeeded(25);
    const int writes = SavedData::getInstance().writeCount();

    themes().ToggleTheme();
    EXPECT_TRUE(themes().IsSpecialThemeActive());
    EXPECT_EQ(themes().backgroundIndex(), -1);
    EXPECT_EQ(themes().GetWaveColor(), Color::rgba255(114, 22, 22));  // the special package at −1
    EXPECT_TRUE(SavedData::getInstance().lastActiveThemeWasSpecial());
    EXPECT_EQ(SavedData::getInstance().writeCount(), writes);  // written with the next save, not now
    // The same score as before the toggle, yet a change: the index went back to −1 and now moves
    // to 2 on the special theme.
    EXPECT_TRUE(themes().UpdateBackgroundIndexIfNeeded(25));

    themes().ToggleTheme();
    EXPECT_FALSE(themes().IsSpecialThemeActive());
    // The rope tells both things at once: the special theme has none, and the regular one gives
    // altRope rather than rope at −1.
    EXPECT_EQ(themes().GetRopeSprite(), regular->altRope);  // the regular package again, at −1
    EXPECT_FALSE(SavedData::getInstance().lastActiveThemeWasSpecial());
}

TEST_F(ThemeManagerTest, StartsFromTheSavedThemeChoice) {
    EXPECT_FALSE(themes().IsSpecialThemeActive());  // a new save holds the regular theme
    themes().ToggleTheme();
    // The toggle alone leaves the choice in memory, and the reset below drops that; without this
    // write the new manager would start on the regular theme.
    SavedData::getInstance().saveData();
    testing_support::resetSession();
    EXPECT_TRUE(themes().IsSpecialThemeActive());
    // The new manager has no package although the scene still holds one: attachment belongs to the
    // manager and is not restored from the save.
    EXPECT_TRUE(themes().NeedsThemePackage());
}

TEST_F(ThemeManagerTest, PackageIsAttachedOnceAndNeededAgainAfterTheSceneGoes) {
    EXPECT_FALSE(themes().NeedsThemePackage());
    host::GameObject& second = host->scene()->instantiate(sharkpack::themePackageTemplate());
    // Marks the second package. Had it replaced the first, the rope asked for at backdrop 0 would
    // be null.
    second.get<RegularPackage>()->rope = nullptr;
    themes().IntializeThemes(second);  // ignored: one is attached
    useTheme(false);
    atIndex(0);
    EXPECT_EQ(themes().GetRopeSprite(), regular->rope);

    // Replaces the scene and with it the attached package, so the manager must ask for a new one
    // instead of holding on to the old.
    load([](host::Scene&) {}, "Other");
    frames(1);
    EXPECT_TRUE(themes().NeedsThemePackage());
    // Stops a build with assertions; a release build goes on with the bare theme.
    EXPECT_DEBUG_DEATH(themes().GetWaveColor(), "no theme package attached");
}

// The splash comes from the active theme's template, and both themes must give the same count of
// particles and stop by themselves.
TEST_F(ThemeManagerTest, SplatterIsOneShortBurst) {
    for (bool special : {false, true}) {
        SCOPED_TRACE(special ? "special" : "regular");
        useTheme(special);
        host::GameObject& splash = host->scene()->instantiate(themes().GetSplatterTemplate());
        auto* particles = splash.get<host::ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        frames(1);  // plays on its first frame
        EXPECT_EQ(particles->particles().size(), 16u);
        // The extra tenth of a second is six frames at 1/60 s, enough to pass the end whichever
        // way runFor rounds the number of frames.
        runFor(particles->mainDuration() + 0.1f);
        EXPECT_FALSE(particles->isPlaying());
    }
}

// Adds objects with a swapper to the scene of the base fixture, whose manager decides which
// picture they show.
class ThemeImageSwapperTest : public ThemeManagerTest {
protected:
    SpriteRef regularPicture = host::makeSprite({});
    SpriteRef specialPicture = host::makeSprite({});

    // Lays out an object as the regular theme shows it, with `shift` as the offset for the special
    // picture. Call it before running a frame: the swapper acts on its first one and needs its
    // fields set by then.
    ThemeImageSwapper& swapperOnSprite(Vec3 at, Vec2 shift) {
        host::GameObject& o = host->scene()->create("Swapped");
        o.setPosition(at);
        o.add<host::SpriteRenderer>().sprite = regularPicture;
        auto& swapper = o.add<ThemeImageSwapper>();
        swapper.regularSprite = regularPicture;
        swapper.halloweenSprite = specialPicture;
        swapper.halloweenShift = shift;
        return swapper;
    }
};

TEST_F(ThemeImageSwapperTest, SpecialAndBackShiftsOnceEachWay) {
    useTheme(true);
    ThemeImageSwapper& swapper = swapperOnSprite({1, 2, 3}, {0.5f, -0.25f});
    auto& renderer = *swapper.object().get<host::SpriteRenderer>();
    frames(1);  // Start swaps
    EXPECT_TRUE(swapper.showingSpecialThemeImage);
    EXPECT_EQ(renderer.sprite, specialPicture);
    // The shift is added to x and y, and z is kept: (1, 2, 3) with (0.5, −0.25) gives (1.5, 1.75,
    // 3).
    EXPECT_EQ(swapper.object().position(), Vec3(1.5f, 1.75f, 3));

    swapper.SwapImage();  // same theme: nothing moves twice
    EXPECT_EQ(swapper.object().position(), Vec3(1.5f, 1.75f, 3));

    themes().ToggleTheme();
    swapper.SwapImage();
    EXPECT_FALSE(swapper.showingSpecialThemeImage);
    EXPECT_EQ(renderer.sprite, regularPicture);
    // Going back subtracts the same shift. These values are exact in binary floating point, so the
    // object returns to precisely where it was.
    EXPECT_EQ(swapper.object().position(), Vec3(1, 2, 3));
}

TEST_F(ThemeImageSwapperTest, RegularStartLeavesTheObjectAsLaidOut) {
    useTheme(false);
    ThemeImageSwapper& swapper = swapperOnSprite({1, 2, 0}, {0.5f, 0.5f});
    // A grey tint that a needless swap at the start would paint over with white; it must survive,
    // because the regular picture is already in place.
    swapper.object().get<host::SpriteRenderer>()->setColor(Color{0.5f, 0.5f, 0.5f, 1});
    frames(1);
    EXPECT_EQ(swapper.object().position(), Vec3(1, 2, 0));
    EXPECT_EQ(swapper.object().get<host::SpriteRenderer>()->color(), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(ThemeImageSwapperTest, MissingPictureHidesAndALaterOneShowsWhite) {
    useTheme(false);
    ThemeImageSwapper& swapper = swapperOnSprite({}, {});
    // Cleared before the first frame, while the regular theme is active, so the gap is first met
    // at the toggle below.
    swapper.halloweenSprite = nullptr;
    auto& renderer = *swapper.object().get<host::SpriteRenderer>();
    frames(1);

    themes().ToggleTheme();
    swapper.SwapImage();
    EXPECT_EQ(renderer.sprite, nullptr);
    // With no sprite the renderer is made transparent as well, so nothing is drawn in the
    // picture's place.
    EXPECT_EQ(renderer.color(), kTransparent);

    themes().ToggleTheme();
    swapper.SwapImage();
    EXPECT_EQ(renderer.sprite, regularPicture);
    // The colour has to be set back together with the sprite, or the returning picture would stay
    // invisible.
    EXPECT_EQ(renderer.color(), kWhite);
}

TEST_F(ThemeImageSwapperTest, UiImageTakesTheThemeSizeAndShiftsItsAnchoredPosition) {
    useTheme(false);
    host::GameObject& o = host->scene()->create("Picture");
    // With a rect the object is a UI element, and the swapper shifts its anchored position instead
    // of its place in the world.
    o.makeRect().anchoredPosition = {10, 20};
    // Starts transparent, so the white expected after the toggle must come from the swap itself.
    o.add<host::Image>().setColor(kTransparent);
    auto& swapper = o.add<ThemeImageSwapper>();
    swapper.regularSprite = regularPicture;
    swapper.halloweenSprite = specialPicture;
    swapper.halloweenShift = {4, -6};
    swapper.canvasSizeReg = {200, 100};
    swapper.canvasSizeSpecial = {240, 120};
    frames(1);

    themes().ToggleTheme();
    swapper.SwapImage();
    EXPECT_EQ(o.get<host::Image>()->sprite, specialPicture);
    EXPECT_EQ(o.get<host::Image>()->color(), kWhite);
    // The size is replaced by the theme's own, not scaled, while the shift is added to the
    // anchored position: 10 + 4 = 14 and 20 − 6 = 14.
    EXPECT_EQ(o.rect()->sizeDelta, Vec2(240, 120));
    EXPECT_EQ(o.rect()->anchoredPosition, Vec2(14, 14));

    themes().ToggleTheme();
    swapper.SwapImage();
    EXPECT_EQ(o.rect()->sizeDelta, Vec2(200, 100));
    EXPECT_EQ(o.rect()->anchoredPosition, Vec2(10, 20));
}

}  // namespace
