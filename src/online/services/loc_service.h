// Asks for the translations' metadata, and downloads the sets that have changed.
#pragma once

#include "online/services/loc_service_interface.h"
#include "online/transport/service_abstract.h"

namespace Orvane {

// Its one piece of state is the checksum map from the last metadata.
class LocService final : public ServiceAbstract, public ILocService {
public:
    static constexpr const char* GetTranslationsMethod = "/loc/GetTranslations";
    static constexpr const char* GetMetadataMethod = "/loc/GetMetadata";

    explicit LocService(const ServiceContext& context);

    // Returns a reference to the field, which the next metadata overwrites. Copy it to compare old
    // with new.
    const LocaleCrcs& LastCrcFromMetadata() const override { return _lastCrcFromMetadata; }
    void GetLatestTranslationsViaCDN(LocaleCrcs localeCrc32,
                                     ResponseCallback<MSLoc::GetTranslationsResponse> callback,
                                     bool isCsvFormat) override;
    // The names are taken by value because they are sorted before sending.
    void GetTranslations(const std::string& version, std::vector<std::string> items,
                         ResponseCallback<MSLoc::GetTranslationsResponse> callback,
                         bool isCsvFormat) override;
    void GetMetadata(ResponseCallback<MSLoc::GetMetadataResponse> callback) override;

private:
    // Filled by GetLatestTranslationsViaCDN alone: a direct GetMetadata call leaves it as it was,
    // and so does a failed one.
    LocaleCrcs _lastCrcFromMetadata;
};

}  // namespace Orvane
