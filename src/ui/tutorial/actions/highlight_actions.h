// The actions that darken all but one object, and lift that darkness.
#pragma once

#include "frame/ids/id_component.h"
#include "ui/tutorial/steps/tutorial_action.h"
#include "ui/tutorial/vignette/tutorial_vignette_service.h"

namespace Orvane {

struct HighlightObjectActionConfig final : TutorialActionConfigT<class HighlightObjectAction> {
    Orvane::IdAsset IdAsset;
    Engine::Vec2 SizeDelta{0};
    Engine::Vec2 Offset{0};

    void Read(TutorialFields& fields) override {
        fields.Read("IdAsset", IdAsset);
        fields.Read("SizeDelta", SizeDelta);
        fields.Read("Offset", Offset);
    }
};

class HighlightObjectAction final : public TutorialAction<HighlightObjectActionConfig>,
                                    public ICancelableAction {
public:
    explicit HighlightObjectAction(ITutorialVignetteService& vignetteService)
        : _vignetteService(vignetteService) {}

    // Lifts the highlight that is already there, waits for that to finish, and only then darkens
    // around the new object, so within this action the two do not overlap. As a coroutine it reads
    // _config after the first wait, so the action has to outlive its task.
    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override {
        co_await _vignetteService.HideHighlightingAsync(token);
        co_await _vignetteService.HighlightObjectAsync(_config.IdAsset.Id, token, _config.SizeDelta,
                                                       _config.Offset);
    }
    // Undoes the run with the same call that HideHighlightingAction makes. It is not given the
    // object's id, so it is not tied to the object in _config.
    Engine::Task<> WaitForCancelAsync(Engine::CancellationToken token) override {
        return _vignetteService.HideHighlightingAsync(token);
    }

private:
    ITutorialVignetteService& _vignetteService;
};

// Has no fields, since the highlight is lifted without saying which object it is on.
struct HideHighlightingActionConfig final : TutorialActionConfigT<class HideHighlightingAction> {};

class HideHighlightingAction final : public TutorialAction<HideHighlightingActionConfig> {
public:
    explicit HideHighlightingAction(ITutorialVignetteService& vignetteService)
        : _vignetteService(vignetteService) {}

    Engine::Task<> RunActionAsync(Engine::CancellationToken token) override {
        return _vignetteService.HideHighlightingAsync(token);
    }

private:
    ITutorialVignetteService& _vignetteService;
};

}  // namespace Orvane
