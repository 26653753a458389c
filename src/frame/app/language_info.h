// The device's locale.
#pragma once

#include <memory>
#include <string>

namespace Orvane {

class ILanguageInfo {
public:
    virtual ~ILanguageInfo() = default;

    virtual std::string GetLocale() const = 0;        // "BR"
    virtual std::string GetLanguageCode() const = 0;  // "pt"
    virtual std::string GetIsoLanguage() const = 0;   // "pt_BR"
};

// Answers everything with the English name of the system language, such as "Portuguese".
class EditorLanguageInfo final : public ILanguageInfo {
public:
    std::string GetLocale() const override { return GetIsoLanguage(); }
    std::string GetLanguageCode() const override { return GetIsoLanguage(); }
    std::string GetIsoLanguage() const override;
};

// The device's default locale; where it names no country, the answers of EditorLanguageInfo.
class AndroidLanguageInfo final : public ILanguageInfo {
public:
    std::string GetLocale() const override;
    std::string GetLanguageCode() const override;
    std::string GetIsoLanguage() const override;
};

namespace LanguageInfoFactory {
std::unique_ptr<ILanguageInfo> Get();
}

}  // namespace Orvane
