#include "game/GameSceneScript.h"
#include "host/Host.h"

namespace sharkpack {

void GameSceneScript::AdvanceRound() {
    // The shot that just ended leaves nothing behind: its hint, its launch, its speed-up and lightning icons.
    shot_.endShot();
    hints_.RemoveInstructLabel();
    launcher_.endShot();
    // A turn can end in the very frame the menu opens; the clock then stays frozen under the menu and
    // resumes at normal speed.
    session_.normalSpeed(host().time());
    speedUp_.end();

    board_.forgetSunkRafts();
    if (board_.enemySquares().empty()) tally_.cleanSweep(true);
    tally_.sharksAdded(pack_.takeGains());
    score_.advance();

    rafts_.AdvanceEnemies();
    pack_.AdvanceSharkIncreasers();
    backdrop_.AdvanceBackground(score_.round(), score_.round() != 1);
    if (score_.judgeCave(board_.caveCovered())) {
        tally_.cleanSweep(false);
    } else {
        hud_.pulseScore();
        if (skipAdvanceClip_)
            skipAdvanceClip_ = false;
        else
            audio_.playAudioClip(assets_.advanceClip);
    }
    PrepareNewRound();
}

}  // namespace sharkpack
