// A label: a text as given, or the translation of a key, which it keeps up to date.
#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"

namespace Engine {

class Text final : public Graphic, public ILayoutSource {
public:
    explicit Text(const TextStyle& style = {}, const Color& color = Color::Black());

    const std::string& GetText() const { return _text; }
    // Drops the key, if there was one.
    void SetText(std::string text);

    const std::string& Key() const { return _key; }
    void SetKey(std::string key);

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);

    // The text as it is set in the object's present rectangle.
    const TextLayout& GetLayout();
    // The id of the <link> at a window position.
    std::optional<std::string> LinkAt(Vec2 windowPosition);

    float PreferredWidth() override;
    float PreferredHeight(float width) override;

    void Paint(DrawList& list, const Affine& toWindow, const Rect& rect) override;

private:
    struct Measure {
        float width = 0;
        float height = 0;
    };

    void Show(std::string text);
    void Invalidate();

    std::string _text;
    std::string _key;
    TextStyle _style;
    Subscription _sourceChanged;

    std::optional<float> _naturalWidth;
    std::optional<Measure> _measure;
    std::optional<Vec2> _layoutBox;
    TextLayout _layout;
};

// Beside a `Text`, makes its links answer taps.
class TextLinks final : public Component, public IPointerClickHandler {
public:
    Event<const std::string&> OnLinkClicked;

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
};

}  // namespace Engine
