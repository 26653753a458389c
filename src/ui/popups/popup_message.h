// All that a system message popup is made from.
#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "ui/popups/popup_button_styles_static_data.h"

namespace Orvane {

// What closes a popup besides its buttons. Two bits: the last value is the back key, the overlay and the
// card.
enum class PopupAccessEnum { AnyButton = 0, BackButton = 1, ClickOverlay = 2, ClickContainer = 3 };

enum class PopupLayoutEnum { None = 0, Vertical = 1, Horizontal = 2 };

// The round badge above the title.
struct PopupEmblem {
    std::string icon;
    Engine::Color color = Engine::Theme::cAccent;
};

struct PopupMessage {
    int Id = 0;
    std::string Name;
    // The queue goes by the template's priority, not by this.
    int Priority = 0;
    std::string TemplateName;

    // Keys, until `Localized` has replaced them with their translations.
    std::string Title;
    std::string Message;
    std::string Button1Text;
    std::string Button2Text;

    PopupEmblem Emblem;
    Engine::Sprite Logo;
    PopupAccessEnum AccessorMask = PopupAccessEnum::AnyButton;
    bool ActivateCloseButton = false;
    PopupButtonStyleEnum LeftButtonStyle = PopupButtonStyleEnum::Default;
    PopupButtonStyleEnum RightButtonStyle = PopupButtonStyleEnum::Default;
    PopupLayoutEnum ButtonsLayout = PopupLayoutEnum::Horizontal;
    bool HasHideOnButtonsFlag = true;
};

PopupMessage Localized(PopupMessage message);

}  // namespace Orvane
