// The client of the backend's invoices service, which grants the player items or takes them away.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "online/transport/response_callback.h"
#include "protocol/namespaces.h"

namespace invoices {
class ConfirmInvoiceResponse;
class GetInvoicesResponse;
}  // namespace invoices

namespace Orvane {

class IInvoicesService {
public:
    virtual ~IInvoicesService() = default;

    virtual void GetInvoices(ResponseCallback<MSInvoices::GetInvoicesResponse> callback) = 0;
    virtual void ConfirmInvoice(const std::string& invoiceID, bool isGlobal,
                                ResponseCallback<MSInvoices::ConfirmInvoiceResponse> callback) = 0;

    // A batch that the server pushed.
    Engine::Event<const MSInvoices::GetInvoicesResponse&> OnNewInvoices;
};

}  // namespace Orvane
