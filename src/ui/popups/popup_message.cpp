/*
 * Translates a message's four texts through the localization manager, leaving empty ones empty,
 * and hands back the changed copy.
 */
#include "ui/popups/popup_message.h"

#include "data/localization/localization_manager.h"

namespace Orvane {

PopupMessage Localized(PopupMessage message) {
    for (std::string* text : {&message.Title, &message.Message, &message.Button1Text, &message.Button2Text}) {
        if (!text->empty()) *text = LocalizationManager::GetText(*text);
    }
    return message;
}

}  // namespace Orvane
