/*
 * Puts at most one of the finger graphics on show and can keep it over a moving object. Follow has
 * to come after Show, since Show starts with Hide, which forgets the followed object.
 */
#include "ui/tutorial/finger/tutorial_finger_view.h"

#include "engine/scene/object.h"
#include "ui/tutorial/tutorial_targets.h"

namespace Orvane {

using namespace Engine;

void TutorialFingerView::OnCreate() {
    for (Object* finger : _fingers.Values()) finger->SetActive(false);
}

bool TutorialFingerView::Show(Vec2 targetPosition, FingerSite siteId) {
    // Tested before Hide, so that a refused site leaves the finger on show and its followed object
    // as they were.
    if (!_fingers.ContainsKey(siteId)) return false;
    Hide();
    _activeFinger = _fingers[siteId];
    _activeFinger->SetActive(true);
    _activeFinger->GetTransform().SetPosition(targetPosition);
    return true;
}

void TutorialFingerView::Follow(Handle<Object> target, Vec2 offset) {
    _followed = std::move(target);
    _offset = offset;
}

void TutorialFingerView::Hide() {
    if (_activeFinger) _activeFinger->SetActive(false);
    _activeFinger = nullptr;
    _followed = nullptr;
}

void TutorialFingerView::OnLateUpdate() {
    if (_activeFinger && _followed)
        _activeFinger->GetTransform().SetPosition(TargetWindowPosition(*_followed, _offset));
}

}  // namespace Orvane
