// Praises every so many pets found by a tap, and uses each word once before any comes again.
#pragma once

#include <deque>

#include "engine/core/math.h"
#include "engine/core/message_broker.h"
#include "engine/scope/resolver.h"
#include "game/critterhunt/common/hog_configs.h"

namespace Tindra {

class ILevelConfigProvider;

class RewardLabelsService final : public Engine::IStartable {
public:
    RewardLabelsService(Engine::MessageBroker& broker, ILevelConfigProvider& configProvider);

    void Start() override;
    void ResetClicksCounter() { _clicksCount = _config.Periodicity; }

private:
    void PlayLabel(Engine::Vec2 position);

    Engine::MessageBroker& _broker;
    RewardLabelConfig _config;
    int _clicksCount = 0;  // Pets left until the next label.
    std::deque<std::string> _labelsQueue;
    Engine::Handle<Engine::Object> _parent;
    Engine::Subscription _itemClicked;
};

}  // namespace Tindra
