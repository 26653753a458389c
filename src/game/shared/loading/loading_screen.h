// The screen that covers the start-up, until the first scene is ready.
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Tindra {

class BootstrapFakeProgress;

class LoadingScreen final : public Engine::Component {
public:
    struct Refs {
        BootstrapFakeProgress& fakeProgress;
        Engine::Text& version;
        Engine::CanvasGroup& canvasGroup;
    };

    explicit LoadingScreen(Refs refs) : _refs(refs) {}

    // Fills the bar, lets the player see that, and hides.
    void OnLoaded() { Start(OnLoadedAsync(DestroyToken())); }
    // Fades out and destroys the screen.
    void Hide();

private:
    void OnCreate() override;
    void OnStart() override;

    Engine::Task<> OnLoadedAsync(Engine::CancellationToken token);
    void OnHideComplete();

    Refs _refs;
};

LoadingScreen& BuildLoadingScreen(Engine::Object& parent);

}  // namespace Tindra
