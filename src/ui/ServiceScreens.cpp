#include "ui/ServiceScreens.h"

#include <string>
#include <vector>

#include "achievements/AchievementMeta.h"
#include "host/Render.h"
#include "localization/LocalizationManager.h"
#include "ui/SceneKit.h"
#include "services/GameConnectManager.h"
#include "services/GameServiceIds.h"
#include "services/LocalGameService.h"

namespace sharkpack {

namespace {

const host::Color kScreen = host::Color::rgba255(255, 255, 255);
const host::Color kInk = host::Color::rgba255(31, 67, 89);
constexpr float kLineHeight = 64;
constexpr host::Vec2 kScreenSize{980, 1500};
constexpr host::Vec2 kCloseSize{400, 140};
constexpr host::Vec2 kBadgeSize{120, 120};
constexpr float kBadgeX = 120;
// Centred, and a clear gap from the badge on its left: a longer heading shrinks instead.
constexpr float kHeadingInset = kBadgeX + kBadgeSize.x / 2 + 50;
constexpr host::Vec2 kHeadingSize{kScreenSize.x - 2 * kHeadingInset, 110};

std::string textWith(LzKey key, const std::vector<std::string>& subs) {
    return LocalizationManager::getInstance().GetString(key, subs);
}

// A picture of ours on a new UI element.
host::Image& picture(host::GameObject& o, const char* name) {
    auto& image = o.add<host::Image>();
    image.sprite = ui::art(std::string("ui/") + name, o.rect()->sizeDelta);
    return image;
}

// The menu's button for a screen, as the screen's badge in its top left corner.
void addBadge(host::GameObject& screen, const char* name) {
    host::GameObject& badge = ui::uiObject(screen.scene(), "badge", screen, {0, 1}, {kBadgeX, -90}, kBadgeSize);
    picture(badge, name).raycastTarget = false;
}

std::vector<std::string> leaderboardLines(const LocalGameServiceClient& service) {
    std::vector<std::string> lines;
    int place = 1;
    for (const LeaderboardEntry& e : service.leaderboardEntries()) {
        const std::string day = e.date.substr(0, 10);
        lines.push_back(textWith(LzKey::BestScoreRow, {std::to_string(place++), std::to_string(e.score), day}));
    }
    return lines;
}

// Every achievement with progress, under its title in the current language.
std::vector<std::string> achievementLines(const LocalGameServiceClient& service) {
    std::vector<std::string> lines;
    for (int i = 0; i < kAchieveCount; ++i) {
        const auto id = std::string(game_service_ids::achievements[static_cast<size_t>(i)]);
        const auto progress = service.achievementProgress().find(id);
        if (id.empty() || progress == service.achievementProgress().end()) continue;
        const auto meta = AchievementMeta::ByAchieveId(static_cast<AchieveId>(i));
        lines.push_back(textWith(LzKey::AchievementRow, {meta.title.value_or(id), std::to_string(progress->second)}));
    }
    return lines;
}

}  // namespace

void ServiceScreens::Awake() {
    const LocalGameServiceClient* service = GameConnectManager::getInstance().localService();
    if (!service) return;
    leaderboardRequests_ = service->leaderboardScreenRequests();
    achievementRequests_ = service->achievementScreenRequests();
}

void ServiceScreens::Update() {
    const LocalGameServiceClient* service = GameConnectManager::getInstance().localService();
    if (!service) return;
    if (service->leaderboardScreenRequests() > leaderboardRequests_) {
        leaderboardRequests_ = service->leaderboardScreenRequests();
        open(LzKey::BestScoresTitle, leaderboardLines(*service), LzKey::NoGamesYet);
        addBadge(*screen_, "iconLeaderboard");
    }
    if (service->achievementScreenRequests() > achievementRequests_) {
        achievementRequests_ = service->achievementScreenRequests();
        open(LzKey::AchievementsTitle, achievementLines(*service), LzKey::NoAchievementsYet);
        addBadge(*screen_, "iconAchievements");
    }
}

void ServiceScreens::open(LzKey title, const std::vector<std::string>& lines, LzKey emptyText) {
    if (screen_) screen_->destroy();
    const LocalizationManager& texts = LocalizationManager::getInstance();
    host::Scene& scene = object().scene();
    screen_ = ui::uiObject(scene, "ServiceScreen", object(), {0.5f, 0.5f}, {}, kScreenSize);
    picture(*screen_, "servicePanel").setColor(kScreen);
    auto& heading = ui::uiText(scene, "title", *screen_, {0.5f, 1}, {0, -90}, kHeadingSize, 72,
                                   host::Text::Align::MiddleCenter);
    heading.text = texts.GetString(title);
    heading.bold = true;
    heading.autoSize = true;
    heading.minSize = 40;
    heading.setColor(kInk);
    float y = -200;
    for (const std::string& line : lines) {
        auto& text = ui::uiText(scene, "line", *screen_, {0.5f, 1}, {0, y}, {900, kLineHeight}, 44,
                                    host::Text::Align::MiddleLeft);
        text.text = line;
        text.autoSize = true;
        text.minSize = 22;
        text.setColor(kInk);
        y -= kLineHeight;
    }
    if (lines.empty()) {
        auto& empty = ui::uiText(scene, "empty", *screen_, {0.5f, 0.5f}, {0, 100}, {900, 200}, 52,
                                 host::Text::Align::MiddleCenter);
        empty.text = texts.GetString(emptyText);
        empty.autoSize = true;
        empty.minSize = 26;
        empty.setColor(kInk);
    }
    host::GameObject& close = ui::uiObject(scene, "close", *screen_, {0.5f, 0}, {0, 110}, kCloseSize);
    picture(close, "buttonSmall");
    host::Ref<host::GameObject> self(*screen_);
    close.add<host::Button>().addListener([self] {
        if (self) self->destroy();
    });
    auto& ok = ui::uiText(scene, "text", close, {0.5f, 0.5f}, {}, {380, 120}, 56, host::Text::Align::MiddleCenter);
    ok.text = texts.GetString(LzKey::CloseScreen);
    ok.bold = true;
    ok.setColor(kInk);
}

}  // namespace sharkpack
