#include "frame/app/device_description.h"

#include "engine/log/logger.h"

namespace Orvane {
namespace {

const Engine::Logger cLog{"AbstractAppData"};

std::string Word(bool value) {
    return value ? "True" : "False";
}

std::string Word(Platform::DeviceKind kind) {
    switch (kind) {
        using enum Platform::DeviceKind;
        case Handheld: return "Handheld";
        case Console: return "Console";
        case Desktop: return "Desktop";
        default: return "Unknown";
    }
}

}  // namespace

std::string PlatformWord(Platform::RuntimePlatform platform) {
    switch (platform) {
        using enum Platform::RuntimePlatform;
        case MacOs: return "osx";
        case Windows: return "windows";
        case Ios: return "ios";
        case Android: return "android";
        case Linux: return "linux";
        case WebGl: return "webgl";
        default: cLog.Warn("unknown platform id {0}", platform); return "unknown";
    }
}

DeviceInfoMap DescribeDevice(const Platform::IDevice& device) {
    const Platform::DeviceFacts& facts = device.Facts();
    const Platform::GraphicsFacts graphics = device.Graphics();
    const Platform::ScreenFacts screen = device.Screen();
    return {
        {"device_model", facts.model},
        {"device_type", Word(facts.kind)},
        {"graphics_device_name", graphics.deviceName},
        {"graphics_device_version", graphics.version},
        {"graphics_memory_size", std::to_string(graphics.memoryMegabytes)},
        {"graphics_shader_level", std::to_string(graphics.shaderLevel)},
        {"max_texture_size", std::to_string(graphics.maxTextureSize)},
        {"operating_system", facts.operatingSystem},
        {"processor_count", std::to_string(facts.processorCount)},
        {"processor_frequency", std::to_string(facts.processorMhz)},
        {"processor_type", facts.processorType},
        {"supports_3d_textures", Word(graphics.supports3dTextures)},
        {"supports_accelerometer", Word(facts.hasAccelerometer)},
        {"supports_compute_shaders", Word(graphics.supportsComputeShaders)},
        {"supports_gyroscope", Word(facts.hasGyroscope)},
        {"supports_shadows", Word(graphics.supportsShadows)},
        {"system_memory_size", std::to_string(facts.memoryMegabytes)},
        {"current_resolution",
         fmt::format("{} x {} @ {}Hz", screen.width, screen.height, screen.refreshRate)},
        {"dpi", fmt::format("{}", screen.dpi)},
    };
}

}  // namespace Orvane
