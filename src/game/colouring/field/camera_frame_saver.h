// Renders the picture as it now is off screen: for the library's preview, the scene transition and sharing.
#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace Engine {
class Camera;
}

namespace Tindra {

class FieldBounds;
class MatchViewData;

// A capture's texture is written over by the next of the same size, so whoever keeps one copies it.
class CameraFrameSaver final : public Engine::Component {
public:
    enum class Saving { AtOnce, InBackground };

    CameraFrameSaver(const FieldBounds& fieldBounds, Engine::Camera& camera);

    // Names the preview's file.
    void Construct(std::string matchId, std::int64_t version);

    // The preview, in the picture's preview aspect. It is also saved where the library looks for it.
    Engine::TexturePtr CaptureCamera(const MatchViewData& matchViewData, Saving saving = Saving::AtOnce);
    // The whole picture, and no file.
    Engine::TexturePtr CaptureCamera(const MatchViewData& matchViewData, int targetSizeWidth);

    static Engine::TexturePtr MakeTextureCopy(const Engine::Texture& source);
    // The rows from `topOffset` on, counted from the bottom. Null when nothing would be left.
    static Engine::TexturePtr CropTexture(const Engine::Texture& source, int topOffset, int bottomOffset);

private:
    class PreviewWriter;

    Engine::Bitmap Render(float orthographicSize, Engine::Vec2i renderSize, int readHeight);
    const Engine::TexturePtr& StoreInReusableTexture(Engine::Bitmap pixels);
    Engine::Task<> SaveToFile(Engine::Bitmap pixels, Saving saving);

    const FieldBounds& _fieldBounds;
    Engine::Camera& _camera;
    std::string _matchId;
    std::int64_t _version = 0;
    std::shared_ptr<PreviewWriter> _writer;
    int _captureCount = 0;
    Engine::TexturePtr _reusableRenderTexture;
    Engine::TexturePtr _reusableTexture;
};

}  // namespace Tindra
