// What a tween lives and dies with: an object, a component, or any other owner of tasks.
#pragma once

#include "engine/scene/object.h"

namespace Engine {

// Gone when the owner is destroyed or returns to a pool.
class TweenTarget final {
public:
    template <TaskOwner Owner>
    TweenTarget(Owner& owner) : _life(owner.Tasks().Token()) {}
    TweenTarget(Transform& transform) : TweenTarget(transform.GetObject()) {}

    bool IsAlive() const { return !_life.IsCancelled(); }

private:
    CancellationToken _life;
};

}  // namespace Engine
