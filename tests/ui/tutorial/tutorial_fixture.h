// A scope with the real tutorial services, whose scripts are given as text and may use a probe action.
#pragma once

#include <gmock/gmock.h>

#include "data/assets/assets_manager_interface.h"
#include "engine/scene/templates.h"
#include "frame/ids/game_object_id_service.h"
#include "support/data/game_data.h"
#include "support/frame_fixture.h"
#include "support/ui_probe.h"
#include "ui/elements/ui_installers.h"
#include "ui/elements/ui_manager_interface.h"
#include "ui/input/ui_input_system_interface.h"
#include "ui/tutorial/installer/tutorial_installer.h"
#include "ui/tutorial/master/tutorial_master_popup.h"
#include "ui/tutorial/tutorial_progress.h"
#include "ui/tutorial/tutorial_service_interface.h"
#include "ui/tutorial/vignette/vignette_popup.h"

namespace Testing {

// The scene around the tutorials, which notes down what is done to it.
struct TutorialWorld final : Orvane::IUIInputSystem, Orvane::ITutorialProgressProvider {
    void DisableInput() override { journal.emplace_back("disable"); }
    void EnableInput() override { journal.emplace_back("enable"); }
    void BlockAllClicksExcept(Engine::Object& target) override { journal.push_back("only " + target.Name()); }
    void UnblockAllClicks() override { journal.emplace_back("unblock"); }

    // Handed out by reference, so the services' flags land in the record that the tests read.
    Orvane::HogTutorialProgressData& TutorialProgressData() override { return progress; }
    // Only notes the save and sets no flag, which lets tests tell a saved tutorial from a
    // completed one.
    void CompleteTutorial(const std::string& tutorialId) override { journal.push_back("save " + tutorialId); }

    // One list for input changes, saves and probe marks, so that their order relative to each
    // other can be checked.
    std::vector<std::string> journal;
    Orvane::HogTutorialProgressData progress;
    // Run doesn't reset this, so a value left by an earlier run also applies to the next one.
    bool needsSkip = false;
};

// Notes "+name" as it starts, "=name" after its seconds, and "-name" when it is undone.
template <class TAction>
struct ProbeConfigOf : Orvane::TutorialActionConfigT<TAction> {
    void Read(Orvane::TutorialFields& fields) override {
        fields.Read("name", name);
        fields.Read("seconds", seconds);
        fields.Read("fails", fails);
    }

    std::string name;
    float seconds = 0;
    std::string fails;  // "run" or "undo".
};
// A config names its action and the action names its config. Declaring the action inside the
// template argument breaks that circle.
struct Plain final : ProbeConfigOf<struct PlainProbe> {};
struct Undoable final : ProbeConfigOf<struct UndoableProbe> {};

template <class TConfig>
struct Probe : Orvane::TutorialAction<TConfig> {
    explicit Probe(TutorialWorld& world) : world(world) {}

    // A probe named "c" with one second notes "+c", then "=c" a second later. Cancelling the token
    // during the delay ends it before the second note, so a missing "=c" shows that the action was
    // cut short.
    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override {
        world.journal.push_back("+" + this->_config.name);
        // Thrown after the "+" note, so the journal proves that a failing action did start.
        if (this->_config.fails == "run") throw std::runtime_error("the run failed");
        // Without seconds it finishes at once and leaves no "=" note.
        if (this->_config.seconds == 0) co_return;
        co_await Engine::Delay(Engine::Seconds(this->_config.seconds), token);
        world.journal.push_back("=" + this->_config.name);
    }

    TutorialWorld& world;
};

struct PlainProbe final : Probe<Plain> {
    using Probe::Probe;
};

struct UndoableProbe final : Probe<Undoable>, Orvane::ICancelableAction {
    using Probe::Probe;

    // Also runs after an action has ended normally, so "-" may follow "=". This is not a
    // coroutine: a failure is thrown straight out of the call, not stored in the task.
    Engine::Task<> WaitForCancelAsync(Engine::CancellationToken) override {
        world.journal.push_back("-" + _config.name);
        if (_config.fails == "undo") throw std::runtime_error("the undoing failed");
        return {};
    }
};

struct OnDemand final : Orvane::TutorialActionSkipConfigT<struct OnDemandCondition> {};

struct OnDemandCondition final : Orvane::TutorialActionSkipCondition<OnDemand> {
    explicit OnDemandCondition(TutorialWorld& world) : world(world) {}
    // Reads the world afresh at each call, so a test can switch the skip on in the middle of a
    // step.
    bool NeedToSkip() const override { return world.needsSkip; }

    TutorialWorld& world;
};

class TutorialFixture : public FrameFixture {
protected:
    TutorialFixture() {
        using namespace Orvane;
        LoadGameData();
        // Bound before the scope is built, as its services load their scripts and templates
        // through it.
        DI::Bind<IAssetsManager>(assets);
        auto& templates = Engine::Templates::Current();
        // The names must match the keys that the services load, because Scripts looks a key up
        // among the templates first.
        templates.Register(Engine::TypeName<TutorialMasterPopup>(), BuildTutorialMasterPopup);
        templates.Register(Engine::TypeName<VignettePopup>(), BuildVignettePopup);
        templates.Register(TutorialFingerView::cTemplateName, BuildTutorialFinger);

        // The probes are added before the installer receives the kinds; scripts can then name them
        // by type, as in "Plain".
        TutorialKinds kinds = BuiltInTutorialKinds();
        kinds.AddActions<Plain, Undoable>();
        kinds.AddSkipConditions<OnDemand>();
        Engine::Object& object = Engine::Object::Create("Scope");
        // The installers have to be on the object before Build, since the scope collects them from
        // there while it is configured.
        object.Add<UIRootInstaller>();
        object.Add<UIInstaller>();
        object.Add<TutorialInstaller>(kinds);
        auto& scope = object.Add<Scope>(world);
        scope.Build();
        // Both pointers lead into the scope's container and are valid only as long as the scope
        // object lives.
        services = &scope.Container();
        tutorials = &services->Resolve<ITutorialService>();
    }

    // Takes the steps as JSON objects separated by commas; an empty text gives a tutorial without
    // steps. A script with the same id is replaced.
    void SetScript(const std::string& id, std::string_view steps) {
        assets->scripts[id] = fmt::format(R"({{"Steps": [{}]}})", steps);
    }

    // Starts a tutorial of one step, and lets it load.
    Engine::Task<> Run(std::string_view actions, std::string_view skip = "") {
        // Without a skip the field is left out entirely: actions A give {"Actions": [A]}, and with
        // a skip S {"Actions": [A], "Skip": S}.
        SetScript("MainTutorial", fmt::format(R"({{"Actions": [{}]{}{}}})", actions,
                                              skip.empty() ? "" : R"(, "Skip": )", skip));
        // Cleared before the start, so that the journal holds this run from its very first entry.
        world.journal.clear();
        // A renewed token keeps a cancel from an earlier run from stopping this one.
        auto run = tutorials->StartMainTutorial(cancellation.Renew());
        StepFrames();
        return run;
    }

    struct Scripts final : Orvane::IAssetsManager {
        Engine::Task<> InitializeAsync() override { return {}; }
        void ReleaseAsset(const std::string&) override {}
        // Knows only the scripts, although templates can be loaded too.
        bool ContainsKey(const std::string& key) const override { return scripts.contains(key); }

        Engine::Task<Orvane::Asset> LoadAssetInternalAsync(std::string key,
                                                           Engine::CancellationToken token) override {
            using namespace Orvane;
            // Loading takes a frame, so a run never gets its script within the starting call
            // itself.
            co_await Engine::NextFrame(token);
            if (Engine::Templates::Current().Has(key)) co_return Asset(std::make_shared<TemplateAsset>(key));
            // An id with neither a template nor a script throws here, and the load fails.
            co_return Asset(std::make_shared<TextAsset>(scripts.at(key)));
        }

        std::map<std::string, std::string> scripts;
    };

    TutorialWorld world;
    std::shared_ptr<Scripts> assets = std::make_shared<Scripts>();
    Engine::CancellationTokenSource cancellation;
    Engine::Resolver* services = nullptr;
    Orvane::ITutorialService* tutorials = nullptr;

private:
    struct Scope final : Engine::DependencyScope {
        explicit Scope(TutorialWorld& world) : world(world) {}

        void Configure(Engine::ScopeBuilder& builder) override {
            Orvane::ScopeExtensions::RegisterMonoInstallers(*this, builder);
            builder.Register<Orvane::GameObjectIdService>().As<Orvane::IGameObjectIdService>();
            // Both interfaces lead to the fixture's own world, so input changes and saves end up
            // in one journal.
            builder.RegisterInstance(world).As<Orvane::IUIInputSystem, Orvane::ITutorialProgressProvider>();
        }

        TutorialWorld& world;
    };
};

}  // namespace Testing
