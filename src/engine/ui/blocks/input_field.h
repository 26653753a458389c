// One line of text that the player types into. It takes the keyboard for as long as it is active.
#pragma once

#include "engine/ui/layout/placement.h"

namespace Engine {

class Text;

class InputField final : public Component {
public:
    explicit InputField(Text& label) : _label(label) {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

private:
    void OnEnable() override;
    void OnDisable() override { _typing.Reset(); }
    void EraseLastCharacter();

    Text& _label;
    std::string _text;
    Subscription _typing;
};

// An input field in a rounded box.
InputField& InputBox(Node parent, std::string name);

}  // namespace Engine
