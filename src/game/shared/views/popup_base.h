// A view that reports its showing and its buttons to analytics as a popup.
#pragma once

#include "game/shared/views/view_base.h"

namespace Tindra {

class PopupBase : public ViewBase {
public:
    explicit PopupBase(int popupId = 0, std::string popupName = {})
        : _popupId(popupId), _popupName(std::move(popupName)) {}

    int PopupId() const { return _popupId; }
    const std::string& PopupName() const { return _popupName; }

    void LogOnShow() override;
    // A popup without a name reports no buttons.
    void LogButtonClicked(int buttonId) const;

private:
    int _popupId;
    std::string _popupName;
};

}  // namespace Tindra
