/*
 * Opens a font file on first use in two libraries: HarfBuzz turns runs of characters into glyph
 * numbers and advances, and FreeType turns a glyph number into a bitmap. Both read the same file,
 * so the numbers from shaping can be handed to the rasterising methods. Measures leave here in
 * font sizes. The calls share the face, its glyph slot and the shaping buffer, so each result is
 * copied out before the next call overwrites it.
 */
#include "engine/text/font_face.h"

#include <array>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <freetype/ftoutln.h>
#include <hb-ot.h>

#include "engine/render/draw_batch.h"

namespace Engine {
namespace {

// In the order of Font.
constexpr std::array cFiles{
    "manrope/Manrope-Medium.ttf",   "manrope/Manrope-SemiBold.ttf",
    "manrope/Manrope-Bold.ttf",     "manrope/Manrope-ExtraBold.ttf",
    "comfortaa/Comfortaa-Bold.ttf", "materialdesignicons-webfont/materialdesignicons-webfont.ttf"};

// Manrope would turn "(c)" and "->" into symbols.
constexpr std::array<hb_feature_t, 2> cNoLigatures{{
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
}};

// Smaller letters have their heights fitted to the pixel grid.
constexpr float cLargestHintedSize = 24;

// FreeType counts in 64ths of a pixel: 12.25 pixels become 784.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

// The size is set before each load, because the face keeps the one from the last call. The glyph
// lands in the face's slot, where the next load replaces it.
bool Load(FT_Face face, std::uint32_t glyph, float pixelSize, FT_Int32 flags) {
    return FT_Set_Char_Size(face, 0, ToFixed(pixelSize), 0, 0) == 0 &&
           FT_Load_Glyph(face, glyph, flags | FT_LOAD_NO_BITMAP) == 0;
}

// With a transparent margin, so that a turned glyph keeps its smooth edge.
GlyphBitmap CopyOut(FT_GlyphSlot slot) {
    const Vec2i size(slot->bitmap.width, slot->bitmap.rows);
    if (size.x == 0 || size.y == 0) return {};
    Bitmap alpha(size + 2, PixelFormat::Alpha);
    for (int y = 0; y < size.y; ++y) {
        // The top row comes first here but goes to the highest row of the copy. Of 5 rows, the
        // first goes to row 5 and the last to row 1, which leaves rows 0 and 6 as margin.
        const auto* row = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * slot->bitmap.pitch;
        std::copy_n(row, size.x, alpha.Row(size.y - y).data() + 1);
    }
    // FreeType gives the height of the top edge. With a top of 10 and 12 rows the glyph starts at
    // -2, and the margin makes it -3.
    return {std::move(alpha), Vec2i(slot->bitmap_left, slot->bitmap_top - size.y) - 1};
}

}  // namespace

struct FontFace::Handles {
    // Runs too when the constructor of FontFace throws. The library frees the face along with
    // itself.
    ~Handles() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    // With 1000 units to the em, 500 units are 0.5. This suits HarfBuzz's positions too, since the
    // shaper keeps its default scale, which is in font units.
    float ToSizes(long units) const {
        return static_cast<float>(units) / static_cast<float>(face->units_per_EM);
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    // FreeType searches the names one by one.
    std::unordered_map<std::string, std::uint32_t> glyphsByName;
};

FontFace& FontFace::Of(Font font) {
    static std::array<std::unique_ptr<FontFace>, cFiles.size()> faces;
    auto& face = faces.at(static_cast<std::size_t>(font));
    // If loading throws, the slot stays empty and the next call tries again.
    if (!face) face.reset(new FontFace(font));
    return *face;
}

FontFace::FontFace(Font font) : _handles(std::make_unique<Handles>()), _font(font) {
    const std::string path = fmt::format("{}/{}", TINDRA_FONT_DIR, cFiles.at(static_cast<std::size_t>(font)));
    if (FT_Init_FreeType(&_handles->library) != 0 ||
        FT_New_Face(_handles->library, path.c_str(), 0, &_handles->face) != 0) {
        throw std::runtime_error(fmt::format("The font {} is missing: 'make play' installs it", path));
    }
    FT_Property_Set(_handles->library, "sdf", "spread", &cDistanceFieldSpread);

    // The shaper keeps the face alive and the face keeps the file, so the local references are
    // given up at once.
    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(file, 0);
    _handles->shaper = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(file);
}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_handles->shaper, character, &glyph) != 0;
}

std::uint32_t FontFace::GlyphNamed(const std::string& name) const {
    // A name without a glyph is remembered too, as zero, so it is searched for only once.
    const auto [entry, isNew] = _handles->glyphsByName.try_emplace(name);
    if (isNew) entry->second = FT_Get_Name_Index(_handles->face, name.c_str());
    return entry->second;
}

float FontFace::CapHeight() const {
    hb_position_t height = 0;
    hb_ot_metrics_get_position_with_fallback(_handles->shaper, HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
    return _handles->ToSizes(height);
}

float FontFace::Middle() const {
    // The descender is negative: 800 and -200 of 1000 units give 0.3.
    return _handles->ToSizes(_handles->face->ascender + _handles->face->descender) / 2;
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view run) const {
    hb_buffer_t* buffer = _handles->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(run.data()),
                        static_cast<int>(run.size()), 0, -1);
    // Set before the guess, which fills in only what is still unset.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_handles->shaper, buffer, cNoLigatures.data(), cNoLigatures.size());

    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, nullptr);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> glyphs(hb_buffer_get_length(buffer));
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        glyphs[i] = {infos[i].codepoint,
                     infos[i].cluster,
                     _handles->ToSizes(positions[i].x_advance),
                     {_handles->ToSizes(positions[i].x_offset), _handles->ToSizes(positions[i].y_offset)}};
    }
    return glyphs;
}

GlyphBitmap FontFace::Rasterise(std::uint32_t glyph, float pixelSize, float shift) {
    const bool isHinted = _font != Font::Icons && pixelSize <= cLargestHintedSize;
    if (!Load(_handles->face, glyph, pixelSize, isHinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING))
        return {};
    FT_GlyphSlot slot = _handles->face->glyph;
    // Moved before it is rendered, while it is still an outline: 0.25 becomes 16 units.
    FT_Outline_Translate(&slot->outline, ToFixed(shift), 0);
    return FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 ? CopyOut(slot) : GlyphBitmap();
}

GlyphBitmap FontFace::RasteriseDistanceField(std::uint32_t glyph, float pixelSize) {
    if (!Load(_handles->face, glyph, pixelSize, FT_LOAD_NO_HINTING)) return {};
    FT_GlyphSlot slot = _handles->face->glyph;
    return FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) == 0 ? CopyOut(slot) : GlyphBitmap();
}

}  // namespace Engine
