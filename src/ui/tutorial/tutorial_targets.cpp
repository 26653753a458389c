/*
 * Looks targets up by id and converts their places to window pixels. Both conversions share
 * WorldToWindow, which chooses between the main camera's view and no change at all.
 */
#include "ui/tutorial/tutorial_targets.h"

#include "engine/log/logger.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_scaler.h"
#include "frame/ids/game_object_id_service.h"

namespace Orvane {

using namespace Engine;

namespace {

// The world of a screen canvas is the window already.
Affine WorldToWindow(const Object& target) {
    const Camera* camera = Camera::Main();
    // Without a main camera, world units are passed on as pixels.
    return camera && !target.FindInParents<CanvasScaler>() ? camera->ViewFor(Screen::Current().Size())
                                                           : Affine();
}

}  // namespace

Object* FindTarget(const IGameObjectIdService& ids, const std::string& id, const Logger& log) {
    Object* target = ids.TryGet(id);
    if (!target) LogTargetNotFound(id, log);
    return target;
}

void LogTargetNotFound(const std::string& id, const Logger& log) {
    log.Error("Object with id {0} not found", id);
}

Affine TargetToWindow(const Object& target) {
    // Applied from right to left: the object's own space to the world, then the world to the
    // window.
    return WorldToWindow(target) * target.GetTransform().ToWorld();
}

Vec2 TargetWindowPosition(const Object& target, Vec2 offset) {
    // At a canvas scale of 2 an offset of 10 becomes 20 pixels. In the world it stays as it is,
    // because the camera's view scales it together with the position.
    if (const auto* canvas = target.FindInParents<CanvasScaler>()) offset *= canvas->ScaleFactor();
    return WorldToWindow(target)(target.GetTransform().Position() + offset);
}

}  // namespace Orvane
