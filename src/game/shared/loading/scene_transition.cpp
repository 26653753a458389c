/*
 * Drives the cover over a scene change. A caller sets the preview, then ShowLoading slides the
 * holder in, progress reports move the bar, and HideLoading fades the holder and switches the root
 * off. The stored tweens let a new request stop the one it conflicts with. The preview setters
 * share one set of widgets, so the last call decides what is seen.
 */
#include "game/shared/loading/scene_transition.h"

#include "data/localization/localization_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "frame/locator/di.h"
#include "frame/scenes/scene_controller.h"
#include "game/catalogue/view_data/match_view_data.h"
#include "game/shared/cells/ui_match.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

constexpr Seconds cSlideTime = 0.2s;
constexpr Seconds cFillTime = 0.1s;
constexpr Seconds cFadeTime = 0.3s;

// The original may be drawn over, or emptied, as its scene ends.
TexturePtr CopyOf(const Texture& texture) {
    // Mipmapped stays mipmapped; any other filter becomes linear in the copy.
    const bool hasMipmaps = texture.Options().filter == TextureFilter::Mipmapped;
    return MakeTexture(texture.ReadPixels(),
                       {.filter = hasMipmaps ? TextureFilter::Mipmapped : TextureFilter::Linear});
}

}  // namespace

void SceneTransition::ShowLoading() {
    if (_showTween.IsAlive()) return;
    // A fade left running would go on lowering the alpha and then switch off the root under the
    // new slide.
    _hideTween.Stop();
    _fillProgressTween.Stop();
    _refs.slider.SetValue(0);
    // Starts one holder width to the left: a holder 400 wide begins at x = -400 and slides to 0.
    _refs.holder.SetAnchoredPosition({-_refs.holder.Size().x, _refs.holder.AnchoredPosition().y});
    _refs.root.SetActive(true);
    _refs.holderCanvasGroup.SetAlpha(1);
    _showTween = Tween::AnchoredPosition(_refs.holder, Vec2(0), {cSlideTime, Ease::OutCirc});
}

void SceneTransition::HideLoading() {
    _showTween.Stop();
    _hideTween.Stop();
    _hideTween =
        Tween::Alpha(_refs.holderCanvasGroup, 0, {cFadeTime, Ease::OutSine}).OnComplete(*this, [this] {
            _refs.root.SetActive(false);
        });
}

void SceneTransition::SetPreviewForMatch(const TexturePtr& texture, const MatchViewData& matchViewData) {
    const float width = _refs.previewHolder.Size().x;
    const float aspect = matchViewData.PreviewAspect;
    // The aspect is width over height: 170 wide at 0.5 gives a height of 340. A zero or negative
    // aspect gives a square, which also avoids dividing by zero.
    _refs.previewHolder.SetSize({width, aspect > 0 ? width / aspect : width});
    if (matchViewData.IsMystery() || !texture) return SetTechPreview();
    SetPreviewRaw2(texture);
}

void SceneTransition::SetPreviewForMatch(const UIMatch& match) {
    if (const auto viewData = match.MatchData()) return SetPreviewForMatch(match.PreviewTexture(), *viewData);
    SetTechPreview();
}

void SceneTransition::SetPreviewRaw2(const TexturePtr& texture) {
    SetHogObjects(false);
    _refs.previewRaw.SetTexture(texture ? CopyOf(*texture) : nullptr);
    if (texture) ShowPlaceholder(false);
}

void SceneTransition::SetHog(const TexturePtr& texture, int levelNumber, bool enableDescription) {
    _refs.previewHolder.SetSize(cSquarePreviewSize);
    SetPreviewRaw2(texture);
    // Has to follow SetPreviewRaw2, which turns the hog objects off. The background is then
    // switched on whatever enableDescription says.
    SetHogObjects(enableDescription);
    _refs.hogBackground.SetActive(true);
    _refs.hogLevelText.SetText(LocalizationManager::GetText("hog_loading_level_number", levelNumber));
    _refs.hogDescription.SetKey("hog_loading_description");
}

void SceneTransition::SetTechPreview() {
    ShowPlaceholder(true);
    SetHogObjects(false);
}

void SceneTransition::SetHogObjects(bool isActive) {
    _refs.hogBackground.SetActive(isActive);
    _refs.hogLevelText.GetObject().SetActive(isActive);
    _refs.hogDescription.GetObject().SetActive(isActive);
}

void SceneTransition::OnCreate() {
    MonoSingleton::OnCreate();
    // A duplicate instance must not take over the binding.
    if (ExistingInstance() == this) DI::Bind<ISceneTransition>(*this);
    _refs.root.SetActive(false);
    SetTechPreview();
}

void SceneTransition::OnStart() {
    if (auto* sceneController = DI::TryGet<ISceneController>()) {
        Keep(sceneController->OnSceneLoadingProgress.Subscribe(
            [this](float progress) { AnimateProgress(progress); }));
    }
    _refs.slider.SetValue(0);
}

void SceneTransition::OnDestroy() {
    MonoSingleton::OnDestroy();
    DI::Unbind<ISceneTransition>(*this);
}

void SceneTransition::AnimateProgress(float progress) {
    // Reports can come faster than the 0.1 s fill, so the newest target replaces the old one.
    _fillProgressTween.Stop();
    _fillProgressTween = Tween::Value(_refs.slider, progress, {cFillTime, Ease::Linear});
}

void SceneTransition::ShowPlaceholder(bool isShown) const {
    _refs.previewImage.SetActive(isShown);
    _refs.previewRaw.GetObject().SetActive(!isShown);
}

}  // namespace Tindra
