/*
 * Builds two nested scopes around one shared Trace to pin down the order in which a container
 * injects, constructs, starts and disposes. Model, Game and View each append words to the trace,
 * and one comparison at the end covers the whole sequence, so an extra or missing call fails it
 * too.
 */
#include "engine/scope/dependency_scope.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "support/frames.h"

namespace Engine {
namespace {

struct Trace {
    std::string text;
};

struct IModel {
    virtual ~IModel() = default;
};

struct Model final : IDisposable, IModel {
    explicit Model(Trace& log) : trace(log) { trace.text += "model "; }
    void Dispose() override { trace.text += "~model "; }
    Trace& trace;
};

struct Game final : IInitializable, IStartable, IDisposable {
    // Needing IModel makes the container construct Model first, although Game is registered before
    // it.
    Game(const IModel&, Trace& log, Resolver&) : trace(log) {}
    void Initialize() override { trace.text += "initialise "; }
    void Start() override { trace.text += "start "; }
    void Dispose() override { trace.text += "~game "; }
    Trace& trace;
};

struct View final : Component, IInjectable {
    void Inject(Resolver& resolver) override { resolver.Resolve<Trace>().text += "inject "; }
};

struct Scope final : DependencyScope {
    explicit Scope(std::function<void(ScopeBuilder&)> registrations) : configure(std::move(registrations)) {}
    void Configure(ScopeBuilder& builder) override { configure(builder); }
    std::function<void(ScopeBuilder&)> configure;
};

TEST(DependencyScope, BuildsOnFirstUseRunsEntryPointsAndDisposesNewestFirst) {
    Trace trace;
    Runtime runtime;
    auto& outer =
        Object::Create("Outer").Add<Scope>([&](ScopeBuilder& builder) { builder.RegisterInstance(trace); });
    outer.Build();
    Object::Create("View").Add<View>();
    auto& scope = Object::Create("Scope").Add<Scope>([](ScopeBuilder& builder) {
        builder.Register<Game>();
        builder.Register<Model>().As<IModel>();
    });

    scope.Build(&outer);
    // Both lookups must reach one instance; a second Model would also add another "model " to the
    // trace.
    EXPECT_EQ(&scope.Container().Resolve<IModel>(), &scope.Container().Resolve<Model>());
    // Lookups do not go from a parent down into its child's registrations.
    EXPECT_THROW(outer.Container().Resolve<IModel>(), std::logic_error);
    scope.GetObject().Destroy();
    Testing::StepFrames();
    EXPECT_EQ(trace.text, "inject model initialise start ~game ~model ");
}

}  // namespace
}  // namespace Engine
