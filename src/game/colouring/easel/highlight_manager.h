// Keeps at most one highlight for each fragment.
#pragma once

#include <unordered_map>

#include "engine/core/handle.h"
#include "engine/tasks/cancellation.h"
#include "game/colouring/core/fragment_data.h"

namespace Engine {
class Object;
class Texture;
}  // namespace Engine

namespace Tindra {

class FragmentHighlight;
class FragmentTextureCache;

// A fragment without a mask gets none.
class HighlightManager final {
public:
    HighlightManager(Engine::Object& spawnRoot, FragmentTextureCache& textureCache);

    // With the tile texture the shading fades in; without, the fragment is covered in white at once.
    // A fragment that has had a highlight since the last `DeselectAll` is left alone.
    void Highlight(const FragmentData& fragment, bool useTileTexture);
    void Vanish(const FragmentData& fragment, Engine::Vec2 screenPosition, bool force);
    // Those that are vanishing finish by themselves.
    void DeselectAll();
    void Blink(const FragmentData& fragment);
    void BlinkWithAllActive();

private:
    struct Spawned {
        Engine::Handle<FragmentHighlight> highlight;
        // Cancelled on its return to the pool, after which it may be serving another fragment.
        Engine::CancellationToken life;

        FragmentHighlight* Get() const;
    };

    FragmentHighlight* Find(const FragmentData& fragment) const;
    Engine::Object& RootFor(const Engine::Texture& page);

    Engine::Object& _spawnRoot;
    FragmentTextureCache& _textureCache;
    std::unordered_map<int, Spawned> _spawnedBySector;
    std::unordered_map<const Engine::Texture*, Engine::Object*> _pageRoots;
    Engine::Subscription _shadingChanged;
};

}  // namespace Tindra
