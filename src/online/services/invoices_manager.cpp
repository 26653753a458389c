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
        Append(batch.globalinvoices(), /*isGlobal=*/true);
        Append(batch.invoices(), /*isGlobal=*/false);
    });
}

void InvoicesManager::Dispose() {
    _callbacks.EndAll();
    _pushes.Reset();
    _invoiceListeners.clear();
    _globalInvoices.clear();
    _invoices.clear();
}

void InvoicesManager::ConfirmInvoice(const std::string& invoiceID, bool isGlobal) {
    _invoicesService.ConfirmInvoice(
        invoiceID, isGlobal,
        _callbacks.Guard([this, invoiceID, isGlobal](int code, const ConfirmInvoiceResponse* response) {
            if (!response) return ReportError(code, fmt::format("failed to confirm invoice code {0}", code));
            Remove(invoiceID, isGlobal);
            OnInvoicesConfirmed.Raise(invoiceID, isGlobal);
        }));
}

Engine::Subscription InvoicesManager::RegisterInvoiceListener(const std::string& emitterID,
                                                              std::function<void(const Invoice&)> handler) {
    return _invoiceListeners[emitterID].Subscribe(std::move(handler));
}

void InvoicesManager::OnFetched(int code, const GetInvoicesResponse* response) {
    if (!response) return ReportError(code, fmt::format("error while getting invoices code {0}", code));
    _globalInvoices.assign(response->globalinvoices().begin(), response->globalinvoices().end());
    _invoices.assign(response->invoices().begin(), response->invoices().end());
    OnGlobalInvoiceListUpdated.Raise();
    OnInvoiceListUpdated.Raise();
}

void InvoicesManager::Append(const google::protobuf::RepeatedPtrField<Invoice>& pushed, bool isGlobal) {
    for (const Invoice& invoice : pushed) {
        List(isGlobal).push_back(invoice);
        if (const auto listeners = _invoiceListeners.find(invoice.emitterid());
            listeners != _invoiceListeners.end())
            listeners->second.Raise(invoice);
    }
    if (!pushed.empty()) OnListUpdated(isGlobal).Raise();
}

void InvoicesManager::Remove(const std::string& invoiceID, bool isGlobal) {
    auto& list = List(isGlobal);
    const auto found = std::ranges::find(list, invoiceID, &Invoice::invoiceid);
    if (found == list.end()) return;
    list.erase(found);
    OnListUpdated(isGlobal).Raise();
}

void InvoicesManager::ReportError(int code, const std::string& message) {
    OnInvoiceManagerError.Raise(code, message);
    cLog.Warn(message);
}

}  // namespace Orvane
