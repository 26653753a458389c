// Keeps the personal and the global invoices: fetched once, then added to by pushes.
#pragma once

#include "engine/tasks/task_scope.h"
#include "invoices/invoices.pb.h"
#include "online/services/inbox.h"
#include "online/services/invoices_manager_interface.h"
#include "online/services/invoices_service_interface.h"

namespace Orvane {

class InvoicesManager final : public IInvoicesManager {
public:
    // Only a reference is kept, so the service must outlive the manager. Nothing is fetched before
    // Init.
    explicit InvoicesManager(IInvoicesService& invoicesService) : _invoicesService(invoicesService) {}

    const std::vector<MSInvoices::Invoice>& GlobalInvoices() const override { return _inbox.Global(); }
    const std::vector<MSInvoices::Invoice>& Invoices() const override { return _inbox.Personal(); }

    void ConfirmInvoice(const std::string& invoiceID, bool isGlobal) override;
    Engine::Subscription RegisterInvoiceListener(
        const std::string& emitterID, std::function<void(const MSInvoices::Invoice&)> handler) override;
    void Init() override;
    void Dispose() override;

private:
    void OnFetched(int code, const MSInvoices::GetInvoicesResponse* response);
    void ReportError(int code, const std::string& message);

    IInvoicesService& _invoicesService;
    // Invoices are removed by invoiceid and matched to listeners by emitterid. The inbox refers to
    // two events of the base class, which exist before it. The global one comes first: both have
    // the same type, so a swap would compile and announce the wrong list.
    Inbox<MSInvoices::Invoice, &MSInvoices::Invoice::invoiceid, &MSInvoices::Invoice::emitterid> _inbox{
        OnGlobalInvoiceListUpdated, OnInvoiceListUpdated};
    Engine::Subscription _pushes;
    // Guards the callbacks that capture this. As the last member it is destroyed first, before the
    // inbox those callbacks write to.
    Engine::TaskScope _callbacks;
};

}  // namespace Orvane
