/*
 * Switches a cell's face between a preview, the mystery cover and nothing.
 */
#include "game/shared/cells/ui_preview_match_image.h"

#include "engine/scene/object.h"

namespace Tindra {

void UIPreviewMatchImage::Show(Engine::TexturePtr texture, bool isMystery) {
    // The null test must come before the move, which may empty the pointer.
    _refs.rawImage.GetObject().SetActive(texture != nullptr);
    _refs.rawImage.SetTexture(std::move(texture));
    _refs.mysteryImage.SetActive(isMystery);
}

}  // namespace Tindra
