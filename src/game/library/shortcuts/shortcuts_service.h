// The feature that puts the configured shortcuts on the launcher.
#pragma once

#include <string>
#include <vector>

#include "frame/features/feature.h"
#include "frame/singletons/scriptable_singleton.h"

namespace Tindra {

struct ShortcutAction {
    std::string Id;
    std::string TitleKey;
    std::string SubTitleKey;
    std::string IconType;
};

class ShortcutsServiceConfig final : public Orvane::ScriptableSingleton<ShortcutsServiceConfig> {
public:
    // The first with that id, or null.
    const ShortcutAction* TryGetActionConfig(const std::string& id) const;

    std::vector<ShortcutAction> Actions;

private:
    void Read(const nlohmann::json& asset) override;
};

class IShortcutsService {
public:
    virtual ~IShortcutsService() = default;
};

// A shortcut that the launcher already holds keeps its labels.
class AndroidShortcutsService final : public Orvane::Feature, public IShortcutsService {
public:
    explicit AndroidShortcutsService(const ShortcutsServiceConfig& config) : _config(config) {}

private:
    Engine::Task<> InitializeInternal(Engine::CancellationToken token) override;

    const ShortcutsServiceConfig& _config;
};

// List it after the installer that loads the translations.
class ShortcutsFeatureInstaller final : public Orvane::FeatureInstaller {
public:
    std::shared_ptr<Orvane::IFeature> Create() override;
    void Dispose() override;
};

}  // namespace Tindra
