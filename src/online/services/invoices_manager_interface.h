// The inbox of invoices: each stays in it until the server has taken its confirmation.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "protocol/namespaces.h"

namespace invoices {
class Invoice;
}

namespace Orvane {

class IInvoicesManager {
public:
    virtual ~IInvoicesManager() = default;

    virtual const std::vector<MSInvoices::Invoice>& GlobalInvoices() const = 0;
    virtual const std::vector<MSInvoices::Invoice>& Invoices() const = 0;

    // The outcome comes through the events. One confirmation runs at a time, and a second fails at once.
    virtual void ConfirmInvoice(const std::string& invoiceID, bool isGlobal) = 0;

    // Hears of that emitter's pushed invoices, not the fetched ones, for as long as the subscription lives.
    virtual Engine::Subscription RegisterInvoiceListener(
        const std::string& emitterID, std::function<void(const MSInvoices::Invoice&)> handler) = 0;

    // Fetches the invoices, and follows the pushes from then on.
    virtual void Init() = 0;
    virtual void Dispose() = 0;

    Engine::Event<> OnInvoiceListUpdated;
    Engine::Event<> OnGlobalInvoiceListUpdated;
    Engine::Event<int, const std::string&> OnInvoiceManagerError;  // the code and a message
    Engine::Event<const std::string&, bool> OnInvoicesConfirmed;   // the id, and whether it is global
};

}  // namespace Orvane
