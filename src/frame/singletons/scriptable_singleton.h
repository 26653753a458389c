// A settings asset with one instance, read on first use from the shipped resources.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/type_name.h"
#include "frame/locator/process_wide.h"

namespace Orvane {

class SettingsAsset {
public:
    virtual ~SettingsAsset() = default;

    const std::string& Name() const { return _name; }

protected:
    // Takes the values of the asset's JSON file. Without a file the class's defaults stand.
    virtual void Read(const nlohmann::json& /*asset*/) {}
    // After Read.
    virtual void Validate() {}
    // Last, whether or not there was a file.
    virtual void InitSingleton() {}

    // From "App/SingletonsData/<name>". A malformed file throws.
    void Load(std::string name);

private:
    std::string _name;
};

template <class T>
class ScriptableSingleton : public SettingsAsset {
public:
    static T& Instance() {
        auto& instance = ProcessWide<State>().instance;
        if (!instance) instance = LoadOrCreate();
        return *instance;
    }

    static std::string FileName() { return Engine::TypeName<T>(); }

protected:
    static std::unique_ptr<T> LoadOrCreate() {
        auto asset = std::make_unique<T>();
        asset->ScriptableSingleton::Load(FileName());
        return asset;
    }

private:
    struct State {
        std::unique_ptr<T> instance;
    };
};

}  // namespace Orvane
