// The number on one unpainted fragment.
#pragma once

#include "engine/scene/component.h"
#include "game/colouring/core/fragment_data.h"

namespace Engine {
class Text;
}

namespace Tindra {

class FloatedNum final : public Engine::Component {
public:
    explicit FloatedNum(Engine::Text& label) : _label(label) {}

    // Leaves it hidden.
    void Attach(const FragmentData& fragment);
    int CalculatedLabelSize() const { return _labelSize; }

    // A painted fragment's number never shows again.
    void Show();
    void Hide();
    void MarkAsPainted();

private:
    Engine::Text& _label;
    int _labelSize = 0;
    bool _isPainted = false;
};

}  // namespace Tindra
