/*
 * Ties a popup's life to its container's events: becoming visible starts the hide timer, and the
 * end of a requested hide destroys the object. Buttons, clicks, the back event and the timer all
 * close it through Hide. The setters fill the referenced labels, images and buttons by position
 * and ignore whatever has no counterpart.
 */
#include "engine/ui/popup/popup.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/popup/popups.h"
#include "engine/ui/text.h"

namespace Engine {

void Popup::OnCreate() {
    Keep(Container().OnVisible.Subscribe([this] { StartHideTimer(); }));
    // Stops the timer as hiding begins, so that it cannot call Hide again midway.
    Keep(Container().OnHide.Subscribe([this] { _hideTimer.Stop(); }));
    Keep(Container().OnHidden.Subscribe([this] {
        // A container hidden by other means than Hide leaves the popup alive, to be shown again.
        if (_isClosing) GetObject().Destroy();
    }));
    Keep(Popups::Current().OnBack.Subscribe([this] {
        if (_closing.onBack && Container().IsVisible()) Hide();
    }));
}

UIContainer& Popup::Container() const {
    return GetObject().Get<UIContainer>();
}

void Popup::SetTexts(const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < std::min(texts.size(), _refs.labels.size()); ++i) {
        _refs.labels[i]->SetText(texts[i]);
    }
}

void Popup::SetSprites(const std::vector<Sprite>& sprites) {
    for (std::size_t i = 0; i < std::min(sprites.size(), _refs.images.size()); ++i) {
        _refs.images[i]->SetSprite(sprites[i]);
        _refs.images[i]->GetObject().SetActive(true);
    }
}

void Popup::SetEvents(std::vector<std::function<void()>> events) {
    for (std::size_t i = 0; i < std::min(events.size(), _refs.buttons.size()); ++i) {
        // An empty function skips its button without shifting the rest, so {f, {}, g} binds the
        // first and third buttons.
        if (events[i]) Keep(_refs.buttons[i]->OnClick.Subscribe(std::move(events[i])));
    }
}

void Popup::HideOnButtons() {
    for (Button* button : _refs.buttons) Keep(button->OnClick.Subscribe([this] { Hide(); }));
}

void Popup::Hide() {
    _isClosing = true;
    // A container that is already hidden has no hiding left to finish, so the object is destroyed
    // here instead of in OnHidden.
    Container().IsHidden() ? GetObject().Destroy() : Container().Hide();
}

void Popup::OnPointerClick(const PointerEvent& event) {
    // Goes by what the press hit. A press that hit no object counts as one on the overlay.
    const bool isOnCard = event.pressHit.object && event.pressHit.object->IsInside(_refs.card);
    if (isOnCard ? _closing.onContainer : _closing.onOverlay) Hide();
}

void Popup::StartHideTimer() {
    // Without a delay the popup stays until something else closes it.
    if (!_closing.afterDelay) return;
    _hideTimer = Tween::Delay(*this, *_closing.afterDelay, true).OnComplete(*this, [this] { Hide(); });
}

}  // namespace Engine
