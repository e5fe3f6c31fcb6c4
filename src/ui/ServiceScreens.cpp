#include "ui/ServiceScreens.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "achievements/AchievementMeta.h"
#include "achievements/AchievementProgress.h"
#include "achievements/AchievementsManager.h"
#include "host/Render.h"
#include "localization/LocalizationManager.h"
#include "persistence/SavedData.h"
#include "services/GameConnectManager.h"
#include "services/LocalGameService.h"
#include "ui/SceneKit.h"
#include "ui/ScrollList.h"

namespace sharkpack {

namespace {

using host::Color;
using host::GameObject;
using host::Vec2;
using Align = host::Text::Align;

const Color kScreen = Color::rgba255(255, 255, 255);
const Color kInk = Color::rgba255(31, 67, 89);
// Locked achievements and the quieter lines: the ink, greyed.
const Color kMuted = Color::rgba255(112, 128, 142);
const Color kEarnedRow = Color::rgba255(255, 243, 196);
const Color kLockedRow = Color::rgba255(234, 239, 243);
const Color kBestRow = Color::rgba255(255, 220, 110);
const Color kRow = Color::rgba255(234, 243, 248);
const Color kPicture = Color::rgba255(255, 255, 255);
// An earned achievement's bar is all gold; the way a locked one has come is in the sea's blue.
const Color kEarnedFill = Color::rgba255(255, 196, 40);
const Color kLockedFill = Color::rgba255(86, 170, 214);

constexpr Vec2 kScreenSize{980, 1500};
constexpr Vec2 kCloseSize{400, 140};
constexpr Vec2 kBadgeSize{120, 120};
constexpr float kBadgeX = 120;
// Centred, and a clear gap from the badge on its left: a longer heading shrinks instead.
constexpr float kHeadingInset = kBadgeX + kBadgeSize.x / 2 + 50;
constexpr Vec2 kHeadingSize{kScreenSize.x - 2 * kHeadingInset, 110};
// The list's window: under the heading (and the achievements' summary), over the close button.
constexpr float kListWidth = 900;
constexpr float kListBottom = 230;
constexpr float kLeaderboardTop = 180;
constexpr float kAchievementsTop = 240;
// Room kept around a panel shrunk to a short window.
constexpr float kFitMargin = 30;

// A leaderboard row and its columns: place and score right-aligned, so their digits line up, then the day.
constexpr Vec2 kScoreRowSize{kListWidth, 96};
constexpr float kScoreRowPitch = 108;
struct Column {
    float left, width;
    Align align;
};
constexpr Column kPlaceColumn{30, 170, Align::MiddleRight};
constexpr Column kScoreColumn{230, 250, Align::MiddleRight};
constexpr Column kDateColumn{540, 330, Align::MiddleRight};

// An achievement row: the badge, then the title over the description over the progress bar and its count.
constexpr Vec2 kAchievementRowSize{kListWidth, 190};
constexpr float kAchievementRowPitch = 206;
constexpr Vec2 kRowBadgeSize{120, 120};
constexpr float kTextLeft = 160;
constexpr float kTextWidth = 720;
constexpr Vec2 kBarSize{530, 24};
constexpr float kBarY = 26;  // centre, above the row's foot
constexpr float kCountLeft = 710;

std::string text(LzKey key, const std::vector<std::string>& subs = {}) {
    return LocalizationManager::getInstance().GetString(key, subs);
}

// A picture of ours on a new UI element; it lets touches through to the list under it.
host::Image& picture(GameObject& o, const char* name, Color color = kPicture) {
    auto& image = o.add<host::Image>();
    image.sprite = ui::art(std::string("ui/") + name, o.rect()->sizeDelta);
    image.setColor(color);
    image.raycastTarget = false;
    return image;
}

// A label that shrinks (and wraps) to its box rather than run out of it.
host::Text& label(GameObject& parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size, float fontSize,
                  float minSize, Align align, Color color) {
    host::Text& t = ui::uiText(parent.scene(), name, parent, anchor, at, size, fontSize, align);
    t.autoSize = true;
    t.minSize = minSize;
    t.setColor(color);
    return t;
}

// A label in one column of a row, from the column's left edge.
host::Text& cell(GameObject& row, const char* name, const Column& c, float fontSize, Color color) {
    return label(row, name, {0, 0.5f}, {c.left + c.width / 2, 0}, {c.width, kScoreRowSize.y}, fontSize, 24, c.align,
                 color);
}

// A row of a list, the rows' tops `pitch` apart.
GameObject& row(ScrollList& list, const char* name, int index, Vec2 size, float pitch, const char* card, Color tint) {
    GameObject& r = ui::uiObject(list.scene(), name, list.content(), {0.5f, 1},
                                 {0, -pitch * static_cast<float>(index) - size.y / 2}, size);
    picture(r, card, tint);
    return r;
}

void scoreRow(ScrollList& list, int index, const LeaderboardEntry& entry) {
    const bool best = index == 0;
    GameObject& r = row(list, best ? "bestRow" : "row", index, kScoreRowSize, kScoreRowPitch, "serviceRowSlim",
                        best ? kBestRow : kRow);
    cell(r, "place", kPlaceColumn, 44, kInk).text = text(LzKey::LeaderboardPlace, {std::to_string(index + 1)});
    host::Text& score = cell(r, "score", kScoreColumn, 52, kInk);
    score.text = std::to_string(entry.score);
    score.bold = true;
    cell(r, "date", kDateColumn, 38, best ? kInk : kMuted).text = entry.date.substr(0, 10);
}

// The bar fills as far as the progress goes: a full-length fill, cut to length by a window over it.
void progressBar(GameObject& row, float fraction, bool earned) {
    GameObject& track = ui::uiObject(row.scene(), "progress", row, {0, 0}, {kTextLeft + kBarSize.x / 2, kBarY},
                                     kBarSize);
    picture(track, "progressTrack");
    const float length = kBarSize.x * std::clamp(fraction, 0.0f, 1.0f);
    GameObject& cut = ui::uiObject(row.scene(), "filled", track, {0, 0.5f}, {length / 2, 0}, {length, kBarSize.y});
    cut.add<host::RectMask>();
    GameObject& fill = ui::uiObject(row.scene(), "fill", cut, {0, 0.5f}, {kBarSize.x / 2, 0}, kBarSize);
    picture(fill, "progressFill", earned ? kEarnedFill : kLockedFill);
}

void achievementRow(ScrollList& list, int index, AchieveId id) {
    const bool earned = AchievementsManager::getInstance().Achieved(id);
    // Read without creating the statistics of a player who has none.
    const SaveObject& save = SavedData::getInstance().saveObject();
    const std::optional<CountedProgress> counted =
        countedProgress(id, save.gameStats.value_or(Stats{}), save.bestScore);
    const AchievementMeta meta = AchievementMeta::ByAchieveId(id);
    const Color ink = earned ? kInk : kMuted;

    GameObject& r = row(list, earned ? "earned" : "locked", index, kAchievementRowSize, kAchievementRowPitch,
                        "serviceRow", earned ? kEarnedRow : kLockedRow);
    GameObject& badge = ui::uiObject(r.scene(), "badge", r, {0, 0.5f}, {80, 0}, kRowBadgeSize);
    picture(badge, earned ? "badgeEarned" : "badgeLocked");
    host::Text& title = label(r, "title", {0, 1}, {kTextLeft + kTextWidth / 2, -42}, {kTextWidth, 56}, 42, 24,
                              Align::MiddleLeft, ink);
    title.text = meta.title.value_or("");
    title.bold = true;
    label(r, "description", {0, 1}, {kTextLeft + kTextWidth / 2, -108}, {kTextWidth, 72}, 30, 18, Align::MiddleLeft,
          ink)
        .text = meta.description.value_or("");
    progressBar(r, earned ? 1 : counted ? counted->fraction() : 0, earned);
    if (!counted) return;
    const float countWidth = kListWidth - 20 - kCountLeft;
    label(r, "count", {0, 0}, {kCountLeft + countWidth / 2, kBarY}, {countWidth, 44}, 28, 16, Align::MiddleRight, ink)
        .text = std::to_string(earned ? counted->target : counted->current) + " / " + std::to_string(counted->target);
}

int earnedCount() {
    int earned = 0;
    const AchievementsManager& achievements = AchievementsManager::getInstance();
    for (int i = 0; i < kAchieveCount; ++i) earned += achievements.Achieved(static_cast<AchieveId>(i));
    return earned;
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
        showLeaderboard(*service);
    }
    if (service->achievementScreenRequests() > achievementRequests_) {
        achievementRequests_ = service->achievementScreenRequests();
        showAchievements();
    }
    fit();
}

void ServiceScreens::fit() {
    if (!screen_) return;
    const Vec2 room = object().rectSize() - Vec2{2 * kFitMargin, 2 * kFitMargin};
    const float scale = std::min({1.0f, room.x / kScreenSize.x, room.y / kScreenSize.y});
    screen_->setLocalScale({scale, scale, 1});
}

host::GameObject& ServiceScreens::open(LzKey title, const char* badge) {
    if (screen_) screen_->destroy();
    host::Scene& scene = object().scene();
    GameObject& panel = ui::uiObject(scene, "ServiceScreen", object(), {0.5f, 0.5f}, {}, kScreenSize);
    screen_ = host::Ref<GameObject>(panel);
    // The panel takes the touches that miss its buttons, so nothing under it is pressed.
    picture(panel, "servicePanel", kScreen).raycastTarget = true;
    picture(ui::uiObject(scene, "badge", panel, {0, 1}, {kBadgeX, -90}, kBadgeSize), badge);
    host::Text& heading = label(panel, "title", {0.5f, 1}, {0, -90}, kHeadingSize, 72, 40, Align::MiddleCenter, kInk);
    heading.text = text(title);
    heading.bold = true;

    GameObject& close = ui::uiObject(scene, "close", panel, {0.5f, 0}, {0, 110}, kCloseSize);
    picture(close, "buttonSmall").raycastTarget = true;
    host::Ref<GameObject> self(panel);
    close.add<host::Button>().addListener([self] {
        if (self) self->destroy();
    });
    host::Text& ok = label(close, "text", {0.5f, 0.5f}, {}, {360, 110}, 56, 28, Align::MiddleCenter, kInk);
    ok.text = text(LzKey::CloseScreen);
    ok.bold = true;
    fit();
    return panel;
}

ScrollList& ServiceScreens::list(GameObject& panel, float top) {
    const float height = kScreenSize.y - top - kListBottom;
    GameObject& window = ui::uiObject(panel.scene(), "list", panel, {0.5f, 0}, {0, kListBottom + height / 2},
                                      {kListWidth, height});
    return window.add<ScrollList>();
}

void ServiceScreens::showLeaderboard(const LocalGameServiceClient& service) {
    GameObject& panel = open(LzKey::BestScoresTitle, "iconLeaderboard");
    const std::vector<LeaderboardEntry>& entries = service.leaderboardEntries();
    if (entries.empty()) {
        picture(ui::uiObject(panel.scene(), "emptyPicture", panel, {0.5f, 0.5f}, {0, 230}, {180, 204}), "trophy");
        label(panel, "empty", {0.5f, 0.5f}, {0, 20}, {860, 150}, 60, 30, Align::MiddleCenter, kInk).text =
            text(LzKey::NoGamesYet);
        label(panel, "emptyHint", {0.5f, 0.5f}, {0, -130}, {820, 140}, 42, 24, Align::UpperCenter, kMuted).text =
            text(LzKey::NoGamesYetHint);
        return;
    }
    ScrollList& rows = list(panel, kLeaderboardTop);
    for (size_t i = 0; i < entries.size(); ++i) scoreRow(rows, static_cast<int>(i), entries[i]);
    rows.setContentHeight(kScoreRowPitch * static_cast<float>(entries.size() - 1) + kScoreRowSize.y);
}

void ServiceScreens::showAchievements() {
    GameObject& panel = open(LzKey::AchievementsTitle, "iconAchievements");
    const int earned = earnedCount();
    label(panel, "summary", {0.5f, 1}, {0, -190}, {860, 64}, 42, 24, Align::MiddleCenter, earned ? kInk : kMuted).text =
        earned ? text(LzKey::AchievementsEarned, {std::to_string(earned), std::to_string(kAchieveCount)})
               : text(LzKey::NoAchievementsYet);
    ScrollList& rows = list(panel, kAchievementsTop);
    for (int i = 0; i < kAchieveCount; ++i) achievementRow(rows, i, static_cast<AchieveId>(i));
    rows.setContentHeight(kAchievementRowPitch * (kAchieveCount - 1) + kAchievementRowSize.y);
}

}  // namespace sharkpack
