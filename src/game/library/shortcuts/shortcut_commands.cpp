/*
 * Maps shortcut ids to commands and makes each on its first request; later requests share it until
 * `Clear` empties the cache.
 */
#include "game/library/shortcuts/shortcut_commands.h"

#include <fmt/format.h>

#include "frame/app/app_settings.h"
#include "platform/opener.h"

namespace Tindra {

void WriteToSupportCommand::Execute() {
    // Nothing is encoded here: a space in the subject would already have to be written as `%20`.
    Platform::Get<Platform::IOpener>().OpenUrl(
        fmt::format("mailto:{0}?subject={1}", Orvane::AppSettings::SupportEmail, cSubject));
}

ShortcutActionsFactory::ShortcutActionsFactory() {
    _commandFactory[WriteToSupportCommand::cActionId] = [] {
        return std::make_shared<WriteToSupportCommand>();
    };
}

ShortcutActionsFactory::CommandPtr ShortcutActionsFactory::TryGetActionCommand(const std::string& actionId) {
    const auto maker = _commandFactory.find(actionId);
    if (maker == _commandFactory.end()) return nullptr;

    // Inserts a null entry on the first request, which the next line fills through the reference.
    // Unknown ids have returned by now and leave no entry behind.
    CommandPtr& command = _commandsCache[actionId];
    if (!command) command = maker->second();
    return command;
}

}  // namespace Tindra
