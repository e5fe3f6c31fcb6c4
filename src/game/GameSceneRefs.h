#pragma once

#include <vector>

#include "host/GameObject.h"
#include "host/Ref.h"
#include "host/Render.h"

namespace sharkpack {

// The named objects of the game scene that the game works with, filled in by the scene's builder as it lays them
// out, so that nothing searches the scene for them while it plays.
struct GameSceneRefs {
    host::Ref<host::GameObject> gameCanvas;   // "GameCanvas": the board's canvas, for life numbers and hints
    host::Ref<host::GameObject> hudCanvas;    // "HudCanvas"
    host::Ref<host::GameObject> hudCanvasTV;  // "HudCanvasTV", removed when the game starts
    host::Ref<host::GameObject> menuButton;   // "MenuButton"
    host::Ref<host::Text> sharkCountX;        // "SharkCountX"
    host::Ref<host::Text> sharkCount;         // "SharkCount"
    host::Ref<host::Text> scoreLabel;         // "ScoreLabel"
    host::Ref<host::Text> bestScoreLabel;     // "BestScoreLabel"
    host::Ref<host::Text> scoreText;          // "ScoreText"
    std::vector<host::Ref<host::GameObject>> scoreHudRows;  // tagged "ScoreHudRow", in scene order
    host::Ref<host::GameObject> lightningMask;  // "Lmask"
    host::Ref<host::GameObject> waves;          // "Waves"
    host::Ref<host::GameObject> sharksParent;   // "SharksParent"
    host::Ref<host::GameObject> dialog;         // "Dialog"
    host::Ref<host::Image> waveBallBottom;      // "WaveBallBottom"
    host::Ref<host::Image> waveTubeBottom;      // "WaveTubeBottom"
    host::Ref<host::GameObject> beachBottom;    // "BeachBottom"
    host::Ref<host::GameObject> beachTop;       // "BeachTop"
    host::Ref<host::SpriteRenderer> caveInner;  // "sharknest"
    host::Ref<host::SpriteRenderer> caveOuter;  // "sharknestripples"
    host::Ref<host::SpriteRenderer> caveRim;    // "sharknestrim"
    std::vector<host::Ref<host::GameObject>> ropes;  // tagged "Rope", in scene order
};

}  // namespace sharkpack
