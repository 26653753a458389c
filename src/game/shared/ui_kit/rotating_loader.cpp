/*
 * Starts at a random angle, so that several of these do not look alike, then turns a little on
 * each update.
 */
#include "game/shared/ui_kit/rotating_loader.h"

#include "engine/core/runtime.h"
#include "engine/scene/object.h"
#include "platform/random.h"

namespace Tindra {

using namespace Engine;

void RotatingLoader::EnableRotation() {
    GetObject().SetActive(true);
}

void RotatingLoader::DisableRotation() {
    GetObject().SetActive(false);
}

void RotatingLoader::OnCreate() {
    GetTransform().SetRotation(Platform::Get<Platform::IRandom>().Range(0.0f, 360.0f));
}

void RotatingLoader::OnUpdate() {
    const auto wave = static_cast<float>(std::sin(Time::Now().count() * _breatheSpeed) + 1) / 2;
    // The floor keeps the turning from stopping at the bottom of the wave. With the default speeds
    // the pace runs from 0.5 to 1, or 75 to 150 degrees a second.
    const float pace = std::max(_breatheSpeed / 2, wave);
    Transform& transform = GetTransform();
    // The remainder keeps the angle small, since a float that kept growing would lose precision.
    transform.SetRotation(std::fmod(transform.Rotation() - pace * _rotationSpeed * Time::Delta(), 360.0f));
}

}  // namespace Tindra
