/*
 * Looks a view up by its object's name in the pool and instantiates the matching template when the
 * pool has none. A view that is already active is refused, so the caller never restarts one that
 * is in use.
 */
#include "game/shared/views/view_factory.h"

#include "engine/log/logger.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"

namespace Tindra {

using namespace Engine;

namespace {

const Logger cLog{"ViewFactory"};

}  // namespace

ViewBase* ViewFactory::SpawnView(const std::string& name, Object& parent) {
    ViewBase* view = Find(name);
    if (!view) view = Build(name, parent);
    if (!view || view->IsActive()) return nullptr;
    view->GetObject().SetAsLastSibling();
    return view;
}

ViewBase* ViewFactory::Find(const std::string& name) const {
    for (const auto& view : _viewPool) {
        // A handle that has gone empty is skipped, so its view is built anew.
        if (view && view->GetObject().Name() == name) return view.Get();
    }
    return nullptr;
}

ViewBase* ViewFactory::Build(const std::string& name, Object& parent) {
    try {
        Object& object = Templates::Current().Instantiate(ViewTemplate(name), parent);
        // Find compares object names, so the instance must carry the requested one to be found
        // again.
        object.SetName(name);
        return _viewPool.emplace_back(object.Get<ViewBase>()).Get();
    } catch (const std::exception& failure) {
        cLog.Error(failure, "Cannot build the view {0}", name);
        return nullptr;
    }
}

}  // namespace Tindra
