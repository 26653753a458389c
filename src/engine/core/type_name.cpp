/*
 * Demangles a type's name and strips its namespaces, keeping the raw name if demangling fails.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Engine {

std::string TypeName(std::type_index type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching back from the first "<" spares the template arguments: A::B<C::D> gives B<C::D>.
    const auto qualifier = name.rfind("::", name.find('<'));
    return qualifier == std::string::npos ? name : name.substr(qualifier + 2);
}

}  // namespace Engine
