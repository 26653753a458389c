/*
 * Carries invoices from the online manager into the inventory. `HandleInvoices` subscribes to the
 * player's list and the global one, and each run of `HandleInvoicesImpl` collects the rewards not
 * yet applied, marks them in the profile, asks for confirmation and then changes the inventory.
 * Applied and confirmed are separate marks, so an invoice whose confirmation is still open is
 * confirmed again without being paid out twice.
 */
#include "game/shared/inventory/invoice_handler.h"

#include "config_game/config_reward.pb.h"
#include "data/profiles/profiles_manager_interface.h"
#include "engine/log/logger.h"
#include "frame/analytics/spend_earn_details.h"
#include "game/shared/inventory/item_builder.h"
#include "game/shared/inventory/player_inventory.h"
#include "invoices/invoices.pb.h"
#include "online/online_interface.h"
#include "online/services/invoices_manager_interface.h"
#include "protocol/message.h"

namespace Tindra {
namespace {

using namespace Orvane;

const Engine::Logger cLog{"PlayerInventory"};

constexpr std::uint32_t cGrant = 0;
constexpr std::uint32_t cWithdrawal = 1;

}  // namespace

void InvoiceHandler::HandleInvoices() {
    auto* online = DI::TryGet<IOnline>();
    IInvoicesManager* manager = online && !online->IsOfflineMode() ? online->InvoicesManager() : nullptr;
    if (!manager) return;

    _subscriptions +=
        manager->OnInvoiceListUpdated.Subscribe([=, this] { HandleInvoicesImpl(*manager, false); });
    _subscriptions +=
        manager->OnGlobalInvoiceListUpdated.Subscribe([=, this] { HandleInvoicesImpl(*manager, true); });
    _subscriptions += manager->OnInvoicesConfirmed.Subscribe(
        [this](const std::string& invoiceID, bool isGlobal) { OnInvoiceConfirmed(invoiceID, isGlobal); });

    // The subscriptions report later updates only, so what the lists already hold is handled here.
    HandleInvoicesImpl(*manager, false);
    HandleInvoicesImpl(*manager, true);
}

void InvoiceHandler::HandleInvoicesImpl(IInvoicesManager& manager, bool isGlobal) {
    // Without a profile there is nowhere to mark an invoice as applied, so the list is left for a
    // later run.
    if (!_profilesManager.HasValue()) return;
    // A copy, since a confirmation changes the list.
    const std::vector<MSInvoices::Invoice> invoices =
        isGlobal ? manager.GlobalInvoices() : manager.Invoices();

    Changes changes;
    for (const auto& invoice : invoices) {
        const std::string& id = invoice.invoiceid();
        if (!_profilesManager->IsInvoiceApplied(id)) {
            // An unreadable invoice is neither marked nor confirmed, so the next run tries it
            // again.
            if (!Collect(invoice, changes)) continue;
            // The mark comes before the confirmation, so a run set off by a change of the list
            // finds the invoice applied and does not collect it again.
            _profilesManager->ApplyInvoiceLocally(id);
        }
        if (!_profilesManager->IsInvoiceConfirmed(id)) manager.ConfirmInvoice(id, isGlobal);
    }
    Apply(std::move(changes));
}

bool InvoiceHandler::Collect(const MSInvoices::Invoice& invoice, Changes& changes) {
    const auto reward = MessageFromBytes<MSConfigGame::Reward>(invoice.reward());
    if (!reward) {
        cLog.Error("failed to decode the reward of invoice {0}", invoice.invoiceid());
        return false;
    }
    const std::uint32_t operation = invoice.operationtype();
    if (operation == cGrant || operation == cWithdrawal) {
        InventoryItems& list = operation == cGrant ? changes.grants : changes.withdrawals;
        std::ranges::move(BuildInventoryItems(*reward), std::back_inserter(list));
    } else {
        // An unknown operation adds no items but still counts as handled: the invoice is marked
        // and confirmed, and does not come back on each run.
        cLog.Warn("unexpected invoice operation type {0} {1}", operation, invoice.invoiceid());
    }
    return true;
}

void InvoiceHandler::Apply(Changes changes) {
    _inventory.HandleChest("invoice_chest", std::move(changes.grants), true);
    for (const auto& item : changes.withdrawals) {
        // Rewards are built the same way for both operations, so the sign is turned here: a
        // withdrawal of 5 goes in as -5.
        if (auto* counted = dynamic_cast<StackableItem*>(item.get())) counted->Negate();
        _inventory.PutItem(item, false, BASpendEarnDetails::spend_cat_draw_invoice);
    }
}

void InvoiceHandler::OnInvoiceConfirmed(const std::string& invoiceID, bool isGlobal) {
    cLog.Info("invoice was confirmed {0}, {1}", invoiceID, isGlobal);
    // If the profile is absent, the mark is not set, and a later run asks for the confirmation
    // again.
    if (_profilesManager.HasValue()) _profilesManager->ConfirmInvoice(invoiceID);
}

}  // namespace Tindra
