// What painting and hit-testing need of one object, gathered in one pass over its components.
#pragma once

namespace Engine {

class CanvasGroup;
class Clip;
class Graphic;
class Object;
class ScrollView;
class Selectable;

// Of each kind, the first that is enabled.
struct CanvasParts {
    explicit CanvasParts(const Object& object);

    // A nested canvas hides the object, or draws it apart.
    bool isCutOff = false;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    Clip* clip = nullptr;
    Selectable* control = nullptr;
    ScrollView* scroll = nullptr;
};

}  // namespace Engine
