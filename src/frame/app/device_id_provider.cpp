#include "frame/app/device_id_provider.h"

#include <fmt/format.h>

#include "frame/app/device_description.h"
#include "frame/time/time_data.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace Orvane::DeviceIDProvider {

std::string GetAndroidAdvertisingId() {
    const auto& device = Platform::Get<Platform::IDevice>();
    if (device.Facts().platform != Platform::RuntimePlatform::Android) return {};
    try {
        return device.AdvertisingId();
    } catch (const std::exception&) {
        throw AndroidAdvertisingIdException();
    }
}

std::string GenerateID(eRegionEnum region) {
    constexpr int cRandomLimit = 1'000'000'000;
    const auto sinceStart = Platform::Get<Platform::IClock>().Elapsed();
    return fmt::format("{}-{}-{:X}-{:X}-{:X}", ToString(region),
                       PlatformWord(Platform::Get<Platform::IDevice>().Facts().platform),
                       TimeData::LocalTimestampSec(),
                       duration_cast<std::chrono::microseconds>(sinceStart).count(),
                       Platform::Get<Platform::IRandom>().Range(0, cRandomLimit));
}

}  // namespace Orvane::DeviceIDProvider
