// The tutorial actions that move the hidden-pet camera, or keep the player from moving it.
#pragma once

#include <cstdint>

#include "ui/tutorial/steps/tutorial_action.h"

namespace Tindra {

class IGameInteractionService;

struct ZoomOutActionConfig final : Orvane::TutorialActionConfigT<class ZoomOutAction> {
    // In seconds. A negative one stands for the camera's own.
    float duration = 0.5f;

    void Read(Orvane::TutorialFields& fields) override { fields.Read("duration", duration); }
};

class ZoomOutAction final : public Orvane::TutorialAction<ZoomOutActionConfig> {
public:
    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override;
};

struct DisableCameraInputConfig final : Orvane::TutorialActionConfigT<class DisableCameraInputAction> {
    enum class DisableType : std::uint8_t { All = 0, Drag = 1, Zoom = 2 };

    DisableType disableType = DisableType::All;

    void Read(Orvane::TutorialFields& fields) override;
};

class DisableCameraInputAction final : public Orvane::TutorialAction<DisableCameraInputConfig>,
                                       public Orvane::ICancelableAction {
public:
    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override;
    // Enables both gestures, whichever was disabled.
    Engine::Task<> WaitForCancelAsync(Engine::CancellationToken token) override;
};

struct DisableGameInteractionConfig final
    : Orvane::TutorialActionConfigT<class DisableGameInteractionAction> {};

// Taps and drags.
class DisableGameInteractionAction final : public Orvane::TutorialAction<DisableGameInteractionConfig>,
                                           public Orvane::ICancelableAction {
public:
    explicit DisableGameInteractionAction(IGameInteractionService& interaction) : _interaction(interaction) {}

    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override;
    Engine::Task<> WaitForCancelAsync(Engine::CancellationToken token) override;

private:
    IGameInteractionService& _interaction;
};

}  // namespace Tindra
