/*
 * Gives the upscale and the white overlay the required size, then scales and moves the outline
 * mesh until its bounds cover the same rectangle.
 */
#include "game/colouring/easel/outlined_upscale.h"

#include "engine/log/logger.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/raw_image.h"

namespace Tindra {
namespace {

using namespace Engine;

const Logger cLog{"OutlinedUpscale"};

}  // namespace

void OutlinedUpscale::SetupOrigin(OutlineMesh sourceMesh, TexturePtr sourceUpscale, Vec2i requiredSize) {
    if (sourceUpscale) {
        _refs.upscaleImage->SetTexture(std::move(sourceUpscale));
    } else {
        // Only the image component is destroyed; its rectangle is still sized below, and the
        // outline is fitted to it.
        std::exchange(_refs.upscaleImage, nullptr)->DestroyComponent();
    }
    for (Transform* rect : {&_refs.upscaleRect, &_refs.whiteOverlay}) {
        rect->SetLocalPosition({0, 0});
        rect->SetSize(requiredSize);
    }
    _refs.upscaleRect.GetObject().SetName(fmt::format("Upscale {0}x{1}", requiredSize.x, requiredSize.y));
    cLog.Debug("OutlineFitter: Upscale {0}x{1} pixels, in world units {0}x{1}", requiredSize.x,
               requiredSize.y);

    const auto mesh = std::make_shared<Mesh>(std::move(sourceMesh.vertices), std::move(sourceMesh.indexes));
    const Rect bounds = mesh->Bounds();
    _refs.outline.SetMesh(mesh);
    cLog.Debug("OutlineFitter: Outline size {0}x{1} world units", bounds.Width(), bounds.Height());
    // An empty mesh has no size to divide by, so it is left unscaled.
    if (bounds.IsEmpty()) return;

    const Rect picture = _refs.upscaleRect.WorldRect();
    const Vec2 scale = picture.Size() / bounds.Size();
    _refs.outline.GetTransform().SetScale(scale);
    // Scaling also shifts the mesh's centre, which is taken off again: with bounds from 0 to 100
    // and a picture from -100 to 100, the scale is 2 and the position 0 - 50 * 2 = -100.
    _refs.outline.GetTransform().SetPosition(picture.Center() - bounds.Center() * scale);
    cLog.Debug("OutlineFitter: Outline scaled to fit upscale texture by ({0}, {1})", scale.x, scale.y);
}

}  // namespace Tindra
