// Features and a scene lifecycle that write each of their steps into a journal, and misbehave on request.
#pragma once

#include <map>
#include <set>

#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "frame/features/feature.h"
#include "frame/locator/di.h"
#include "frame/scenes/scene_lifecycle.h"

namespace Testing {

// Steps are named "init online", "destroy online", "clean SceneMeta" and so on.
struct Journal {
    // The step is recorded before the delay and the failure, so one that is cancelled or throws is
    // still in the journal. With a delay and a failure both set, it waits first. The name is taken
    // by value because the coroutine can outlive the caller's string.
    Engine::Task<> StepAsync(std::string step, Engine::CancellationToken token) {
        steps.push_back(step);
        if (delays.contains(step)) co_await Engine::Delay(delays.at(step), token);
        if (failing.contains(step)) throw std::runtime_error(step + " failed");
    }

    // Answers the steps so far and leaves the journal empty, so the next call gives only what came
    // since.
    std::vector<std::string> Take() { return std::exchange(steps, {}); }
    long Count(const std::string& step) const { return std::ranges::count(steps, step); }

    std::vector<std::string> steps;
    std::map<std::string, Engine::Seconds> delays;
    std::set<std::string> failing;
};

// Writes its own creation and disposal, while the features it makes write theirs. The journal is
// held by reference and has to outlive both.
class ScriptedInstaller final : public Orvane::FeatureInstaller {
public:
    ScriptedInstaller(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

    std::shared_ptr<Orvane::IFeature> Create() override {
        _journal.steps.push_back("create " + _name);
        return std::make_shared<ScriptedFeature>(_journal, _name);
    }
    void Dispose() override { _journal.steps.push_back("dispose " + _name); }

private:
    struct ScriptedFeature final : Orvane::Feature {
        ScriptedFeature(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}

        Engine::Task<> InitializeInternal(Engine::CancellationToken token) override {
            return journal.StepAsync("init " + name, token);
        }
        Engine::Task<> DestroyAsync(Engine::CancellationToken token) override {
            return journal.StepAsync("destroy " + name, token);
        }
        // The flag is not written, so pausing and resuming both give the same step, such as "pause
        // online".
        void OnPauseChanged(bool) override { journal.steps.push_back("pause " + name); }

        Journal& journal;
        std::string name;
    };

    Journal& _journal;
    std::string _name;
};

inline std::shared_ptr<Orvane::FeatureInstaller> Scripted(Journal& journal, std::string name) {
    return std::make_shared<ScriptedInstaller>(journal, std::move(name));
}

// Its steps carry the name of the object it sits on, which `ScriptedScene` gives as the scene's
// name.
class ScriptedLifecycle final : public Engine::Component, public Orvane::ISceneLifecycle {
public:
    explicit ScriptedLifecycle(Journal& journal) : _journal(journal) {}

    Engine::Task<> InitializeAsync(Engine::CancellationToken token) override {
        return _journal.StepAsync("start " + GetObject().Name(), token);
    }
    Engine::Task<> CleanAsync(Engine::CancellationToken token) override {
        return _journal.StepAsync("clean " + GetObject().Name(), token);
    }

private:
    // The binding lasts from creation to destruction, so the lifecycle can be found only while its
    // component lives.
    void OnCreate() override { Orvane::DI::Bind<ISceneLifecycle>(*this); }
    void OnDestroy() override { Orvane::DI::Unbind<ISceneLifecycle>(); }

    Journal& _journal;
};

// A scene builder that writes "build <name>".
inline auto ScriptedScene(Journal& journal, std::string name, bool hasLifecycle) {
    // The name is copied but the journal is referenced, so the builder may run again later and
    // still write into the same journal.
    return [&journal, name, hasLifecycle](Engine::Object& root) {
        journal.steps.push_back("build " + name);
        if (hasLifecycle) root.AddChild(name).Add<ScriptedLifecycle>(journal);
    };
}

}  // namespace Testing
