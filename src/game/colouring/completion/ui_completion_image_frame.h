// The frame that settles around the finished picture, and the gleam that then passes over it.
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class AspectFitter;
class CanvasGroup;
}  // namespace Engine

namespace Tindra {

// Its own object is the room for the picture in a column, and has a width of its own.
class UICompletionImageFrame final : public Engine::Component {
public:
    struct Refs {
        Engine::AspectFitter& aspectRatioFitter;
        Engine::CanvasGroup& canvasGroup;
        Engine::Object& target;
        Engine::Object& gleam;
        // The anchored x at which the gleam has left the picture.
        float gleamFinalPosition;
    };

    explicit UICompletionImageFrame(const Refs& refs) : _refs(refs) {}

    // Takes the picture's shape, and stays hidden.
    void Initialize(float aspectRatio);
    void Play();

private:
    Refs _refs;
};

}  // namespace Tindra
