/*
 * Refreshes a section's entries and then sets the section's own visibility from their answers.
 */
#include "game/library/settings/setting_section.h"

#include "engine/scene/object.h"

namespace Tindra {

void SettingSection::UpdateButtons() {
    bool isAnyVisible = false;
    for (const Engine::Object* entry : _entries.Children()) {
        // `|=` does not short-circuit, so the buttons after a visible one still get their update.
        if (auto* button = entry->Find<ISettingButton>()) isAnyVisible |= button->UpdateVisuals();
    }
    GetObject().SetActive(isAnyVisible);
}

}  // namespace Tindra
