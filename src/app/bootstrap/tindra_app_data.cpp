/*
 * Derives the app's language from the device's, for the app data and for the localisation alike,
 * and supplies the device id.
 */
#include "app/bootstrap/tindra_app_data.h"

#include "data/localization/localization_manager.h"
#include "data/localization/localization_utils.h"
#include "engine/core/ascii.h"
#include "frame/utils/guid.h"
#include "platform/device.h"

namespace Orvane {
namespace {

constexpr const char* cDefaultLanguageCode = "en-US";

// The device's language must equal an entry exactly: "uk" gives "ru-RU", while "ja" is not listed
// and gives "en-US".
constexpr std::pair<std::string_view, const char*> cSystemLanguageCodes[] = {
    {"ru", "ru-RU"}, {"be", "ru-RU"}, {"uk", "ru-RU"}, {"de", "de-DE"}, {"es", "es-ES"}, {"id", "id-ID"},
    {"it", "it-IT"}, {"pl", "pl-PL"}, {"pt", "pt-BR"}, {"tr", "tr-TR"}, {"fr", "fr-FR"}, {"vi", "vi-VI"},
};

std::string ClientLanguageCode() {
    const std::string& systemLanguage = Platform::Get<Platform::IDevice>().Facts().language;
    for (const auto& [language, code] : cSystemLanguageCodes) {
        if (language == systemLanguage) return code;
    }
    return cDefaultLanguageCode;
}

}  // namespace

void TindraAppData::InitAppLanguage() {
    const std::string clientCode = ClientLanguageCode();
    // The app data gets the server's form of the code in upper case, while the localisation below
    // takes the client's form unchanged.
    SetLanguage(Engine::Ascii::ToUpper(LocalizationUtils::ToServerLanguageCode(clientCode)));
    LocalizationManager::Init(clientCode);
}

std::string TindraAppData::GetDeviceID() const {
    // Each call makes a new id, so a caller that needs a lasting one must keep it.
    return NewGuid();
}

}  // namespace Orvane
