// Turns taps and long presses on the picture into requests about fragments, forgiving a near miss.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/shared/settings/user_activity.h"

namespace Engine {
class Camera;
class LongPressGesture;
class TapGesture;
struct Finger;
}  // namespace Engine

namespace Tindra {

class FragmentCollider;

class InputController final : public Engine::Component {
public:
    struct Refs {
        Engine::TapGesture& tapGestureSource;
        Engine::LongPressGesture& holdGestureSource;
        Engine::Camera& camera;
    };

    explicit InputController(Refs refs);

    static float CmToPixels(float cm);

    // Whether a tap on this fragment would paint it. While it is empty, gestures are ignored.
    std::function<bool(const FragmentCollider&)> ColliderInterestHandler;

    // With the tap's place on the screen.
    Engine::Event<const FragmentCollider&, Engine::Vec2> OnColliderPaintRequest;
    // The tap hit a fragment of no interest. One beside it may be painted all the same.
    Engine::Event<> OnColliderPaintRequestRefused;
    Engine::Event<const FragmentCollider&> OnColliderColorSwitchRequested;

private:
    void OnCreate() override;
    void HandleInputClick(const Engine::Finger& finger);
    void HandleInputLongAutoClick(const Engine::Finger& finger);
    const FragmentCollider* FragmentAt(Engine::Vec2 screenPosition) const;
    const FragmentCollider* InterestingFragmentNear(Engine::Vec2 screenPosition) const;

    Refs _refs;
    OnceOnlyActivity _longTapActivity;
};

}  // namespace Tindra
