// A disc in the level, with a rim or an icon: what points out a pet, ticks it off, or marks a miss.
#pragma once

#include "engine/core/color.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace Tindra {

struct RoundMarkStyle {
    float radius = 0.5f;
    Engine::Color color = Engine::Color::Clear();
    Engine::Color rimColor = Engine::Color::White();
    float rimWidth = 0;
    Engine::Sprite icon;
};

class RoundMark final : public Engine::Drawable {
public:
    RoundMark(RoundMarkStyle style, int sortOrder) : _style(std::move(style)) { SetSortOrder(sortOrder); }

    void SetAlpha(float alpha) { _alpha = alpha; }

    void Draw(Engine::DrawList& list) override;

private:
    RoundMarkStyle _style;
    float _alpha = 1;
};

// Scales an object so that one of its units is about one of a phone's canvas, at the camera's present zoom.
void ScaleToScreen(Engine::Transform& transform);

}  // namespace Tindra
