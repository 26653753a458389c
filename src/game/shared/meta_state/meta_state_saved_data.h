// The main screen as it was last left. It is kept in memory only.
#pragma once

#include <map>

#include "frame/locator/process_wide.h"
#include "game/shared/meta_state/meta_element_state.h"

namespace Tindra {

struct MetaStateSavedData {
    static MetaStateSavedData& Current() { return Orvane::ProcessWide<MetaStateSavedData>(); }

    std::string SelectedTab;
    // By each element's tab name; absent until the first save.
    std::optional<std::map<std::string, SavedState>> TabStateData;
    bool HasOpenViews = false;
};

}  // namespace Tindra
