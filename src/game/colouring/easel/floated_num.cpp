/*
 * Shows a colour's number on a fragment, with a font size worked out from the height of the
 * number's box.
 */
#include "game/colouring/easel/floated_num.h"

#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace Tindra {
namespace {

constexpr float cLabelSizeMultiplier = 0.7f;
constexpr float cTextMinSize = 6;
constexpr float cTextMaxSize = 100;

}  // namespace

void FloatedNum::Attach(const FragmentData& fragment) {
    // A height of 25 gives 17.5, rounded up to 18; a height of 5 gives 4, raised to 6. The result
    // is whole, so the int below loses nothing.
    const float size =
        std::clamp(std::ceil(fragment.Number.height * cLabelSizeMultiplier), cTextMinSize, cTextMaxSize);
    _labelSize = static_cast<int>(size);
    _label.SetFontSize(size);
    // Colour indexes start at 0, the shown numbers at 1.
    _label.SetText(std::to_string(fragment.ColorIndex + 1));
    GetTransform().SetPosition(fragment.NumberCenter());
    _isPainted = false;
    Hide();
}

void FloatedNum::Show() {
    if (!_isPainted) GetObject().SetActive(true);
}

void FloatedNum::Hide() {
    GetObject().SetActive(false);
}

void FloatedNum::MarkAsPainted() {
    _isPainted = true;
    Hide();
}

}  // namespace Tindra
