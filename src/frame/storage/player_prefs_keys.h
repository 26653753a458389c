// The keys of AppStorage. Installed games hold these strings, so their spelling never changes.
#pragma once

namespace Orvane::PlayerPrefsKeys {

// Social services
constexpr const char* KeyFacebookAccessToken = "MSFacebookAC";  // kept encrypted
// The odd spelling in the string is the one in use. With a corrected string, Get would look under
// a new key, find nothing there and return its default.
constexpr const char* KeyFacebookAccessTokenExpiredAt = "MSFacebookACExpitedAt";
// Each network has an entry of its own, so storing one list of friends leaves the other two as
// they were.
constexpr const char* KeyFacebookFriends = "MSFacebookFriends";
constexpr const char* KeyGooglePlayFriends = "MSGooglePlayFriends";
constexpr const char* KeyGameCenterFriends = "MSGameCenterFriends";

// Identity
constexpr const char* KeyDeviceToken = "MSAuthDeviceToken";  // kept encrypted
constexpr const char* KeyLinkSocialToken = "MSAuthLinkToken";
constexpr const char* KeySessionToken = "MSAuthSessionToken";
constexpr const char* KeyUserID = "MSAuthUserID";
constexpr const char* KeySocialType = "MSAuthSocialType";
constexpr const char* KeySocialUserID = "MSAuthSocialUserID";
constexpr const char* KeyUserName = "MSUserName";
constexpr const char* KeyDeviceId = "MSDeviceId";
constexpr const char* KeyAppmetricaDeviceId = "MSAppmetricaDeviceID";
constexpr const char* KeyAttributionAdId = "attributionAdId";
constexpr const char* KeyAnalyticsPseudoId = "analyticsPseudoId";
constexpr const char* KeyAppleSignInUserId = "AppleSignInUserID";

// Language and consent
constexpr const char* KeyAppLanguageCode = "AppLanguage";
// Storing false does not take the acceptance back: Add would write 0, and HasKey would still
// answer true. The key has to be removed for that.
constexpr const char* KeyGdprAccepted = "gdprAccepted";  // only its presence counts
constexpr const char* KeyPrivacyPolicyAcceptVersion = "privacyPolicyAcceptVersion";
constexpr const char* KeyPrivacyPolicyAcceptTimestamp = "privacyPolicyAcceptTimestamp";

// Impressions waiting to be reported
constexpr const char* KeyAdsBanners = "adsBanners";
constexpr const char* KeyAdsInterstitial = "adsInterstitial";
constexpr const char* KeyAdsRewarded = "adsRewarded";

// The player's state
constexpr const char* KeyFriends = "friendsKey";
// The event name follows directly, with no separator: an event called "daily" would give
// "localPushNotificationKeydaily".
constexpr const char* KeyLocalPushNotification = "localPushNotificationKey";  // + event name
// One entry for each picture: id 12 gives "matchProgressKey12". The storage looks up a key exactly
// as given, so passing the bare prefix to Remove does not reach these entries.
constexpr const char* MatchProgressData = "matchProgressKey";                 // + picture id
constexpr const char* KeyNewMatches = "newMatchesKey";
constexpr const char* KeySessionsCount = "sessionsCount";

// Settings
constexpr const char* KeyMusic = "musicKey";
// The string differs from the constant's name. The constant may be renamed freely, the string may
// not.
constexpr const char* KeyHaptic = "tapticKey";
constexpr const char* KeyAutoColor = "autoColorKey";
constexpr const char* KeySelectedShading = "selectedShadingKey";
constexpr const char* KeyDarkModeSetting = "darkModeSettingKey";

// Prompts and markers
constexpr const char* KeyDailyMatchShown = "dailyShown";
// The string begins like that of KeyDailyMatchShown, but it is a separate entry: removing one
// leaves the other.
constexpr const char* KeyDailyMatchWinDate = "dailyShownStatus";
constexpr const char* KeyPushEnableAccepted = "pushEnableWindowAccepted";
// "Wast" is part of the stored key too, so it stays.
constexpr const char* KeyPushEnableLastShow = "pushEnableWindowWastShowKey";
constexpr const char* KeyRateUsCompleted = "rateUsCompletedKey";
constexpr const char* KeyRateUsLastShow = "rateUsLastShowKey";
// The underscore belongs to the prefix: a threshold of 50 gives "colored_segments_50", so each
// threshold has its own marker.
constexpr const char* KeyColoredSegments = "colored_segments_";  // + threshold
constexpr const char* KeyHogEntered = "enter_hog_before_coloring";
constexpr const char* KeyHogPopupRejectCount = "hog_popup_reject_count";
constexpr const char* KeyHogPopupLastShown = "hog_popup_last_shown_time";
constexpr const char* KeyAccountCreationTimestamp = "account_creation_timestamp";

}  // namespace Orvane::PlayerPrefsKeys
