// A glow behind a prize, which goes without its turning rays on a device with little memory.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/theme.h"

namespace Tindra {

// Add it once its rays are in place.
class UICenterGlow final : public Engine::Component {
private:
    void OnCreate() override;
};

// At the centre of the parent, outside its layout.
UICenterGlow& BuildCenterGlow(Engine::Object& parent, float diameter,
                              const Engine::Color& color = Engine::Theme::cGold);

}  // namespace Tindra
