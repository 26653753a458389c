#include "frame/locator/di.h"

#include <algorithm>

#include <cxxabi.h>

#include "engine/core/type_name.h"
#include "engine/log/logger.h"
#include "frame/locator/process_wide.h"

namespace Orvane {
namespace {

const Engine::Logger cLog{"DI"};

// dynamic_cast between two types that are only known at run time.
void* DynamicCast(void* object, const std::type_info& from, const std::type_info& to) {
    constexpr std::ptrdiff_t cUnknownOffset = -1;
    const auto* target = static_cast<const abi::__class_type_info*>(&to);
    if (void* base = object; from.__do_upcast(target, &base)) return base;
    return abi::__dynamic_cast(object, static_cast<const abi::__class_type_info*>(&from), target,
                               cUnknownOffset);
}

}  // namespace

// A few dozen entries, in the order of their binding.
struct DI::Table {
    std::vector<Binding> bindings;

    auto Find(const std::type_info& key) {
        return std::ranges::find_if(bindings, [&](const Binding& binding) { return *binding.key == key; });
    }
};

// A service that dies here may use the locator in its destructor, so the table is in order by then.
void DI::Store(Binding binding) {
    Table& table = ProcessWide<Table>();
    const auto found = table.Find(*binding.key);
    if (found == table.bindings.end()) {
        table.bindings.push_back(std::move(binding));
        return;
    }
    cLog.Warn("Adding duplicate of object of type {0}. Old object was rewritten.",
              Engine::TypeName(*binding.key));
    std::swap(*found, binding);
}

void DI::Remove(const std::type_info& key) {
    Table& table = ProcessWide<Table>();
    const auto found = table.Find(key);
    if (found == table.bindings.end()) return;
    const Binding removed = std::move(*found);
    table.bindings.erase(found);
}

void DI::Clear() {
    auto& bindings = ProcessWide<Table>().bindings;
    while (!bindings.empty()) Remove(*bindings.back().key);
}

const DI::Binding* DI::Find(const std::type_info& key) {
    Table& table = ProcessWide<Table>();
    const auto found = table.Find(key);
    return found == table.bindings.end() ? nullptr : &*found;
}

std::shared_ptr<void> DI::Require(const std::type_info& key) {
    if (const Binding* binding = Find(key); binding && binding->service) return binding->service;
    cLog.Warn("DI: Could not find bindable object with key '{0}'.", Engine::TypeName(key));
    return nullptr;
}

std::vector<void*> DI::FindAll(const std::type_info& type) {
    std::vector<void*> services;
    for (const Binding& binding : ProcessWide<Table>().bindings) {
        void* service = binding.service.get();
        if (service && *binding.key != type) {
            service = binding.isPolymorphic ? DynamicCast(service, *binding.key, type) : nullptr;
        }
        if (service) services.push_back(service);
    }
    return services;
}

}  // namespace Orvane
