// The hub of the colouring scene: it wires the parts to the picture, holds the colour and calls the finish.
// The parts include this; the definition, which needs them all, is in scene/.
#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "frame/analytics/orvane_analytics.h"
#include "frame/scenes/scene_lifecycle.h"
#include "game/colouring/core/core_ads.h"
#include "game/colouring/loading/core_game_repository.h"

namespace Tindra {

class CameraFrameSaver;
class ColorGroup;
class CoreOffers;
class EaselController;
class FieldBounds;
class FragmentCollider;
class InputController;
class MatchViewData;
class UIColorSelector;
class UIConsumableController;
class UICoreHUDController;
class UIMatchCompletionController;
class UIProgressBar;

class CoreController final : public Engine::Component, public Orvane::ISceneLifecycle {
public:
    struct Refs {
        EaselController& easel;
        InputController& inputController;
        UIColorSelector& colorSelector;
        FieldBounds& fieldBounds;
        UICoreHUDController& coreHudController;
        UIMatchCompletionController& matchCompletionController;
        UIConsumableController& consumableController;
        UIProgressBar& progressBar;
        CoreOffers& offers;
        CameraFrameSaver& cameraPreviewSaver;
        std::vector<Engine::Object*> objectsToDeactivateOnFatal;
        Engine::Object& rootFatalMessage;
    };

    // Null outside the colouring scene, and before its start-up.
    static CoreController* Instance();
    // -1 for none.
    static int SelectedColorIndex();
    static void RequestColorSelect(const ColorGroup& requestedGroup, bool ignoreEqualityCheck = false);
    // The player's setting.
    static bool IsAutoSelectionAllowed();
    // From a painted fragment to the progress bar, if the configuration wants such stars.
    static void DropProgressStar(Engine::Vec2 screenPosition);

    static const Engine::Event<const ColorGroup&>& OnColorSelectRequested();
    // A colour is complete, or the first one is wanted.
    static const Engine::Event<>& OnNextColorAutoSelectionRequested();
    // For the first time. With the number of finished pictures, this one included.
    static const Engine::Event<int>& OnMatchFinished();
    static const Engine::Event<EaselController&>& OnWinStateRequest();

    explicit CoreController(Refs refs) : _refs(std::move(refs)) {}

    Engine::Task<> InitializeAsync(Engine::CancellationToken token) override;
    Engine::Task<> CleanAsync(Engine::CancellationToken token) override;

    EaselController& Easel() const { return _refs.easel; }
    // Null until the picture is set up, and for good if it cannot be.
    const Orvane::MatchProgressPtr& MatchProgress() const;
    const MatchStartInfo& Origin() const { return _origin; }
    bool IsGameplayReady() const { return _isGameplayReady; }
    bool IsWinState() const { return _isWinState; }
    // Leaving now would lose the reward of the win.
    bool IsWinRewardPending() const;
    // For analytics. Both need the progress.
    Orvane::OrvaneAnalytics::LevelInfo DescribeLevel() const;
    std::int64_t VisitSeconds() const;

    // Without automatic selection it only finishes a picture that has nothing left.
    void RequestNextColorAutoSelection();
    void DebugWinButtonHandle();

    // The steps of leaving; see `CoreNavigation`.
    void SendLevelEndToAnalytics();
    void SaveProgressBeforeTransitionToMeta();
    void ClearCachedPreview() const;
    void PrepareForTransition();
    static void LoadMeta();
    static void ReloadCore();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnPauseChanged(bool isPaused) override;
    void OnQuit() override;

    Engine::Task<> StartMatchPaint(Orvane::MatchProgressPtr progress, std::shared_ptr<PictureBundle> bundle,
                                   Engine::CancellationToken token);
    void ShowFatalMessage(const std::string& matchTypeId) const;
    void ListenToInput();
    void OnColliderPaintRequest(const FragmentCollider& collider, Engine::Vec2 screenPosition) const;

    void OnNextColorAutoSelection();
    void SaveAfterCompletedColor();
    void FinishPicture();
    Engine::Task<> RequestWinStateAsync();

    Refs _refs;
    MatchStartInfo _origin;
    std::string _category;
    std::shared_ptr<MatchViewData> _viewData;
    Engine::TexturePtr _pictureTexture;
    Engine::Subscriptions _wiring;
    CoreAds _ads;
    bool _isGameplayReady = false;
    bool _isWinState = false;
    bool _wasLevelEndSentToAnalytics = false;
};

}  // namespace Tindra
