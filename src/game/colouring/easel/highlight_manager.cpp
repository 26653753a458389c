/*
 * Puts highlights over fragments and remembers which highlight serves which fragment. `Highlight`
 * takes one from the pool and files it under the fragment's index with its destroy token; the
 * other calls look it up there and pass the request on. An entry outlives its highlight, so every
 * call made on a stored highlight goes through `Spawned::Get`, which yields null once the token is
 * cancelled.
 */
#include "game/colouring/easel/highlight_manager.h"

#include "engine/scene/object.h"
#include "game/colouring/core/core_pool_factory.h"
#include "game/colouring/core/fragment_texture_cache.h"
#include "game/colouring/easel/fragment_highlight.h"
#include "game/colouring/settings/shading_selector_core.h"

namespace Tindra {

using namespace Engine;

FragmentHighlight* HighlightManager::Spawned::Get() const {
    return life.IsCancelled() ? nullptr : highlight.Get();
}

HighlightManager::HighlightManager(Object& spawnRoot, FragmentTextureCache& textureCache)
    : _spawnRoot(spawnRoot), _textureCache(textureCache) {
    _shadingChanged = ShadingSelectorCore::Changed().Subscribe([this] {
        for (const auto& [index, spawned] : _spawnedBySector) {
            if (FragmentHighlight* highlight = spawned.Get()) highlight->Highlight(false);
        }
    });
}

void HighlightManager::Highlight(const FragmentData& fragment, bool useTileTexture) {
    // Looks for the entry, not for a live highlight, so one that has already vanished still
    // counts.
    if (_spawnedBySector.contains(fragment.Index)) return;
    const Sprite& mask = _textureCache.SpriteOf(fragment.Index);
    // Nothing is stored in this case, so a later call for the same fragment tries again.
    if (!mask) return;

    auto& highlight =
        CorePoolFactory::GetFragmentHighlight(RootFor(*mask.texture), mask, fragment.WorldPosition);
    if (useTileTexture) highlight.Highlight(true);
    _spawnedBySector[fragment.Index] = {highlight, highlight.DestroyToken()};
}

void HighlightManager::Vanish(const FragmentData& fragment, Vec2 screenPosition, bool force) {
    if (FragmentHighlight* highlight = Find(fragment)) highlight->Vanish(screenPosition, force);
}

void HighlightManager::DeselectAll() {
    // The map is emptied before the loop, so the fragments can be highlighted anew, and a change
    // to the map during `Deselect` would not disturb the loop.
    for (const auto& [index, spawned] : std::exchange(_spawnedBySector, {})) {
        FragmentHighlight* highlight = spawned.Get();
        if (highlight && !highlight->IsInTransition()) highlight->Deselect();
    }
}

void HighlightManager::Blink(const FragmentData& fragment) {
    if (FragmentHighlight* highlight = Find(fragment)) highlight->Blink();
}

void HighlightManager::BlinkWithAllActive() {
    for (const auto& [index, spawned] : _spawnedBySector) {
        if (FragmentHighlight* highlight = spawned.Get()) highlight->Blink();
    }
}

FragmentHighlight* HighlightManager::Find(const FragmentData& fragment) const {
    const auto found = _spawnedBySector.find(fragment.Index);
    return found == _spawnedBySector.end() ? nullptr : found->second.Get();
}

// Highlights whose masks share a texture stand together, so that each texture costs one draw call.
Object& HighlightManager::RootFor(const Texture& page) {
    // A texture met for the first time gets a null entry here, which the next line fills; later
    // masks on it reuse that child.
    Object*& root = _pageRoots[&page];
    if (!root) root = &_spawnRoot.AddChild("Page");
    return *root;
}

}  // namespace Tindra
