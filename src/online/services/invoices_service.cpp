/*
 * Sends the fetch and the confirmation through the base class and passes each answer to its
 * callback. Pushed invoices come in another way: Notify reads them from the event's payload and
 * raises OnNewInvoices, with no request involved.
 */
#include "online/services/invoices_service.h"

#include "events/base_events.pb.h"
#include "invoices/invoices.pb.h"

namespace Orvane {
namespace {

using namespace MSInvoices;

const Engine::Logger cLog{"InvoicesService"};

}  // namespace

InvoicesService::InvoicesService(const ServiceContext& context) : ServiceAbstract(context, cLog) {}

void InvoicesService::GetInvoices(ResponseCallback<GetInvoicesResponse> callback) {
    Call({.request = {.MethodPath = GetInvoicesMethod},
          .info = "get invoices by user id",
          .running = "get invoices by user id is already running"},
         GetInvoicesRequest(), std::move(callback));
}

void InvoicesService::ConfirmInvoice(const std::string& invoiceID, bool isGlobal,
                                     ResponseCallback<ConfirmInvoiceResponse> callback) {
    ConfirmInvoiceRequest request;
    request.set_invoiceid(invoiceID);
    request.set_isglobal(isGlobal);
    Call({.request = {.MethodPath = InvoicesConfirmMethod},
          .info = "invoice confirm",
          .running = "invoices confirm is already running"},
         request, std::move(callback));
}

void InvoicesService::Notify(const MSEvents::Event& serverEvent) {
    // Personal and global events share one path, because a batch has a separate field for each
    // list. Subscribers therefore tell them apart by the field, not by the event type. Any other
    // type is logged and its payload left unread.
    if (serverEvent.type() != MSEvents::ETInvoices && serverEvent.type() != MSEvents::ETGlobalInvoices)
        return LogUnsupportedEvent(cLog, serverEvent);
    Relay(serverEvent.payload(), OnNewInvoices);
}

}  // namespace Orvane
