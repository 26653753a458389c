#include "engine/ui/blocks/input_field.h"

#include "engine/input/input.h"
#include "engine/ui/blocks/blocks.h"

namespace Engine {

void InputField::SetText(std::string text) {
    _text = std::move(text);
    _label.SetText(_text + "_");
}

void InputField::OnEnable() {
    SetText(_text);
    _typing = Runtime::Current().Get<Input>().OnTyped.Subscribe([this](const InputEvent& event) {
        event.kind == InputEvent::Kind::Erase ? EraseLastCharacter() : SetText(_text + event.text);
    });
}

void InputField::EraseLastCharacter() {
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    std::size_t length = _text.size();
    while (length > 0) {
        --length;
        if (!isContinuation(_text[length])) break;
    }
    SetText(_text.substr(0, length));
}

InputField& InputBox(Node parent, std::string name) {
    Object& box = Row(parent, std::move(name),
                      {.height = Theme::cButtonHeight,
                       .padding = Padding(Theme::cCardPadding, 0),
                       .color = Theme::cSoftAccent,
                       .corners = Theme::cCardCorners});
    TextStyle asTyped = Theme::cStrong;
    asTyped.richText = false;
    return box.Add<InputField>(Grow(Label(box, "Label", asTyped)));
}

}  // namespace Engine
