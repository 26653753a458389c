/*
 * Hands out template instances and takes them back for reuse. Each instance that Spawn builds
 * carries a Ticket naming its pool and template, which lets the static Despawn find where to park
 * it and SpawnedCount tell whether it is out.
 */
#include "engine/scene/pool.h"

#include "engine/scene/stage.h"
#include "engine/scene/templates.h"

namespace Engine {

class Pool::Ticket final : public Component {
public:
    Ticket(Pool& home, std::string kind) : pool(home), templateName(std::move(kind)) {}

    Handle<Pool> pool;
    std::string templateName;
    bool isOut = true;
};

Pool* Pool::Named(std::string_view name) {
    for (Pool* pool : Stage::Root().FindAllInChildren<Pool>(Inactive::Include)) {
        if (pool->GetObject().Name() == name) return pool;
    }
    return nullptr;
}

Object& Pool::Spawn(const std::string& templateName, Object& parent) {
    Object* object = nullptr;
    // Takes the instance parked last. The pop also runs after a match, so the chosen handle leaves
    // the list along with any dead or dying ones passed over.
    for (auto& idle = _idle[templateName]; !object && !idle.empty(); idle.pop_back()) {
        if (idle.back() && !idle.back()->IsDestroying()) object = idle.back().Get();
    }

    if (object) {
        object->Get<Ticket>().isOut = true;
        // Moved while still switched off, so that OnEnable and OnSpawned run in the new place.
        object->SetParent(parent);
        object->SetAsLastSibling();
    } else {
        object = &Templates::Current().Instantiate(templateName, parent);
        object->Add<Ticket>(*this, templateName);
        _instances.emplace_back(object);
    }
    object->SetActive(true);
    for (IPooled* pooled : object->FindAllInChildren<IPooled>(Inactive::Include)) pooled->OnSpawned();
    return *object;
}

void Pool::Despawn(Object& object) {
    Ticket* ticket = object.Find<Ticket>();
    // Clearing isOut first makes a second Despawn, even one from within OnDespawned, return here.
    if (ticket && !std::exchange(ticket->isOut, false)) return;

    for (IPooled* pooled : object.FindAllInChildren<IPooled>(Inactive::Include)) pooled->OnDespawned();
    object.SetActive(false);
    object.EndTasks();
    if (!ticket || !ticket->pool || object.IsDestroying()) return object.Destroy();

    object.SetParent(ticket->pool->GetObject());
    ticket->pool->_idle[ticket->templateName].emplace_back(object);
}

int Pool::SpawnedCount(const std::string& templateName) const {
    return static_cast<int>(std::ranges::count_if(_instances, [&](const Handle<Object>& object) {
        const Ticket* ticket = object ? object->Find<Ticket>() : nullptr;
        return ticket && ticket->isOut && ticket->templateName == templateName;
    }));
}

}  // namespace Engine
