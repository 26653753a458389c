// Applies the server's invoices to the inventory, each once, and confirms them.
#pragma once

#include "engine/core/event.h"
#include "frame/locator/di.h"
#include "game/shared/inventory/inventory_item.h"

namespace invoices {
class Invoice;
}
namespace Orvane {
class IInvoicesManager;
class IProfilesManager;
}  // namespace Orvane

namespace Tindra {

class InvoiceHandler final {
public:
    explicit InvoiceHandler(PlayerInventory& inventory) : _inventory(inventory) {}

    // Applies what is waiting, and from then on whatever arrives. Offline it does nothing.
    void HandleInvoices();

private:
    struct Changes {
        InventoryItems grants;
        InventoryItems withdrawals;
    };

    void HandleInvoicesImpl(Orvane::IInvoicesManager& manager, bool isGlobal);
    // False for an invoice that cannot be read.
    static bool Collect(const MSInvoices::Invoice& invoice, Changes& changes);
    void Apply(Changes changes);
    void OnInvoiceConfirmed(const std::string& invoiceID, bool isGlobal);

    PlayerInventory& _inventory;
    Orvane::DIVar<Orvane::IProfilesManager> _profilesManager;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Tindra
