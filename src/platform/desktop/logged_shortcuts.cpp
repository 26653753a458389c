/*
 * Writes each added shortcut to the debug log and stores nothing, so adding the same one twice
 * logs it twice.
 */
#include "platform/desktop/logged_shortcuts.h"

#include "engine/log/logger.h"

namespace Platform {
namespace {

const Engine::Logger cLog{"LoggedShortcuts"};

}  // namespace

void LoggedShortcuts::Add(const Shortcut& shortcut) {
    cLog.Debug("shortcut {0} \"{1}\" would write to {2}", shortcut.id, shortcut.shortLabel,
               shortcut.intent.recipient);
}

}  // namespace Platform
