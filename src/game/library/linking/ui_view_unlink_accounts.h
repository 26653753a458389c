// Offers to unlink the services that are linked. It stays open until the game restarts.
#pragma once

#include "game/library/linking/account_buttons.h"
#include "game/library/linking/ui_view_services_base.h"

namespace Tindra {

class UIViewUnlinkAccounts final : public UIViewServicesBase {
public:
    explicit UIViewUnlinkAccounts(AccountButtons buttons) : _buttons(buttons) {}

    void UpdateButtons() const { _buttons.Show(IsFacebookConnected(), IsGooglePlayConnected()); }

private:
    void OnCreate() override;
    void OnEnable() override { UpdateButtons(); }

    AccountButtons _buttons;
};

}  // namespace Tindra
