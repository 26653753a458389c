#include "frame/app/app_settings.h"

#include <fmt/format.h>

#include "engine/core/json.h"
#include "frame/storage/safe_path.h"

namespace Orvane {
namespace {

// A misspelt name is an error: silently taking another server or transport would be worse.
template <class Enum>
Enum EnumNamed(const nlohmann::json& name, const auto& names) {
    const auto found = std::ranges::find(names, name.get<std::string>());
    if (found == names.end()) throw std::invalid_argument("Unknown value in the settings: " + name.dump());
    return static_cast<Enum>(found - names.begin());
}

}  // namespace

void from_json(const nlohmann::json& json, eTransportTypes& type) {
    type = EnumNamed<eTransportTypes>(json, std::array{"Offline", "Online"});
}

static void from_json(const nlohmann::json& json, eServerType& type) {
    type = EnumNamed<eServerType>(json, AppNetConfig::GetServerNames());
}

static void from_json(const nlohmann::json& json, AppNetConfig& config) {
    config.DevServerUrl = json.value("devServerUrl", config.DevServerUrl);
    config.LocalServerUrl = json.value("localServerUrl", config.LocalServerUrl);
    config.ProdServerUrl = json.value("prodServerUrl", config.ProdServerUrl);
}

static void from_json(const nlohmann::json& json, AppOfflineConfig& config) {
    config.ConfigVersion = json.value("ConfigVersion", config.ConfigVersion);
    config.CDNAddress = json.value("CDNAddress", config.CDNAddress);
    config.CategoriesFolder = json.value("CategoriesFolder", config.CategoriesFolder);
    config.BundlesFolder = json.value("BundlesFolder", config.BundlesFolder);
    config.PreviewsFolder = json.value("PreviewsFolder", config.PreviewsFolder);
    config.PreviewsColoredFolder = json.value("PreviewsColoredFolder", config.PreviewsColoredFolder);
    config.NewsFolder = json.value("NewsFolder", config.NewsFolder);
    config.PacksFolder = json.value("PacksFolder", config.PacksFolder);
    config.isTesterAttrSet = json.value("isTesterAttrSet", config.isTesterAttrSet);
}

void from_json(const nlohmann::json& json, AppConfigsPathInfo& info) {
    json.at("configsPath").get_to(info.configsPath);
    json.at("transportType").get_to(info.transportType);
}

std::optional<std::string> AppNetConfig::GetServerUrl(eServerType serverType) const {
    switch (serverType) {
        case eServerType::Dev: return DevServerUrl;
        case eServerType::Local: return LocalServerUrl;
        case eServerType::Prod: return ProdServerUrl;
    }
    return std::nullopt;
}

bool AppOfflineConfig::IsTesterAttrSet() const {
    return isTesterAttrSet && AppSettings::Instance().TransportType == eTransportTypes::Offline;
}

std::string AppSettings::RateURL() const {
    return fmt::format(cRATE_ANDROID, AppID());
}

void AppSettings::Read(const nlohmann::json& asset) {
    NetConfig = asset.value("NetConfig", NetConfig);
    OfflineConfig = asset.value("OfflineConfig", OfflineConfig);
    TransportType = asset.value("TransportType", TransportType);
    XConfigTag = asset.value("XConfigTag", XConfigTag);
    ServerType = asset.value("ServerType", ServerType);
    Scrambling = asset.value("Scrambling", Scrambling);
    AttributionAppToken = asset.value("AttributionAppToken", AttributionAppToken);
    SocialNetworkAppId = asset.value("SocialNetworkAppId", SocialNetworkAppId);
    SocialNetworkAppSecret = asset.value("SocialNetworkAppSecret", SocialNetworkAppSecret);
    PrivacyPolicyUrl = asset.value("PrivacyPolicyUrl", PrivacyPolicyUrl);
    UserAgreementUrl = asset.value("UserAgreementUrl", UserAgreementUrl);
}

void AppSettings::Validate() {
    if (!SafePath::IsHeaderValue(XConfigTag)) XConfigTag.clear();
}

}  // namespace Orvane
