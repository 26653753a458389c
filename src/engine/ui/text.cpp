/*
 * Shows a string, given directly or looked up by key in TextSource, and caches the results of
 * laying it out. SetText and SetKey both end in Show, and a changed string or style goes through
 * Invalidate, which drops the caches and marks the layout dirty, so that each result is computed
 * again on demand. Painting and link hits share one layout, so taps are tested against the lines
 * as drawn.
 */
#include "engine/ui/text.h"

#include "engine/core/runtime.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text_source.h"
#include "engine/ui/theme.h"

namespace Engine {
namespace {

// Sizes come back from the layout through sums of floats: a hair's loss must not wrap or shrink the text.
constexpr float cSlack = 0.05f;

}  // namespace

Text::Text(const TextStyle& style, const Color& color) : Graphic(color, false), _style(style) {}

void Text::SetText(std::string text) {
    _key.clear();
    // Otherwise the next OnChanged would replace the given text with the lookup of an empty key.
    _sourceChanged = {};
    Show(std::move(text));
}

void Text::SetKey(std::string key) {
    // An empty key means no text rather than a lookup, and drops the former key too.
    if (key.empty()) return SetText({});
    auto& source = Runtime::Current().Get<TextSource>();
    _key = std::move(key);
    _sourceChanged = source.OnChanged.Subscribe([this, &source] { Show(source.Get(_key)); });
    Show(source.Get(_key));
}

void Text::SetStyle(const TextStyle& style) {
    if (style == _style) return;
    _style = style;
    Invalidate();
}

void Text::SetFontSize(float size) {
    TextStyle style = _style;
    style.size = size;
    SetStyle(style);
}

const TextLayout& Text::GetLayout() {
    const Vec2 box = GetTransform().Size();
    // An empty optional differs from every size, so the first call and any call after Invalidate
    // lay the text out anew.
    if (_layoutBox != box) {
        _layout = TextLayout(_text, _style, box + cSlack);
        _layoutBox = box;
    }
    return _layout;
}

std::optional<std::string> Text::LinkAt(Vec2 windowPosition) {
    const Transform& transform = GetTransform();
    const Vec2 point = transform.InverseTransformPoint(windowPosition);

    // A line of text is lower than a finger, so the nearest link within reach counts.
    std::optional<std::string> nearest;
    float reach = Theme::cGap;
    for (const TextLink& link : GetLayout().Links(transform.LocalRect())) {
        const float distance = glm::distance(point, glm::clamp(point, link.rect.min, link.rect.max));
        // With links 8 and 5 units away, the reach shrinks from 12 to 8 to 5 and the second wins.
        // On a tie the earlier link stays.
        if (distance >= reach) continue;
        reach = distance;
        nearest = link.id;
    }
    return nearest;
}

float Text::PreferredWidth() {
    if (!_naturalWidth) _naturalWidth = std::ceil(TextLayout(_text, _style).Size().x);
    return *_naturalWidth;
}

float Text::PreferredHeight(float width) {
    // Only the last width is remembered: asking for two widths in turn measures the text each
    // time.
    if (!_measure || _measure->width != width) {
        const TextLayout layout(_text, _style, {width + cSlack, TextLayout::cUnbounded});
        _measure = {width, std::ceil(layout.Size().y)};
    }
    return _measure->height;
}

void Text::Paint(DrawList& list, const Affine& toWindow, const Rect& rect) {
    if (!_text.empty()) GetLayout().Draw(list, toWindow, rect, GetColor());
}

void Text::Show(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

void Text::Invalidate() {
    _naturalWidth.reset();
    _measure.reset();
    _layoutBox.reset();
    Layout::MarkDirty(GetObject());
}

void TextLinks::OnCreate() {
    if (auto* text = GetObject().Find<Text>()) text->SetRaycastTarget(true);
}

void TextLinks::OnPointerClick(const PointerEvent& event) {
    auto* text = GetObject().Find<Text>();
    if (!text || !GroupState::Of(&GetObject()).interactable) return;
    if (const auto link = text->LinkAt(event.position)) OnLinkClicked.Raise(*link);
}

}  // namespace Engine
