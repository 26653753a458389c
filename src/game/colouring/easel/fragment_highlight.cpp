/*
 * Draws the shading over one fragment and animates how it appears, blinks and goes. After a spawn,
 * Setup fits it to the mask and Highlight gives it the selected shading. It ends through Deselect,
 * which fades it out, or Vanish, which opens a growing round hole at the tapped point; both finish
 * by giving the object back to the pool factory. The animations work by changing properties of the
 * material, which the shader source reads for each pixel.
 */
#include "game/colouring/easel/fragment_highlight.h"

#include "data/bundle/level_data.h"
#include "engine/render/camera.h"
#include "engine/ui/raw_image.h"
#include "frame/locator/process_wide.h"
#include "frame/utils/transform_utils.h"
#include "game/colouring/core/core_pool_factory.h"
#include "game/shared/settings/shading_selector.h"

namespace Tindra {
namespace {

using namespace Engine;

// One repeat of the overlay covers this many picture pixels, so a 96 by 64 mask gets an overlay
// scale of 3 by 2.
constexpr float cOverlayPixelSize = 32;
constexpr Seconds cShowDuration = 0.4s;
constexpr Seconds cHideDuration = 0.1s;
constexpr Seconds cMinVanishDuration = 0.4s;
constexpr Seconds cMaxVanishDuration = 0.7s;
constexpr float cSmallShapeDistance = 100;
constexpr float cBigShapeDistance = 1000;
constexpr float cCutoutOvershoot = 0.05f;
constexpr int cBlinkCount = 4;
constexpr Seconds cBlinkStep = 0.05s;

// These names also stand as plain text in cSource, so renaming one means changing it there too.
constexpr const char* cOverlayScale = "_OverlayScale";
constexpr const char* cPixelAspectScale = "_PixelAspectScale";
constexpr const char* cCutoutPos = "_CutoutPos";
constexpr const char* cCutoutScale = "_CutoutScale";
constexpr const char* cShowCutout = "_ShowCutout";
constexpr const char* cAlpha = "_Alpha";
constexpr const char* cOverlayTex = "_OverlayTex";

// The mask's blurred edge is drawn one screen pixel wide, however far it is enlarged.
constexpr const char* cSource = R"(
vec4 Shade(vec2 uv) {
    float mask = SampleSprite(uv).a;
    float shape = clamp((mask - 0.5) / max(fwidth(mask), 0.001) + 0.5, 0.0, 1.0);
    float away = length((uv - _CutoutPos) * _PixelAspectScale);
    float hole = _ShowCutout * clamp((_CutoutScale - away) / max(1.5 * fwidth(away), 0.0001), 0.0, 1.0);
    return texture(_OverlayTex, uv * _OverlayScale) * shape * (1.0 - hole) * _Alpha;
}
)";

// One of each for all highlights, so that they share a draw call.
struct SharedLook {
    ShaderPtr shader = std::make_shared<Shader>(Shader{.properties = {{cOverlayScale, 2},
                                                                      {cPixelAspectScale, 2},
                                                                      {cCutoutPos, 2},
                                                                      {cCutoutScale},
                                                                      {cShowCutout},
                                                                      {cAlpha}},
                                                       .textureName = cOverlayTex,
                                                       .source = cSource});
    TexturePtr white = MakeTexture(Bitmap({1, 1}, PixelFormat::Rgb, Color::White()));
};

}  // namespace

// The shader is shared, but each highlight has its own material, so fading one leaves the others
// alone.
FragmentHighlight::FragmentHighlight(RawImage& raw)
    : _raw(raw), _material(std::make_shared<Material>(Orvane::ProcessWide<SharedLook>().shader)) {
    _raw.SetMaterial(_material);
}

// Clears what the last use left behind: Vanish ends with the hole open, and Deselect with an alpha
// of 0.
void FragmentHighlight::OnSpawned() {
    _material->Set(cCutoutScale, 0);
    _material->Set(cShowCutout, 0);
    _material->Set(cAlpha, 1);
    _material->SetTexture(cOverlayTex, Orvane::ProcessWide<SharedLook>().white);
}

void FragmentHighlight::Setup(const Sprite& mask, Vec2 position) {
    const Vec2 size = glm::round(mask.Size());
    // With the pivot in the lower-left corner, local points run from 0 to the size, which Vanish
    // relies on to get texture coordinates by a plain division.
    GetTransform().SetPivot({0, 0});
    GetTransform().SetSize(size);
    GetTransform().SetLocalPosition(position * cPixelsPerUnit);
    _raw.SetSprite(mask);

    // A mask of 200 by 100 gives (2, 1). Distances in the shader are then measured in shorter
    // sides, which keeps the hole round on an oblong mask.
    _pixelAspectScale = size / std::min(size.x, size.y);
    _material->Set(cOverlayScale, size / cOverlayPixelSize);
    _material->Set(cPixelAspectScale, _pixelAspectScale);
}

void FragmentHighlight::Highlight(bool withAnimation) {
    _material->SetTexture(cOverlayTex, ShadingSelector::SelectedShading());
    // An earlier fade or blink would otherwise go on writing the alpha set below.
    StopFading();
    _material->Set(cAlpha, withAnimation ? 0 : 1);
    if (withAnimation) _alphaTween = Fade(1, {cShowDuration, Ease::OutSine});
}

// Each round waits, fades out, waits and fades in, and its steps are longer than the last round's:
// 0.05 s each in the first, 0.2 s each in the fourth. The four rounds take 0.2 + 0.4 + 0.6 + 0.8 =
// 2 s and end fully visible.
void FragmentHighlight::Blink() {
    StopFading();
    _blinkSequence = Sequence::Create(*this);
    for (int blink = 1; blink <= cBlinkCount; ++blink) {
        const Seconds step = blink * cBlinkStep;
        _blinkSequence.ChainDelay(step)
            .Chain(Fade({1, 0}, {step}))
            .ChainDelay(step)
            .Chain(Fade({0, 1}, {step}));
    }
}

void FragmentHighlight::Vanish(Vec2 screenPosition, bool force) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    StopFading();
    // A fade or blink may have been stopped halfway, and the hole should open in a fully visible
    // shape.
    _material->Set(cAlpha, 1);
    if (force) return Despawn();

    const Vec2 local = GetTransform().InverseTransformPoint(camera->ScreenToWorld(screenPosition));
    // The shader compares the hole's centre with uv, so the point goes from picture pixels to
    // fractions of the size.
    const Vec2 normalized = local / GetTransform().Size();
    _material->Set(cCutoutPos, normalized);
    _material->Set(cShowCutout, 1);
    // The hole starts closed, so nothing is cut away before the tween's first step.
    _material->Set(cCutoutScale, 0);
    _vanishTween.Stop();
    _vanishTween = Tween::Custom(*this, 0.0f, CalculateMaxCutoutScale(normalized),
                                 {CalculateAnimationDuration(local), Ease::Linear},
                                 [this](float scale) { _material->Set(cCutoutScale, scale); })
                       .OnComplete(*this, [this] { Despawn(); });
}

// Fades from the current alpha, so deselecting during the appearance causes no jump to full
// strength.
void FragmentHighlight::Deselect() {
    StopFading();
    _alphaTween = Fade(0, {cHideDuration, Ease::OutSine}).OnComplete(*this, [this] { Despawn(); });
}

// A range without a start begins at the alpha of the moment this is called, not of the moment the
// tween plays. Blink therefore gives both ends, as it creates its fades before any has run.
Tween FragmentHighlight::Fade(TweenRange<float> range, TweenSettings settings) {
    return Tween::Custom(*this, range.from.value_or(_material->GetFloat(cAlpha)), range.to,
                         std::move(settings), [this](float alpha) { _material->Set(cAlpha, alpha); });
}

void FragmentHighlight::StopFading() {
    _blinkSequence.Stop();
    _alphaTween.Stop();
}

void FragmentHighlight::Despawn() {
    CorePoolFactory::DeSpawn(*this);
}

Seconds FragmentHighlight::CalculateAnimationDuration(Vec2 localPoint) const {
    const float distance = Orvane::TransformUtils::FindMaxDistanceToCorner(GetTransform(), localPoint);
    return Lerp(cMinVanishDuration, cMaxVanishDuration,
                InverseLerp(cSmallShapeDistance, cBigShapeDistance, distance));
}

// On each axis the farther edge counts. For the point (0.25, 0.5) on a 200 by 100 mask that is
// (0.75, 0.5), scaled to (1.5, 0.5), with a length of about 1.58. The overshoot makes it 1.63, so
// that the hole's soft edge also passes the far corner.
float FragmentHighlight::CalculateMaxCutoutScale(Vec2 normalizedPoint) const {
    const Vec2 toFarCorner = glm::max(glm::abs(normalizedPoint), glm::abs(1.0f - normalizedPoint));
    return glm::length(toFarCorner * _pixelAspectScale) + cCutoutOvershoot;
}

}  // namespace Tindra
