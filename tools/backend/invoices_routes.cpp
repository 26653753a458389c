/*
 * Keeps a player's unconfirmed invoices in one record, which has the very type of the GetInvoices
 * answer, so reading the inbox is only a load. Granting and confirming each load the whole record,
 * change it and save it.
 */
#include "backend/routes.h"
#include "backend/server.h"
#include "invoices/invoices.pb.h"

namespace Tindra::Backend {
namespace {

using namespace invoices;
using Inbox = GetInvoicesResponse;

constexpr const char* cInboxRecord = "invoices";

// An invoice granted as global must be confirmed as global, because the other list is not
// searched.
auto& ListOf(Inbox& inbox, bool isGlobal) {
    return isGlobal ? *inbox.mutable_globalinvoices() : *inbox.mutable_invoices();
}

Inbox GetInvoices(const Call& call, const GetInvoicesRequest&) {
    return call.accounts.Load<Inbox>(call.userId, cInboxRecord);
}

// Confirming twice is no error, since the first answer may have been lost.
ConfirmInvoiceResponse ConfirmInvoice(const Call& call, const ConfirmInvoiceRequest& request) {
    auto inbox = call.accounts.Load<Inbox>(call.userId, cInboxRecord);
    auto& list = ListOf(inbox, request.isglobal());
    const auto isConfirmed = [&](const Invoice& invoice) {
        return invoice.invoiceid() == request.invoiceid();
    };
    list.erase(std::remove_if(list.begin(), list.end(), isConfirmed), list.end());
    call.accounts.Save(call.userId, cInboxRecord, inbox);
    return {};
}

}  // namespace

void GrantInvoice(Server& server, const std::string& userId, const Invoice& invoice) {
    // Holds just the new invoice, and serves twice: merged into the inbox, and as the payload of
    // the event.
    Inbox batch;
    *ListOf(batch, invoice.isglobal()).Add() = invoice;
    auto inbox = server.Players().Load<Inbox>(userId, cInboxRecord);
    // Merging appends to repeated fields, so earlier invoices stay.
    inbox.MergeFrom(batch);
    // Saved before the push, so that a client that asks at once finds the invoice.
    server.Players().Save(userId, cInboxRecord, inbox);
    server.Push(userId, invoice.isglobal() ? events::ETGlobalInvoices : events::ETInvoices,
                Orvane::MessageToBytes(batch));
}

void AddInvoicesRoutes(Router& router) {
    router.Add("/invoices/GetInvoices", GetInvoices);
    router.Add("/invoices/ConfirmInvoice", ConfirmInvoice);
}

}  // namespace Tindra::Backend
