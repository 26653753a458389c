// What painting a fragment does to the picture.
#pragma once

namespace Tindra {

enum class PaintingMode {
    Knockout = 0,   // cuts the overlay away and reveals the full-colour image
    ColorFill = 1,  // fills the fragment with its palette colour
};

}  // namespace Tindra
