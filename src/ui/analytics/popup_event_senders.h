// Components that report a popup's showings and button clicks, for a popup that does not do so itself.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Orvane {

class UIButton;

class PopupAnalyticId final : public Engine::Component {
public:
    PopupAnalyticId(int popupId, std::string popupName)
        : _popupId(popupId), _popupName(std::move(popupName)) {}

    int PopupId() const { return _popupId; }
    const std::string& PopupName() const { return _popupName; }

private:
    int _popupId;
    std::string _popupName;
};

// Added after the `UIPopup` on its object.
class PopupEventSender final : public Engine::Component {
public:
    explicit PopupEventSender(PopupAnalyticId& popupAnalytic) : _popupAnalytic(popupAnalytic) {}

    void SendShowEvent() const;

private:
    void OnCreate() override;

    Engine::Handle<PopupAnalyticId> _popupAnalytic;
};

class PopupButtonEventSender final : public Engine::Component {
public:
    PopupButtonEventSender(PopupAnalyticId& popupAnalytic, int buttonId, const UIButton& button);

    void SendClickEvent() const;

private:
    Engine::Handle<PopupAnalyticId> _popupAnalytic;
    int _buttonId;
};

}  // namespace Orvane
