// The loading screen's bar: it creeps towards 80 % by the clock, and fills up when it is told.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/slider.h"

namespace Tindra {

class BootstrapFakeProgress final : public Engine::Component {
public:
    explicit BootstrapFakeProgress(Engine::Slider& progress) : _progress(progress) {}

    void MarkAsFinished();

private:
    void OnCreate() override;
    void OnStart() override;

    Engine::Slider& _progress;
    Engine::Tween _loadingTween;
};

}  // namespace Tindra
