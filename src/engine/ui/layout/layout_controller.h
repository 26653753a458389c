// The base of the components that set rectangles, and the system that runs them when something has changed.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/scene/component.h"

namespace Engine {

class LayoutController : public Component {
public:
    // A fitter sizes its own object, before a group places the children.
    virtual void FitSelf() {}
    virtual void PlaceChildren() {}

    // Notes the rectangles as they now are.
    virtual void Settle();
    // Whether they have been changed since.
    virtual bool IsStale() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    Vec2 _settledSize{0};
};

class LayoutSystem final : public System {
public:
    void Tick(Phase phase) override;

    void Watch(LayoutController& controller);
    void Unwatch(LayoutController& controller);
    void MarkDirty(Object& object);

    void Rebuild(Object& object);

private:
    bool RebuildChanged();

    std::vector<LayoutController*> _controllers;
    std::vector<Handle<Object>> _dirty;
};

}  // namespace Engine
