// Asks for the configuration's metadata, and downloads the tables that have changed.
#pragma once

#include "online/services/configs_service_interface.h"
#include "online/transport/service_abstract.h"

namespace Orvane {

class ConfigsService final : public ServiceAbstract, public IConfigsService {
public:
    static constexpr const char* TimeMethod = "/configs/GetTime";
    static constexpr const char* GetConfigMethod = "/configs/GetConfig";
    static constexpr const char* GetMetadataMethod = "/configs/GetMetadata";

    explicit ConfigsService(const ServiceContext& context);

    const ConfigCrcs& LastCrcFromMetadata() const override { return _lastCrcFromMetadata; }
    void GetLatestConfigViaCDN(ConfigCrcs configsInfo,
                               ResponseCallback<MSConfigs::GetConfigResponse> callback) override;
    void GetConfig(const std::string& version, const std::string& abTag, std::vector<std::uint32_t> items,
                   ResponseCallback<MSConfigs::GetConfigResponse> callback) override;
    void GetMetadata(ResponseCallback<MSConfigs::GetMetadataResponse> callback) override;
    void GetTime(ResponseCallback<MSConfigs::GetTimeResponse> callback) override;

    using ServiceAbstract::Notify;
    void Notify(const MSEvents::Event& serverEvent) override;

private:
    void TakeMetadata(int code, const MSConfigs::GetMetadataResponse& metadata);

    ConfigCrcs _lastCrcFromMetadata;
};

}  // namespace Orvane
