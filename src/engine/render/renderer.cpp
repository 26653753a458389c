/*
 * Records what the drawables want painted into a draw list and hands it to the graphics device. On
 * each render tick the new list is compared with the one last shown, and the frame is drawn and
 * presented only if they differ or the shown one was approximate. Recording never touches the
 * device, which is made on first use. Drawables and cameras are held by handles, so dead ones are
 * skipped until a sweep removes them.
 */
#include "engine/render/renderer.h"

#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/drawable.h"
#include "engine/render/graphics_device.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"

namespace Engine {
namespace {

// Sweeps out the dead only when the list would have to grow, so adding stays cheap.
template <class T>
void AddTo(std::vector<Handle<T>>& handles, T& component) {
    // With room for 8 and 3 of them dead, the sweep leaves 5, so three more fit before the next
    // one.
    if (handles.size() == handles.capacity()) std::erase_if(handles, std::logical_not());
    handles.emplace_back(component);
}

// Lists sibling indices from the root down. Compared element by element, such paths give tree
// order: {0, 2} comes before its child {0, 2, 1}, and that before {0, 3}.
std::vector<std::size_t> TreePathOf(const Object& object) {
    std::vector<std::size_t> path;
    for (const Object* step = &object; step; step = step->Parent()) path.push_back(step->SiblingIndex());
    std::ranges::reverse(path);
    return path;
}

// A drawable in the world is left out when there is no camera or the camera does not see it.
void Draw(Drawable& drawable, const Camera* camera, DrawList& list) {
    const bool isInWorld = drawable.GetSpace() == DrawSpace::World;
    if (isInWorld && !(camera && camera->Sees(drawable.Layer()))) return;
    // The return above guarantees a camera for anything in the world. Other spaces are drawn with
    // an identity view.
    list.SetView(isInWorld ? camera->ViewFor(list.TargetSize()) : Affine());
    list.SetOpacity(1);
    drawable.Draw(list);
}

}  // namespace

Renderer::Renderer() = default;

Renderer::Renderer(IDisplay& display, std::filesystem::path programFolder)
    : _display(&display), _programFolder(std::move(programFolder)) {}

Renderer::~Renderer() = default;

void Renderer::Tick(Phase phase) {
    if (phase != Phase::Render || !_display || Runtime::Current().IsPaused()) return;
    RecordScreen(_next);
    const bool isUnchanged = _next.LooksLike(_shown);
    // An approximate frame that stays still is drawn again on the next tick; that clears the flag,
    // and the tick after it returns here.
    if (isUnchanged && !_isShowingApproximation) return;
    // Swapped before drawing, so that _shown is the list on the display. The older list is reset
    // by the next recording.
    std::swap(_next, _shown);
    Device().Draw(_shown, nullptr);
    // Once only, so that what stays approximate however often it is drawn is not drawn every frame.
    _isShowingApproximation = !isUnchanged && Device().IsApproximate();
    _display->Present();
    ++_framesShown;
}

DrawList Renderer::Record() {
    DrawList list;
    RecordScreen(list);
    return list;
}

// Leaves _shown and _next alone, so a screenshot does not affect whether the next tick presents a
// frame.
Bitmap Renderer::Screenshot() {
    const auto target = std::make_shared<Texture>(Screen::Current().Size());
    const DrawList list = Record();
    Render(list, target);
    // As the screen shows it once it stays still.
    if (Device().IsApproximate()) Render(list, target);
    return target->ReadPixels().Converted(PixelFormat::Rgb);
}

void Renderer::Render(const DrawList& list, const TexturePtr& target) {
    if (target->Size() != list.TargetSize() || target->Format() != PixelFormat::Rgba) {
        throw std::invalid_argument("A draw list needs an RGBA target of its own size");
    }
    Device().Draw(list, target);
}

void Renderer::Render(const Camera& camera, const TexturePtr& target) {
    // The background keeps its alpha here, whereas the screen's is made opaque.
    DrawList list(target->Size(), camera.Settings().background);
    for (Drawable* drawable : SortedDrawables()) {
        if (drawable->GetSpace() == DrawSpace::World) Draw(*drawable, &camera, list);
    }
    Render(list, target);
}

RenderStatistics Renderer::Statistics() const {
    // Reads _device directly, because Device() would create one just to report zeros.
    return {_framesShown, _shown.DrawCalls(), _device ? _device->UploadedBytes() : 0,
            _device ? _device->FoldedLineArtArea() : 0};
}

// Searches from the end, so of several active cameras the one enlisted last wins.
Camera* Renderer::MainCamera() const {
    const auto isOn = [](const Handle<Camera>& camera) { return camera && camera->IsActiveAndEnabled(); };
    const auto found = std::find_if(_cameras.rbegin(), _cameras.rend(), isOn);
    return found == _cameras.rend() ? nullptr : found->Get();
}

GraphicsDevice& Renderer::Device() {
    if (_device) return *_device;
    // A context has to be current before the GraphicsDevice is constructed.
    if (_display) {
        _display->MakeCurrent();
    } else {
        MakeOffscreenContextCurrent();
    }
    _device = std::make_unique<GraphicsDevice>(_programFolder);
    return *_device;
}

void Renderer::Enlist(Drawable& drawable) {
    AddTo(_drawables, drawable);
}

void Renderer::Enlist(Camera& camera) {
    AddTo(_cameras, camera);
}

// Orders by sort order, then space, then place in the tree. The keys are built once, which spares
// walking up the tree at every comparison, and the stable sort leaves equal keys in the order they
// were enlisted.
std::vector<Drawable*> Renderer::SortedDrawables(std::optional<DrawSpace> space) const {
    using Key = std::tuple<int, DrawSpace, std::vector<std::size_t>>;
    std::vector<std::pair<Key, Drawable*>> keyed;
    for (const Handle<Drawable>& drawable : _drawables) {
        if (!drawable || !drawable->IsActiveAndEnabled()) continue;
        if (space && drawable->GetSpace() != space) continue;
        keyed.emplace_back(
            Key{drawable->SortOrder(), drawable->GetSpace(), TreePathOf(drawable->GetObject())},
            drawable.Get());
    }
    std::ranges::stable_sort(keyed, {}, &std::pair<Key, Drawable*>::first);
    std::vector<Drawable*> sorted;
    sorted.reserve(keyed.size());
    for (const auto& [key, drawable] : keyed) sorted.push_back(drawable);
    return sorted;
}

void Renderer::RecordScreen(DrawList& list) const {
    const Camera* camera = MainCamera();
    list.Reset(Screen::Current().Size(),
               camera ? camera->Settings().background.WithAlpha(1) : Color::White());
    for (Drawable* drawable : SortedDrawables()) Draw(*drawable, camera, list);
}

}  // namespace Engine
