// What the HUD shows of one kind of booster: its count, and whether that is plain, endless or used up.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/reactive_property.h"
#include "engine/scope/resolver.h"
#include "game/critterhunt/level/boosters_service.h"
#include "ui/elements/ui_widget.h"

namespace Tindra {

enum class BoosterViewState : std::uint8_t { Regular = 0, Infinite = 1, RunOut = 2 };

// Turns a booster's count and the endless flag into a text and a state that widgets can follow.
// Derived classes set the rules: the bone is either Regular or Infinite, while the hint can also
// be RunOut.
class BoosterViewModel : public Orvane::UIWidget, public Engine::IInjectable {
public:
    const Engine::ReactiveProperty<std::string>& BoostersCount() const { return _boostersCount; }
    const Engine::ReactiveProperty<BoosterViewState>& ViewState() const { return _viewState; }

    // Count and State depend on both sources, so a change in either describes the booster anew.
    // The handlers ignore the value they are given and read the current ones.
    void Construct(IBoostersService& boostersService) {
        _boostersService = &boostersService;
        Keep(boostersService[_boosterId].OnChanged().Subscribe([this](int) { Describe(); }));
        Keep(boostersService.IsBoostersInfinite().Subscribe([this](bool) { Describe(); }));
    }

protected:
    explicit BoosterViewModel(std::string boosterId) : _boosterId(std::move(boosterId)) {}

    // Valid only after Construct, as the pointer is null until then.
    IBoostersService& Boosters() const { return *_boostersService; }
    int Count() const { return Boosters()[_boosterId].Value(); }
    bool IsInfinite() const { return Boosters().IsBoostersInfinite().Value(); }

    virtual std::string CountText() const = 0;
    virtual BoosterViewState State() const = 0;

private:
    void Inject(Engine::Resolver& resolver) final { Construct(resolver.Resolve<IBoostersService>()); }

    // The text is set before the state, so a listener to the state already finds the matching
    // count.
    void Describe() {
        _boostersCount.Set(CountText());
        _viewState.Set(State());
    }

    std::string _boosterId;
    IBoostersService* _boostersService = nullptr;
    Engine::ReactiveProperty<std::string> _boostersCount;
    Engine::ReactiveProperty<BoosterViewState> _viewState;
};

}  // namespace Tindra
