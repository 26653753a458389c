/*
 * Parses an SVG once and renders it twice at the same size, so that the pixels of both images line
 * up. The size comes from the drawing's own proportions, with the longer side set by the caller.
 * Errors from librsvg end up as exceptions.
 */
#include "content/cut/svg_renderer.h"

#include <cmath>
#include <stdexcept>

#include <librsvg/rsvg.h>

namespace Tindra::Content {
namespace {

using Drawing = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

constexpr std::string_view cNoAntiAliasing = "* { shape-rendering: crispEdges !important; }";

// Takes over `error`. The message is copied first because it is freed along with it.
[[noreturn]] void Fail(GError* error) {
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error("not a usable SVG drawing: " + message);
}

const guint8* Bytes(std::string_view text) {
    return reinterpret_cast<const guint8*>(text.data());
}

Drawing Parse(std::string_view svg) {
    if (svg.empty()) throw std::runtime_error("the drawing is empty");
    GError* error = nullptr;
    Drawing drawing(rsvg_handle_new_from_data(Bytes(svg), svg.size(), &error), g_object_unref);
    if (!drawing) Fail(error);
    return drawing;
}

Engine::Vec2i FitSize(const Drawing& drawing, int longSide) {
    RsvgRectangle box{};
    // A drawing whose width and height cannot be turned into pixels, such as percentages, is
    // measured by its view box instead.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &box.width, &box.height)) {
        rsvg_handle_get_intrinsic_dimensions(drawing.get(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                             &box);
    }
    if (box.width <= 0 || box.height <= 0)
        throw std::runtime_error("the drawing has no size and no view box");
    // A box of 200x100 with a long side of 1000 gives a scale of 5 and an image of 1000x500.
    const double scale = longSide / std::max(box.width, box.height);
    return {std::lround(box.width * scale), std::lround(box.height * scale)};
}

Surface Render(const Drawing& drawing, Engine::Vec2i size) {
    Surface surface(size);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(drawing.get(), surface.Draw().get(), &viewport, &error)) Fail(error);
    return surface;
}

}  // namespace

Rendering RenderSvg(std::string_view svg, int longSide) {
    const Drawing drawing = Parse(svg);
    const Engine::Vec2i size = FitSize(drawing, longSide);
    // This has to come before the style sheet, which stays with the drawing and would take the
    // anti-aliasing from this image too.
    Surface smooth = Render(drawing, size);
    GError* error = nullptr;
    if (!rsvg_handle_set_stylesheet(drawing.get(), Bytes(cNoAntiAliasing), cNoAntiAliasing.size(), &error))
        Fail(error);
    return {.flat = Render(drawing, size), .smooth = std::move(smooth)};
}

}  // namespace Tindra::Content
