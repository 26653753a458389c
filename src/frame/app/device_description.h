// The device, in the words that the server is told.
#pragma once

#include "frame/app/app_data.h"
#include "platform/device.h"

namespace Orvane {

// "android", "linux" and so on; "unknown", with a warning, for a platform that has no word.
std::string PlatformWord(Platform::RuntimePlatform platform);

DeviceInfoMap DescribeDevice(const Platform::IDevice& device);

}  // namespace Orvane
