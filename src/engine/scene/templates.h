// Objects that are built by name: views, popups and what the pools spawn.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/runtime.h"

namespace Engine {

class Object;

class Templates final : public System {
public:
    // Builds one new child of `parent` and returns it.
    using Builder = std::function<Object&(Object& parent)>;

    static Templates& Current() { return Runtime::Current().Get<Templates>(); }

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return _builders.contains(name); }

    // Throws `std::invalid_argument` for an unknown name.
    Object& Instantiate(const std::string& name, Object& parent) const;

private:
    std::unordered_map<std::string, Builder> _builders;
};

}  // namespace Engine
