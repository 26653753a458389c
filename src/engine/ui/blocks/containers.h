// The blocks that hold others. Rows, columns and cards are as large as their content unless told otherwise.
#pragma once

#include <string>

#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/layout/placement.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/theme.h"

namespace Engine {

class Canvas;
class CanvasGroup;

// What is left out is the block's own default. A colour gives the box a background.
struct BoxOptions {
    std::optional<float> width;
    std::optional<float> height;
    std::optional<Padding> padding;
    std::optional<float> gap;
    std::optional<Align> align;
    std::optional<Justify> justify;
    std::optional<Color> color;
    std::optional<Gradient> gradient;
    std::optional<Corners> corners;
    std::optional<Shadow> shadow;
};

// Makes the object a root canvas over the whole window.
Canvas& ScreenCanvas(Object& object, int sortOrder = 0);

// An empty object over the whole parent.
Object& Layer(Node parent, std::string name);

// Centres its children vertically.
Object& Row(Node parent, std::string name, const BoxOptions& options = {});
// Stretches its children to its width.
Object& Column(Node parent, std::string name, const BoxOptions& options = {});
// A padded column on a white, rounded, softly shadowed background.
Object& Card(Node parent, std::string name, const BoxOptions& options = {});
// A low row with round ends, white and softly shadowed.
Object& Pill(Node parent, std::string name, const BoxOptions& options = {});
// Equal columns of cells with the theme's gaps.
Object& Grid(Node parent, std::string name, int columns, float cellAspect = 1, const Padding& padding = {});

// Takes the room left in a row or a column.
Object& Spacer(Node parent);
// A fixed distance, in addition to the gaps on both its sides.
Object& Spacer(Node parent, float size);
Image& Divider(Node parent);

// A shape with no layout of its own: size it, and pin or stretch things on it.
Image& Panel(Node parent, std::string name, const ImageStyle& style = {});
// A colour over the whole parent, which stops the pointer.
Image& Backdrop(Node parent, const Color& color = Theme::cPage);
// A rounded place for a texture, which covers it.
RawImage& PictureBox(Node parent, std::string name, float corners = Theme::cCardCorners);

struct PopupParts {
    // Over the whole parent, with the canvas and the group.
    Object& root;
    Canvas& canvas;
    CanvasGroup& group;
    Image& dimmer;
    // A column at the centre, for the content.
    Object& card;
};

// The options are the card's.
PopupParts PopupFrame(Node parent, std::string name, const BoxOptions& options = {});

}  // namespace Engine
