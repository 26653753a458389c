// Who and what this client is. Reach the current one with `CurrentAppData()`; a restart replaces it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "frame/app/region.h"

namespace Orvane {

using DeviceInfoMap = std::vector<std::pair<std::string, std::string>>;

// What the server announces with the configuration.
struct AppMetadata {
    std::string configVersion;
    std::string abTag;
    std::string cdnAddress;
    std::string categoriesFolder;
    std::string bundlesFolder;
    std::string newsFolder;
    std::string packsFolder;
    std::vector<std::string> labels;
};

// A text that has not been set is empty. The user id and the folders are safe to build paths from, and
// whatever goes into a header has no line break: a setter logs and ignores any other value.
class IAppData {
public:
    virtual ~IAppData() = default;

    virtual const std::string& UserID() const = 0;
    virtual const std::string& DeviceID() const = 0;
    virtual const std::string& IDFA() const = 0;
    virtual const std::string& InviteCode() const = 0;

    virtual const std::string& Language() const = 0;
    virtual eRegionEnum Region() const = 0;
    virtual const std::string& UTCOffset() const = 0;  // minutes, in decimal
    virtual const std::string& Version() const = 0;
    virtual const std::string& Platform() const = 0;
    virtual const std::string& UserAgent() const = 0;
    virtual const DeviceInfoMap& DeviceInfo() const = 0;
    virtual bool IsHighQualityDevice() const = 0;

    virtual const std::string& ConfigVersion() const = 0;
    virtual const std::string& ABTag() const = 0;
    virtual const std::string& CDNAddress() const = 0;
    virtual const std::string& CategoriesFolder() const = 0;
    virtual const std::string& BundlesFolder() const = 0;
    virtual std::string PreviewsFolder() const = 0;
    virtual std::string PreviewsColoredFolder() const = 0;
    virtual const std::string& NewsFolder() const = 0;
    virtual const std::string& PacksFolder() const = 0;
    virtual const std::vector<std::string>& Labels() const = 0;
    virtual const std::string& AdsLabel() const = 0;

    virtual int IsFirstLaunch() const = 0;  // 1 or 0, as analytics reports it
    virtual int SessionsCount() const = 0;
    virtual int CurrentAdBreakCount() const = 0;

    // These three ignore an empty value, so a failed look-up never erases a known one.
    virtual void SetUserID(const std::string& userID) = 0;
    virtual void SetInviteCode(const std::string& inviteCode) = 0;
    virtual void SetIDFA(const std::string& idfa) = 0;

    virtual void SetMetadata(AppMetadata metadata) = 0;
    virtual void SetLabels(std::vector<std::string> labels) = 0;
    virtual void SetAdsLabel(std::string adsLabel) = 0;
    virtual void SetSessionsCount(int sessionsCount) = 0;
    virtual void SetHighQualityDevice(bool isHighQuality) = 0;
    virtual void SetCurrentAdBreakCount(int count) = 0;
};

// Short for `AppSinglePoint::Instance().AppData()`.
IAppData& CurrentAppData();

}  // namespace Orvane
