// Keeps the personal and the global invoices: fetched once, then added to by pushes.
#pragma once

#include <map>

#include "engine/tasks/task_scope.h"
#include "invoices/invoices.pb.h"
#include "online/services/invoices_manager_interface.h"
#include "online/services/invoices_service_interface.h"

namespace Orvane {

class InvoicesManager final : public IInvoicesManager {
public:
    explicit InvoicesManager(IInvoicesService& invoicesService) : _invoicesService(invoicesService) {}

    const std::vector<MSInvoices::Invoice>& GlobalInvoices() const override { return _globalInvoices; }
    const std::vector<MSInvoices::Invoice>& Invoices() const override { return _invoices; }

    void ConfirmInvoice(const std::string& invoiceID, bool isGlobal) override;
    Engine::Subscription RegisterInvoiceListener(
        const std::string& emitterID, std::function<void(const MSInvoices::Invoice&)> handler) override;
    void Init() override;
    void Dispose() override;

private:
    void OnFetched(int code, const MSInvoices::GetInvoicesResponse* response);
    void Append(const google::protobuf::RepeatedPtrField<MSInvoices::Invoice>& pushed, bool isGlobal);
    void Remove(const std::string& invoiceID, bool isGlobal);
    void ReportError(int code, const std::string& message);

    std::vector<MSInvoices::Invoice>& List(bool isGlobal) { return isGlobal ? _globalInvoices : _invoices; }
    Engine::Event<>& OnListUpdated(bool isGlobal) {
        return isGlobal ? OnGlobalInvoiceListUpdated : OnInvoiceListUpdated;
    }

    IInvoicesService& _invoicesService;
    std::vector<MSInvoices::Invoice> _globalInvoices;
    std::vector<MSInvoices::Invoice> _invoices;
    std::map<std::string, Engine::Event<const MSInvoices::Invoice&>> _invoiceListeners;
    Engine::Subscription _pushes;
    Engine::TaskScope _callbacks;
};

}  // namespace Orvane
