// Where labels get their words: the game binds its translations here, so that the engine needs to know none.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/runtime.h"

namespace Engine {

class TextSource final : public System {
public:
    using Lookup = std::function<std::string(const std::string& key)>;

    // Raises `OnChanged`. While nothing is bound, every key stands for itself.
    void Bind(Lookup lookup);
    std::string Get(const std::string& key) const { return _lookup ? _lookup(key) : key; }

    // Raise it when the language changes: every label with a key reads its text again.
    Event<> OnChanged;

private:
    Lookup _lookup;
};

}  // namespace Engine
