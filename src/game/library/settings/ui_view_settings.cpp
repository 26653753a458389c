/*
 * Refreshes the sections in the order in which the view received them.
 */
#include "game/library/settings/ui_view_settings.h"

#include "game/library/settings/setting_section.h"

namespace Tindra {

void UIViewSettings::UpdateSections() const {
    for (SettingSection* section : _sections) section->UpdateButtons();
}

}  // namespace Tindra
