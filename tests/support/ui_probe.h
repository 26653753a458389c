// Finds, taps and photographs what is on the screen of the current runtime.
#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/render/image_codec.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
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

namespace Detail {

// The names of a path such as "Packs/Progress/Count", each found below the one before. Null once one is not.
inline Engine::Object* Follow(std::string_view path, std::string_view* missing = nullptr) {
    Engine::Object* object = &Engine::Stage::Root();
    for (std::string_view rest = path; object;) {
        const std::string_view name = rest.substr(0, rest.find('/'));
        object = Shown(name, *object);
        if (!object && missing) *missing = name;
        if (name.size() == rest.size()) break;
        rest.remove_prefix(name.size() + 1);
    }
    return object;
}

}  // namespace Detail

// What the player can see at the end of a path of names, or null.
inline Engine::Object* At(std::string_view path) {
    return Detail::Follow(path);
}

// The same, or throws with the path and the first of its names that cannot be seen.
inline Engine::Object& Seen(std::string_view path) {
    std::string_view missing;
    if (Engine::Object* object = Detail::Follow(path, &missing)) return *object;
    throw std::runtime_error(
        fmt::format("Nothing is seen at \"{}\": no \"{}\" is shown there", path, missing));
}

// The text that the object at the end of the path shows, or throws as `Seen` does.
inline std::string TextAt(std::string_view path) {
    const auto* text = Seen(path).FindInChildren<Engine::Text>();
    if (!text) throw std::runtime_error(fmt::format("\"{}\" is seen, but shows no text", path));
    return text->GetText();
}

// Throws as `Seen` does.
inline void TapShown(std::string_view path) {
    Pointer().Tap(Seen(path).GetTransform().WorldRect().Center());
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
