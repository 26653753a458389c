// Scenes by name, and the change from one to the next.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/core/runtime.h"
#include "engine/tasks/task.h"

namespace Engine {

class Object;

// A change under way. Dropping it before the activation calls the change off.
class SceneLoad final {
public:
    static constexpr float cReady = 0.9f;

    // Rises to `cReady`, stays there while the activation is held back, and is 1 when done.
    float Progress() const { return _progress; }
    void AllowActivation() { _mayActivate = true; }

    // Throws what the scene's builder threw.
    bool IsDone() const;

private:
    friend class Scenes;

    std::string _name;
    float _progress = 0;
    bool _mayActivate = false;
    std::exception_ptr _failure;
};

class Scenes final : public System {
public:
    // Adds the scene's top-level objects to the root.
    using Builder = std::function<void(Object& root)>;

    static Scenes& Current() { return Runtime::Current().Get<Scenes>(); }

    void Register(const std::string& name, Builder builder);
    // In the order of registration.
    std::vector<std::string> Names() const;
    const std::string& ActiveName() const { return _activeName; }

    // At the end of a frame, once allowed, destroys all that is not kept across scenes and builds the new
    // scene. Both throw `std::invalid_argument` for an unknown name.
    std::shared_ptr<SceneLoad> BeginLoad(const std::string& name);
    Task<> LoadAsync(std::string name, CancellationToken token = {});

    // The same at once, for the first scene. Never from inside a frame.
    void LoadNow(const std::string& name);

    void Tick(Phase phase) override;

    // With the scene's name, once it is built and before its first frame.
    Event<const std::string&> OnLoaded;
    // Once its objects are gone, and before the next is built.
    Event<const std::string&> OnUnloaded;

private:
    const Builder& BuilderOf(const std::string& name) const;

    OrderedMap<std::string, Builder> _builders;
    std::vector<std::weak_ptr<SceneLoad>> _loads;
    std::string _activeName;
};

}  // namespace Engine
