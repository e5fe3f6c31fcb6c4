#pragma once

#include <functional>
#include <memory>

#include "host/Component.h"
#include "host/GameObject.h"
#include "host/Render.h"
#include "host/Scene.h"

namespace host {
class Tween;
}

namespace sharkpack {

// What a raft tells the game: a shark bit it, and it sank.
struct RaftReports {
    std::function<void()> bitten;
    std::function<void(host::GameObject& raft)> sunk;
};

// A sunbather on a raft: shows its life on a floating label, draws one of the
// theme's people, takes a life per shark bite and sinks at zero.
class Chum : public host::Behaviour {
public:
    Chum(host::Template lifeLabel, host::Template ouch)
        : lifeLabelTemplate(std::move(lifeLabel)), ouchTemplate(std::move(ouch)) {}

    int chumLife = 1;
    int chumPerson = -1;    // index into the theme's person list; -1 until chosen
    int chumRotation = -1;  // pose 0 or 1; -1 until chosen
    int chumTopLayer = -1;  // 0 no top layer, 1 top layer shown; -1 until chosen
    host::Ref<host::GameObject> lifeLabel;
    float labelAdjustX = 0.3f;
    float labelAdjustY = 0.16f;
    host::Ref<host::GameObject> ouchObject;
    bool canPlayYelp = true;
    bool skipFadeIn = false;

    // Set by the game that makes the raft: whom it reports to (outliving it), and the canvas of its life label.
    void reportTo(const RaftReports& reports, host::Ref<host::GameObject> labelCanvas);

    void Start() override;
    void LateUpdate() override;
    void OnCollisionEnter2D(const host::Collision2D& collision) override;

    void DamageChumBy(int amount);
    void SimpleDestroy();
    void PrepareForMove();
    host::Text* getChumLabel() const;
    // The marker a bite shows over the raft.
    const host::Template& biteMarker() const { return ouchTemplate; }
    void adjustChumLabelSize();

private:
    void createLifeLabel();
    void choosePerson();
    void ResetOuchPosition();
    void RemoveOuch();
    void shakeOuch();
    void playYelp();

    host::Template lifeLabelTemplate;
    host::Template ouchTemplate;
    const RaftReports* reports_ = nullptr;
    host::Ref<host::GameObject> labelCanvas_;
    std::shared_ptr<host::Tween> ouchShake_;
};

}  // namespace sharkpack
