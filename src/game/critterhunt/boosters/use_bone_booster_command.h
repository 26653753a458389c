// Throws one bone. The command ends as the bone leaves, and the flight goes on.
#pragma once

#include <functional>

#include "engine/core/math.h"
#include "frame/commands/command.h"

namespace Tindra {

class ThrowBoneBoosterView;

struct UseBoneBoosterData {
    // Once the bone is made, and once it is back in its pool. Either may be empty.
    std::function<void()> OnStarted;
    std::function<void()> OnCompleted;
    bool WithAnimation = false;
    Engine::Handle<Engine::Object> From;
    Engine::Vec2 To{0};  // On the screen.
};

class UseBoneBoosterCommand final : public Orvane::IAsyncCommandT<UseBoneBoosterData> {
public:
    Engine::Task<> ExecuteAsync(UseBoneBoosterData data, Engine::CancellationToken token) override;

private:
    Engine::Task<> FlyAsync(Engine::Handle<ThrowBoneBoosterView> bone, UseBoneBoosterData data,
                            Engine::CancellationToken token);
};

}  // namespace Tindra
