#include "app/tables/tables.h"

namespace Tindra {

GameHooks HookTable() {
    GameHooks hooks;
    return hooks;
}

}  // namespace Tindra
