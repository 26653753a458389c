// Takes the colouring scene's many small objects from its pool, ready for use, and gives them back.
// The parts include this; the definition, which needs them all, is in scene/.
#pragma once

#include "engine/render/sprite.h"
#include "game/colouring/core/fragment_data.h"

namespace Engine {
class Component;
class Object;
class ScrollView;
}  // namespace Engine

namespace Tindra {

class ColorGroup;
class FloatedNum;
class ForegroundChunk;
class FragmentCollider;
class FragmentHighlight;
class UISingleColor;

namespace CorePoolFactory {

constexpr const char* cFragmentHighlight = "FragmentHighlight";
constexpr const char* cFragmentCollider = "FragmentCollider";
constexpr const char* cSingleColor = "Single Color";
constexpr const char* cFloatedNum = "FloatedNum";
constexpr const char* cForegroundChunk = "ForegroundChunk";

// Adds the pool to a scene, with its templates.
void CreatePool(Engine::Object& parent);

FragmentHighlight& GetFragmentHighlight(Engine::Object& parentRoot, const Engine::Sprite& mask,
                                        Engine::Vec2 position);
FragmentCollider& GetFragmentCollider(Engine::Object& parentRoot, int index, Engine::Vec2 position,
                                      ColliderPaths colliderPaths);
UISingleColor& GetSingleColor(Engine::Object& parentRoot, const ColorGroup& group,
                              Engine::ScrollView& scroll);
FloatedNum& GetFloatedNum(Engine::Object& parentRoot, const FragmentData& fragment);
ForegroundChunk& GetForegroundChunk(Engine::Object& parentRoot);
void DeSpawn(Engine::Component& instance);

// Those that are out of the pool.
int SpawnedFragmentHighlights();

}  // namespace CorePoolFactory
}  // namespace Tindra
