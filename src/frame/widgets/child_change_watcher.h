// Tells when its object's direct children change.
#pragma once

#include "engine/scene/component.h"

namespace Orvane {

class ChildChangeWatcher final : public Engine::Component {
public:
    Engine::Event<> OnChildTransformChanged;

private:
    void OnChildrenChanged() override { OnChildTransformChanged.Raise(); }
};

}  // namespace Orvane
