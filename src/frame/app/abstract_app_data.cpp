#include "frame/app/abstract_app_data.h"

#include "frame/app/app_settings.h"
#include "frame/app/device_description.h"
#include "frame/storage/app_storage.h"
#include "frame/storage/safe_path.h"
#include "frame/time/time_data.h"
#include "frame/utils/guid.h"
#include "platform/device.h"

namespace Orvane {
namespace {

constexpr const char* cPreviews = "Previews";
constexpr const char* cColoredPreviews = "ColoredPreviews";
constexpr std::size_t cDeviceUniqIdentifierMaxLength = 64;

void AssignIf(bool (*isSafe)(std::string_view), std::string& field, std::string value) {
    if (isSafe(value)) field = std::move(value);
}

}  // namespace

void AbstractAppData::Initialize() {
    InitDeviceId();
    InitAppLanguage();
    InitUserId();

    const AppOfflineConfig& offline = AppSettings::Instance().OfflineConfig;
    _metadata = {.configVersion = offline.ConfigVersion,
                 .cdnAddress = offline.CDNAddress,
                 .categoriesFolder = offline.CategoriesFolder,
                 .bundlesFolder = offline.BundlesFolder,
                 .newsFolder = offline.NewsFolder,
                 .packsFolder = offline.PacksFolder};

    const auto& device = ::Platform::Get<::Platform::IDevice>();
    _utcOffset = std::to_string(TimeData::DateTimeUtcOffset().count());
    _deviceInfo = DescribeDevice(device);
    _region = ToCountryCode(device.Facts().language);
    _version = device.Facts().appVersion;
    _platform = PlatformWord(device.Facts().platform);
    _userAgent = GetAppName() + "." + _platform + "/" + _version;
}

void AbstractAppData::InitDeviceId() {
    _deviceId = AppStorage::Get(PlayerPrefsKeys::KeyDeviceId, "");
    if (!_deviceId.empty() && SafePath::IsHeaderValue(_deviceId)) return;
    _deviceId = GetDeviceID().substr(0, cDeviceUniqIdentifierMaxLength);
    if (!_deviceId.empty()) AppStorage::Add(PlayerPrefsKeys::KeyDeviceId, _deviceId);
}

// A new installation goes by a provisional id until it has signed in.
void AbstractAppData::InitUserId() {
    SetUserID(AppStorage::Get(PlayerPrefsKeys::KeyUserID, ""));
    if (_userId.empty()) SetUserID(NewGuid());
}

std::string AbstractAppData::PreviewsFolder() const {
    return cPreviews + BundlesFolder();
}

std::string AbstractAppData::PreviewsColoredFolder() const {
    return cColoredPreviews + BundlesFolder();
}

void AbstractAppData::SetUserID(const std::string& userID) {
    if (userID.empty() || !SafePath::IsHeaderValue(userID) || !SafePath::IsSegment(userID)) return;
    _userId = userID;
    AppStorage::Add(PlayerPrefsKeys::KeyUserID, userID);
}

void AbstractAppData::SetInviteCode(const std::string& inviteCode) {
    if (!inviteCode.empty()) _inviteCode = inviteCode;
}

void AbstractAppData::SetIDFA(const std::string& idfa) {
    if (!idfa.empty()) _idfa = idfa;
}

void AbstractAppData::SetMetadata(AppMetadata metadata) {
    AssignIf(SafePath::IsHeaderValue, _metadata.configVersion, std::move(metadata.configVersion));
    AssignIf(SafePath::IsHeaderValue, _metadata.abTag, std::move(metadata.abTag));
    AssignIf(SafePath::IsHeaderValue, _metadata.cdnAddress, std::move(metadata.cdnAddress));
    AssignIf(SafePath::IsRelative, _metadata.categoriesFolder, std::move(metadata.categoriesFolder));
    AssignIf(SafePath::IsRelative, _metadata.bundlesFolder, std::move(metadata.bundlesFolder));
    AssignIf(SafePath::IsRelative, _metadata.newsFolder, std::move(metadata.newsFolder));
    AssignIf(SafePath::IsRelative, _metadata.packsFolder, std::move(metadata.packsFolder));
    _metadata.labels = std::move(metadata.labels);
}

}  // namespace Orvane
