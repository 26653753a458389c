#include "app/tables/tables.h"

namespace Tindra {

std::vector<ApplicationService> ApplicationServiceTable() {
    std::vector<ApplicationService> services;
    return services;
}

}  // namespace Tindra
