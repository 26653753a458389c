// Finds, taps and photographs what is on the screen of the current runtime.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/type_name.h"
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

// The names of a path such as "Packs/Progress/Count", each found below the one before. Null once one is not,
// with what was found before it.
inline Engine::Object* Follow(std::string_view path, std::string_view* missing = nullptr,
                              std::string_view* found = nullptr) {
    Engine::Object* object = &Engine::Stage::Root();
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        object = Shown(path.substr(start, end - start), *object);
        if (!object) {
            if (missing) *missing = path.substr(start, end - start);
            if (found) *found = path.substr(0, start == 0 ? 0 : start - 1);
            return nullptr;
        }
        if (end == path.size()) return object;
        start = end + 1;
    }
}

}  // namespace Detail

// What the player can see at the end of a path of names, or null.
inline Engine::Object* At(std::string_view path) {
    return Detail::Follow(path);
}

// The same, or throws with the path and the first of its names that cannot be seen.
inline Engine::Object& Seen(std::string_view path) {
    std::string_view missing, found;
    if (Engine::Object* object = Detail::Follow(path, &missing, &found)) return *object;
    throw std::runtime_error(found.empty()
                                 ? fmt::format("Nothing is seen at \"{}\": no \"{}\" is shown", path, missing)
                                 : fmt::format("Nothing is seen at \"{}\": no \"{}\" is shown below \"{}\"",
                                               path, missing, found));
}

// One below it by that name, shown or not, or throws.
inline Engine::Object& Child(const Engine::Object& parent, std::string_view name) {
    if (Engine::Object* child = parent.FindChild(name)) return *child;
    throw std::runtime_error(fmt::format("No \"{}\" is below \"{}\"", name, parent.Name()));
}

// The text that it or one below it shows, or throws.
inline std::string TextOf(const Engine::Object& object) {
    const auto* text = object.FindInChildren<Engine::Text>();
    if (!text) throw std::runtime_error(fmt::format("\"{}\" shows no text", object.Name()));
    return text->GetText();
}

// Of the object at the end of the path, or throws as `Seen` does.
inline std::string TextAt(std::string_view path) {
    return TextOf(Seen(path));
}

// The scene's first component of that type, or throws.
template <class T>
T& The(Engine::Inactive inactive = Engine::Inactive::Skip) {
    T* found = Engine::Stage::Root().FindInChildren<T>(inactive);
    if (!found) throw std::runtime_error("The scene has no " + Engine::TypeName<T>());
    return *found;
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
