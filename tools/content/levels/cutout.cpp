/*
 * Renders a prop's SVG small when a Cutout is made, to find its drawn bounds and a mask of its
 * solid cells, and afresh at the needed resolution whenever it is drawn or encoded. Sizes, lookups
 * and pictures all go by the trimmed bounds. A Piece places a cutout in a rectangle and samples
 * the mask to measure how much of it others hide.
 */
#include "content/levels/cutout.h"

#include <stdexcept>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "content/art/installed_drawings.h"
#include "content/cut/surface.h"

namespace Tindra::Content {
namespace {

using ClearSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

constexpr int cMaskSide = 64;
constexpr float cOversampling = 2;
// Out of 255, so a cell that is less than about half opaque neither hides anything nor counts as
// hidden.
constexpr int cSolidAlpha = 128;
// Across and down, when overlaps are measured.
constexpr int cSamples = 14;

// That part of the drawing, in the mask's cells, over so many pixels.
ClearSurface Render(RsvgHandle& drawing, const Rect& part, Engine::Vec2i pixels) {
    ClearSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.x, pixels.y),
                         cairo_surface_destroy);
    const Surface::Context context(cairo_create(surface.get()), cairo_destroy);
    const Vec2 scale = Vec2(pixels) / part.Size();
    // The viewport is the whole drawing, shifted so that the part's corner falls on the origin.
    // For a part from 16 to 48 over 320 pixels the scale is 10, and the viewport starts at -160
    // and is 640 long.
    const RsvgRectangle viewport{-part.min.x * scale.x, -part.min.y * scale.y, cMaskSide * scale.x,
                                 cMaskSide * scale.y};
    if (!rsvg_handle_render_document(&drawing, context.get(), &viewport, nullptr))
        throw std::runtime_error("cannot render a prop's drawing");
    // The constructor reads the pixels directly, so cairo must have finished writing them.
    cairo_surface_flush(surface.get());
    return surface;
}

// Null when the text does not parse, which the constructor checks. Without
// preserveAspectRatio='none', a viewport whose sides were rounded separately would leave the
// drawing off its place.
RsvgHandle* Parse(const std::string& elements) {
    const std::string svg = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
        "viewBox='0 0 {0} {0}' preserveAspectRatio='none'>{1}</svg>",
        cInstalledDrawingSize, elements);
    return rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr);
}

// cairo hands over the file in chunks; `file` is the string that gathers them.
cairo_status_t Append(void* file, const unsigned char* bytes, unsigned length) {
    static_cast<std::string*>(file)->append(reinterpret_cast<const char*>(bytes), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// Keeps a reference to `prop`, which must outlive the cutout.
Cutout::Cutout(std::string name, const Prop& prop)
    : _name(std::move(name)),
      _prop(prop),
      _drawing(Parse(prop.svg), g_object_unref),
      _bounds{Vec2(0), Vec2(cMaskSide)} {
    if (!_drawing) throw std::runtime_error(fmt::format("the drawing of \"{}\" is not SVG", _name));
    const ClearSurface surface = Render(*_drawing, _bounds, Engine::Vec2i(cMaskSide));
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    // Starts inside out, so the first drawn cell sets the bounds and a blank drawing leaves them
    // empty.
    Rect drawn{Vec2(cMaskSide), Vec2(0)};
    for (int i = 0; i < cMaskSide * cMaskSide; ++i) {
        const Vec2 cell(i % cMaskSide, i / cMaskSide);
        _mask.push_back(pixels[i] >> 24 >= cSolidAlpha);
        // Any trace of paint widens the bounds, even where the mask is not solid, so faint edges
        // are not cut off.
        if (pixels[i] != 0) drawn = drawn.Union({cell, cell + 1.0f});
    }
    if (drawn.IsEmpty()) throw std::runtime_error(fmt::format("the drawing of \"{}\" is blank", _name));
    // A clear rim keeps the picture's edge smooth when it is filtered.
    _bounds = drawn.Expanded(0.5f);
}

Vec2 Cutout::Size() const {
    // The prop's size is that of the untrimmed drawing: at a size of 2, bounds 32 cells wide give
    // a width of 1.
    return _bounds.Size() * (_prop.size / cMaskSide);
}

bool Cutout::IsSolid(Vec2 fraction) const {
    // The rim can reach half a cell outside the mask, to -0.5 or 64.5, hence the clamp.
    const Engine::Vec2i cell = glm::clamp(Engine::Vec2i(_bounds.At(fraction)), 0, cMaskSide - 1);
    return _mask[cell.y * cMaskSide + cell.x];
}

void Cutout::Draw(cairo_t* context, const Rect& rect, bool isFlipped) const {
    double width = rect.Width();
    double height = rect.Height();
    // The picture's resolution follows the context's scale: 2 units at 100 pixels each make 200,
    // doubled to 400 by the oversampling. The scale of 2 / 400 below brings it back to size.
    cairo_user_to_device_distance(context, &width, &height);
    // By way of a picture, since librsvg garbles translucent layers under a level's transform.
    const Vec2 pixels = glm::ceil(Vec2(width, height) * cOversampling);
    const ClearSurface picture = Render(*_drawing, _bounds, pixels);
    const Vec2 scale = rect.Size() / pixels;
    cairo_save(context);
    cairo_translate(context, rect.Center().x, rect.Center().y);
    // The origin is now the centre of `rect`, so a negative scale mirrors the picture in place.
    cairo_scale(context, isFlipped ? -scale.x : scale.x, scale.y);
    cairo_set_source_surface(context, picture.get(), -pixels.x / 2, -pixels.y / 2);
    cairo_paint(context);
    cairo_restore(context);
}

std::string Cutout::EncodePng(float pixelsPerUnit) const {
    const ClearSurface surface = Render(*_drawing, _bounds, glm::ceil(Size() * pixelsPerUnit));
    std::string file;
    if (cairo_surface_write_to_png_stream(surface.get(), Append, &file) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(fmt::format("cannot encode the picture of \"{}\"", _name));
    return file;
}

Piece Piece::Standing(const Cutout& cutout, Vec2 foot, float scale, bool isFlipped) {
    // `foot` is the middle of the lower edge. Since y grows downward, the centre lies half a
    // height less.
    const Vec2 size = cutout.Size() * scale;
    return {&cutout, Rect::FromCenter(foot - Vec2(0, size.y / 2), size),
            isFlipped && cutout.GetProp().canFlip};
}

bool Piece::Covers(Vec2 point) const {
    if (!rect.Contains(point)) return false;
    const Vec2 fraction = (point - rect.min) / rect.Size();
    // A flipped piece looks up the mirrored cell: 0.2 of the way across reads the mask at 0.8.
    return cutout->IsSolid({isFlipped ? 1 - fraction.x : fraction.x, fraction.y});
}

float Piece::ShareUnder(const std::vector<const Piece*>& others, float from, float to) const {
    float solid = 0;
    float hidden = 0;
    for (int i = 0; i < cSamples * cSamples; ++i) {
        // Samples the middles of a 14x14 grid, squeezed into the band between `from` and `to`.
        // With 100 solid samples, 30 of them covered by others, the share is 0.3.
        const Vec2 sample = (Vec2(i % cSamples, i / cSamples) + 0.5f) / float{cSamples};
        const Vec2 point = rect.At({sample.x, Engine::Lerp(from, to, sample.y)});
        if (!Covers(point)) continue;
        ++solid;
        if (std::ranges::any_of(others, [&](const Piece* other) { return other->Covers(point); })) ++hidden;
    }
    return solid > 0 ? hidden / solid : 0;
}

float Piece::ShareUnder(const Piece& other) const {
    // Pieces whose rectangles do not overlap skip the sampling.
    return rect.Overlaps(other.rect) ? ShareUnder({&other}) : 0;
}

}  // namespace Tindra::Content
