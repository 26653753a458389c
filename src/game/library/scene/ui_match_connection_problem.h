// The panel that comes up when a picture is tapped while the device is offline.
#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace Engine {
class Button;
}

namespace Tindra {

class UIMatchConnectionProblem final : public Engine::Component {
public:
    struct Refs {
        Engine::Object& root;
        Engine::Button& button;
    };

    // Null outside the main scene.
    static UIMatchConnectionProblem* Instance();

    explicit UIMatchConnectionProblem(const Refs& refs) : _refs(refs) {}

    // Shows the panel when the answer is no.
    bool CheckIfConnectionAlive() const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void HandleButtonClick();
    Engine::Task<> ShowCheckButtonAgain();

    Refs _refs;
};

}  // namespace Tindra
