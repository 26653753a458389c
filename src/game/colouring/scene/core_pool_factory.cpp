/*
 * Registers the builders of five kinds of scene object and hands out instances of them from one
 * pool. CreatePool has to run first, because the getters dereference the pool that it stores in
 * process-wide state. A getter spawns by template name and, except for the foreground chunk, then
 * sets the instance up for its new use.
 */
#include "game/colouring/core/core_pool_factory.h"

#include "engine/scene/pool.h"
#include "engine/scene/templates.h"
#include "frame/locator/process_wide.h"
#include "game/colouring/easel/floated_num.h"
#include "game/colouring/easel/fragment_collider.h"
#include "game/colouring/easel/fragment_highlight.h"
#include "game/colouring/field/field_layout.h"
#include "game/colouring/overlay/foreground_chunk.h"
#include "game/colouring/palette/palette_layout.h"
#include "game/colouring/palette/ui_single_color.h"

namespace Tindra::CorePoolFactory {
namespace {

using namespace Engine;

constexpr const char* cPoolName = "CorePool";

// Finding a pool by its name walks the whole scene, which here has thousands of objects.
struct ScenePool {
    Handle<Pool> pool;
};

// The handle is dereferenced without a test, so a call needs a pool that CreatePool has made and
// that still exists.
Pool& CurrentPool() {
    return *Orvane::ProcessWide<ScenePool>().pool;
}

}  // namespace

void CreatePool(Object& parent) {
    Templates& templates = Templates::Current();
    // These names are the keys that the getters spawn by, so a new kind needs its line here as
    // well as a getter.
    templates.Register(cFragmentHighlight, BuildFragmentHighlight);
    templates.Register(cFragmentCollider, BuildFragmentCollider);
    templates.Register(cSingleColor, BuildSingleColor);
    templates.Register(cFloatedNum, BuildFloatedNum);
    templates.Register(cForegroundChunk, BuildForegroundChunk);
    // There is one slot for the whole process, so a new scene's pool takes the place of the one
    // before.
    Orvane::ProcessWide<ScenePool>().pool = parent.AddChild(cPoolName).Add<Pool>();
}

FragmentHighlight& GetFragmentHighlight(Object& parentRoot, const Sprite& mask, Vec2 position) {
    auto& highlight = CurrentPool().Spawn<FragmentHighlight>(cFragmentHighlight, parentRoot);
    // Setup follows the spawn each time, so that a reused instance takes this call's mask and
    // position.
    highlight.Setup(mask, position);
    return highlight;
}

FragmentCollider& GetFragmentCollider(Object& parentRoot, int index, Vec2 position,
                                      ColliderPaths colliderPaths) {
    auto& collider = CurrentPool().Spawn<FragmentCollider>(cFragmentCollider, parentRoot);
    // The paths came by value and are moved on, so don't read them below this line.
    collider.Setup(index, position, std::move(colliderPaths));
    return collider;
}

UISingleColor& GetSingleColor(Object& parentRoot, const ColorGroup& group, ScrollView& scroll) {
    auto& swatch = CurrentPool().Spawn<UISingleColor>(cSingleColor, parentRoot);
    swatch.Attach(group, scroll);
    return swatch;
}

FloatedNum& GetFloatedNum(Object& parentRoot, const FragmentData& fragment) {
    auto& number = CurrentPool().Spawn<FloatedNum>(cFloatedNum, parentRoot);
    number.Attach(fragment);
    return number;
}

ForegroundChunk& GetForegroundChunk(Object& parentRoot) {
    return CurrentPool().Spawn<ForegroundChunk>(cForegroundChunk, parentRoot);
}

// Works from the instance's object alone and doesn't touch the stored pool.
void DeSpawn(Component& instance) {
    Pool::Despawn(instance.GetObject());
}

int SpawnedFragmentHighlights() {
    return CurrentPool().SpawnedCount(cFragmentHighlight);
}

}  // namespace Tindra::CorePoolFactory
