/*
 * Reads the configured shortcuts and puts the support one on the launcher. The installer makes the
 * service over the shared config and binds it as `IShortcutsService` until `Dispose`. When it
 * initialises, the service walks the configured actions and adds the support action, with
 * translated labels and a mail intent, if the launcher lacks it.
 */
#include "game/library/shortcuts/shortcuts_service.h"

#include <algorithm>

#include "data/localization/localization_manager.h"
#include "engine/core/json.h"
#include "frame/app/app_settings.h"
#include "frame/locator/di.h"
#include "game/library/shortcuts/shortcut_commands.h"
#include "platform/shortcuts.h"

namespace Tindra {
namespace {

using namespace Orvane;

std::string LabelOf(const std::string& key) {
    return key.empty() ? key : LocalizationManager::GetText(key);
}

}  // namespace

const ShortcutAction* ShortcutsServiceConfig::TryGetActionConfig(const std::string& id) const {
    // The result points into `Actions`, so it holds only until that vector changes.
    const auto found = std::ranges::find(Actions, id, &ShortcutAction::Id);
    return found == Actions.end() ? nullptr : &*found;
}

void ShortcutsServiceConfig::Read(const nlohmann::json& asset) {
    // A missing `actions` list throws, while a missing field reads as empty. Entries are appended,
    // so a second read would add to the first.
    for (const nlohmann::json& action : asset.at("actions")) {
        Actions.push_back({.Id = action.value("Id", ""),
                           .TitleKey = action.value("TitleKey", ""),
                           .SubTitleKey = action.value("SubTitleKey", ""),
                           .IconType = action.value("IconType", "")});
    }
}

Engine::Task<> AndroidShortcutsService::InitializeInternal(Engine::CancellationToken) {
    auto& launcher = Platform::Get<Platform::IShortcuts>();
    for (const ShortcutAction& action : _config.Actions) {
        // Other ids are passed over, because the intent below can only write to support.
        if (action.Id != WriteToSupportCommand::cActionId || launcher.Has(action.Id)) continue;
        launcher.Add({.id = action.Id,
                      .shortLabel = LabelOf(action.TitleKey),
                      .longLabel = LabelOf(action.SubTitleKey),
                      .icon = action.IconType,
                      .intent = {AppSettings::SupportEmail, WriteToSupportCommand::cSubject}});
    }
    // Nothing here awaits, so this statement is what makes the function a coroutine.
    co_return;
}

std::shared_ptr<IFeature> ShortcutsFeatureInstaller::Create() {
    // The service keeps only a reference to the config, which must outlive it.
    const auto service = std::make_shared<AndroidShortcutsService>(ShortcutsServiceConfig::Instance());
    DI::Bind<IShortcutsService>(service);
    return service;
}

void ShortcutsFeatureInstaller::Dispose() {
    DI::Unbind<IShortcutsService>();
}

}  // namespace Tindra
