// Binds a button to an operation of the component that it belongs to.
#pragma once

#include "engine/ui/button.h"

namespace Tindra {

template <class T>
void BindClick(Engine::Button& button, T& owner, void (std::type_identity_t<T>::*handler)()) {
    owner.Keep(button.OnClick.Subscribe([&owner, handler] { (owner.*handler)(); }));
}

}  // namespace Tindra
