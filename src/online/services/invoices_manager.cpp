/*
 * Fills the inbox from the fetch that Init starts, then appends each batch the service pushes,
 * until Dispose cuts off both and empties it. A confirmed invoice is removed only once the server
 * has answered with success. Failures of the fetch and of confirmations both go through
 * ReportError.
 */
#include "online/services/invoices_manager.h"

#include "engine/log/logger.h"

namespace Orvane {
namespace {

using namespace MSInvoices;

const Engine::Logger cLog{"InvoicesManager"};

}  // namespace

void InvoicesManager::Init() {
    _invoicesService.GetInvoices(_callbacks.Guard(std::bind_front(&InvoicesManager::OnFetched, this)));
    _pushes = _invoicesService.OnNewInvoices.Subscribe([this](const GetInvoicesResponse& batch) {
        _inbox.Append(batch.globalinvoices(), batch.invoices());
    });
}

void InvoicesManager::Dispose() {
    // Callbacks and pushes both write to the inbox, so they are cut off before it is cleared.
    _callbacks.EndAll();
    _pushes.Reset();
    _inbox.Clear();
}

void InvoicesManager::ConfirmInvoice(const std::string& invoiceID, bool isGlobal) {
    _invoicesService.ConfirmInvoice(
        invoiceID, isGlobal,
        _callbacks.Guard([this, invoiceID, isGlobal](int code, const ConfirmInvoiceResponse* response) {
            if (!response) return ReportError(code, fmt::format("failed to confirm invoice code {0}", code));
            _inbox.Remove(invoiceID, isGlobal);
            // Raised after the removal, so listeners find the list already updated, and raised
            // even if the inbox held no such id.
            OnInvoicesConfirmed.Raise(invoiceID, isGlobal);
        }));
}

Engine::Subscription InvoicesManager::RegisterInvoiceListener(const std::string& emitterID,
                                                              std::function<void(const Invoice&)> handler) {
    return _inbox.Listen(emitterID, std::move(handler));
}

void InvoicesManager::OnFetched(int code, const GetInvoicesResponse* response) {
    if (!response) return ReportError(code, fmt::format("error while getting invoices code {0}", code));
    _inbox.Replace(response->globalinvoices(), response->invoices());
}

void InvoicesManager::ReportError(int code, const std::string& message) {
    OnInvoiceManagerError.Raise(code, message);
    cLog.Warn(message);
}

}  // namespace Orvane
