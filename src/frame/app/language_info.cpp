#include "frame/app/language_info.h"

#include <unicode/locid.h>

#include "platform/device.h"

namespace Orvane {
namespace {

const Platform::DeviceFacts& Facts() {
    return Platform::Get<Platform::IDevice>().Facts();
}

std::string IfLocaleIsKnown(const std::string& answer) {
    return Facts().country.empty() ? EditorLanguageInfo().GetIsoLanguage() : answer;
}

}  // namespace

std::string EditorLanguageInfo::GetIsoLanguage() const {
    if (Facts().language.empty()) return "Unknown";
    icu::UnicodeString name;
    std::string text;
    return icu::Locale(Facts().language.c_str())
        .getDisplayLanguage(icu::Locale("en"), name)
        .toUTF8String(text);
}

std::string AndroidLanguageInfo::GetLocale() const {
    return IfLocaleIsKnown(Facts().country);
}

std::string AndroidLanguageInfo::GetLanguageCode() const {
    return IfLocaleIsKnown(Facts().language);
}

std::string AndroidLanguageInfo::GetIsoLanguage() const {
    return IfLocaleIsKnown(Facts().language + "_" + Facts().country);
}

std::unique_ptr<ILanguageInfo> LanguageInfoFactory::Get() {
    return std::make_unique<AndroidLanguageInfo>();
}

}  // namespace Orvane
