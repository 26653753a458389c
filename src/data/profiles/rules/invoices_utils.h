// Remembers which of the server's invoices have been applied, so that none is granted twice.
#pragma once

#include "data/profiles/rules/profile_rule.h"

namespace Orvane {

class InvoicesUtilsImpl final : public ProfileRule {
public:
    using ProfileRule::ProfileRule;

    bool IsInvoiceApplied(const std::string& invoiceID) const;
    bool IsInvoiceConfirmed(const std::string& invoiceID) const;
    void ApplyInvoiceLocally(const std::string& invoiceID);
    // Does nothing for an invoice that was not applied.
    void ConfirmInvoice(const std::string& invoiceID);
};

}  // namespace Orvane
