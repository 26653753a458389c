// Fetches and confirms invoices, and passes on those that the server pushes.
#pragma once

#include "online/services/invoices_service_interface.h"
#include "online/transport/service_abstract.h"

namespace Orvane {

// Keeps no invoices itself: whoever wants the pushed ones must already be subscribed to
// OnNewInvoices when they arrive, as InvoicesManager is after Init.
class InvoicesService final : public ServiceAbstract, public IInvoicesService {
public:
    static constexpr const char* GetInvoicesMethod = "/invoices/GetInvoices";
    static constexpr const char* InvoicesConfirmMethod = "/invoices/ConfirmInvoice";

    explicit InvoicesService(const ServiceContext& context);

    void GetInvoices(ResponseCallback<MSInvoices::GetInvoicesResponse> callback) override;
    void ConfirmInvoice(const std::string& invoiceID, bool isGlobal,
                        ResponseCallback<MSInvoices::ConfirmInvoiceResponse> callback) override;

    using ServiceAbstract::Notify;
    // Accepts the personal and the global invoice events. The using-declaration above keeps the
    // base's Notify overloads visible beside this one.
    void Notify(const MSEvents::Event& serverEvent) override;
};

}  // namespace Orvane
