// Fades elements in and out as a sticky header collapses.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "frame/utils/threshold_event.h"

namespace Engine {
class CanvasGroup;
}

namespace Tindra {

class MetaScrollHeader;

class FloatingHeaderReactor : public Engine::Component {
public:
    // With the header's presence, from 0 to 1.
    virtual void SetImmersionApproachingPercent(float percent) = 0;
    virtual void Reset() {}
};

struct ProximitySettings {
    float fromPercent = 0.05f;
    float toPercent = 0.55f;
    bool reverse = false;
};

// Fades its group out as the header goes; or in, when reversed.
class FloatingHeaderProximityReactor final : public FloatingHeaderReactor {
public:
    explicit FloatingHeaderProximityReactor(Engine::CanvasGroup& canvasGroup, ProximitySettings settings = {})
        : _canvasGroup(canvasGroup), _settings(settings) {}

    void SetImmersionApproachingPercent(float percent) override;
    // From 0 at the bottom value to 1 at the target; the other way round when reversed.
    float CalculateProgress(float bottomValue, float targetValue, float currentValue) const;

private:
    Engine::CanvasGroup& _canvasGroup;
    ProximitySettings _settings;
};

// Shows its group only while the header's presence is below the threshold.
class FloatingHeaderThresholdReactor final : public FloatingHeaderReactor {
public:
    explicit FloatingHeaderThresholdReactor(Engine::CanvasGroup& canvasGroup,
                                            float thresholdActivation = 0.2f)
        : _canvasGroup(canvasGroup), _threshold(thresholdActivation) {}

    void SetImmersionApproachingPercent(float percent) override;
    void Reset() override { _threshold.ForceCheckValue(_lastPercent); }

private:
    void OnCreate() override;

    Engine::CanvasGroup& _canvasGroup;
    Orvane::ThresholdEvent _threshold;
    float _lastPercent = 1;
};

class UIFloatingHeader final : public Engine::Component {
public:
    UIFloatingHeader(MetaScrollHeader& floatedRect,
                     std::vector<Engine::Handle<FloatingHeaderReactor>> reactors)
        : _floatedRect(floatedRect), _reactors(std::move(reactors)) {}

    void Reset();

private:
    void OnCreate() override;
    void OnUpdate() override;

    MetaScrollHeader& _floatedRect;
    std::vector<Engine::Handle<FloatingHeaderReactor>> _reactors;
};

}  // namespace Tindra
