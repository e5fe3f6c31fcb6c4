/*
 * Exercises the host's scene through its public calls: life-cycle order, deferred destruction,
 * lookup, transforms, canvas mapping, pooling and scene loads. Each test starts from an empty
 * scene loaded by the fixture, builds objects, steps time with frames() and then checks the
 * objects or a shared journal of strings. Behaviours and the test renderer append to that journal
 * through a pointer, so one vector shows the order of events across objects. Tests clear it when
 * only the events after a certain point matter.
 */
#include <string>
#include <vector>

#include "host/Canvas.h"
#include "host/Renderer.h"
#include "support/HostFixture.h"

namespace {

using host::Behaviour;
using host::GameObject;
using host::Scene;

// Records the life-cycle calls it gets, in order, into a shared journal.
struct Recorder : Behaviour {
    // Borrowed, not owned: entries are written up to OnDestroy, so the vector must live at least
    // that long.
    std::vector<std::string>* journal;
    std::string label;
    Recorder(std::vector<std::string>* j, std::string l) : journal(j), label(std::move(l)) {}
    void note(const char* what) { journal->push_back(label + "." + what); }
    void Start() override { note("start"); }
    void Update() override { note("update"); }
    void LateUpdate() override { note("late"); }
    void FixedUpdate() override { note("fixed"); }
    void OnDestroy() override { note("destroy"); }
};

class SceneTest : public testing_support::HostTest {
protected:
    std::vector<std::string> journal;
    // Asks the host on every call, so after a load it gives the new scene; a stored Scene
    // reference would not follow.
    Scene& scene() { return *host->scene(); }
    // The empty builder gives a scene with no objects, which the exact objectCount checks rely on.
    void SetUp() override { load([](Scene&) {}); }
};

TEST_F(SceneTest, LifeCycleRunsStartThenFixedUpdateLateInOrder) {
    scene().create("a").add<Recorder>(&journal, "a");
    // A step of 0.02 is long enough for one fixed update; the tests that step by 0.001 expect no
    // "fixed" entry.
    frames(1, 0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "a.fixed", "a.update", "a.late"}));
}

TEST_F(SceneTest, BehaviourAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Behaviour {
        std::vector<std::string>* journal;
        bool spawned = false;
        explicit Spawner(std::vector<std::string>* j) : journal(j) {}
        void Update() override {
            if (spawned) return;
            // Set before creating the child, so later frames do not add more children.
            spawned = true;
            scene().create("child").add<Recorder>(journal, "c");
        }
    };
    scene().create("spawner").add<Spawner>(&journal);
    frames(1, 0.001f);
    // The child existed before this frame's late updates, yet must not get even those.
    EXPECT_TRUE(journal.empty());
    frames(1, 0.001f);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.start", "c.update", "c.late"}));
}

TEST_F(SceneTest, InactiveObjectsDoNotStartOrUpdateUntilActivated) {
    GameObject& parent = scene().create("parent");
    scene().create("child", &parent).add<Recorder>(&journal, "c");
    // Only the parent is switched off, so the child's silence shows that it inherits the inactive
    // state.
    parent.setActive(false);
    frames(2, 0.001f);
    EXPECT_TRUE(journal.empty());
    parent.setActive(true);
    frames(1, 0.001f);
    EXPECT_EQ(journal.front(), "c.start");
}

TEST_F(SceneTest, DestroyIsDeferredButCountsAsNoneAtOnce) {
    GameObject& parent = scene().create("boat");
    GameObject& child = scene().create("flag", &parent);
    child.add<Recorder>(&journal, "flag");
    // These tell a destroyed object from a live one, which the plain references above cannot do.
    host::Ref<GameObject> parentRef(parent), childRef(child);
    frames(1, 0.001f);
    // Drops the start and update entries of the first frame, so that only the effects of destroy()
    // remain.
    journal.clear();

    parent.destroy();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_EQ(scene().find("boat"), nullptr);
    EXPECT_EQ(scene().find("flag"), nullptr);
    EXPECT_EQ(scene().objectCount(), 2u) << "memory is released at the end of the frame";
    // OnDestroy waits for the end of the frame too; it does not run inside destroy().
    EXPECT_TRUE(journal.empty());

    frames(1, 0.001f);
    EXPECT_EQ(scene().objectCount(), 0u);
    EXPECT_EQ(journal, (std::vector<std::string>{"flag.destroy"})) << "no update after destroy";
}

TEST_F(SceneTest, DestroyInsideOnDestroyIsFlushedTheSameFrame) {
    struct Chain : Behaviour {
        host::Ref<GameObject> next;
        void OnDestroy() override {
            if (next) next->destroy();
        }
    };
    GameObject& a = scene().create("a");
    GameObject& b = scene().create("b");
    a.add<Chain>().next = &b;
    a.destroy();
    // Flushing a runs its OnDestroy, which only then marks b. A flush that took one fixed list of
    // objects would leave b behind and a count of 1.
    frames(1, 0.001f);
    EXPECT_EQ(scene().objectCount(), 0u);
}

TEST_F(SceneTest, FindIsExactAndCaseSensitiveInTreeOrder) {
    GameObject& root = scene().create("Root");
    GameObject& first = scene().create("Rope", &root);
    first.setTag("Rope");
    GameObject& second = scene().create("Rope2");
    second.setTag("Rope");
    // Being inactive does not hide an object from the tag search: it is still expected in the
    // findAllWithTag result.
    second.setActive(false);
    EXPECT_EQ(scene().find("Rope"), &first);
    EXPECT_EQ(scene().find("rope"), nullptr);
    // A prefix of an existing name must not match.
    EXPECT_EQ(scene().find("Rop"), nullptr);
    EXPECT_EQ(scene().findWithTag("Rope"), &first);
    EXPECT_EQ(scene().findAllWithTag("Rope"), (std::vector<GameObject*>{&first, &second}));
}

TEST_F(SceneTest, TemplatesInstantiateAtAPositionUnderAParent) {
    const host::Template coral{"coral", [](GameObject& o) {
                                   o.setTag("Coral");
                                   o.setLocalScale({1, 3, 1});
                               }};
    GameObject& parent = scene().create("border");
    parent.setPosition({1, 1, 0});
    // The position is in world space even with a parent. The parent is at (1, 1, 0), unrotated and
    // unscaled, so the local position is (-5 - 1, 3 - 1, 0) = (-6, 2, 0).
    GameObject& block = scene().instantiate(coral, {-5, 3, 0}, &parent);
    EXPECT_EQ(block.name(), "coral");
    EXPECT_EQ(block.tag(), "Coral");
    EXPECT_EQ(block.parent(), &parent);
    EXPECT_EQ(block.position(), (host::Vec3{-5, 3, 0}));
    EXPECT_EQ(block.localPosition(), (host::Vec3{-6, 2, 0}));
}

TEST_F(SceneTest, WorldTransformComposesThroughParents) {
    GameObject& parent = scene().create("p");
    parent.setPosition({2, 0, 0});
    parent.setLocalRotation(90);
    parent.setLocalScale({2, 2, 1});
    GameObject& child = scene().create("c", &parent);
    // Scale applies first, then rotation, then translation: (1, 0) doubles to (2, 0), turns 90
    // degrees to (0, 2), and moves by (2, 0) to (2, 2).
    child.setLocalPosition({1, 0, 0});
    const host::Vec3 p = child.position();
    EXPECT_NEAR(p.x, 2, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_FLOAT_EQ(child.rotation(), 90);

    // Setting a world position has to undo the parent's transform: the local position becomes (0,
    // 1), which scales to (0, 2), turns to (-2, 0) and lands on the origin.
    child.setPosition({0, 0, 0});
    EXPECT_NEAR(child.position().x, 0, 1e-5);
    EXPECT_NEAR(child.position().y, 0, 1e-5);

    child.setParent(nullptr);  // keeps its world placement
    EXPECT_NEAR(child.position().x, 0, 1e-5);
    // The child's own scale was 1; it takes over the parent's factor of 2 to keep its world size.
    EXPECT_FLOAT_EQ(child.localScale().x, 2);
    EXPECT_EQ(parent.childCount(), 0u);
}

TEST_F(SceneTest, ChildOrderIsKept) {
    GameObject& raft = scene().create("raft");
    GameObject& outline = scene().create("outline", &raft);
    GameObject& under = scene().create("under", &raft);
    GameObject& person = scene().create("person", &raft);
    EXPECT_EQ(raft.child(0), &outline);
    EXPECT_EQ(raft.child(1), &under);
    EXPECT_EQ(raft.child(2), &person);
    EXPECT_EQ(person.path(), "raft/person");
}

TEST_F(SceneTest, ScreenCanvasMapsReferencePixelsToTheWindow) {
    GameObject& canvas = scene().create("HudCanvas");
    canvas.add<host::Canvas>();
    GameObject& label = scene().create("ScoreLabel", &canvas);
    host::RectTransform& r = label.makeRect();
    r.anchorMin = r.anchorMax = {0.5f, 1.0f};  // top centre
    // Offset from the anchor in reference pixels, with y pointing up, so -100 lies below the top
    // edge.
    r.anchoredPosition = {0, -100};
    // 540 px wide against a 1080 reference: half scale, so 100 reference px are 50 px.
    EXPECT_FLOAT_EQ(label.position().x, 270);
    EXPECT_FLOAT_EQ(label.position().y, 960 - 50);

    // Local positions count from the canvas centre, so y = 0 is 960 below the top anchor, while x
    // needs no shift because the anchor is centred.
    label.setLocalPosition({10, 0, 0});
    EXPECT_FLOAT_EQ(r.anchoredPosition.y, -960);  // the top is 1920 / 2 reference px above the centre
    EXPECT_FLOAT_EQ(r.anchoredPosition.x, 10);
}

TEST_F(SceneTest, PersistentObjectsSurviveASceneLoad) {
    host->registerScene("Next", [](Scene& s) { s.create("fresh"); });
    GameObject& keeper = scene().create("GlobalSound");
    keeper.keepAcrossScenes();
    keeper.add<Recorder>(&journal, "k");
    scene().create("temporary");
    // Uses up the keeper's first start before the load, so a restart would show as a second
    // "k.start".
    frames(1, 0.001f);
    host->loadScene("Next");
    EXPECT_NE(scene().find("temporary"), nullptr) << "the load waits for the end of the frame";
    frames(1, 0.001f);
    EXPECT_EQ(scene().name(), "Next");
    EXPECT_EQ(scene().find("temporary"), nullptr);
    ASSERT_NE(scene().find("GlobalSound"), nullptr);
    EXPECT_NE(scene().find("fresh"), nullptr);
    journal.clear();
    frames(1, 0.001f);
    EXPECT_EQ(journal, (std::vector<std::string>{"k.update", "k.late"})) << "kept running, not restarted";
}

// Counts the frees of the objects it sits on.
struct FreeCounter : host::Component {
    int* freed;
    explicit FreeCounter(int* f) : freed(f) {}
    // Counts in the destructor, not in OnDestroy, so it measures the actual release of the object.
    ~FreeCounter() override { ++*freed; }
};

// A scene that keeps a large pool of retired objects (a big pack's sharks) frees them a part a frame before it
// gives way to the next one, so that no single frame frees them all; the load still comes within a few frames,
// and every pooled object, its children too, is freed by then.
TEST_F(SceneTest, ALargePoolIsFreedOverAFewFramesBeforeTheNextSceneLoads) {
    constexpr int kPooled = 1000;
    int freed = 0;
    const host::Template shark{"shark", [&](GameObject& o) {
                                   o.add<FreeCounter>(&freed);
                                   // The fin carries its own counter, so each shark adds two
                                   // frees, 2000 for the whole pool.
                                   o.scene().create("fin", &o).add<FreeCounter>(&freed);
                               }};
    scene().stock(shark, kPooled);
    frames(1, 0.001f);
    ASSERT_EQ(freed, 0) << "retired, not freed";
    host->registerScene("Next", [](Scene& s) { s.create("fresh"); });
    host->loadScene("Next");

    std::vector<int> freedByFrame;
    // The limit of 20 frames makes a load that never comes fail the name check below instead of
    // looping forever.
    for (int frame = 0; frame < 20 && scene().name() != "Next"; ++frame) {
        const int before = freed;
        frames(1, 0.001f);
        freedByFrame.push_back(freed - before);
    }
    EXPECT_EQ(scene().name(), "Next");
    EXPECT_EQ(freed, 2 * kPooled);
    ASSERT_GE(freedByFrame.size(), 3u) << "the pool was freed in one or two frames";
    // The limit is 1000 of 2000 frees, so no single frame may reach half of the total.
    for (int n : freedByFrame) EXPECT_LT(n, kPooled) << "a frame freed most of the pool at once";
}

// Notes each frame it is asked to draw.
struct JournalRenderer : host::Renderer {
    std::vector<std::string>* journal;
    explicit JournalRenderer(std::vector<std::string>* j) : journal(j) {}
    // Shares the journal with Recorder, so draws and life-cycle calls can be compared in one
    // sequence.
    void render(Scene& scene) override { journal->push_back("render " + scene.name()); }
    bool saveScreenshot(const std::string&) override { return false; }
};

// A scene loaded at the end of a frame stands as built, before its behaviours start and lay it out: it is not
// drawn until they have, and the frame says it showed nothing.
TEST_F(SceneTest, ASceneLoadedAtAFramesEndIsDrawnOnlyOnceStarted) {
    JournalRenderer renderer(&journal);
    host->setRenderer(&renderer);
    host->registerScene("Next", [this](Scene& s) { s.create("fresh").add<Recorder>(&journal, "n"); });
    // Copied now, because the scene is replaced before the final comparison needs its name.
    const std::string first = scene().name();
    EXPECT_TRUE(host->render());
    struct LoadsNext : Behaviour {
        // Requested in mid-frame, the load takes effect at the end of that same frame, leaving the
        // new scene built but not started.
        void Update() override { host().loadScene("Next"); }
    };
    scene().create("door").add<LoadsNext>();
    frames(1, 0.001f);
    EXPECT_FALSE(host->render()) << "drawn as built";
    frames(1, 0.001f);
    EXPECT_TRUE(host->render());
    // The renderer is a local, so the host must let go of it before the test returns. The checks
    // above are EXPECTs, which carry on after a failure and still reach this line.
    host->setRenderer(nullptr);
    // The refused draw leaves no entry between the first render and "n.start", so the renderer was
    // not called at all.
    EXPECT_EQ(journal, (std::vector<std::string>{"render " + first, "n.start", "n.update", "n.late", "render Next"}));
}

}  // namespace
