// The canvas of one dependency scope, with a layer for each sort order.
#pragma once

#include <map>

#include "engine/core/math.h"
#include "engine/scope/resolver.h"
#include "ui/animations/ui_animation.h"

namespace Orvane {

// On an element's object: the sort order that it gets when its caller names none.
class SortableUIUnit final : public Engine::Component {
public:
    explicit SortableUIUnit(int sortOrder) : SortOrder(sortOrder) {}

    int SortOrder;
};

// Beside a root canvas and its scaler.
class UIRoot final : public Engine::Component, public Engine::IDisposable {
public:
    struct Refs {
        UIAnimation& fadeOutAnimation;
        UIAnimation& fadeInAnimation;
    };

    explicit UIRoot(Refs refs) : _refs(refs) {}

    // The size that the UI is designed for.
    Engine::Vec2 Resolution() const;

    // Made on first use. A higher order is drawn over a lower one.
    Engine::Object& GetParent(int sortOrder);

    Engine::Task<> FadeOutAsync(Engine::CancellationToken token) {
        return _refs.fadeOutAnimation.PlayAsync(token);
    }
    Engine::Task<> FadeInAsync(Engine::CancellationToken token) {
        return _refs.fadeInAnimation.PlayAsync(token);
    }
    void ForceFade() { _refs.fadeInAnimation.ResetAnimation(); }
    void ForceUnFade() { _refs.fadeOutAnimation.ResetAnimation(); }

    void Dispose() override;

private:
    Refs _refs;
    std::map<int, Engine::Handle<Engine::Object>> _sortOrderToParent;
};

// A root whose fades make the UI itself transparent.
UIRoot& BuildUIRoot(Engine::Object& parent);

}  // namespace Orvane
