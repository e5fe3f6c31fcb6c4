#include <array>
#include <string>
#include <vector>

#include "scenes/GameTemplates.h"
#include "scenes/ThemePackageTemplate.h"
#include "support/ColourVision.h"
#include "support/SessionFixture.h"
#include "themes/ActiveTheme.h"
#include "themes/HalloweenPackage.h"
#include "themes/RegularPackage.h"

namespace {

using host::Color;
using testing_support::Deficiency;

// What tells a raft's ring at a glance: its fill colour, and the marks it wears (a picture's name; empty for
// none), by ring from the cave (0) to the outer ring (4).
struct RingLooks {
    std::array<Color, 5> fill;
    std::array<std::string, 5> marks;
};

// Colours nearer than this (ΔE*ab) are hard to tell apart side by side on a busy board.
constexpr float kTellApart = 20;

// The pairs of rings that look alike to the deficiency and wear the same marks, as "i-j".
std::vector<std::string> confusedRings(const RingLooks& looks, Deficiency d) {
    std::vector<std::string> confused;
    for (size_t i = 0; i < looks.fill.size(); ++i)
        for (size_t j = i + 1; j < looks.fill.size(); ++j)
            if (looks.marks[i] == looks.marks[j] &&
                testing_support::seenDifference(looks.fill[i], looks.fill[j], d) < kTellApart)
                confused.push_back(std::to_string(i) + "-" + std::to_string(j));
    return confused;
}

std::string join(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

class RingColoursTest : public testing_support::SessionTest {
protected:
    std::array<std::string, 5> marks;
    RingLooks regular, special;

    void SetUp() override {
        SessionTest::SetUp();
        const sharkpack::GameSceneAssets assets = scenes::gameSceneAssets();
        for (size_t ring = 0; ring < marks.size(); ++ring)
            if (const host::SpriteRef& m = assets.raftRingMarks[ring]) marks[ring] = m->image;
        load([this](host::Scene& s) {
            host::GameObject& package = s.instantiate(sharkpack::themePackageTemplate());
            regular = looksOf(*package.get<sharkpack::RegularPackage>());
            special = looksOf(*package.get<sharkpack::HalloweenPackage>());
        });
    }
    RingLooks looksOf(const sharkpack::ActiveTheme& theme) const {
        RingLooks looks{{}, marks};
        for (int ring = 0; ring < 5; ++ring) looks.fill[static_cast<size_t>(ring)] = theme.GetRaftBaseColor(ring);
        return looks;
    }
};

// Every pair of rings stays apart under protanopia, deuteranopia and tritanopia, by colour or else by mark, in
// both themes; the check itself catches a palette with the fault.
TEST_F(RingColoursTest, EveryRingReadsApartUnderEachColourVisionDeficiency) {
    RingLooks unmarked = regular;
    unmarked.marks = {};
    // Red and olive green of one lightness: one colour to a deuteranope, and no marks to tell them.
    const RingLooks redGreen{{Color::rgba255(200, 0, 30), Color::rgba255(205, 85, 60), Color::rgba255(150, 110, 60),
                              Color::rgba255(255, 222, 70), Color::rgba255(160, 235, 130)},
                             {"4", "3", "3", "1", ""}};
    const struct {
        const char* name;
        const RingLooks& looks;
        bool faulty;
    } palettes[] = {{"regular", regular, false},
                    {"special", special, false},
                    {"regular without its marks", unmarked, true},
                    {"red and green alike, marked alike", redGreen, true}};
    for (const auto& palette : palettes) {
        std::vector<std::string> confused;
        for (Deficiency d : {Deficiency::Protanopia, Deficiency::Deuteranopia, Deficiency::Tritanopia})
            for (const std::string& pair : confusedRings(palette.looks, d))
                confused.push_back(std::string(testing_support::nameOf(d)) + " " + pair);
        if (palette.faulty)
            EXPECT_FALSE(confused.empty()) << palette.name << ": the check misses the fault";
        else
            EXPECT_TRUE(confused.empty()) << palette.name << " rings confused: " << join(confused);
    }
}

}  // namespace
