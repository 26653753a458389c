// The HUD's count of the pets found, and the view model that it shows.
#pragma once

#include "data/localization/localization_manager.h"
#include "engine/scope/resolver.h"
#include "engine/ui/text.h"
#include "game/critterhunt/level/level_model.h"
#include "ui/elements/ui_widget.h"

namespace Tindra {

// Carries two counts from the level model to one localized label. The view model copies each count
// into a property of its own, and the widget rebuilds the whole text from both when either one
// changes. Construct links the view model to the level, and Bind links the label to the view
// model.
class LevelProgressViewModel final : public Orvane::UIWidget, public Engine::IInjectable {
public:
    const Engine::ReactiveProperty<int>& CollectedItemsCount() const { return _collectedItemsCount; }
    const Engine::ReactiveProperty<int>& MaxItemsCount() const { return _maxItemsCount; }

    void Construct(const ILevelModel& levelModel) {
        Keep(levelModel.RequiredItemsCount().Subscribe([this](int count) { _maxItemsCount.Set(count); }));
        Keep(levelModel.CollectedItemsCount().Subscribe(
            [this](int count) { _collectedItemsCount.Set(count); }));
    }

private:
    void Inject(Engine::Resolver& resolver) override { Construct(resolver.Resolve<ILevelModel>()); }

    Engine::ReactiveProperty<int> _collectedItemsCount;
    Engine::ReactiveProperty<int> _maxItemsCount;
};

class LevelProgressWidget final : public Engine::Component {
public:
    // The format's arguments are the pets found and the pets in all.
    LevelProgressWidget(Engine::Text& progressLabel, std::string formatKey)
        : _progressLabel(progressLabel), _formatKey(std::move(formatKey)) {}

    void Bind(const LevelProgressViewModel& viewModel) {
        // The argument is ignored, since it may be either count, and both are read afresh: 3 found
        // of 10 gives the format 3 and then 10. The view model is captured by reference, so it has
        // to outlive these subscriptions.
        const auto updateText = [this, &viewModel](int) {
            _progressLabel.SetText(Orvane::LocalizationManager::GetText(
                _formatKey, viewModel.CollectedItemsCount().Value(), viewModel.MaxItemsCount().Value()));
        };
        Keep(viewModel.CollectedItemsCount().Subscribe(updateText));
        Keep(viewModel.MaxItemsCount().OnChanged().Subscribe(updateText));
    }

private:
    Engine::Text& _progressLabel;
    std::string _formatKey;
};

}  // namespace Tindra
