/*
 * Checks four kinds of singleton: how an instance comes about, which one is kept when there are
 * several, and what a change of scene or the end of the game does to it. Handles are used where an
 * object may be destroyed, since they can still be asked whether it is alive.
 */
#include "engine/scene/scenes.h"
#include "frame/singletons/mono_instance.h"
#include "frame/singletons/mono_singleton.h"
#include "frame/singletons/singleton_custom_created.h"
#include "frame/singletons/whole_run_singleton.h"
#include "support/frame_fixture.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;

namespace {

struct Lamp final : MonoSingleton<Lamp> {
    explicit Lamp(bool isPersistent = false) : MonoSingleton(isPersistent) {}
};
// With a prefab name set, Instance() builds from the template of that name and throws while there
// is none.
struct Door final : MonoSingleton<Door> {
    static constexpr const char* cPrefabName = "Front door";
};
struct Fade final : MonoInstance<Fade> {};
// A different template from the one behind Lamp and Door: its Instance() gives null when there is
// none and creates nothing.
struct Ticker final : Singleton::MonoSingleton<Ticker> {};

struct Tuning final : ScriptableSingleton<Tuning> {
    void Read(const nlohmann::json& asset) override { speed = asset.at("speed"); }
    // Runs after Read, and also when there is no file: the default 1 becomes 10, and 4 from a file
    // becomes 40.
    void InitSingleton() override { speed *= 10; }
    int speed = 1;
};

struct SingletonsTest : FrameFixture {
    // The new scene is empty, so whatever is found after the change either survived it or was made
    // later.
    static void ChangeScene() {
        Scenes::Current().Register("Next", [](Object&) {});
        Scenes::Current().LoadNow("Next");
    }
};

TEST_F(SingletonsTest, ADestroyedInstanceIsReplacedUntilTheGameQuits) {
    const Handle first(Lamp::Instance());
    EXPECT_EQ(Lamp::Instance(), first.Get());
    ChangeScene();
    EXPECT_FALSE(first);
    // The old lamp went with its scene, so this call makes a new one and names its object after
    // the type.
    EXPECT_EQ(Lamp::Instance()->GetObject().Name(), "Lamp");
    runtime.Shutdown();
    EXPECT_EQ(Lamp::Instance(), nullptr);
}

TEST_F(SingletonsTest, TheFirstIsKeptAndItsDuplicatesChangeNothing) {
    const Handle first(Object::Create("First").Add<Lamp>());
    const Handle second(Object::Create("Second").Add<Lamp>());
    Lamp::Instance()->SetPersistent();
    // A duplicate that asks to be persistent, even from deep in another object, must neither
    // replace the first nor outlive it.
    const Handle late(Object::Create("Late").AddChild("Deep").Add<Lamp>(true));
    StepFrames();
    EXPECT_FALSE(second || late);
    ChangeScene();
    ASSERT_TRUE(first);
    EXPECT_EQ(Lamp::Instance(), first.Get());
    EXPECT_EQ(log.Problems().size(), 1u);
}

TEST_F(SingletonsTest, AMissingTemplateFailsOnlyUntilItIsThere) {
    EXPECT_THROW(Door::Instance(), std::logic_error);
    Templates::Current().Register("Front door", [](Object& parent) -> Object& {
        return parent.AddChild("Door").Add<Door>().GetObject();
    });
    // The object takes the name of the template, although the template itself called it "Door".
    EXPECT_EQ(Door::Instance()->GetObject().Name(), "Front door");
}

TEST_F(SingletonsTest, AMonoInstanceBelongsToItsScene) {
    auto& first = Object::Create("First").Add<Fade>();
    const Handle second(Object::Create("Second").Add<Fade>());
    StepFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(Fade::Instance(), &first);
    ChangeScene();
    EXPECT_EQ(Fade::Instance(), nullptr);
    // The first message comes from the duplicate, the second from asking for an instance after the
    // scene has gone.
    EXPECT_THAT(log.Problems(), testing::ElementsAre("Another instance of Fade already exists in the scene.",
                                                     "No instance of Fade found in the scene."));
}

TEST_F(SingletonsTest, AWholeRunSingletonSurvivesScenesAndBeingSwitchedOffAndOn) {
    EXPECT_EQ(Ticker::Instance(), nullptr);
    const Handle first(Object::Create("First").Add<Ticker>());
    const Handle second(Object::Create("Second").Add<Ticker>());
    // Being switched off must not give up the place, nor may the instance take itself for a
    // duplicate when it comes back.
    first->SetEnabled(false);
    first->SetEnabled(true);
    ChangeScene();
    EXPECT_TRUE(first && !second);
    EXPECT_EQ(Ticker::Instance(), first.Get());
}

TEST_F(SingletonsTest, ASettingsAssetComesFromItsFileOrItsDefaults) {
    EXPECT_EQ(Tuning::Instance().speed, 10);
    // The instance read above is kept for the whole process, so without the reset the new file
    // would not be looked at.
    ResetProcessState();
    platform.root.Write("content/resources/App/SingletonsData/Tuning.json", R"({"speed": 4})");
    EXPECT_EQ(Tuning::Instance().speed, 40);
    EXPECT_EQ(Tuning::Instance().Name(), "Tuning");
}

}  // namespace
