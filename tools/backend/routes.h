// The backend's services, one file each. A new call is a function and a line in its service's file.
#pragma once

#include <chrono>
#include <cstdint>

#include "backend/router.h"

namespace invoices {
class Invoice;
}

namespace Tindra::Backend {

void AddAcknowledgedRoutes(Router& router);
void AddAdsRoutes(Router& router);
void AddContentRoutes(Router& router);
void AddDiruRoutes(Router& router);
void AddInvitesRoutes(Router& router);
void AddInvoicesRoutes(Router& router);
void AddLoginRoutes(Router& router);
void AddProfilesRoutes(Router& router);

inline void AddRoutes(Router& router) {
    AddAcknowledgedRoutes(router);
    AddAdsRoutes(router);
    AddContentRoutes(router);
    AddDiruRoutes(router);
    AddInvitesRoutes(router);
    AddInvoicesRoutes(router);
    AddLoginRoutes(router);
    AddProfilesRoutes(router);
}

// Puts it in the user's inbox, where it stays until it is confirmed, and pushes it.
void GrantInvoice(Server& server, const std::string& userId, const invoices::Invoice& invoice);

inline std::int64_t UnixTimeMs() {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace Tindra::Backend
