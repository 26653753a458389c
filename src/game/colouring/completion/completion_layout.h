// The look of the win screen, which lies unseen over the colouring scene until the picture is finished.
#pragma once

namespace Engine {
class Button;
class Object;
}  // namespace Engine

namespace Tindra {

class UIMatchCompletionController;
struct FieldParts;

struct CompletionParts {
    UIMatchCompletionController& controller;
    // The way back to the library, since the top bar is gone.
    Engine::Button& leave;
};

CompletionParts BuildCompletion(Engine::Object& parent, const FieldParts& field, Engine::Object& topBar);

}  // namespace Tindra
