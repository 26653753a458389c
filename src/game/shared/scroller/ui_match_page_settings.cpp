/*
 * Works out how many columns of picture cells fit the canvas, and the padding that centres them.
 */
#include "game/shared/scroller/ui_match_page_settings.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/theme.h"
#include "game/shared/cells/match_scroll_data.h"

namespace Tindra {

using namespace Engine;

UIMatchPageSettings UIMatchPageSettings::For(float referenceWidth, float cellWidth, int spaceBetweenColumns) {
    // The fraction is dropped: a width of 1080 with cells of 500 and a spacing of 20 gives 2
    // columns, one gap of 20, a side padding of 30 and a page width of 1080. At a width of 1000
    // the padding is -10.
    const int columns = static_cast<int>(referenceWidth / cellWidth);
    const int gaps = (columns - 1) * spaceBetweenColumns;
    const int sidePadding =
        (static_cast<int>(referenceWidth) - columns * static_cast<int>(cellWidth) - gaps) / 2;
    return {.ColumnCount = columns,
            .SidePadding = sidePadding,
            .SpaceBetweenColumns = spaceBetweenColumns,
            .MatchPageWidth =
                static_cast<float>(columns) * cellWidth + static_cast<float>(gaps + 2 * sidePadding)};
}

UIMatchPageSettings UIMatchPageSettings::Of(const Object& object) {
    const auto* scaler = object.FindInParents<CanvasScaler>();
    // An object without a canvas scaler above it is measured as if on the phone canvas.
    const Vec2 reference = scaler ? scaler->ReferenceResolution() : Theme::cPhoneCanvas;
    return For(reference.x, MatchScrollData::cWidth, static_cast<int>(Theme::cGap));
}

}  // namespace Tindra
