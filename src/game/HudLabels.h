#pragma once

#include <utility>
#include <vector>

#include "host/GameObject.h"
#include "host/Math.h"
#include "host/Ref.h"
#include "host/Render.h"

namespace host {
class Component;
}

namespace sharkpack {

struct GameSceneRefs;
struct ScreenLayout;

// The labels of the HUD and the board: the score with its caption, the best score, and the pack size beside the
// cave.
class HudLabels {
public:
    HudLabels(const host::Component& owner, const GameSceneRefs& refs);

    // The scene starts: the labels take the theme's colours and the pack label's place in the layout.
    void start();
    // The score rows and the menu button take the layout's scale from the top of the screen; on a squat screen
    // the best score gets room.
    void layOut(const ScreenLayout& layout);
    // Every frame: the score and the best score.
    void refresh(int round, int bestScore);
    // Every frame: "x" and the pack size while aiming and releasing, moved aside when a raft sits above the cave.
    void refreshPackLabel(bool aiming, int sharksStillToLaunch, int sharkCount, bool raftAboveCave);
    // A turn advanced.
    void pulseScore();
    void tintHudTexts(host::Color color);
    void tintScore(host::Color color);

private:
    const host::Component& owner_;
    host::Ref<host::Text> sharkCountXLabel_;
    host::Ref<host::Text> sharkCountLabel_;
    host::Vec2 sharkCountBasePosition_;
    host::Vec2 sharkCountShiftedPosition_;
    host::Ref<host::Text> roundLabel_;
    host::Ref<host::Text> bestScoreLabel_;
    host::Ref<host::Text> scoreText_;
    // Each row and the menu button with its place as built, at full size.
    std::vector<std::pair<host::Ref<host::GameObject>, host::Vec2>> scaledFromTop_;
    float bestScoreBaseWidth_ = 0;
};

}  // namespace sharkpack
