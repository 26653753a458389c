// The geometry that every grid of the main scene shares.
#pragma once

namespace Engine {
class Object;
}

namespace Tindra {

struct UIMatchPageSettings {
    // The count does not allow for the spacing, so the side padding may come out negative.
    static UIMatchPageSettings For(float referenceWidth, float cellWidth, int spaceBetweenColumns);
    // Of the canvas that the object is on: two columns on a phone, three on a tablet.
    static UIMatchPageSettings Of(const Engine::Object& object);

    // From the left edge of the first column to the right edge of the last.
    float GridWidth() const { return MatchPageWidth - static_cast<float>(2 * SidePadding); }

    int ColumnCount = 0;
    int SidePadding = 0;
    int SpaceBetweenColumns = 0;
    float MatchPageWidth = 0;
};

}  // namespace Tindra
