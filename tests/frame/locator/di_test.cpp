/*
 * Checks the DI locator, which binds objects to a type as key, either by reference or through a
 * shared pointer. The tests cover replaced and null bindings, lookup by key and by object, and a
 * service that calls the locator while it dies.
 */
#include "support/frame_fixture.h"

using namespace Orvane;

namespace {

struct IShape {
    virtual ~IShape() = default;
};
struct IToy {
    virtual ~IToy() = default;
};
struct Ball final : IShape, IToy {
    ~Ball() override {
        if (onDeath) onDeath();
    }
    std::function<void()> onDeath;
};

using DITest = Testing::FrameFixture;

TEST_F(DITest, AVarFollowsTheBindingAndOnlyMistakesAreLogged) {
    // Made before anything is bound, the variable must still see each later binding.
    const DIVar<IToy> toy;
    DI::Unbind<IToy>();
    EXPECT_FALSE(toy.HasValue() || DI::TryGet<IToy>());
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
    EXPECT_EQ(toy.Value(), nullptr);

    Ball first;
    const auto second = std::make_shared<Ball>();
    DI::Bind<IToy>(first);
    EXPECT_EQ(toy.Value(), &first);
    DI::Bind<IToy>(second);
    // The key now belongs to second, so unbinding first has to leave it alone.
    DI::Unbind<IToy>(first);
    EXPECT_EQ(toy.Value(), second.get());
    EXPECT_THAT(log.Problems(),
                testing::ElementsAre("DI: Could not find bindable object with key 'IToy'.",
                                     "Adding duplicate of object of type IToy. Old object was rewritten."));
}

TEST_F(DITest, GetGoesByTheKeyAndGetAllByTheObject) {
    Ball a, b;
    DI::Bind<Ball>(a);
    DI::Bind<IShape>(b);
    DI::Bind<std::string>(std::make_shared<std::string>());
    DI::Bind<IToy>(nullptr);
    EXPECT_TRUE(DI::Has<IToy>());
    EXPECT_EQ(DI::Get<IToy>(), nullptr);
    // Found by what they are and not by their key: a and b both implement IToy, while the string
    // and the null binding are left out.
    EXPECT_THAT(DI::GetAll<IToy>(), testing::ElementsAre(&a, &b));
}

TEST_F(DITest, ADyingServiceMayUseTheLocator) {
    auto ball = std::make_shared<Ball>();
    ball->onDeath = [] { DI::Unbind<IShape>(); };
    DI::Bind<IShape>(std::make_shared<Ball>());
    // The move makes the locator the last owner, so the Unbind below runs the destructor, which
    // calls Unbind again from inside.
    DI::Bind<IToy>(std::move(ball));
    DI::Unbind<IToy>();
    EXPECT_FALSE(DI::Has<IShape>());
}

}  // namespace
