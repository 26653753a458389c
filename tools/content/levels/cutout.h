// A prop's drawing, trimmed to its outline, and that drawing standing somewhere in a level.
#pragma once

#include <memory>

#include <cairo.h>

#include "content/levels/level_recipe.h"

using RsvgHandle = struct _RsvgHandle;

namespace Tindra::Content {

class Cutout final {
public:
    // Throws std::runtime_error for a drawing that is faulty or blank.
    Cutout(std::string name, const Prop& prop);

    const std::string& Name() const { return _name; }
    const Prop& GetProp() const { return _prop; }
    Vec2 Size() const;

    // At fractions of its width and height, from the top left.
    bool IsSolid(Vec2 fraction) const;

    void Draw(cairo_t* context, const Rect& rect, bool isFlipped) const;
    std::string EncodePng(float pixelsPerUnit) const;

private:
    std::string _name;
    const Prop& _prop;
    std::unique_ptr<RsvgHandle, void (*)(void*)> _drawing;
    Rect _bounds;  // In the mask's cells.
    std::vector<bool> _mask;
};

struct Piece {
    const Cutout* cutout = nullptr;
    Rect rect;
    bool isFlipped = false;

    static Piece Standing(const Cutout& cutout, Vec2 foot, float scale, bool isFlipped);

    // The lower on the sheet, the nearer to the eye.
    float Depth() const { return rect.max.y; }
    Vec2 Foot() const { return {rect.Center().x, rect.max.y}; }
    bool Covers(Vec2 point) const;

    // The share of its drawing that lies under the others, or of the band between two fractions of its
    // height.
    float ShareUnder(const std::vector<const Piece*>& others, float from = 0, float to = 1) const;
    float ShareUnder(const Piece& other) const;
};

}  // namespace Tindra::Content
