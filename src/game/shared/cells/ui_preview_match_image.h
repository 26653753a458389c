// The face of a picture cell: the preview, or the cover of a mystery picture.
#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"

namespace Tindra {

class UIPreviewMatchImage final : public Engine::Component {
public:
    struct Refs {
        Engine::RawImage& rawImage;
        Engine::Object& mysteryImage;
        Engine::CanvasGroup& canvasGroup;
    };

    explicit UIPreviewMatchImage(const Refs& refs) : _refs(refs) {}

    const Engine::TexturePtr& PreviewTexture() const { return _refs.rawImage.GetTexture(); }
    Engine::CanvasGroup& Group() const { return _refs.canvasGroup; }

    void SetPreview(Engine::TexturePtr texture) { Show(std::move(texture), false); }
    void SetMystery() { Show(nullptr, true); }
    void Hide() { Show(nullptr, false); }

private:
    void Show(Engine::TexturePtr texture, bool isMystery);

    Refs _refs;
};

}  // namespace Tindra
