/*
 * Looks the key up at each call, so an unnamed element follows its object's current name.
 */
#include "game/shared/meta_state/meta_element_state.h"

#include "engine/scene/object.h"

namespace Tindra {

const std::string& MetaElementState::TabName() const {
    return _tabName.empty() ? GetObject().Name() : _tabName;
}

}  // namespace Tindra
