// Tells whether something in the level is wholly on the screen, and clear of the place of the ad banner.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace Tindra {

class ICameraBorder {
public:
    virtual ~ICameraBorder() = default;

    virtual bool IsInCameraView(const Engine::Rect& bounds) = 0;
};

class CameraBorder final : public ICameraBorder {
public:
    bool IsInCameraView(const Engine::Rect& bounds) override;

private:
    std::optional<float> _bannerTop;  // As a share of the screen's height.
};

}  // namespace Tindra
