// A label that returns to the translation of its key whenever it is switched on.
#pragma once

#include "engine/ui/text.h"

namespace Tindra {

class UIPredefinedLabel final : public Engine::Component {
public:
    UIPredefinedLabel(Engine::Text& label, std::string defaultKey)
        : _label(label), _defaultKey(std::move(defaultKey)) {}

    Engine::Text& Label() const { return _label; }
    const std::string& DefaultKey() const { return _defaultKey; }

private:
    void OnCreate() override { _label.SetText({}); }
    void OnEnable() override { _label.SetKey(_defaultKey); }

    Engine::Text& _label;
    std::string _defaultKey;
};

}  // namespace Tindra
