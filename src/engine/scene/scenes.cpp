/*
 * Registers scene builders by name and runs them to replace the current scene. BeginLoad only
 * queues a load; Tick activates it in the Cleanup phase once allowed, through LoadNow, which can
 * also be called directly. The queue does not own its loads, so one whose holders let go is
 * dropped.
 */
#include "engine/scene/scenes.h"

#include <stdexcept>

#include "engine/scene/stage.h"
#include "engine/tasks/waits.h"

namespace Engine {

bool SceneLoad::IsDone() const {
    if (_failure) std::rethrow_exception(_failure);
    return _progress == 1;
}

void Scenes::Register(const std::string& name, Builder builder) {
    _builders.insert_or_assign(name, std::move(builder));
}

std::vector<std::string> Scenes::Names() const {
    std::vector<std::string> names;
    names.reserve(_builders.size());
    for (const auto& [name, builder] : _builders) names.push_back(name);
    return names;
}

std::shared_ptr<SceneLoad> Scenes::BeginLoad(const std::string& name) {
    // Called for its check alone: an unknown name throws here and not later in Tick.
    BuilderOf(name);
    auto load = std::make_shared<SceneLoad>();
    load->_name = name;
    _loads.push_back(load);
    return load;
}

Task<> Scenes::LoadAsync(std::string name, CancellationToken token) {
    token.ThrowIfCancelled();
    const auto load = BeginLoad(name);
    load->AllowActivation();
    co_await WaitUntil([&load] { return load->IsDone(); }, token);
}

void Scenes::LoadNow(const std::string& name) {
    // A copy, so that the builder survives being registered anew while it runs. An unknown name
    // throws before anything is destroyed.
    const Builder builder = BuilderOf(name);
    Object& root = Stage::Root();
    // Destroy only queues, so the children can be walked here; the flush then removes them before
    // the new scene is built.
    for (Object* object : root.Children()) {
        if (!object->IsKeptAcrossScenes()) object->Destroy();
    }
    Runtime::Current().Get<Stage>().FlushDestroyed();
    if (const std::string left = std::exchange(_activeName, name); !left.empty()) OnUnloaded.Raise(left);
    builder(root);
    OnLoaded.Raise(name);
}

void Scenes::Tick(Phase phase) {
    if (phase != Phase::Cleanup) return;
    // Emptying the list first leaves loads begun by a builder for the next Cleanup.
    for (const auto& entry : std::exchange(_loads, {})) {
        const auto load = entry.lock();
        if (!load) continue;
        // A scene is code and needs no reading, so it is ready after one frame.
        load->_progress = SceneLoad::cReady;
        if (!load->_mayActivate) {
            _loads.push_back(load);
            continue;
        }
        try {
            LoadNow(load->_name);
            load->_progress = 1;
        } catch (...) {
            // Kept for IsDone to rethrow to whoever waits, so the other loads still get their
            // turn.
            load->_failure = std::current_exception();
        }
    }
}

const Scenes::Builder& Scenes::BuilderOf(const std::string& name) const {
    const auto found = _builders.find(name);
    if (found == _builders.end()) throw std::invalid_argument("There is no scene named " + name);
    return found->second;
}

}  // namespace Engine
