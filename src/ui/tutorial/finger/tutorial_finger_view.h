// The tutorials' pointing hand: a graphic for each side that it may come from.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "frame/utils/serializable_read_only_dictionary.h"

namespace Orvane {

// Where the hand is, seen from what it points at.
enum class FingerSite : std::uint8_t { Default = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };

class TutorialFingerView final : public Engine::Component {
public:
    static constexpr const char* cTemplateName = "TutorialFinger";

    // Each has its fingertip on its position.
    using Fingers = SerializableReadOnlyDictionary<FingerSite, Engine::Object*>;

    explicit TutorialFingerView(Fingers fingers) : _fingers(std::move(fingers)) {}

    // The position is in window pixels. A site without a graphic changes nothing, and gives false.
    bool Show(Engine::Vec2 targetPosition, FingerSite siteId);
    // Keeps the finger on show over an object that the camera, a banner or a resized window may move.
    void Follow(Engine::Handle<Engine::Object> target, Engine::Vec2 offset);
    void Hide();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Fingers _fingers;
    Engine::Handle<Engine::Object> _activeFinger;
    Engine::Handle<Engine::Object> _followed;
    Engine::Vec2 _offset{0};
};

Engine::Object& BuildTutorialFinger(Engine::Object& parent);

}  // namespace Orvane
