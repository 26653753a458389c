// A line that tells the player why a loading screen is not moving, once the server has kept it waiting.
#pragma once

#include <vector>

#include "engine/core/seconds.h"
#include "engine/scene/component.h"
#include "frame/app/connection_state.h"

namespace Tindra {

class ServerWaitNotice final : public Engine::Component {
public:
    // Only time in one of the `waitingStates` counts.
    ServerWaitNotice(Engine::Object& line, std::vector<Orvane::ConnectionState> waitingStates)
        : _line(line), _waitingStates(std::move(waitingStates)) {}

private:
    void OnEnable() override;
    void OnUpdate() override;

    Engine::Object& _line;
    std::vector<Orvane::ConnectionState> _waitingStates;
    Engine::Seconds _waitingSince{};
};

}  // namespace Tindra
