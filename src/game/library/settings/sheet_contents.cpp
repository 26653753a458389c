/*
 * Stores the dark-mode choice and keeps its toggle group in step: a selection is saved and
 * announced, and enabling the component selects the stored option one frame later.
 */
#include "game/library/settings/sheet_contents.h"

#include "engine/tasks/waits.h"
#include "engine/ui/toggle.h"
#include "frame/locator/process_wide.h"
#include "frame/storage/app_storage.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

// One event serves the whole process, so the settings entry hears of a choice without knowing the
// sheet.
struct DarkModeState {
    Event<int> changed;
};

}  // namespace

int DarkModeSetting::StoredOption() {
    const int stored = AppStorage::Get(PlayerPrefsKeys::KeyDarkModeSetting, 0);
    // With three options, a stored 3 or -1 reads as 0.
    return stored >= 0 && stored < std::ssize(cOptionKeys) ? stored : 0;
}

const Event<int>& DarkModeSetting::Changed() {
    return ProcessWide<DarkModeState>().changed;
}

void DarkModeSetting::OnToggle() {
    const int option = _toggleGroup.ActiveIndex();
    // Stored before the event is raised, so a listener that asks for `StoredOption` gets the new
    // choice.
    AppStorage::Add(PlayerPrefsKeys::KeyDarkModeSetting, option);
    ProcessWide<DarkModeState>().changed.Raise(option);
}

void DarkModeSetting::OnCreate() {
    Keep(_toggleGroup.OnSelected.Subscribe([this](int) { OnToggle(); }));
}

Task<> DarkModeSetting::ShowStoredOptionAsync() {
    co_await DelayFrames(1);
    _toggleGroup.Toggles().at(StoredOption())->SetIsOn(true);
}

}  // namespace Tindra
