// All of the app data but the three things that each application decides for itself.
#pragma once

#include <memory>

#include "frame/app/app_data.h"

namespace Orvane {

class AbstractAppData : public IAppData {
public:
    // Construction ends in a second step, since it calls the subclass.
    template <std::derived_from<AbstractAppData> T, class... Args>
    static std::shared_ptr<T> Create(Args&&... args) {
        auto appData = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<AbstractAppData&>(*appData).Initialize();
        return appData;
    }

    const std::string& UserID() const override { return _userId; }
    const std::string& DeviceID() const override { return _deviceId; }
    const std::string& IDFA() const override { return _idfa; }
    const std::string& InviteCode() const override { return _inviteCode; }

    const std::string& Language() const override { return _language; }
    eRegionEnum Region() const override { return _region; }
    const std::string& UTCOffset() const override { return _utcOffset; }
    const std::string& Version() const override { return _version; }
    const std::string& Platform() const override { return _platform; }
    const std::string& UserAgent() const override { return _userAgent; }
    const DeviceInfoMap& DeviceInfo() const override { return _deviceInfo; }
    bool IsHighQualityDevice() const override { return _isHighQualityDevice; }

    const std::string& ConfigVersion() const override { return _metadata.configVersion; }
    const std::string& ABTag() const override { return _metadata.abTag; }
    const std::string& CDNAddress() const override { return _metadata.cdnAddress; }
    const std::string& CategoriesFolder() const override { return _metadata.categoriesFolder; }
    const std::string& BundlesFolder() const override { return _metadata.bundlesFolder; }
    std::string PreviewsFolder() const override;
    std::string PreviewsColoredFolder() const override;
    const std::string& NewsFolder() const override { return _metadata.newsFolder; }
    const std::string& PacksFolder() const override { return _metadata.packsFolder; }
    const std::vector<std::string>& Labels() const override { return _metadata.labels; }
    const std::string& AdsLabel() const override { return _adsLabel; }

    int IsFirstLaunch() const override { return _sessionsCount == 1 ? 1 : 0; }
    int SessionsCount() const override { return _sessionsCount; }
    int CurrentAdBreakCount() const override { return _currentAdBreakCount; }

    void SetUserID(const std::string& userID) override;
    void SetInviteCode(const std::string& inviteCode) override;
    void SetIDFA(const std::string& idfa) override;
    void SetMetadata(AppMetadata metadata) override;
    void SetLabels(std::vector<std::string> labels) override { _metadata.labels = std::move(labels); }
    void SetAdsLabel(std::string adsLabel) override { _adsLabel = std::move(adsLabel); }
    void SetSessionsCount(int sessionsCount) override { _sessionsCount = sessionsCount; }
    void SetHighQualityDevice(bool isHighQuality) override { _isHighQualityDevice = isHighQuality; }
    void SetCurrentAdBreakCount(int count) override { _currentAdBreakCount = count; }

protected:
    // Must call SetLanguage.
    virtual void InitAppLanguage() = 0;
    // The first word of the user agent.
    virtual std::string GetAppName() const = 0;
    // Asked only when the installation has none stored.
    virtual std::string GetDeviceID() const = 0;

    void SetLanguage(std::string language) { _language = std::move(language); }

private:
    void Initialize();
    void InitDeviceId();
    void InitUserId();

    std::string _userId;
    std::string _deviceId;
    std::string _idfa;
    std::string _inviteCode;
    std::string _language;
    eRegionEnum _region = eRegionEnum::N;
    std::string _utcOffset;
    std::string _version;
    std::string _platform;
    std::string _userAgent;
    DeviceInfoMap _deviceInfo;
    bool _isHighQualityDevice = false;
    AppMetadata _metadata;
    std::string _adsLabel;
    int _sessionsCount = 1;
    int _currentAdBreakCount = 0;
};

}  // namespace Orvane
