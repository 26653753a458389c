/*
 * Adjusts a built popup through components on its root, which handle the close button, the colours
 * and grid of the buttons, the emblem and the typed text. A missing close button, button image or
 * title is passed over, so the same calls serve different templates. The typed text leaves through
 * one process-wide callback, not through the popup that holds the box.
 */
#include "ui/popups/popup_parts.h"

#include "engine/ui/blocks/blocks.h"
#include "engine/ui/blocks/input_field.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/popup/popup.h"
#include "frame/locator/process_wide.h"

namespace Orvane {

using namespace Engine;

namespace {

constexpr float cHaloAlpha = 0.13f;
constexpr float cDiscHighlight = 0.28f;

struct InputListener {
    std::function<void(const std::string&)> callback;
};

}  // namespace

void UiPopupForceCloser::OnCreate() {
    if (!_closeButton) return;
    ShowCloseButton(false);
    // The popup is looked up on the click, since the layout adds it to the root after this
    // component.
    Keep(_closeButton->OnClick.Subscribe([this] { GetObject().Get<Popup>().Hide(); }));
}

void UiPopupForceCloser::ShowCloseButton(bool show) {
    if (_closeButton) _closeButton->GetObject().SetActive(show);
}

bool UiPopupForceCloser::IsCloseButtonVisible() const {
    return _closeButton && _closeButton->GetObject().IsActive();
}

const Event<>* UiPopupForceCloser::GetOnCloseButtonClickedEvent() const {
    return _closeButton ? &_closeButton->OnClick : nullptr;
}

UiPopupButtonColor& UiPopupButtonColor::SetButtonsColor(const Color& left, const Color& right) {
    if (_refs.leftButtonImage) _refs.leftButtonImage->SetColor(left);
    if (_refs.rightButtonImage) _refs.rightButtonImage->SetColor(right);
    return *this;
}

UiPopupButtonColor& UiPopupButtonColor::SetButtonTittlesColor(const Color& left, const Color& right) {
    if (_refs.leftButtonTittle && _refs.rightButtonTittle) {
        _refs.leftButtonTittle->SetColor(left);
        _refs.rightButtonTittle->SetColor(right);
    }
    return *this;
}

UiPopupButtonLayout& UiPopupButtonLayout::SetLayout(PopupLayoutEnum layout) {
    const int columns =
        layout == PopupLayoutEnum::Vertical ? 1 : static_cast<int>(_grid.GetObject().ChildCount());
    // Adding one gap before dividing makes the cells and the gaps between them fill the width
    // exactly: with a width of 400, a gap of 20 and two columns, 420 / 2 - 20 gives 190, and 190 +
    // 20 + 190 is 400.
    _grid.SetCellSize({(_areaWidth + Theme::cGap) / columns - Theme::cGap, Theme::cButtonHeight});
    _grid.SetColumns(layout == PopupLayoutEnum::None ? 0 : columns);
    return *this;
}

Transform& UiPopupButtonLayout::BottomWidgetRoot() const {
    return _grid.GetTransform();
}

void UiPopupEmblem::Show(const PopupEmblem& emblem) {
    _refs.halo.GetObject().SetActive(!emblem.icon.empty());
    _refs.halo.SetColor(emblem.color.WithAlpha(cHaloAlpha));
    _refs.disc.SetColor(Lerp(emblem.color, Theme::cOnColor, cDiscHighlight));
    _refs.disc.SetGradient(Gradient{.to = emblem.color, .degrees = -60});
    _refs.icon.SetIcon(emblem.icon);
}

std::function<void(const std::string&)>& UiPopupInputData::PopupUserInputData() {
    return ProcessWide<InputListener>().callback;
}

void UiPopupInputData::OnConfirmGetUserDataClicked() const {
    // Called through a copy, so the callback may replace or clear the listener while it runs. An
    // empty one is skipped.
    if (const auto callback = PopupUserInputData()) callback(_userInputField.GetText());
}

}  // namespace Orvane
