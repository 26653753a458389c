// The bar that shows how much of the picture is painted, with the percentage riding on its end.
#pragma once

#include "engine/tween/tween.h"
#include "game/shared/flying_stars/base_flying_star.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tindra {

class EaselController;

class UIProgressBar final : public Engine::Component, public IFlyingStarNotifier {
public:
    struct Refs {
        Engine::Image& slider;
        Engine::Text& label;
        // The label's parent.
        Engine::Transform& textPositionArea;
    };

    explicit UIProgressBar(const Refs& refs) : _refs(refs) {}

    void Construct(const EaselController& easel);
    // For a painted fragment and for the star that it sends: the progress is always read from the easel.
    void NotifyReceiver() override;

    // From 0 to 1.
    Engine::Event<float> OnProgressChanged;

private:
    void OnRectChanged() override { PlaceLabel(); }
    void ShowPercentage();
    void PlaceLabel() const;

    Refs _refs;
    Engine::Handle<const EaselController> _easel;
    float _progressStatus = 0;
    Engine::Tween _tweenScale;
    Engine::Tween _tweenProgress;
};

}  // namespace Tindra
