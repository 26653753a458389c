/*
 * Collects the device facts once, in the constructor, from small text files, the locale variables,
 * uname and SDL. Screen and graphics facts are read afresh at each call instead, because they
 * depend on the current window and GL context. Whatever cannot be read ends up as an empty string,
 * a zero or a plain default, and nothing here throws on purpose.
 */
#include "platform/desktop/desktop_device.h"

#include <cstdlib>
#include <fstream>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include "engine/render/screen.h"

namespace Platform {
namespace {

// The rest of the first line that starts with the key, without the punctuation around it.
std::string ValueIn(const char* file, std::string_view key = {}) {
    constexpr const char* cPunctuation = " \t:=\"";
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        // The search starts behind the key, so a line with nothing but punctuation after it is
        // skipped. With an empty key the first line that has any text is taken.
        const auto first = line.find_first_not_of(cPunctuation, key.size());
        if (!line.starts_with(key) || first == std::string::npos) continue;
        // For PRETTY_NAME="Tux 1" the key has 11 characters, first is 13 and the last kept
        // character is at 17, so 17 + 1 - 13 = 5 characters remain: Tux 1.
        return line.substr(first, line.find_last_not_of(cPunctuation) + 1 - first);
    }
    // Also the result for a file that cannot be opened, since it yields no lines.
    return {};
}

// "pt_BR.UTF-8@euro" without its encoding and variant.
std::string LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset, and the next one is asked.
        if (!value || !*value) continue;
        const std::string name(value, std::strcspn(value, ".@"));
        // "C.UTF-8" has been cut to "C" by now and means no language. The first variable with a
        // value decides, even then.
        return name == "C" || name == "POSIX" ? "" : name;
    }
    return {};
}

std::string OperatingSystem() {
    utsname system{};
    uname(&system);
    const auto kernel = fmt::format("{0} {1}", system.sysname, system.release);
    const auto distribution = ValueIn("/etc/os-release", "PRETTY_NAME");
    return distribution.empty() ? kernel : kernel + " " + distribution;
}

std::string GlText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // glGetString gives null on an error, and a string cannot be made from null.
    return text ? text : "";
}

int GlInt(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

}  // namespace

DesktopDevice::DesktopDevice() {
    const auto locale = LocaleName();
    // "pt_BR" splits at 2 into "pt" and "BR". Plain "pt" has no separator: substr then takes the
    // whole name as the language, and the country stays empty.
    const auto separator = locale.find('_');
    const auto model = ValueIn("/sys/devices/virtual/dmi/id/product_name");
    // For the clock speed, strtol stops at the decimal point, so "2400.123" gives 2400, and an
    // empty text gives 0.
    _facts = {.platform = RuntimePlatform::Linux,
              .kind = DeviceKind::Desktop,
              .appVersion = TINDRA_VERSION,
              .model = model.empty() ? "PC" : model,
              .operatingSystem = OperatingSystem(),
              .processorType = ValueIn("/proc/cpuinfo", "model name"),
              .processorCount = SDL_GetCPUCount(),
              .processorMhz =
                  static_cast<int>(std::strtol(ValueIn("/proc/cpuinfo", "cpu MHz").c_str(), nullptr, 10)),
              .memoryMegabytes = SDL_GetSystemRAM(),
              .language = locale.substr(0, separator),
              .country = separator == std::string::npos ? "" : locale.substr(separator + 1)};
}

ScreenFacts DesktopDevice::Screen() const {
    // Zeroed, so that the refresh rate reads 0 when there is no window.
    SDL_DisplayMode mode{};
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) {
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    }
    const auto& screen = Engine::Screen::Current();
    return {.width = screen.Width(),
            .height = screen.Height(),
            .refreshRate = mode.refresh_rate,
            .dpi = screen.Dpi()};
}

GraphicsFacts DesktopDevice::Graphics() const {
    // The GL queries below need a current context.
    if (!SDL_GL_GetCurrentContext()) return {};
    constexpr int cLevelWithCompute = 31;
    // Version 3.1 becomes 31 and has compute shaders; 3.0 becomes 30 and has not.
    const int level = GlInt(GL_MAJOR_VERSION) * 10 + GlInt(GL_MINOR_VERSION);
    // OpenGL ES 3 always has 3D and depth textures, and no way to ask for the memory.
    return {.deviceName = GlText(GL_RENDERER),
            .version = GlText(GL_VERSION),
            .shaderLevel = level,
            .maxTextureSize = GlInt(GL_MAX_TEXTURE_SIZE),
            .supports3dTextures = true,
            .supportsComputeShaders = level >= cLevelWithCompute,
            .supportsShadows = true};
}

}  // namespace Platform
