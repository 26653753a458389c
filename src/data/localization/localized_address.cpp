/*
 * Fills the language into an address and, for a shipped document, checks that the file is there
 * before settling on it; if it is not, the address is built again in English.
 */
#include "data/localization/localized_address.h"

#include "data/localization/localization_manager.h"
#include "platform/folders.h"

namespace Orvane {
namespace {

constexpr std::string_view cPlaceholder = "{language}";
constexpr std::string_view cEnglish = "en";

// Replaces the first placeholder; an address without one comes back unchanged.
std::string InLanguage(std::string_view address, std::string_view language) {
    std::string filled(address);
    if (const auto at = filled.find(cPlaceholder); at != std::string::npos)
        filled.replace(at, cPlaceholder.size(), language);
    return filled;
}

}  // namespace

std::string LocalizedAddress(std::string_view address) {
    const std::string_view code = LocalizationManager::DefaultLanguageCode();
    std::string own = InLanguage(address, code.substr(0, code.find('-')));
    const auto shipped = Platform::ShippedFile(own);
    // With the error code, a failed check does not throw but counts as no file, which leads to the
    // English address.
    if (std::error_code error; !shipped || std::filesystem::is_regular_file(*shipped, error)) return own;
    return InLanguage(address, cEnglish);
}

}  // namespace Orvane
