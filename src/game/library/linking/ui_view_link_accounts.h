// Offers the services that are not linked yet. Going on with another account's game restarts this one.
#pragma once

#include "game/library/linking/account_buttons.h"
#include "game/library/linking/ui_view_services_base.h"

namespace Tindra {

class ViewBase;

class UIViewLinkAccounts final : public UIViewServicesBase {
public:
    UIViewLinkAccounts(AccountButtons buttons, ViewBase& view) : _buttons(buttons), _view(view) {}

    void UpdateButtons() const { _buttons.Show(!IsFacebookConnected(), !IsGooglePlayConnected()); }
    // Closes the view: the flow goes on without it.
    void OnLinkSocialClick(const std::string& socialType);

private:
    void OnCreate() override;
    void OnEnable() override { UpdateButtons(); }

    AccountButtons _buttons;
    ViewBase& _view;
};

}  // namespace Tindra
