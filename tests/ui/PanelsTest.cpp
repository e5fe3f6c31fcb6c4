#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "achievements/AchievementMeta.h"
#include "host/Host.h"
#include "host/Render.h"
#include "host/sdl/OffscreenRenderer.h"
#include "support/ColourVision.h"
#include "support/GameFixture.h"

namespace {

using host::Color;
using host::Vec2;

// The game with a dialog open and two achievement banners slid in over it, stacked as one turn's banners are.
class PanelsTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startGame();
        runFor(0.6f);
        sharkpack::DialogConfig config;
        config.title = "You win!!!";
        config.buttStuffs.emplace_back("Play", [] {});
        ASSERT_TRUE(dialog().ShowDialog(config));
        std::vector<sharkpack::AchievementMeta> earned(2);
        earned[0].title = "High Score #1";
        earned[1].title = "Professional #1";
        for (auto& meta : earned) meta.description = "Lifetime total score of 1000";
        game().banners().ShowAchieves(earned);
        runFor(0.6f);
    }

    std::vector<host::GameObject*> named(const std::string& name) {
        std::vector<host::GameObject*> found;
        host->scene()->forEachObject([&](host::GameObject& o) {
            if (o.name() == name) found.push_back(&o);
        });
        return found;
    }
    // A window pixel a fraction of the way across an object's rect (from its lower-left corner).
    Vec2 pointIn(const host::GameObject& o, Vec2 fraction) {
        const host::Quad q = host::screenRect(o, host::ScreenMapping::forScreenCanvas(host->screen()));
        return q[0] + (q[1] - q[0]) * fraction.x + (q[3] - q[0]) * fraction.y;
    }
};

TEST_F(PanelsTest, BannersDrawOverTheDialogsCover) {
    host::DrawList list;
    list.build(*host->scene());
    const auto& items = list.items();
    const auto indexOf = [&](const host::GameObject& o) {
        const auto it = std::find_if(items.begin(), items.end(), [&](const host::DrawItem& item) {
            return item.kind == host::DrawItem::Kind::Image && &item.component->object() == &o;
        });
        return it - items.begin();
    };
    const auto cover = named("coverschma");
    ASSERT_EQ(cover.size(), 1u);
    const auto banners = named("achievementBanner");
    ASSERT_EQ(banners.size(), 2u);
    for (const host::GameObject* banner : banners) EXPECT_GT(indexOf(*banner), indexOf(*cover[0]));
    EXPECT_GT(indexOf(*banners[1]), indexOf(*banners[0])) << "the last banner lies on top";
}

// Where text sits, a panel shows its own colour: neither the cover nor what lies under the panel shows through.
TEST_F(PanelsTest, PanelsAreSolidWhereTheyCarryText) {
    host::OffscreenRenderer renderer(host->screen());
    renderer.render(*host->scene());
    const host::GameObject& topTitle = named("achievementBanner")[1]->getAllInChildren<host::Text>()[0]->object();
    const struct {
        const char* what;
        Vec2 at;
    } cases[] = {
        // Beside the centred title: the card, over the banner beneath it and the dimmed HUD.
        {"banner", pointIn(topTitle, {0.03f, 0.5f})},
        {"dialog panel", pointIn(*dialog().background, {0.15f, 0.8f})},
    };
    for (const auto& c : cases) {
        const Color seen = renderer.pixel(static_cast<int>(c.at.x), static_cast<int>(c.at.y));
        EXPECT_NEAR(seen.r, 1, 0.01f) << c.what;
        EXPECT_NEAR(seen.g, 1, 0.01f) << c.what;
        EXPECT_NEAR(seen.b, 1, 0.01f) << c.what;
    }
}

// The title is in the score's bright colour, the description in the text colour: each reads on the white card,
// by its own colour or by a rim that stands out from both (3:1, the least for large text).
TEST_F(PanelsTest, BannerTextsReadOnTheirCard) {
    const host::GameObject& banner = *named("achievementBanner")[1];
    const Color card = banner.get<host::Image>()->color();
    for (const host::Text* text : banner.getAllInChildren<host::Text>()) {
        const bool rimmed = text->outlineWidth > 0 && testing_support::contrast(text->outlineColor, card) >= 3 &&
                            testing_support::contrast(text->outlineColor, text->color()) >= 3;
        EXPECT_TRUE(rimmed || testing_support::contrast(text->color(), card) >= 3) << text->object().name();
    }
}

}  // namespace
