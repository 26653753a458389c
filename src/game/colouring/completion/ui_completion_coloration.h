// The replay: colours the finished picture again, on the field itself, in the order in which it was painted.
#pragma once

#include <span>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {
class Camera;
class RawImage;
}  // namespace Engine

namespace Tindra {

class EaselController;
struct FragmentData;

class UICompletionColoration final : public Engine::Component {
public:
    struct Refs {
        // These two lie over the whole picture.
        Engine::CanvasGroup& whiteCover;
        Engine::RawImage& skipReplayImage;
        Engine::CanvasGroup& foreground;
        Engine::Object& outline;
        Engine::Camera& camera;
    };

    // How a replay of that many fragments is paced.
    struct Pace {
        explicit Pace(int fragmentCount);

        int chunkSize;
        // It pauses before every so many fragments.
        int skipSpeed;
    };

    explicit UICompletionColoration(const Refs& refs) : _refs(refs) {}

    // A filled picture exists only on the overlay, so it needs an image of itself to skip to.
    void InitializeWith(EaselController& easel, Engine::TexturePtr skipReplayTexture);
    Engine::Task<> Play();
    // Shows the finished picture at once. Stop the replay's task first.
    void ForceReset();

private:
    bool IsFilled() const;
    std::vector<const FragmentData*> PaintingOrder() const;
    Engine::Task<> WipeAsync();
    Engine::Task<> RevealAsync(std::span<const FragmentData* const> chunk, int skipSpeed);

    Refs _refs;
    EaselController* _easel = nullptr;
    bool _skippedReplayWithTexture = false;
    Engine::Tween _coverFade;
};

}  // namespace Tindra
