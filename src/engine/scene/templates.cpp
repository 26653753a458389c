/*
 * Keeps builder functions by name and runs the requested one on the given parent; registering a
 * name again replaces its builder for later calls.
 */
#include "engine/scene/templates.h"

#include <stdexcept>

namespace Engine {

void Templates::Register(const std::string& name, Builder builder) {
    _builders.insert_or_assign(name, std::move(builder));
}

Object& Templates::Instantiate(const std::string& name, Object& parent) const {
    const auto found = _builders.find(name);
    if (found == _builders.end()) throw std::invalid_argument("There is no template named " + name);
    return found->second(parent);
}

}  // namespace Engine
