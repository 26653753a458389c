/*
 * Connects the booster widgets to their view models, so that changes of count and state reach the
 * screen. The shared base makes the subscriptions, and each derived Bind keeps them. The hint
 * widget also remembers its view model, because clicks travel the other way, from the widget to
 * the model.
 */
#include "game/critterhunt/hud/booster_widgets.h"

#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace Tindra {

using namespace Engine;

// The handler captures this widget, so the caller must not let the returned subscription outlive
// it.
Subscription BoosterBasicWidget::BindViewState(const ReactiveProperty<BoosterViewState>& state) const {
    return state.Subscribe([this](BoosterViewState current) {
        // Infinite, for example, shows infiniteState and hides the other two, and an object that
        // was left out is skipped.
        if (_refs.regularState) _refs.regularState->SetActive(current == BoosterViewState::Regular);
        if (_refs.infiniteState) _refs.infiniteState->SetActive(current == BoosterViewState::Infinite);
        if (_refs.runOutState) _refs.runOutState->SetActive(current == BoosterViewState::RunOut);
    });
}

Subscription BoosterBasicWidget::BindCount(const ReactiveProperty<std::string>& count) const {
    return count.Subscribe([this](const std::string& text) { _refs.countText.SetText(text); });
}

void BoosterHintWidget::Bind(HintBoosterViewModel& viewModel) {
    _viewModel = viewModel;
    Keep(BindCount(viewModel.BoostersCount()));
    Keep(BindViewState(viewModel.ViewState()));
}

void BoosterHintWidget::BoosterClick() const {
    // A click that comes before Bind has no view model yet and does nothing.
    if (_viewModel) _viewModel->OnBoosterClicked();
}

void BoosterBoneWidget::Bind(const BoneBoosterViewModel& viewModel) {
    Keep(BindViewState(viewModel.ViewState()));
    Keep(BindCount(viewModel.BoostersCount()));
    Keep(viewModel.IsBoneActive().Subscribe([this](bool isActive) { SetBoneActive(isActive); }));
}

void BoosterBoneWidget::SetBoneActive(bool isActive) const {
    _boneIcon.SetActive(isActive);
}

}  // namespace Tindra
