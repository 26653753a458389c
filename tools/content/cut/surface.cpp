/*
 * Holds a cairo image that starts out white, and encodes it as a PNG with a colour map. Encoding
 * walks the pixels twice in reading order: first to count the colours, then to write one index per
 * pixel. Between the two walks the map is chosen, and each counted colour remembers its nearest
 * entry.
 */
#include "content/cut/surface.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>
#include <png.h>

#include "content/cut/shade.h"

namespace Tindra::Content {
namespace {

// An index is one byte, so it cannot tell more entries apart.
constexpr std::size_t cMaxPngColors = 256;

// Calls `visit(color, length)` for each run of one colour, in reading order.
void ForEachRun(const Surface& surface, auto visit) {
    const Engine::Vec2i size = surface.Size();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0, end = 0; x < size.x; x = end) {
            // The pixel is compared with itself first, so a run is at least one long, and it stops
            // at the end of its row.
            const Rgb color = surface.At(x, y);
            while (end < size.x && surface.At(end, y) == color) ++end;
            visit(color, end - x);
        }
    }
}

struct UsedColor {
    Rgb rgb = 0;
    Shade shade;
    int pixels = 0;
    // Starts above any distance between two shades, so the first choice goes by pixel count alone
    // and its entry then takes every colour.
    float error = 1000;  // How far the nearest entry of the colour map is.
    std::uint8_t entry = 0;
};

std::vector<UsedColor> CountColors(const Surface& surface) {
    std::unordered_map<Rgb, int> counts;
    ForEachRun(surface, [&](Rgb color, int length) { counts[color] += length; });
    std::vector<UsedColor> colors;
    colors.reserve(counts.size());
    for (const auto& [rgb, pixels] : counts) colors.push_back({rgb, Shade(rgb), pixels});
    // EncodePng finds colours by binary search, which needs this order. It also keeps the result
    // independent of the hash map's order.
    std::ranges::sort(colors, {}, &UsedColor::rgb);
    return colors;
}

// Each new entry is the colour that is worst off so far, so flat areas are exact and edges close.
std::vector<std::uint8_t> ChooseColorMap(std::vector<UsedColor>& colors) {
    std::vector<std::uint8_t> map;
    for (std::size_t entry = 0; entry < std::min(cMaxPngColors, colors.size()); ++entry) {
        // Squared error times pixels: 50 pixels that are off by 10 weigh 5000 and go before 1000
        // pixels that are off by 2, which weigh 4000.
        const UsedColor worst = *std::ranges::max_element(colors, {}, [](const UsedColor& color) {
            return color.error * color.error * static_cast<float>(color.pixels);
        });
        for (const int shift : {16, 8, 0}) map.push_back(static_cast<std::uint8_t>(worst.rgb >> shift));
        for (UsedColor& color : colors) {
            // The chosen colour is at distance 0 from itself, so it becomes exact and its weight
            // drops to nothing.
            const float error = color.shade.DistanceTo(worst.shade);
            if (error >= color.error) continue;
            color.error = error;
            color.entry = static_cast<std::uint8_t>(entry);
        }
    }
    return map;
}

}  // namespace

Surface::Surface(Engine::Vec2i size)
    : _size(size),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x, size.y), cairo_surface_destroy) {
    // Points into memory that `_surface` owns. When cairo fails it returns a surface in an error
    // state rather than null, so the missing data is what shows the failure.
    _pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(Get()));
    if (!_pixels) throw std::runtime_error(fmt::format("cannot make an image of {}x{}", size.x, size.y));
    const Context context = Draw();
    cairo_set_source_rgb(context.get(), 1, 1, 1);
    cairo_paint(context.get());
}

Surface::Context Surface::Draw() {
    return {cairo_create(Get()), cairo_destroy};
}

std::string Surface::EncodePng() const {
    std::vector<UsedColor> colors = CountColors(*this);
    const std::vector<std::uint8_t> map = ChooseColorMap(colors);
    std::vector<std::uint8_t> entries;
    ForEachRun(*this, [&](Rgb color, int length) {
        entries.insert(entries.end(), length,
                       std::ranges::lower_bound(colors, color, {}, &UsedColor::rgb)->entry);
    });

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(_size.x),
                    .height = static_cast<png_uint_32>(_size.y),
                    .format = PNG_FORMAT_RGB_COLORMAP,
                    .colormap_entries = static_cast<png_uint_32>(map.size() / 3)};
    // An upper bound for the buffer. The write replaces it with the true length, to which the
    // string is then cut.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(length, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &length, 0, entries.data(), 0, map.data())) {
        throw std::runtime_error(fmt::format("cannot encode a PNG: {}", image.message));
    }
    return file.substr(0, length);
}

}  // namespace Tindra::Content
