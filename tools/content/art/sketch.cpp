/*
 * Collects a picture as SVG text, in drawing order, so later shapes cover earlier ones. Each call
 * appends finished elements, and Svg() wraps what has gathered so far without changing it.
 */
#include "content/art/sketch.h"

#include <cmath>

#include <fmt/format.h>

#include "content/art/installed_drawings.h"

namespace Tindra::Content {
namespace {

constexpr float cHalfWidth = 500;

std::string Points(const Shape& shape) {
    std::string text;
    for (const Vec2 point : shape)
        fmt::format_to(std::back_inserter(text), "{:.2f},{:.2f} ", point.x, point.y);
    return text;
}

}  // namespace

// Keeps a reference to `wanted`, which must outlive the sketch. A size of 1600 by 1200 gives half
// extents of 500 and 375.
Sketch::Sketch(const Design& wanted)
    : design(wanted),
      palette(wanted.palette),
      half(cHalfWidth, cHalfWidth * wanted.size.y / wanted.size.x),
      dice(wanted.seed) {}

void Sketch::Background(Color color) {
    Fill(Box({0, 0}, half + 1.0f), color);
}

void Sketch::Fill(const Shape& shape, Color color) {
    _elements += fmt::format("<polygon fill='{}' points='{}'/>", color.ToHex(), Points(shape));
}

void Sketch::FillWith(const Shape& shape, Color color, const std::function<void()>& draw) {
    Fill(shape, color);
    // The number is taken before `draw` runs, so nested calls get ids of their own. The group
    // stays open until `draw` returns.
    _elements +=
        fmt::format("<clipPath id='clip{0}'><polygon points='{1}'/></clipPath><g clip-path='url(#clip{0})'>",
                    _clips++, Points(shape));
    draw();
    _elements += "</g>";
}

void Sketch::Place(const std::string& drawing, Vec2 center, float size, float turn) {
    // SVG applies these from right to left: the drawing is centred on the origin, scaled, turned,
    // then moved.
    _elements +=
        fmt::format("<g transform='translate({0} {1}) rotate({2}) scale({3}) translate({4} {4})'>{5}</g>",
                    center.x, center.y, turn * 360, size / cInstalledDrawingSize, -cInstalledDrawingSize / 2,
                    ReadInstalledDrawing(drawing));
}

void Sketch::PlaceAccent(int index, Vec2 center, float size, float turn) {
    Place(design.accents[index % design.accents.size()], center, size, turn);
}

std::string Sketch::Svg() const {
    return fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
        "viewBox='{} {} {} {}'>{}</svg>",
        -half.x, -half.y, 2 * half.x, 2 * half.y, _elements);
}

}  // namespace Tindra::Content
