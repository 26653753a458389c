/*
 * Finds services by type, building them on demand through their entries. A build may resolve
 * further services, which re-enters `InstanceAs`; `_built` records each instance as its build
 * finishes, so dependencies stand before their users. Disposal and destruction walk that record
 * backwards.
 */
#include "engine/scope/resolver.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/scope_guard.h"
#include "engine/core/type_name.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"

namespace Engine {

Resolver::Resolver(std::vector<std::shared_ptr<Detail::ServiceEntry>> entries, Resolver* parent)
    : _entries(std::move(entries)), _parent(parent) {}

// Newest first: a service's dependencies were all built before it.
Resolver::~Resolver() {
    Dispose();
    // The entries share ownership, so they let go first; otherwise popping `_built` would not
    // destroy the services in order.
    for (const auto& entry : _entries) entry->instance.reset();
    while (!_built.empty()) _built.pop_back();
}

void Resolver::InjectInto(Object& object) {
    for (IInjectable* component : object.FindAllInChildren<IInjectable>(Inactive::Include)) {
        component->Inject(*this);
    }
}

Object& Resolver::Instantiate(const std::string& templateName, Object& parent) {
    Object& object = Templates::Current().Instantiate(templateName, parent);
    InjectInto(object);
    return object;
}

void Resolver::Dispose() {
    for (std::size_t i = _built.size(); i-- > 0;) {
        // Clearing `end` as it is taken makes a repeated `Dispose`, such as the destructor's, skip
        // services already ended.
        if (const auto end = std::exchange(_built[i].end, nullptr)) {
            RunReporting("a service's disposal", [&] { end(_built[i].instance.get()); });
        }
    }
}

void Resolver::ThrowUnregistered(std::type_index type) {
    throw std::logic_error("No service is registered as " + TypeName(type));
}

void* Resolver::Find(std::type_index type) {
    if (type == typeid(Resolver)) return this;
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        if (void* service = InstanceAs(**entry, type)) return service;
    }
    // The parent builds with its own resolver, so its services do not see this scope's
    // registrations.
    return _parent ? _parent->Find(type) : nullptr;
}

// Leaves the parent out, so a child scope does not run the parent's entry points again.
std::vector<void*> Resolver::FindAll(std::type_index type) {
    std::vector<void*> all;
    for (const auto& entry : _entries) {
        if (void* service = InstanceAs(*entry, type)) all.push_back(service);
    }
    return all;
}

void* Resolver::InstanceAs(Detail::ServiceEntry& entry, std::type_index type) {
    const auto face = std::ranges::find_if(entry.faces, [&](const auto& each) { return each.first == type; });
    if (face == entry.faces.end()) return nullptr;

    if (!entry.instance || entry.isTransient) {
        // If A needs B and B needs A, the second request for A arrives while its flag is set. The
        // guard clears the flag even when a build throws.
        if (entry.isBuilding) throw std::logic_error(TypeName(entry.type) + " depends on itself");
        entry.isBuilding = true;
        const ScopeGuard built([&] { entry.isBuilding = false; });
        entry.instance = entry.build(*this);
        // For a transient entry the next request overwrites `instance`; this record keeps the
        // earlier one alive.
        _built.push_back({entry.instance, entry.end});
    }
    return face->second(entry.instance.get());
}

}  // namespace Engine
