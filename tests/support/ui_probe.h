// Finds, taps and photographs what is on the screen of the current runtime.
#pragma once

#include <cstdlib>

#include "engine/input/input.h"
#include "engine/render/image_codec.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"
#include "support/frames.h"
#include "support/pointer.h"

namespace Testing {

// The first object of that name that the player can see, or null.
inline Engine::Object* Shown(std::string_view name, const Engine::Object& below = Engine::Stage::Root()) {
    for (Engine::Object* child : below.Children()) {
        if (child->Name() == name && Engine::IsShownOnCanvas(*child)) return child;
        if (Engine::Object* found = Shown(name, *child)) return found;
    }
    return nullptr;
}

// Throws when there is no such object to be seen.
inline void TapShown(std::string_view name) {
    Pointer().Tap(Engine::Handle(Shown(name))->GetTransform().WorldRect().Center());
}

inline void PressBack() {
    Engine::Runtime::Current().Get<Engine::Input>().Push({.kind = Engine::InputEvent::Kind::Back});
    StepFrames();
}

// Does nothing unless TINDRA_SHOTS names a folder to save the picture in.
inline void SaveShot(const std::string& name) {
    if (const char* folder = std::getenv("TINDRA_SHOTS")) {
        StepFrames();
        Engine::WriteFile(std::filesystem::path(folder) / (name + ".png"),
                          Engine::EncodePng(Engine::Renderer::Current().Screenshot()));
    }
}

}  // namespace Testing
