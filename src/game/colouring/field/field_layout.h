// The world of the colouring scene: the picture's layers, and the camera that looks at them.
#pragma once

namespace Engine {
class Camera;
class CanvasGroup;
class Object;
class TouchInput;
}  // namespace Engine

namespace Tindra {

class CameraFrameSaver;
class EaselController;
class FieldBounds;
class InputController;

// Under every screen canvas. Within one order the tree decides.
constexpr int cFieldSortOrder = -100;

struct FieldParts {
    Engine::Object& root;
    Engine::Camera& camera;
    Engine::TouchInput& touchInput;
    EaselController& easel;
    FieldBounds& bounds;
    InputController& input;
    CameraFrameSaver& previewSaver;
    // The white overlay, as large as the picture.
    Engine::CanvasGroup& overlay;
    // For images over the overlay and the highlights but under the line art. Captures leave them out.
    Engine::Object& covers;
    Engine::Object& outline;
};

FieldParts BuildField(Engine::Object& sceneRoot);

// What the scene's pool spawns into the field.
Engine::Object& BuildFragmentHighlight(Engine::Object& parent);
Engine::Object& BuildFragmentCollider(Engine::Object& parent);
Engine::Object& BuildFloatedNum(Engine::Object& parent);
Engine::Object& BuildForegroundChunk(Engine::Object& parent);

}  // namespace Tindra
