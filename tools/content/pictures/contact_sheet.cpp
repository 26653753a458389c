/*
 * Draws one page of all the given recipes, four cells to a row, and saves it as a PNG.
 * WriteContactSheet sizes the page from the number of recipes and hands each cell to DrawCell,
 * which puts the finished picture and its preview side by side above a caption. The map must hold
 * each recipe's name, and an image that does not load or a page that cannot be saved ends in a
 * ContentError.
 */
#include "content/pictures/contact_sheet.h"

#include <fmt/format.h>

#include "content/pictures/image_drawing.h"
#include "content/pipeline/content_error.h"

namespace Tindra::Content {

using Engine::Rect;
using Engine::Vec2;
using Engine::Vec2i;

namespace {

constexpr int cColumns = 4;
constexpr int cImageSide = 240;
constexpr int cGap = 8;
constexpr int cFontSize = 14;
constexpr Vec2i cCellSize{2 * cImageSide + cGap, cImageSide + cFontSize + 2 * cGap};

void DrawCell(cairo_t* context, Vec2 corner, const std::string& name, const PictureFiles& files) {
    // The longer side becomes 240 and the other keeps the proportion: 1000 by 500 is drawn as 240
    // by 120.
    const Vec2 size =
        Vec2(files.size) * (float{cImageSide} / static_cast<float>(std::max(files.size.x, files.size.y)));
    Vec2 at = corner;
    for (const std::filesystem::path& image : {files.finished, files.preview}) {
        SetImage(context, image, Rect{at, at + size});
        cairo_rectangle(context, at.x, at.y, size.x, size.y);
        cairo_fill(context);
        at.x += size.x;
    }
    SetColor(context, 0);
    cairo_move_to(context, corner.x, corner.y + cImageSide + cFontSize);
    cairo_show_text(context,
                    fmt::format("{}: {} fragments, {} colours", name, files.fragments, files.colors).c_str());
}

}  // namespace

void WriteContactSheet(const std::vector<PictureRecipe>& recipes, const CutPictures& pictures,
                       const std::filesystem::path& png) {
    const int count = static_cast<int>(recipes.size());
    // Rounds the rows up, and the extra gap closes the right and bottom edges: five recipes give
    // two rows and a sheet of 1960 by 548.
    Surface sheet(cCellSize * Vec2i(cColumns, (count + cColumns - 1) / cColumns) + cGap);
    const auto context = sheet.Draw();
    cairo_set_font_size(context.get(), cFontSize);
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = cCellSize * Vec2i(i % cColumns, i / cColumns) + cGap;
        DrawCell(context.get(), corner, recipes[i].name, pictures.at(recipes[i].name));
    }
    if (const cairo_status_t status = cairo_surface_write_to_png(sheet.Get(), png.c_str())) {
        throw ContentError(png, cairo_status_to_string(status));
    }
}

}  // namespace Tindra::Content
