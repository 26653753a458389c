/*
 * Sets the cairo source, a plain colour or a PNG, for whatever the caller fills or paints next;
 * neither function draws anything itself.
 */
#include "content/pictures/image_drawing.h"

#include "content/pipeline/content_error.h"
#include "engine/core/color.h"

namespace Tindra::Content {

void SetColor(cairo_t* context, Rgb color, double alpha) {
    const auto channels = Engine::Color::Hex(color);
    cairo_set_source_rgba(context, channels.r, channels.g, channels.b, alpha);
}

void SetImage(cairo_t* context, const std::filesystem::path& png, const Engine::Rect& box) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image(
        cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy);
    if (const cairo_status_t status = cairo_surface_status(image.get())) {
        throw ContentError(png, cairo_status_to_string(status));
    }
    const Engine::Vec2 size(cairo_image_surface_get_width(image.get()),
                            cairo_image_surface_get_height(image.get()));
    // Image pixels per unit of the box. The smaller ratio keeps the box within the image: 1000 by
    // 500 into a box of 100 by 100 gives 5, and the box shows the middle 500 by 500.
    const float shrink = std::min(size.x / box.Width(), size.y / box.Height());
    const Engine::Vec2 offset = size / 2.0f - box.Center() * shrink;

    cairo_matrix_t toImage;
    cairo_matrix_init(&toImage, shrink, 0, 0, shrink, offset.x, offset.y);
    cairo_set_source_surface(context, image.get(), 0, 0);
    cairo_pattern_set_matrix(cairo_get_source(context), &toImage);
    // Without this, smoothing at the border would mix in transparent pixels from outside the
    // image.
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
}

}  // namespace Tindra::Content
