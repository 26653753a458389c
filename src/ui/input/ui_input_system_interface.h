// The gate in front of all taps on a scene, in the UI and in the world.
#pragma once

namespace Engine {
class Object;
}

namespace Orvane {

class IUIInputSystem {
public:
    virtual ~IUIInputSystem() = default;

    // These nest: input is back when every request to disable it has been answered.
    virtual void DisableInput() = 0;
    virtual void EnableInput() = 0;

    // The block also ends when the target is destroyed.
    virtual void BlockAllClicksExcept(Engine::Object& target) = 0;
    virtual void UnblockAllClicks() = 0;
};

}  // namespace Orvane
