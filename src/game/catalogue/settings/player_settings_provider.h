// The player's two gameplay settings. Whoever changes one also stores it.
#pragma once

namespace Tindra {

class PlayerSettingsProvider final {
public:
    // Reads the stored settings.
    void Init();

    bool IsAutoSelectionAllowed() const { return _isAutoSelectionAllowed; }
    bool IsHapticEnabled() const { return _isHapticEnabled; }

    void ApplyAutoSelectOption(bool isAllowed) { _isAutoSelectionAllowed = isAllowed; }
    // Also switches the device's vibration.
    void ApplyHapticOption(bool isEnabled);

private:
    bool _isAutoSelectionAllowed = false;
    bool _isHapticEnabled = false;
};

}  // namespace Tindra
