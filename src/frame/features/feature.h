// A unit of start-up work with a life of its own, and the installer that builds it for a context.
#pragma once

#include <memory>

#include "engine/tasks/task.h"

namespace Orvane {

class IFeature {
public:
    virtual ~IFeature() = default;

    virtual bool IsReady() const = 0;
    virtual Engine::Task<> InitializeAsync(Engine::CancellationToken token) = 0;
    // Also called on a feature that was built but never initialised. It is not called when the game quits.
    virtual Engine::Task<> DestroyAsync(Engine::CancellationToken token) = 0;

    // These reach a feature from the moment it is built, ready or not.
    virtual void OnFocusChanged(bool hasFocus) = 0;
    virtual void OnPauseChanged(bool pauseStatus) = 0;

    // Its context ends these before it drops the feature.
    virtual Engine::TaskScope& Tasks() = 0;
};

class Feature : public IFeature {
public:
    bool IsReady() const final { return _isReady; }
    Engine::Task<> InitializeAsync(Engine::CancellationToken token) final;
    Engine::TaskScope& Tasks() final { return _tasks; }

    Engine::Task<> DestroyAsync(Engine::CancellationToken) override { return {}; }
    void OnFocusChanged(bool /*hasFocus*/) override {}
    void OnPauseChanged(bool /*pauseStatus*/) override {}

protected:
    // The start-up work. It is not run again once it has succeeded.
    virtual Engine::Task<> InitializeInternal(Engine::CancellationToken) { return {}; }

private:
    bool _isReady = false;
    Engine::TaskScope _tasks;
};

// Outlives restarts: it builds a new feature for every initialisation of its context.
class FeatureInstaller {
public:
    virtual ~FeatureInstaller() = default;

    // Builds the feature and, as a rule, binds its services in the locator.
    virtual std::shared_ptr<IFeature> Create() = 0;
    // Undoes what Create bound. It may be called when Create was not, or twice.
    virtual void Dispose() = 0;
};

}  // namespace Orvane
