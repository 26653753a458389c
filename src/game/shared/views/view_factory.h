// Builds each view once, by name, and hands out the same instance from then on.
#pragma once

#include <vector>

#include "game/shared/views/view_base.h"

namespace Tindra {

class ViewFactory final {
public:
    // The view, in front of its siblings; only a new one goes under `parent`. Null for a view that is
    // visible, and, with an error in the log, for one that cannot be built.
    ViewBase* SpawnView(const std::string& name, Engine::Object& parent);

    // Null until it has been built.
    ViewBase* Find(const std::string& name) const;

private:
    ViewBase* Build(const std::string& name, Engine::Object& parent);

    std::vector<Engine::Handle<ViewBase>> _viewPool;
};

}  // namespace Tindra
