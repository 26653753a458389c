// Collects each frame from the drawables and shows it. Without a display it draws only when somebody looks.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/runtime.h"
#include "engine/render/draw_list.h"

namespace Engine {

class Camera;
class Drawable;
enum class DrawSpace : std::uint8_t;
class GraphicsDevice;
class IDisplay;

struct RenderStatistics {
    // Shown on the display. A frame that would look like the one before it is not.
    std::uint64_t framesShown = 0;
    // Of the frame last shown.
    int drawCalls = 0;
    std::size_t uploadedTextureBytes = 0;
    // Of the last list drawn: the pixels of line art painted in the passes of the quads beneath it.
    int foldedLineArtArea = 0;
};

class Renderer final : public System {
public:
    Renderer();
    // The display must outlive the runtime. Shader programs are kept in the folder, if there is one.
    explicit Renderer(IDisplay& display, std::filesystem::path programFolder = {});
    ~Renderer() override;

    static Renderer& Current() { return Runtime::Current().Get<Renderer>(); }

    void Tick(Phase phase) override;

    // What the screen would show now. Recording needs no graphics context; the screenshot is RGB.
    DrawList Record();
    Bitmap Screenshot();

    // The target is an RGBA texture; a list must have been made for its size.
    void Render(const DrawList& list, const TexturePtr& target);
    void Render(const Camera& camera, const TexturePtr& target);

    // Shows the next frame even if nothing has changed, for a window that has lost its contents.
    void Invalidate() { _shown.Reset({0, 0}, {}); }

    RenderStatistics Statistics() const;
    // The enabled ones, back to front: all, or those of one space.
    std::vector<Drawable*> SortedDrawables(std::optional<DrawSpace> space = std::nullopt) const;
    Camera* MainCamera() const;
    GraphicsDevice& Device();

private:
    friend class Camera;
    friend class Drawable;

    void Enlist(Drawable& drawable);
    void Enlist(Camera& camera);
    void RecordScreen(DrawList& list) const;

    IDisplay* _display = nullptr;
    std::filesystem::path _programFolder;
    std::unique_ptr<GraphicsDevice> _device;
    std::vector<Handle<Drawable>> _drawables;
    std::vector<Handle<Camera>> _cameras;
    DrawList _shown;
    DrawList _next;
    std::uint64_t _framesShown = 0;
    // The frame shown is a little off what it would be drawn afresh, so a still frame is drawn once more.
    bool _isShowingApproximation = false;
};

}  // namespace Engine
