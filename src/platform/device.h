// What the game runs on: system, hardware, screen and language.
#pragma once

#include <string>

#include "platform/adapters.h"

namespace Platform {

enum class RuntimePlatform { Linux, MacOs, Windows, Ios, Android, WebGl, Unknown };
enum class DeviceKind { Unknown, Handheld, Console, Desktop };

// A fact that the device will not tell is empty or 0.
struct DeviceFacts {
    RuntimePlatform platform = RuntimePlatform::Unknown;
    DeviceKind kind = DeviceKind::Unknown;
    std::string appVersion;
    std::string model;
    std::string operatingSystem;
    int sdkLevel = 0;  // Android's
    std::string processorType;
    int processorCount = 0;
    int processorMhz = 0;
    int memoryMegabytes = 0;
    bool hasAccelerometer = false;
    bool hasGyroscope = false;
    std::string language;  // ISO 639, lower case: "pt"
    std::string country;   // ISO 3166, upper case: "BR"
};

// The surface that the game is drawn on, in pixels.
struct ScreenFacts {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
    float dpi = 0;
};

struct GraphicsFacts {
    std::string deviceName;
    std::string version;
    int memoryMegabytes = 0;
    int shaderLevel = 0;  // ten times the shading language's version
    int maxTextureSize = 0;
    bool supports3dTextures = false;
    bool supportsComputeShaders = false;
    bool supportsShadows = false;
};

class IDevice {
public:
    virtual ~IDevice() = default;

    virtual const DeviceFacts& Facts() const = 0;
    virtual ScreenFacts Screen() const = 0;
    virtual GraphicsFacts Graphics() const = 0;
    // Empty where the system has none. Throws when it has one but will not give it.
    virtual std::string AdvertisingId() const = 0;
};

}  // namespace Platform
