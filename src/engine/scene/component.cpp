/*
 * Combines a component's own flags with its object's active state into one awake flag, and reports
 * exceptions from hooks instead of passing them on.
 */
#include "engine/scene/component.h"

#include "engine/core/type_name.h"
#include "engine/scene/object.h"
#include "engine/scene/stage.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    RefreshAwake();
}

void Component::DestroyComponent() {
    _object->_stage._doomedComponents.emplace_back(this);
}

void Component::Call(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        ReportFailure(TypeName(typeid(*this)), std::current_exception());
    }
}

void Component::RefreshAwake() {
    const bool isAwake = _isEnabled && !_isDying && _object->IsActiveInHierarchy();
    // The new state is stored before the hook runs, so a nested call that finds no change returns
    // here.
    if (std::exchange(_isAwake, isAwake) == isAwake) return;
    if (isAwake) _object->_stage.Enlist(*this);
    Call(isAwake ? &Component::OnEnable : &Component::OnDisable);
}

}  // namespace Engine
