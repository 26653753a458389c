// Readable names of types, for messages and for what is registered under a class's name.
#pragma once

#include <string>
#include <typeindex>

namespace Engine {

// Without namespaces: "WinPopup".
std::string TypeName(std::type_index type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace Engine
