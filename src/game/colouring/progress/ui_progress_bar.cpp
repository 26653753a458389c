/*
 * Keeps the bar and its percentage in step with the easel. A painted fragment or an arriving star
 * calls NotifyReceiver, which pulses the label and, if the progress has changed, tells the
 * subscribers and moves the fill.
 */
#include "game/colouring/progress/ui_progress_bar.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/colouring/easel/easel_controller.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr Seconds cTweenDuration = 0.25s;
constexpr float cPulseScale = 1.2f;

}  // namespace

void UIProgressBar::Construct(const EaselController& easel) {
    _easel = easel;
    Keep(easel.OnFragmentPainted.Subscribe([this] { NotifyReceiver(); }));
    // The starting progress is shown at once, with no tween and no event, so subscribers hear only
    // of later changes.
    _progressStatus = easel.CurrentProgress();
    _refs.slider.SetFillAmount(_progressStatus);
    ShowPercentage();
}

void UIProgressBar::NotifyReceiver() {
    if (!_easel) return;
    _tweenScale.Stop();
    _refs.label.GetTransform().SetScale(cPulseScale);
    _tweenScale = Tween::Scale(_refs.label.GetTransform(), 1, {cTweenDuration, Ease::Linear});

    const float progress = _easel->CurrentProgress();
    // Stores the new progress and compares the old one in a single step. A second call at the same
    // progress ends here, with only the pulse.
    if (std::exchange(_progressStatus, progress) == progress) return;
    OnProgressChanged.Raise(progress);
    ShowPercentage();
    _tweenProgress.Stop();
    _tweenProgress = Tween::FillAmount(_refs.slider, progress, {cTweenDuration, Ease::Linear});
}

void UIProgressBar::ShowPercentage() {
    _refs.label.SetText(fmt::format("{0:.1f}%", _progressStatus * 100));
    PlaceLabel();
}

void UIProgressBar::PlaceLabel() const {
    Transform& label = _refs.label.GetTransform();
    const float width = _refs.textPositionArea.Size().x;
    const float half = label.Size().x / 2;
    // For a width of 300 and a label of 56, 2 percent gives 28 instead of 6, and 99 percent gives
    // 272 instead of 297. On a bar narrower than the label, the outer max wins.
    const float x = std::max(half, std::min(width * Clamp01(_progressStatus), width - half));
    label.SetAnchoredPosition({x, label.AnchoredPosition().y});
}

}  // namespace Tindra
