// The templates of the system message popups.
#pragma once

namespace Orvane::PopupsConfigRepository {

// The creator also compares with this name, since the notice takes a single text.
constexpr const char* popupNoButtons = "TindraPopupNoButtons";
constexpr const char* popupOneButton = "TindraPopupOneButton";
constexpr const char* popupTwoButtons = "TindraPopupTwoButtons";
constexpr const char* popupOneButtonLogo = "TindraPopupOneButtonLogo";
constexpr const char* popupTwoButtonsLogo = "TindraPopupTwoButtonsLogo";
constexpr const char* popupTwoButtonsInput = "TindraPopupTwoButtonsInput";
constexpr const char* PrivacyPolicyUpdatePopup = "PrivacyPolicyUpdatePopup";

// Has to run before a popup is created under one of these names; the creator does so in OnCreate.
void RegisterTemplates();

}  // namespace Orvane::PopupsConfigRepository
