// Tells when the column on its object comes to need another height.
#pragma once

#include "engine/scene/component.h"

namespace Orvane {

// It is silent before its first frame, and about a height of zero.
class PreferredHeightChangeWatcher final : public Engine::Component {
public:
    // Calls the new handler at once with the present height.
    Engine::Subscription OnPreferredHeightChanged(const std::function<void(float)>& handler);

private:
    void OnStart() override;
    void OnRectChanged() override;

    float PreferredHeight() const;

    Engine::Event<float> _onPreferredHeightChanged;
    float _previousHeight = 0;
    bool _isInitialized = false;
};

}  // namespace Orvane
