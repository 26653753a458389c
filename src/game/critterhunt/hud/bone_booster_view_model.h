// The HUD's bone widget, which is shown only while bones are thrown from it.
#pragma once

#include "game/critterhunt/hud/booster_view_model.h"
#include "ui/animations/ui_animation.h"

namespace Tindra {

class BoneBoosterViewModel final : public BoosterViewModel {
public:
    struct Refs {
        Orvane::UIAnimation& boneShowAnimation;
        Engine::Object& boneSpawnParent;
    };

    explicit BoneBoosterViewModel(Refs refs) : BoosterViewModel(BoosterIds::cBone), _refs(refs) {}

    Engine::Object& BoneSpawnParent() const { return _refs.boneSpawnParent; }
    // Whether the bone lies on the widget.
    const Engine::ReactiveProperty<bool>& IsBoneActive() const { return _isBoneActive; }

    void HideBone() { _isBoneActive.Set(false); }

    // Forced, the bone is there at once.
    Engine::Task<> ShowBone(bool force, Engine::CancellationToken token) {
        _isBoneActive.Set(true);
        if (!force) return _refs.boneShowAnimation.PlayAsync(token);
        _refs.boneShowAnimation.CompleteAnimation();
        return {};
    }

private:
    std::string CountText() const override { return std::to_string(Count()); }
    BoosterViewState State() const override {
        return IsInfinite() ? BoosterViewState::Infinite : BoosterViewState::Regular;
    }

    Refs _refs;
    Engine::ReactiveProperty<bool> _isBoneActive;
};

}  // namespace Tindra
