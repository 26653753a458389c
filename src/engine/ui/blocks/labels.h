// The blocks that show words, numbers and icons.
#pragma once

#include <string>

#include "engine/ui/icon.h"
#include "engine/ui/layout/placement.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"

namespace Engine {

struct LabelOptions {
    std::optional<Color> color;
    // Left in a row and in a column that aligns to the start; elsewhere centred.
    std::optional<TextAlign> align;
    std::optional<float> size;
};

// These show the translation of a key, wrap, and are named after the key.
Text& Heading(Node parent, const std::string& key, const LabelOptions& options = {});
Text& Subheading(Node parent, const std::string& key, const LabelOptions& options = {});
Text& Body(Node parent, const std::string& key, const LabelOptions& options = {});
// Muted.
Text& Caption(Node parent, const std::string& key, const LabelOptions& options = {});

// An empty label in one of the theme's styles, for `SetText` or `SetKey`.
Text& Label(Node parent, std::string name, const TextStyle& style = Theme::cBody,
            const LabelOptions& options = {});

Icon& Symbol(Node parent, const std::string& icon, const Color& color = Theme::cInk,
             float size = Theme::cIconSize);

// A label with the pill around it. The pill is what is placed, hidden or made a button.
struct PillParts {
    Object& root;
    Text& label;
};

// A white pill with an icon and a number.
PillParts Counter(Node parent, std::string name, const std::string& icon,
                  const Color& iconColor = Theme::cAccent);
// A small coloured pill for a word or a number; round while it holds one digit.
PillParts Badge(Node parent, std::string name, const Color& color = Theme::cAccent);
// A badge on the top right corner of a round button.
PillParts CornerBadge(Node parent, std::string name, const Color& color = Theme::cAccent);

}  // namespace Engine
