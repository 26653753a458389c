/*
 * Follows an id through the service, from registration by injection to release when its object is
 * destroyed. Two objects claim the same id, and the first one keeps it.
 */
#include "frame/ids/game_object_id_service.h"

#include "engine/scope/scope_builder.h"
#include "frame/ids/id_component.h"
#include "support/frame_fixture.h"

using namespace Engine;
using namespace Orvane;

using GameObjectIdServiceTest = Testing::FrameFixture;

TEST_F(GameObjectIdServiceTest, AnIdStaysWithItsFirstObjectUntilThatIsDestroyed) {
    ScopeBuilder builder;
    builder.Register<GameObjectIdService>().As<IGameObjectIdService>();
    const auto scope = builder.Build();
    auto& ids = scope->Resolve<IGameObjectIdService>();

    Object& scene = Object::Create("Scene");
    Object& first = scene.AddChild("First");
    Object& duplicate = scene.AddChild("Duplicate");
    // One object may carry several ids, and neither the second spelling nor the empty id adds a
    // problem to the log.
    for (const char* id : {"hint", "Hint", ""}) first.Add<IdComponent>(IdAsset{id});
    duplicate.Add<IdComponent>(IdAsset{"hint"});
    EXPECT_EQ(ids.TryGet("hint"), nullptr);

    ContainerExtensions::InjectComponents(*scope, scene);
    // The duplicate never owned the id, so neither unregistering nor destroying it may remove the
    // entry of the first object.
    ids.Unregister(duplicate);
    duplicate.Destroy();
    Testing::StepFrames();
    EXPECT_EQ(ids.TryGet("hint"), &first);
    EXPECT_EQ(ids.TryGet("Hint"), &first);
    EXPECT_THAT(log.Problems(),
                testing::ElementsAre(
                    "Failed to register object. Id hint already exists. The existing object is First"));

    first.Destroy();
    Testing::StepFrames();
    EXPECT_EQ(ids.begin(), ids.end());
}
