#include "ui/tutorial/master/tutorial_master_popup.h"

#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"

namespace Orvane {

using namespace Engine;

namespace {

// From the position to the bubble's edge: room for a highlighted button, and for the arrow.
constexpr float cClearance = 62;

}  // namespace

// By its anchors, so that it keeps its place when the window is resized.
void TutorialMasterPanel::SetPosition(Vec2 anchorPosition) {
    const Vec2 share = anchorPosition / Vec2(Screen::Current().Size());
    _refs.rectTransform.SetAnchors(share, share);
}

void TutorialMasterPanel::SetText(std::string text) {
    _refs.tutorialText.SetText(std::move(text));
}

void TutorialMasterPanel::SetArrow(bool showArrow) {
    _refs.arrowObject.SetActive(showArrow);
}

void TutorialMasterPanel::OnLateUpdate() {
    const Vec2 position = _refs.rectTransform.LocalPosition();
    const float towardsMiddle = position.y > 0 ? -1 : 1;
    const float side = _refs.arrowObject.IsActive() ? towardsMiddle : 0;
    _refs.bubble.SetPivot({0.5f, (1 - side) / 2});
    _refs.bubble.SetLocalPosition({-position.x, side * cClearance});

    const float reach = std::max(_refs.bubble.Size().x / 2 - 2 * Theme::cPopupCorners, 0.0f);
    _refs.arrowObject.GetTransform().SetLocalPosition(
        {std::clamp(position.x, -reach, reach) - position.x, side * cClearance});
}

void TutorialMasterPopup::Initialize(TutorialMasterData data) {
    const Vec2 position =
        data.TargetPosition ? *data.TargetPosition : _refs.tutorialMasterPositions[data.Site]->Position();
    _refs.tutorialMasterPanel.SetArrow(data.ShowArrow);
    _refs.tutorialMasterPanel.SetPosition(position);
    _refs.tutorialMasterPanel.SetText(data.Text);
    _currentTextId = std::move(data.Text);
}

}  // namespace Orvane
