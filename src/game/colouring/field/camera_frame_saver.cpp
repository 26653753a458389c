/*
 * Renders the picture into a texture with the camera it was given, and for previews also writes a
 * PNG. Both `CaptureCamera` overloads work out a size, call `Render` and hand the pixels to
 * `StoreInReusableTexture`, so they share the two reusable textures. The preview one first starts
 * `SaveToFile`, which numbers the capture and passes it to the `PreviewWriter`, directly or in the
 * background. The writer uses that number to keep an older picture from replacing a newer one.
 */
#include "game/colouring/field/camera_frame_saver.h"

#include <mutex>

#include "engine/log/logger.h"
#include "engine/render/camera.h"
#include "engine/render/image_codec.h"
#include "engine/scene/transform.h"
#include "engine/tasks/background.h"
#include "frame/storage/io_utils.h"
#include "game/catalogue/view_data/match_view_data.h"
#include "game/colouring/core/field_bounds.h"
#include "game/shared/requests/preview_requester.h"
#include "platform/adapters.h"
#include "platform/device.h"

namespace Tindra {
namespace {

using namespace Engine;

const Logger cLog{"CameraFrameSaver"};

constexpr int cDefaultPreviewWidth = 256;
constexpr int cLargePreviewWidth = 384;
constexpr int cLargePreviewMemoryMegabytes = 3072;

int PreviewWidth() {
    const int memory = Platform::Get<Platform::IDevice>().Facts().memoryMegabytes;
    return memory > cLargePreviewMemoryMegabytes ? cLargePreviewWidth : cDefaultPreviewWidth;
}

int HeightFor(int width, float aspect) {
    // A width of 256 and an aspect of 0.5 give 512. The lower bound keeps a very wide picture from
    // being rounded down to no rows at all.
    return static_cast<int>(std::clamp(static_cast<float>(width) / aspect, 1.0f, float{cMaxImageSide} / 2));
}

}  // namespace

// Used from any thread. A capture that a later one has overtaken is dropped.
class CameraFrameSaver::PreviewWriter final {
public:
    void Write(int capture, const std::filesystem::path& path, const Bitmap& pixels) {
        std::string png;
        try {
            // Encoding stays outside the lock, so captures can be encoded side by side and only
            // the file has to wait its turn.
            png = EncodePng(pixels);
        } catch (const std::exception& error) {
            return cLog.Error("An error occurred while encoding or saving the texture: {0}", error.what());
        }
        if (png.empty()) return cLog.Error("Failed to encode texture to PNG.");

        const std::scoped_lock lock(_mutex);
        // Numbers start at 1, so the first capture passes. If capture 2 was written while 1 was
        // still being encoded, 1 stops here. The lock is held through the write, so no other
        // capture can come between this check and the file.
        if (capture < _latest) return;
        // Set before the write, so even a failed write shuts out older captures.
        _latest = capture;
        try {
            Orvane::IOUtils::WriteBinaryFile(path, png, Durability::CacheOnly);
            cLog.Info("Image successfully saved to {0}.", path.string());
        } catch (const std::exception& error) {
            cLog.Error(error, "Failed to save screenshot.");
        }
    }

private:
    std::mutex _mutex;
    int _latest = 0;
};

CameraFrameSaver::CameraFrameSaver(const FieldBounds& fieldBounds, Camera& camera)
    : _fieldBounds(fieldBounds), _camera(camera), _writer(std::make_shared<PreviewWriter>()) {}

void CameraFrameSaver::Construct(std::string matchId, std::int64_t version) {
    _matchId = std::move(matchId);
    _version = version;
}

TexturePtr CameraFrameSaver::CaptureCamera(const MatchViewData& matchViewData, Saving saving) {
    const int width = PreviewWidth();
    const Vec2i renderSize{width, HeightFor(width, matchViewData.Aspect)};
    // No more rows can be read than are rendered: with a width of 256, an aspect of 1 and a
    // preview aspect of 0.5, 512 is cut to 256.
    const int height = std::min(HeightFor(width, matchViewData.PreviewAspect), renderSize.y);
    const float orthographicSize = _fieldBounds.DefaultPosAndOrthoSize().orthographicSize *
                                   matchViewData.Aspect / matchViewData.PreviewAspect;

    Bitmap pixels = Render(orthographicSize, renderSize, height);
    // Saving gets a copy, because the next line moves the pixels away.
    Start(SaveToFile(pixels, saving));
    return StoreInReusableTexture(std::move(pixels));
}

TexturePtr CameraFrameSaver::CaptureCamera(const MatchViewData& matchViewData, int targetSizeWidth) {
    const Vec2i size{targetSizeWidth, HeightFor(targetSizeWidth, matchViewData.Aspect)};
    return StoreInReusableTexture(
        Render(_fieldBounds.DefaultPosAndOrthoSize().orthographicSize, size, size.y));
}

TexturePtr CameraFrameSaver::MakeTextureCopy(const Texture& source) {
    return MakeTexture(source.ReadPixels(), source.Options());
}

TexturePtr CameraFrameSaver::CropTexture(const Texture& source, int topOffset, int bottomOffset) {
    const PixelRect kept{{0, topOffset}, source.Size() - Vec2i(0, topOffset + bottomOffset)};
    if (kept.IsEmpty()) {
        cLog.Error("Invalid crop dimensions.");
        return nullptr;
    }
    return MakeTexture(source.ReadPixels().Cropped(kept).Converted(PixelFormat::Rgba));
}

// The view hangs from the picture's top edge.
Bitmap CameraFrameSaver::Render(float orthographicSize, Vec2i renderSize, int readHeight) {
    if (!_reusableRenderTexture || _reusableRenderTexture->Size() != renderSize) {
        _reusableRenderTexture = std::make_shared<Texture>(renderSize);
    }
    const Rect picture = _fieldBounds.TargetRect().WorldRect();
    _camera.SetOrthographicSize(orthographicSize);
    // With the picture's top edge at 500 and a size of 200, the camera stands at 300 and sees from
    // 100 to 500.
    _camera.GetTransform().SetPosition({picture.Center().x, picture.max.y - orthographicSize});
    _camera.Render(_reusableRenderTexture);
    return _reusableRenderTexture->ReadPixels()
        .Cropped({{0, 0}, {renderSize.x, readHeight}})
        .Converted(PixelFormat::Rgb);
}

const TexturePtr& CameraFrameSaver::StoreInReusableTexture(Bitmap pixels) {
    if (_reusableTexture && _reusableTexture->Size() == pixels.Size()) {
        Bitmap& stored = _reusableTexture->Edit(pixels.Area());
        stored = std::move(pixels);
    } else {
        // Editable, so that the next capture of this size can be stored in place.
        _reusableTexture = MakeTexture(std::move(pixels), {.editable = true});
    }
    return _reusableTexture;
}

Task<> CameraFrameSaver::SaveToFile(Bitmap pixels, Saving saving) {
    const std::filesystem::path path =
        _matchId.empty() ? "" : PreviewRequester::ColoredFile(_matchId, _version);
    if (path.empty()) co_return cLog.Error("Invalid matchId provided to SaveTextureToFile.");

    // The number is taken before the work leaves for the background, so it follows the order of
    // the captures. The closure holds the writer, path and pixels itself, so it can run on after
    // this object is gone.
    auto write = [writer = _writer, capture = ++_captureCount, path, pixels = std::move(pixels)] {
        writer->Write(capture, path, pixels);
    };
    if (saving == Saving::AtOnce) co_return write();
    co_await RunInBackground(std::move(write));
}

}  // namespace Tindra
