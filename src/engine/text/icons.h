// The Material Design icons by name ("lightbulb", "chevron-left"), alone or inside a text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace Engine {

class DrawList;

bool HasIcon(std::string_view name);

// Sharp at any scale, in the largest square at the centre of `rect`. An unknown name draws nothing.
void DrawIcon(DrawList& list, const Affine& transform, const Rect& rect, std::string_view name,
              const Color& color);

// The icon in white on a texture of its own, `side` pixels square, for particles and things in the world.
Sprite MakeIconSprite(std::string_view name, int side);

// What <sprite name="..."> shows. A name that nobody defined is taken as the name of an icon.
struct TextSprite {
    std::string icon;
    // Without one, or with tint=1 in the tag, the icon takes the colour of the text.
    std::optional<Color> color;
};

void DefineTextSprite(std::string name, TextSprite sprite);
TextSprite FindTextSprite(std::string_view name);

}  // namespace Engine
