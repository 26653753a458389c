/*
 * Keeps the applied invoices as a list of entries in the wallet. An entry's presence means
 * applied, and a non-zero creation time means confirmed, so ApplyInvoiceLocally has to come before
 * ConfirmInvoice.
 */
#include "data/profiles/rules/invoices_utils.h"

#include "data/profiles/rules/profiles_container.h"
#include "frame/time/time_data.h"
#include "pdata/pdata_wallet.pb.h"

namespace Orvane {
namespace {

const MSPData::Entity* FindInvoice(const ProfilesContainer& container, const std::string& invoiceID) {
    return FindEntry(container.Wallet().walletinfo().invoicestoconfirm(), &MSPData::Entity::id, invoiceID);
}

}  // namespace

bool InvoicesUtilsImpl::IsInvoiceApplied(const std::string& invoiceID) const {
    return FindInvoice(_container, invoiceID) != nullptr;
}

// An entry's creation time is that of its confirmation.
bool InvoicesUtilsImpl::IsInvoiceConfirmed(const std::string& invoiceID) const {
    const MSPData::Entity* invoice = FindInvoice(_container, invoiceID);
    return invoice && invoice->createdat() != 0;
}

void InvoicesUtilsImpl::ApplyInvoiceLocally(const std::string& invoiceID) {
    // One entry per id: the search stops at the first, so a second would never be confirmed.
    if (IsInvoiceApplied(invoiceID)) return;
    _container.MutableWallet().mutable_walletinfo()->add_invoicestoconfirm()->set_id(invoiceID);
}

void InvoicesUtilsImpl::ConfirmInvoice(const std::string& invoiceID) {
    // This guard is what allows the search below to be dereferenced without a null check.
    // Confirming again only moves the time.
    if (!IsInvoiceApplied(invoiceID)) return;
    auto& invoices = *_container.MutableWallet().mutable_walletinfo()->mutable_invoicestoconfirm();
    FindEntry(invoices, &MSPData::Entity::id, invoiceID)->set_createdat(TimeData::ServerUnixTimeNow());
}

}  // namespace Orvane
