/*
 * Turns clicks, gestures, resizes and lifecycle calls into short strings for one callback.
 * `LoadProbeScene` registers a builder that makes the world and then the UI, and loads it at once.
 * Components and buttons hold their own copies of the callback, so none depends on the caller's
 * variable.
 */
#include "support/probe_scene.h"

#include <fmt/format.h>

#include "engine/input/collider.h"
#include "engine/input/collider_raycaster.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/blocks/blocks.h"

namespace Testing {
namespace {

using namespace Engine;
using Report = std::function<void(const std::string&)>;

class Pet final : public Component, public IPointerClickHandler {
public:
    explicit Pet(Report report) : _report(std::move(report)) {}

    void OnPointerClick(const PointerEvent&) override { _report("pet"); }

private:
    Report _report;
};

class Field final : public Component {
public:
    explicit Field(Report report) : _report(std::move(report)) {}

private:
    void OnCreate() override {
        _touch = &GetObject().Add<TouchInput>();
        Keep(GetObject().Add<LongPressGesture>(*_touch).OnFingerDown.Subscribe(
            [this](const Finger&) { _report("long press"); }));
        Keep(Screen::Current().OnResized.Subscribe(
            [this] { _report(fmt::format("width {}", Screen::Current().Width())); }));
    }

    // The pinch factors of successive frames are multiplied up and told once, when no finger is
    // left: 1.2 and then 1.25 give "pinch 1.50". The exchange sets the zoom back to 1, so the same
    // pinch is not told again.
    void OnUpdate() override {
        if (_touch->Wheel() != 0) _report(fmt::format("wheel {}", _touch->Wheel()));
        const FingerMotion motion = _touch->Motion();
        _zoom *= motion.pinchScale;
        if (motion.fingerCount == 0 && _zoom != 1)
            _report(fmt::format("pinch {:.2f}", std::exchange(_zoom, 1)));
    }

    void OnStart() override { _report("start"); }
    void OnFocusChanged(bool hasFocus) override { _report(hasFocus ? "focus on" : "focus off"); }
    void OnPauseChanged(bool isPaused) override { _report(isPaused ? "pause on" : "pause off"); }
    void OnQuit() override { _report("quit"); }

    Report _report;
    TouchInput* _touch = nullptr;
    float _zoom = 1;
};

void BuildWorld(Object& root, const Report& report) {
    Object& camera = root.AddChild("Camera");
    camera.Add<Camera>(CameraSettings{.orthographicSize = 4, .background = Theme::cPage});
    camera.Add<ColliderRaycaster>();
    camera.Add<Field>(report);

    Object& pet = root.AddChild("Pet");
    // With 4 units from the middle to the edge, 812 pixels are 8 units of 101.5 pixels each, so -2
    // lies 203 pixels below the middle: 406 + 203 = 609.
    pet.GetTransform().SetPosition({0, -2});
    pet.Add<CircleCollider>(0.3f);
    pet.Add<Pet>(report);
}

Button& ReportingButton(Node parent, const std::string& name, const Report& report) {
    Button& button = PrimaryButton(parent, name, "", {.height = 50});
    // The label differs from the object's name, so finding "Play" by name and reading "Say Play"
    // are distinct.
    button.GetObject().FindInChildren<Text>()->SetText("Say " + name);
    // Capturing by value copies the callback and the name, which are only references here and may
    // be gone at the click.
    button.Keep(button.OnClick.Subscribe([=] { report(name); }));
    return button;
}

void BuildUi(Object& root, const Report& report) {
    Canvas& screen = ScreenCanvas(root.AddChild("Screen"));
    Button& play = Dock(ReportingButton(screen, "Play", report), Edge::Top, 25);
    Dock(ReportingButton(screen, "Locked", report), Edge::Top, {25, 100}).SetInteractable(false);

    const auto list = ScrollColumn(screen, "List", {.gap = 0});
    Dock(WithHeight(list.view, 200), Edge::Top, {25, 200});
    // 30 rows of 50 are 1500 high in a view of 200, so four fit and the rest need scrolling.
    for (int i = 0; i < 30; ++i) ReportingButton(list.content, fmt::format("Row {}", i), report);

    Object& popup = Hidden(PopupFrame(screen, "Popup").root);
    Button& close = ReportingButton(*popup.FindChild("Card"), "Close", report);
    screen.Keep(play.OnClick.Subscribe([&popup] { popup.SetActive(true); }));
    screen.Keep(close.OnClick.Subscribe([&popup] { popup.SetActive(false); }));
    // Back is reported whether or not the popup is open.
    screen.Keep(Runtime::Current().Get<Input>().OnBack.Subscribe([&popup, report] {
        report("back");
        popup.SetActive(false);
    }));
}

}  // namespace

void LoadProbeScene(Report report) {
    Scenes::Current().Register("Probe", [report = std::move(report)](Object& root) {
        BuildWorld(root, report);
        BuildUi(root, report);
    });
    Scenes::Current().LoadNow("Probe");
}

}  // namespace Testing
