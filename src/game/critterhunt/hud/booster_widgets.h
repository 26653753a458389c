// The HUD's views of the two boosters, and the component that binds them to their view models.
#pragma once

#include "game/critterhunt/hud/bone_booster_view_model.h"
#include "game/critterhunt/hud/hint_booster_view_model.h"

namespace Engine {
class Text;
}

namespace Tindra {

// Shared part of both widgets: one object for each state, of which the current one is shown, and
// the text of the count. It only offers the bindings; the derived classes decide which properties
// to bind.
class BoosterBasicWidget : public Engine::Component {
public:
    // A state's object may be left out.
    struct Refs {
        Engine::Handle<Engine::Object> regularState;
        Engine::Handle<Engine::Object> infiniteState;
        Engine::Handle<Engine::Object> runOutState;
        // A reference, unlike the handles above, so a widget cannot be built without a count text.
        Engine::Text& countText;
    };

protected:
    explicit BoosterBasicWidget(Refs refs) : _refs(std::move(refs)) {}

    Engine::Subscription BindViewState(const Engine::ReactiveProperty<BoosterViewState>& state) const;
    Engine::Subscription BindCount(const Engine::ReactiveProperty<std::string>& count) const;

private:
    Refs _refs;
};

class BoosterHintWidget final : public BoosterBasicWidget {
public:
    explicit BoosterHintWidget(Refs refs) : BoosterBasicWidget(std::move(refs)) {}

    void Bind(HintBoosterViewModel& viewModel);
    void BoosterClick() const;

private:
    // Empty until Bind, which BoosterClick checks for.
    Engine::Handle<HintBoosterViewModel> _viewModel;
};

class BoosterBoneWidget final : public BoosterBasicWidget {
public:
    BoosterBoneWidget(Refs refs, Engine::Object& boneIcon)
        : BoosterBasicWidget(std::move(refs)), _boneIcon(boneIcon) {}

    void Bind(const BoneBoosterViewModel& viewModel);
    void SetBoneActive(bool isActive) const;

private:
    // Shown and hidden apart from the state objects, so the count can stay while the bone is away.
    Engine::Object& _boneIcon;
};

// Pairs each widget with its view model and connects them when the HUD asks for it, not when it is
// built.
class BoostersHudController final : public Engine::Component {
public:
    struct Refs {
        BoosterHintWidget& hintWidget;
        HintBoosterViewModel& hintBoosterViewModel;
        BoosterBoneWidget& boneWidget;
        BoneBoosterViewModel& boneBoosterViewModel;
    };

    explicit BoostersHudController(Refs refs) : _refs(refs) {}

    void InitializeHintBooster() const { _refs.hintWidget.Bind(_refs.hintBoosterViewModel); }
    void InitializeBoneBooster() const { _refs.boneWidget.Bind(_refs.boneBoosterViewModel); }

    // Binding subscribes to the view models' own properties and does not touch the boosters
    // service. Each call subscribes anew, so one call per HUD is enough.
    void Initialize() const {
        InitializeHintBooster();
        InitializeBoneBooster();
    }

private:
    Refs _refs;
};

}  // namespace Tindra
