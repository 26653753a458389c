/*
 * Sets up the overlay once its size is known: splits it into chunks, picks compute shaders or the
 * processor, and replays the fragments that were already painted. Later strokes go through
 * KnockOut, where the painting mode decides the colour. Setup must come first, because the back
 * end does not exist before it.
 */
#include "game/colouring/overlay/foreground_controller.h"

#include "engine/log/logger.h"
#include "game/colouring/core/color_groups.h"
#include "game/colouring/overlay/foreground_compute_shader.h"
#include "game/colouring/overlay/foreground_cpu.h"
#include "game/shared/android_utils.h"
#include "platform/adapters.h"
#include "platform/device.h"

namespace Tindra {
namespace {

using namespace Engine;

const Logger cLog{"ForegroundController"};

constexpr int cMinAndroidSdkVersion = 24;
constexpr int cPaddingAdditionalSize = 4;

// All three conditions must hold; the values are logged either way, so a fallback can be explained
// from the log.
bool CanUseComputeShaders(Vec2i splitCount) {
    const auto graphics = Platform::Get<Platform::IDevice>().Graphics();
    const bool isSdkRecent = AndroidUtils::GetSDKVersion() >= cMinAndroidSdkVersion;
    const bool isApiRecent = AndroidUtils::CheckGraphicsAPISupportShaders();
    cLog.Info(
        "Easel: Compute shader support: {0}. Android sdk: {1}. GraphicAPI support: {2}/{3} "
        "split_count=({4}, {5})",
        graphics.supportsComputeShaders, isSdkRecent, graphics.version, isApiRecent, splitCount.x,
        splitCount.y);
    return isSdkRecent && graphics.supportsComputeShaders && isApiRecent;
}

}  // namespace

ForegroundController::ForegroundController(Object& foregroundRoot, Vec2i maxChunkSize)
    : _foregroundRoot(foregroundRoot), _maxChunkSize(maxChunkSize) {}

// Defined here because the unique pointer needs the complete type to delete it, and the header
// only declares it.
ForegroundController::~ForegroundController() = default;

void ForegroundController::Setup(Vec2i requiredSize, FragmentTextureCache& textureCache,
                                 std::span<const FragmentData> fragments, const ColorGroups& colorGroups,
                                 PaintingMode paintingMode) {
    // Kept by address, so the groups must outlive later KnockOut calls. Both fields are set before
    // the loop below needs them.
    _colorGroups = &colorGroups;
    _paintingMode = paintingMode;

    // Rounds the count up: with chunks of at most 1024, a 2047 by 1024 picture is split 2 by 1.
    const ForegroundSettings settings{
        .size = requiredSize,
        .splitCount = glm::max((requiredSize + _maxChunkSize - 1) / _maxChunkSize, 1),
        .padding = Vec2i(cPaddingAdditionalSize)};
    if (CanUseComputeShaders(settings.splitCount)) {
        cLog.Info("Easel: Using Compute Shaders for foreground");
        _foreground = std::make_unique<ForegroundComputeShader>(settings, _foregroundRoot, textureCache);
    } else {
        cLog.Info("Easel: Using CPU for foreground");
        _foreground = std::make_unique<ForegroundCPU>(settings, _foregroundRoot, textureCache, paintingMode);
    }
    // Not left to the base constructor, which cannot call the subclass's texture method.
    _foreground->ResetImage();

    for (const FragmentData& fragment : fragments) {
        if (fragment.IsPainted) KnockOut(fragment);
    }
}

void ForegroundController::KnockOut(const FragmentData& fragment) {
    const bool fills = _paintingMode == PaintingMode::ColorFill;
    _foreground->KnockOut(fragment,
                          fills ? (*_colorGroups)[fragment.ColorIndex].Color().WithAlpha(1) : Color::Clear());
}

// Leaves painted fragments covered until they are knocked out again.
void ForegroundController::ResetImage() {
    _foreground->ResetImage();
}

}  // namespace Tindra
