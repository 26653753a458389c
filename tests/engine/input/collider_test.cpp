/*
 * Checks which collider a point or circle query finds as colliders move, scale, change order or
 * disappear. Each test places shapes under a common root and asks the index, which has to follow
 * every later change to the objects without being told. The last test compares it with a plain
 * search of all the colliders.
 */
#include <random>

#include <gmock/gmock.h>

#include "engine/input/collider_index.h"
#include "engine/scene/object.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct ColliderTest : testing::Test {
    // Gives each collider an object of its own under the root, so a change to the root reaches
    // them all.
    template <class T, class Shape>
    T& Place(Vec2 position, Shape shape) {
        Object& object = root.AddChild("Collider");
        object.GetTransform().SetLocalPosition(position);
        return object.Add<T>(std::move(shape));
    }

    Runtime runtime;
    ColliderIndex& index = runtime.Get<ColliderIndex>();
    Object& root = Object::Create("Colliders");
};

// The second path is a hole. The ring sits at x = 10, so (10.5, 1.5) is on it and (11.5, 1.5) in
// the hole. At scale 100 the point (1150, 130) lies 0.3 local units from the hole's nearest edge,
// which gives 30.
TEST_F(ColliderTest, APolygonHasHolesAndFollowsItsAncestors) {
    auto& ring =
        Place<PolygonCollider>({10, 0}, std::vector<PolygonCollider::Path>{{{0, 0}, {3, 0}, {3, 3}, {0, 3}},
                                                                           {{1, 1}, {2, 1}, {2, 2}, {1, 2}}});
    EXPECT_EQ(index.OverlapPoint({10.5f, 1.5f}), &ring);
    EXPECT_EQ(index.OverlapPoint({11.5f, 1.5f}), nullptr);

    root.GetTransform().SetScale(100);
    EXPECT_EQ(index.OverlapPoint({10.5f, 1.5f}), nullptr);
    EXPECT_EQ(index.OverlapPoint({1050, 150}), &ring);
    EXPECT_FLOAT_EQ(ring.DistanceTo({1150, 130}), 30);

    root.SetActive(false);
    EXPECT_EQ(index.OverlapPoint({1050, 150}), nullptr);
    root.SetActive(true);
    std::array<Collider*, 4> buffer{};
    EXPECT_THAT(index.OverlapCircle({1050, 150}, 1, buffer), ElementsAre(&ring));
    root.Destroy();
    runtime.Step(0s);
    EXPECT_EQ(index.OverlapPoint({1050, 150}), nullptr);
}

// At equal sort order the collider placed second wins. The point (0.9, 0.9) is about 1.27 from the
// center, inside the circle's bounding square but outside its radius of 1.
TEST_F(ColliderTest, TheTopOneOfTheAskedLayersWins) {
    auto& pet = Place<CircleCollider>({0, 0}, 1.0f);
    auto& ground = Place<BoxCollider>({0, 0}, Rect{{-9, -9}, {9, 9}});
    EXPECT_EQ(index.OverlapPoint({0, 0}), &ground);
    pet.SetSortOrder(1);
    EXPECT_EQ(index.OverlapPoint({0, 0}), &pet);
    EXPECT_EQ(index.OverlapPoint({0.9f, 0.9f}), &ground);
    pet.SetRadius(2);
    EXPECT_EQ(index.OverlapPoint({1.3f, 1.3f}), &pet);
    ground.SetLayer(1);
    // The mask has one bit for each layer, so 0b10 asks for layer 1 alone and passes over the pet
    // on top.
    EXPECT_EQ(index.OverlapPoint({0, 0}, 0b10), &ground);
}

TEST_F(ColliderTest, ACircleQueryGivesTheNearestThatASearchOfAllWould) {
    // The fixed seed makes every run use the same circles.
    std::mt19937 random(1);
    const auto upTo = [&](float limit) { return std::uniform_real_distribution<float>(0, limit)(random); };
    std::vector<Collider*> all;
    for (int i = 0; i < 400; ++i) all.push_back(&Place<CircleCollider>({upTo(100), upTo(100)}, upTo(6)));

    for (int query = 0; query < 50; ++query) {
        const Vec2 center{upTo(120) - 10, upTo(120) - 10};
        std::vector<float> expected;
        for (const Collider* collider : all) {
            if (collider->DistanceTo(center) <= 5) expected.push_back(collider->DistanceTo(center));
        }
        std::ranges::sort(expected);
        std::array<Collider*, 8> buffer{};
        // Only ever shortens the list: more than 8 hits are cut to the nearest 8, as the buffer
        // holds no more.
        expected.resize(std::min(expected.size(), buffer.size()));

        std::vector<float> found;
        for (const Collider* hit : index.OverlapCircle(center, 5, buffer))
            found.push_back(hit->DistanceTo(center));
        // The hits are not sorted here, so the index must give them nearest first. Distances are
        // compared, which leaves the order of equally near colliders open.
        ASSERT_EQ(found, expected);
    }
}

}  // namespace
}  // namespace Engine
