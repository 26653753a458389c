// The look of the palette and of its swatches.
#pragma once

namespace Engine {
class Object;
}

namespace Tindra {

class UIColorSelector;

// Fills the footer, which it hides when the picture is finished.
UIColorSelector& BuildPalette(Engine::Object& footer);
Engine::Object& BuildSingleColor(Engine::Object& parent);

}  // namespace Tindra
