/*
 * Runs commands through the executor that a scope gets from CommandInstaller, and checks when they
 * are made, injected, run and disposed. Each test calls Install, which puts the installer in
 * place, builds the scope and resolves the executor. The commands write their steps to one
 * journal, so its contents show both the order of events and how many objects there were.
 */
#include "frame/commands/command_installer.h"
#include "support/frame_fixture.h"
#include "support/scripted_feature.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using testing::ElementsAre;

namespace {

struct Throw final : IAsyncCommandT<int>, IDisposable {
    explicit Throw(Journal& journal) : journal(journal) { journal.steps.push_back("made"); }
    Task<> ExecuteAsync(int distance, CancellationToken token) override {
        journal.steps.push_back(fmt::format("throw {}", distance));
        // The wait splits a run in two, so a run stopped during it leaves "throw" without
        // "landed".
        co_await Delay(1s, token);
        journal.steps.push_back("landed");
    }
    void Dispose() override { journal.steps.push_back("disposed"); }
    Journal& journal;
};

// Scope registers only the journal itself, so the LogCapture asked for here cannot be supplied.
struct Needy final : IAsyncCommand {
    explicit Needy(LogCapture&) {}
    Task<> ExecuteAsync(CancellationToken) override { return {}; }
};

struct Bark final : IAsyncCommand, ICommandAsset {
    void Read(const nlohmann::json& settings) override { sound = settings.at("sound"); }
    // The factory makes a Bark without arguments, so the journal stays null until injection, which
    // has to come before any run.
    void Inject(Resolver& resolver) override {
        (journal = &resolver.Resolve<Journal>())->steps.push_back("injected");
    }
    Task<> ExecuteAsync(CancellationToken token) override { return journal->StepAsync(sound, token); }
    std::string sound;
    Journal* journal = nullptr;
};

struct Scope final : DependencyScope {
    explicit Scope(Journal& journal) : journal(journal) {}
    void Configure(ScopeBuilder& builder) override {
        ScopeExtensions::RegisterMonoInstallers(*this, builder);
        builder.RegisterInstance(journal);
    }
    Journal& journal;
};

struct CommandsTest : FrameFixture {
    ICommandExecutor& Install(CommandPreloadParameters preload) {
        object.AddChild("Commands").Add<CommandInstaller>(std::move(preload));
        auto& scope = object.Add<Scope>(journal);
        scope.Build();
        return scope.Container().Resolve<ICommandExecutor>();
    }

    Journal journal;
    Object& object = Object::Create("Scope");
};

TEST_F(CommandsTest, OneObjectServesEveryRunAndEndsWithTheScope) {
    auto& executor = Install({});
    Await(executor.ExecuteAsync<Throw>(1));
    const auto unfinished = executor.ExecuteAsync<Throw>(2);
    // The exception comes from the call itself, before there is a task to await.
    EXPECT_THROW(static_cast<void>(executor.ExecuteAsync<Needy>()), std::logic_error);
    object.Destroy();
    // Two seconds outlast the one-second wait, so a second "landed" would show up if the run had
    // survived the scope.
    Advance(2s);
    EXPECT_THAT(journal.steps, ElementsAre("made", "throw 1", "landed", "throw 2", "disposed"));
}

TEST_F(CommandsTest, ALabelledAssetIsLoadedAsTheScopeStarts) {
    platform.root.Write("content/catalogue.json",
                        R"({"assets": [{"key": "Bark", "file": "b.json", "labels": ["dog"]}]})");
    platform.root.Write("content/b.json", R"({"sound": "woof"})");
    auto& executor = Install(
        {{"dog"}, {{"Bark", []() -> std::unique_ptr<ICommand> { return std::make_unique<Bark>(); }}}});
    // Nothing has been executed yet, so the asset was already loaded and injected while Install
    // built the scope.
    EXPECT_THAT(journal.Take(), ElementsAre("injected"));
    Await(executor.ExecuteAsync<Bark>());
    EXPECT_THAT(journal.Take(), ElementsAre("woof"));
}

}  // namespace
