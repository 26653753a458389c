/*
 * Runs one tween at a time on the slider: a slow one that eases out over 20 seconds, then a short
 * one from wherever the bar stands to full.
 */
#include "game/shared/loading/bootstrap_fake_progress.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cWaitingFill = 0.8f;
constexpr Seconds cWaitingTime = 20s;
constexpr Seconds cFinishingTime = 0.15s;

}  // namespace

void BootstrapFakeProgress::MarkAsFinished() {
    // Otherwise both tweens would set the same slider.
    _loadingTween.Stop();
    _loadingTween = Tween::Value(_progress, 1, {cFinishingTime, Ease::Linear});
}

void BootstrapFakeProgress::OnCreate() {
    _progress.SetValue(0);
}

void BootstrapFakeProgress::OnStart() {
    _loadingTween = Tween::Value(_progress, cWaitingFill, {cWaitingTime, Ease::OutCubic});
}

}  // namespace Tindra
