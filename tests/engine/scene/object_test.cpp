/*
 * Checks when the hooks of components run, and what happens to tasks, subscriptions and handles as
 * objects are switched off, destroyed, pooled or left behind by a scene. A Witness writes a word
 * into a shared string from each of its hooks, so that one comparison covers which hooks ran, how
 * often and in what order. Much of this takes effect only as frames go by, so the tests step
 * frames between an action and its check.
 */
#include "engine/scene/object.h"

#include <gmock/gmock.h>

#include "engine/core/scope_guard.h"
#include "engine/scene/pool.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "engine/tasks/waits.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace Engine {
namespace {

using namespace Testing;

class Witness final : public Component {
public:
    // Keeps a reference, so the string has to outlive the component.
    explicit Witness(std::string& trace) : _trace(trace) {}

    Task<> Work() {
        // Runs when the coroutine ends in either way. A finished task leaves both words, and one
        // cancelled during the delay leaves only this one.
        const ScopeGuard unwound([this] { _trace += "unwound "; });
        co_await Delay(1s);
        _trace += "worked ";
    }

private:
    void OnCreate() override { _trace += "create "; }
    void OnEnable() override { _trace += "enable "; }
    void OnStart() override { _trace += "start "; }
    void OnUpdate() override { _trace += "update "; }
    void OnLateUpdate() override { _trace += "late "; }
    void OnDisable() override { _trace += "disable "; }
    void OnDestroy() override { _trace += "destroy "; }
    void OnPauseChanged(bool) override { _trace += "pause "; }

    std::string& _trace;
};

class ObjectTest : public testing::Test {
protected:
    std::string Take() { return std::exchange(trace, ""); }

    // Declared before the runtime, which is therefore destroyed first, while its components can
    // still write here.
    std::string trace;
    Runtime runtime;
};

TEST_F(ObjectTest, HooksFollowTheActiveStateOfTheWholeBranch) {
    Object& parent = Object::Create("Parent");
    parent.SetActive(false);
    parent.AddChild("Child").Add<Witness>(trace);
    runtime.SetPaused(true);
    StepFrames();
    // Under an inactive parent the child is created but neither enabled nor told of the pause.
    EXPECT_EQ(Take(), "create ");

    parent.SetActive(true);
    runtime.SetPaused(false);
    StepFrames();
    EXPECT_EQ(Take(), "enable pause start update late ");

    parent.SetActive(false);
    StepFrames();
    parent.SetActive(true);
    StepFrames();
    // There is no second start: that hook runs once, however often the branch is switched on
    // again.
    EXPECT_EQ(Take(), "disable enable update late ");
}

TEST_F(ObjectTest, DestructionInsideItsOwnHandlerEndsItsTasksBeforeItsHookAndCancelsItsAwaiter) {
    Object& parent = Object::Create("Parent");
    const Handle witness = parent.AddChild("Child").Add<Witness>(trace);
    Event<> event;
    witness->Keep(event.Subscribe([&] {
        witness->GetObject().Destroy();
        parent.Destroy();
    }));
    const auto lateCallback = witness->Guard([this] { trace += "called "; });
    Task<bool> awaiter = SuppressCancellation(witness->Work());
    StepFrames();
    // Drops the words of the first frame, so that the check below starts from the event.
    Take();

    event.Raise();
    // Destroy only marks the object, so the handler can go on using it until the frame has run.
    EXPECT_TRUE(witness);
    EXPECT_TRUE(Await(std::move(awaiter)));
    std::function<void()>{lateCallback}();
    // The missing word shows that the guarded callback did nothing once its component was gone.
    EXPECT_EQ(Take(), "update late disable unwound destroy ");
    EXPECT_FALSE(witness);
    EXPECT_FALSE(event.HasHandlers());
}

TEST_F(ObjectTest, AHookCannotSaveAnObjectByMovingItOutOfADyingBranch) {
    struct Rescuer final : Component {
        void OnDestroy() override { GetObject().Child(0).SetParent(Stage::Root()); }
    };
    Object& parent = Object::Create("Parent");
    parent.Add<Rescuer>();
    const Handle witness = parent.AddChild("Child").Add<Witness>(trace);
    parent.Destroy();
    StepFrames();
    EXPECT_FALSE(witness);
    EXPECT_EQ(Stage::Root().ChildCount(), 0);
}

TEST_F(ObjectTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
    struct Broken final : Component {
        void OnUpdate() override { throw std::runtime_error("broken"); }
    };
    const LogCapture log;
    Object& object = Object::Create("Object");
    // Removal waits for the end of the frame, so the hook throws in the first of the two frames
    // and only one problem is logged.
    object.Add<Broken>().DestroyComponent();
    object.Add<Witness>(trace);
    StepFrames(2);
    EXPECT_EQ(trace, "create enable start update late update late ");
    EXPECT_THAT(log.Problems(), testing::ElementsAre(testing::HasSubstr("Broken")));
}

TEST_F(ObjectTest, RectanglesFollowTheirParent) {
    Transform& screen = Object::Create("Screen").GetTransform();
    screen.SetPivot({0, 0});
    screen.SetSize({100, 200});
    Transform& bar = screen.GetObject().AddChild("Bar").GetTransform();
    // Both anchors lie on the parent's top edge, at (0, 200) and (100, 200). The offsets move them
    // to (10, 160) and (90, 200).
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetOffsets({10, -40}, {-10, 0});
    EXPECT_EQ(bar.WorldRect(), (Rect{{10, 160}, {90, 200}}));

    screen.SetSize({200, 300});
    screen.SetScale(2);
    // Before scaling the bar spans (10, 260) to (190, 300), and the scale of 2 doubles that.
    EXPECT_EQ(bar.WorldRect(), (Rect{{20, 520}, {380, 600}}));

    bar.GetObject().SetParentInPlace(Stage::Root());
    EXPECT_EQ(bar.WorldRect(), (Rect{{20, 520}, {380, 600}}));
}

TEST_F(ObjectTest, ASceneWaitsForItsActivationAndSparesWhatIsKept) {
    const Handle old = Object::Create("Old");
    const Handle kept = Object::Create("Kept");
    kept->KeepAcrossScenes();
    Scenes& scenes = Scenes::Current();
    scenes.Register("Next", [](Object& root) { root.AddChild("New"); });
    scenes.Register("Broken", [](Object&) { throw std::runtime_error("broken"); });

    const auto load = scenes.BeginLoad("Next");
    StepFrames(5);
    // However many frames pass, the load stops here until it is allowed to go on, and the old
    // scene stays.
    EXPECT_EQ(load->Progress(), SceneLoad::cReady);
    EXPECT_TRUE(old);

    load->AllowActivation();
    StepFrames();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(Stage::Root().FindChild("New"));
    EXPECT_THROW(Await(scenes.LoadAsync("Broken")), std::runtime_error);
    EXPECT_THROW(Await(scenes.LoadAsync("Unknown")), std::invalid_argument);
}

TEST_F(ObjectTest, APoolEndsTheTasksOfWhatItTakesBackAndHandsItOutOnce) {
    Templates::Current().Register("Star", [this](Object& parent) -> Object& {
        return parent.AddChild("Star").Add<Witness>(trace).GetObject();
    });
    Object::Create("Stars").Add<Pool>();
    Pool& pool = *Pool::Named("Stars");
    Witness& star = pool.Spawn<Witness>("Star", Stage::Root());
    star.Start(star.Work());
    Pool::Despawn(star.GetObject());
    // The second call must not put the star into the pool again, or both spawns below would return
    // the same one.
    Pool::Despawn(star.GetObject());
    Advance(2s);
    // Two seconds outlast the task's delay, so a task still running would have left its word.
    EXPECT_EQ(Take(), "create enable disable unwound ");

    EXPECT_EQ(&pool.Spawn<Witness>("Star", Stage::Root()), &star);
    EXPECT_NE(&pool.Spawn<Witness>("Star", Stage::Root()), &star);
    // Being taken back is not destruction, so what waits on this token goes on.
    EXPECT_FALSE(star.DestroyToken().IsCancelled());
}

}  // namespace
}  // namespace Engine
