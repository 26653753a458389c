// Reports the hidden-pet level under way: its progress, at most once for each tenth, and its end.
#pragma once

#include <string>

#include "engine/core/message_broker.h"
#include "engine/scope/resolver.h"

namespace Tindra {

class IHogPlayerProgressProvider;
class ILevelManager;
class ILevelModel;

// Holds references to all four collaborators, so each of them has to outlive the tracker.
class CoreAnalyticsTracker final : public Engine::IStartable {
public:
    CoreAnalyticsTracker(ILevelModel& levelModel, ILevelManager& levelManager,
                         IHogPlayerProgressProvider& progressProvider, Engine::MessageBroker& broker)
        : _levelModel(levelModel),
          _levelManager(levelManager),
          _progressProvider(progressProvider),
          _broker(broker) {}

    void Start() override;

private:
    void SendLevelProgress(float progress);
    void SendLevelEnd(bool success) const;
    void ResetProgressThreshold();

    ILevelModel& _levelModel;
    ILevelManager& _levelManager;
    IHogPlayerProgressProvider& _progressProvider;
    Engine::MessageBroker& _broker;
    std::string _screenId;
    // A double, while SendLevelProgress takes a float: 0.7f widens to about 0.69999999, just below
    // the double 0.7, so the two types can disagree right at a tenth.
    double _progressThreshold = 0;
    // As the last member it is destroyed first, while the fields above it are still alive.
    Engine::Subscriptions _subscriptions;
};

}  // namespace Tindra
