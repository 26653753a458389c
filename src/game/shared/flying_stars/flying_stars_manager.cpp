/*
 * Turns each form of `Drop` into one call of `SpawnWithKey`, which takes a star from the pool,
 * converts both positions to the space that it flies in and starts it. Predefined points are found
 * by index in the list of targets or of origins, or by key in a map that holds both.
 * `SetPredefinedPoints` therefore has to run before a drop that names a point. `Instance` returns
 * the manager that was created last.
 */
#include "game/shared/flying_stars/flying_stars_manager.h"

#include "engine/input/input.h"
#include "engine/log/logger.h"
#include "frame/locator/process_wide.h"

namespace Tindra {

using namespace Engine;

namespace {

const Logger cLog{"FlyingStarsManager"};

Handle<FlyingStarsManager>& Current() {
    return Orvane::ProcessWide<Handle<FlyingStarsManager>>();
}

Vec2 CenterOf(const Object& object) {
    return object.GetTransform().WorldRect().Center();
}

Vec2 PointerPosition() {
    return Runtime::Current().Get<Input>().PointerPosition();
}

}  // namespace

FlyingStarsManager* FlyingStarsManager::Instance() {
    return Current().Get();
}

void FlyingStarsManager::OnCreate() {
    Current() = this;
}

void FlyingStarsManager::SetPredefinedPoints(std::vector<PredefinedPoint> targets,
                                             std::vector<PredefinedPoint> origins) {
    _predefinedTargetPoints = std::move(targets);
    _predefinedOriginPoints = std::move(origins);
    _predefinedMap.clear();
    for (const auto* points : {&_predefinedTargetPoints, &_predefinedOriginPoints}) {
        for (const PredefinedPoint& point : *points) {
            // `emplace` leaves an existing key alone and reports it. Keys must differ across both
            // lists, not just within one, because the map joins them.
            if (!_predefinedMap.emplace(point.Key, point.Target).second) {
                throw std::invalid_argument("Two predefined points have the key " + point.Key);
            }
        }
    }
    cLog.Debug("FlyingStarsManager {0} Was init with {1} predefined points.", GetObject().Name(),
               _predefinedMap.size());
}

void FlyingStarsManager::MoveTarget(const std::string& key, Object& target) {
    // A target is held both in the map and in the list, so both have to change, or drops by index
    // would still go to the old object. `at` throws on an unknown key before anything is changed.
    _predefinedMap.at(key) = target;
    for (PredefinedPoint& point : _predefinedTargetPoints)
        if (point.Key == key) point.Target = target;
}

BaseFlyingStar& FlyingStarsManager::Drop(const std::string& starType, int targetPredefinedPointIndex) {
    return Drop(starType, PointerPosition(), targetPredefinedPointIndex);
}

BaseFlyingStar& FlyingStarsManager::Drop(const std::string& starType, Object& target) {
    return SpawnWithKey(starType, PointerPosition(), CenterOf(target), &target);
}

BaseFlyingStar& FlyingStarsManager::Drop(const std::string& starType, Vec2 fromScreenPosition,
                                         int targetPredefinedPointIndex) {
    Object& target = *_predefinedTargetPoints.at(targetPredefinedPointIndex).Target;
    // The centre is read once, so the star does not follow a target that moves during the flight.
    return SpawnWithKey(starType, fromScreenPosition, CenterOf(target), &target);
}

BaseFlyingStar& FlyingStarsManager::Drop(const std::string& starType, int originPredefinedPointIndex,
                                         Vec2 toScreenPosition) {
    const Object& origin = *_predefinedOriginPoints.at(originPredefinedPointIndex).Target;
    // Nobody receives this star, so its arrival only raises `OnComplete`.
    return SpawnWithKey(starType, CenterOf(origin), toScreenPosition, nullptr);
}

BaseFlyingStar& FlyingStarsManager::Drop(const std::string& starType, const std::string& originKey,
                                         const std::string& targetKey, Object* parent) {
    Object& target = *_predefinedMap.at(targetKey);
    return SpawnWithKey(starType, CenterOf(*_predefinedMap.at(originKey)), CenterOf(target), &target, parent);
}

BaseFlyingStar& FlyingStarsManager::SpawnWithKey(const std::string& starType, Vec2 from, Vec2 to,
                                                 Object* receiver, Object* parent) {
    Object& space = parent ? *parent : GetObject();
    // Brings world positions into the space of the star's parent. If that space is scaled by 2
    // with its origin at (100, 50), the world position (300, 250) becomes (100, 100).
    const Affine toLocal = space.GetTransform().ToWorld().Inverse();
    auto& star = _pool.Spawn<BaseFlyingStar>(starType, space);
    // The star is already on its way when the caller gets it. Handlers added to `OnComplete` right
    // away are still in time, since the arrival comes after the tweens.
    star.FlyTo(receiver, toLocal(from), toLocal(to));
    return star;
}

}  // namespace Tindra
