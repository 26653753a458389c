// The screen that slides in over a scene change, with a preview of what is coming and the load's progress.
#pragma once

#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "frame/scenes/scene_transition_interface.h"
#include "frame/singletons/mono_singleton.h"

namespace Engine {
class RawImage;
class Text;
}  // namespace Engine

namespace Tindra {

class MatchViewData;
class UIMatch;

// Set a preview and then navigate: the scene controller shows and hides the screen. It keeps a copy of every
// texture that it is given.
class SceneTransition final : public Orvane::MonoSingleton<SceneTransition>, public Orvane::ISceneTransition {
public:
    static constexpr const char* cPrefabName = "[Singleton] SceneTransition";
    static constexpr Engine::Vec2 cSquarePreviewSize{170, 170};

    struct Refs {
        Engine::Object& root;
        Engine::Transform& holder;
        Engine::CanvasGroup& holderCanvasGroup;
        Engine::Slider& slider;
        Engine::RawImage& previewRaw;
        Engine::Object& previewImage;  // the placeholder
        Engine::Transform& previewHolder;
        Engine::Object& hogBackground;
        Engine::Text& hogLevelText;
        Engine::Text& hogDescription;
    };

    explicit SceneTransition(Refs refs) : MonoSingleton(true), _refs(refs) {}

    void ShowLoading() override;
    void HideLoading() override;

    // A mystery picture, or one without a texture, gets the placeholder.
    void SetPreviewForMatch(const Engine::TexturePtr& texture, const MatchViewData& matchViewData);
    void SetPreviewForMatch(const UIMatch& match);
    void SetPreviewRaw2(const Engine::TexturePtr& texture);
    void SetHog(const Engine::TexturePtr& texture, int levelNumber, bool enableDescription);
    void SetTechPreview();
    void SetHogObjects(bool isActive);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void AnimateProgress(float progress);
    void ShowPlaceholder(bool isShown) const;

    Refs _refs;
    Engine::Tween _fillProgressTween;
    Engine::Tween _showTween;
    Engine::Tween _hideTween;
};

Engine::Object& BuildSceneTransition(Engine::Object& parent);

}  // namespace Tindra
