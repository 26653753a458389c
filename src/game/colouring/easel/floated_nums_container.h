// Owns the picture's numbers, and hides the smaller ones as the player zooms out.
#pragma once

#include <map>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "game/colouring/core/fragment_data.h"

namespace Tindra {

class FieldBounds;
class FloatedNum;

class FloatedNumsContainer final : public Engine::Component {
public:
    FloatedNumsContainer(FieldBounds& bounds, Engine::Object& floatRoot)
        : _bounds(bounds), _floatRoot(floatRoot) {}

    void SetupWith(std::span<const FragmentData> fragments);

    // Both are for fragments that were unpainted when the picture was opened.
    void MarkAsPainted(int fragmentIndex);
    Engine::Vec2 GetFloatedNumPosition(int fragmentIndex) const;

private:
    void ApplyZoom(float zoomPercent);

    FieldBounds& _bounds;
    Engine::Object& _floatRoot;
    std::unordered_map<int, FloatedNum*> _byFragment;
    std::map<int, std::vector<FloatedNum*>> _bySize;
    float _lastZoomPercent = 0;
};

}  // namespace Tindra
