// Watches a value against a threshold, and tells when it rises to it and when it falls below again.
#pragma once

#include "engine/core/event.h"

namespace Orvane {

class ThresholdEvent final {
public:
    explicit ThresholdEvent(float threshold) : _threshold(threshold) {}

    float Threshold() const { return _threshold; }
    void SetThreshold(float threshold) { _threshold = threshold; }

    void CheckValue(float value) {
        const bool isAbove = value >= _threshold;
        if (isAbove == _isActive) return;
        _isActive = isAbove;
        ForceCheckValue(value);
    }

    // Raises the event for the value's side, and leaves the state as it was.
    void ForceCheckValue(float value) { (value >= _threshold ? OnActivate : OnDeactivate).Raise(); }

    Engine::Event<> OnActivate;
    Engine::Event<> OnDeactivate;

private:
    float _threshold;
    bool _isActive = false;
};

}  // namespace Orvane
