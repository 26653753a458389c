/*
 * Switches the rays on or off once, at creation, by the device's memory: 3072 MB is enough, 3071
 * is not.
 */
#include "game/shared/ui_kit/ui_center_glow.h"

#include "engine/scene/object.h"
#include "game/shared/ui_kit/rotating_loader.h"
#include "platform/device.h"

namespace Tindra {
namespace {

constexpr int cLeastMegabytesForRays = 3072;

}  // namespace

void UICenterGlow::OnCreate() {
    const int memory = Platform::Get<Platform::IDevice>().Facts().memoryMegabytes;
    // Includes inactive objects, so that rays which were built switched off are found too.
    for (auto* rays : GetObject().FindAllInChildren<RotatingLoader>(Engine::Inactive::Include)) {
        rays->GetObject().SetActive(memory >= cLeastMegabytesForRays);
    }
}

}  // namespace Tindra
