#pragma once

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

// The labels of the HUD and the board: the score with its caption, the best score, and the pack size beside the
// cave.
class HudLabels {
public:
    HudLabels(const host::Component& owner, const GameSceneRefs& refs);

    // The scene starts: the labels take the theme's colours and the pack label's place in the layout.
    void start();
    // On a squat screen the score rows move up and the best score gets room.
    void fitSquatScreen(const std::vector<host::Ref<host::GameObject>>& scoreHudRows);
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
};

}  // namespace sharkpack
