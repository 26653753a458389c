// Turns the colouring scene into the win screen: frames the picture, hands out the reward, offers the
// actions.
#pragma once

#include <optional>

#include "engine/core/seconds.h"
#include "engine/scene/component.h"
#include "game/shared/media/completed_match_actions.h"

namespace Engine {
class Camera;
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Tindra {

class CameraFrameSaver;
class EaselController;
class UICompletionActions;
class UICompletionColoration;
class UICompletionImageFrame;

class UIMatchCompletionController final : public Engine::Component {
public:
    struct Refs {
        // With the time text in it.
        UICompletionActions& heading;
        UICompletionActions& actions;
        UICompletionActions& skipAnimationButton;
        UICompletionActions& rewardCounters;
        Engine::Text& durationText;
        UICompletionImageFrame& imageFrame;
        UICompletionColoration& coloration;
        // The top bar, and the catcher of taps during a replay.
        Engine::Object& ceiling;
        Engine::Object& clickOverlay;

        Engine::Camera& fillCamera;
        CameraFrameSaver& cameraPreviewSaver;
        Engine::Transform& pictureRectInWorldSpace;
        Engine::Transform& pictureRectInScreenSpace;
        Engine::Object& outlineMesh;
        Engine::CanvasGroup& foregroundCanvasGroup;
    };

    explicit UIMatchCompletionController(const Refs& refs) : _refs(refs) {}

    // From then on it waits for the win. A filled picture has no texture.
    void Construct(Engine::TexturePtr textureForSharing, MatchViewDataPtr matchViewData);

    void OnActionButtonSave() { _completedMatchActions->SaveToGallery(); }
    void OnActionButtonShare() { _completedMatchActions->Share(); }
    void OnActionButtonReplay();
    void OnActionButtonRestart();
    // Skips the replay, unless that has only just begun.
    void OnClickOverlayHandle();
    // From the win until the buttons show, after the rewards window if there is one: leaving before would
    // lose the reward.
    bool IsRewardPending() const { return _isRewardPending; }

private:
    void OnLateUpdate() override;
    void OnDestroy() override { _completedMatchActions.reset(); }

    void OnWin(EaselController& easel);
    Engine::Task<> WinSequenceAsync(bool isFilled);
    Engine::Task<> FramePictureAsync();
    Engine::Task<> RewardAndShowButtonsAsync();
    void ShowActionButtons(bool show);
    Engine::Task<> ReplayAsync();
    Engine::Task<> RestartAsync();

    Refs _refs;
    MatchViewDataPtr _matchViewData;
    Orvane::MatchProgressPtr _matchProgress;
    Engine::TexturePtr _textureForSharing;
    // From the win on.
    std::optional<CompletedMatchActions> _completedMatchActions;
    bool _isFramed = false;
    bool _isRewardPending = false;
    Engine::Task<> _replay;
    Engine::Seconds _replayStartTime{};
};

}  // namespace Tindra
