/*
 * Fills the adapter registry for a desktop run, after setting up the allocator. The order matters
 * where one adapter is built from another: the folders come first because storage and content need
 * their paths, and the network client comes before the folder client that is given it. The server
 * option decides what reachability depends on and whether sign-in gets a test identity.
 */
#include "platform/desktop/desktop_adapters.h"

#include <malloc.h>

#include "engine/net/beast_web_socket_client.h"
#include "engine/net/curl_http_client.h"
#include "engine/net/folder_http_client.h"
#include "engine/net/url.h"
#include "platform/desktop/ads/placeholder_ads.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_folders.h"
#include "platform/desktop/desktop_opener.h"
#include "platform/desktop/desktop_reachability.h"
#include "platform/desktop/encrypted_file_storage.h"
#include "platform/desktop/file_remote_config.h"
#include "platform/desktop/folder_gallery.h"
#include "platform/desktop/journal_trackers.h"
#include "platform/desktop/logged_haptics.h"
#include "platform/desktop/logged_shortcuts.h"
#include "platform/desktop/logged_watchdog.h"
#include "platform/desktop/notifications/dbus_notification_display.h"
#include "platform/desktop/notifications/desktop_notifications.h"
#include "platform/desktop/opener_share_sheet.h"
#include "platform/desktop/sign_in/desktop_sign_in.h"
#include "platform/desktop/system_clock.h"
#include "platform/desktop/system_random.h"
#include "platform/network.h"

namespace Platform {
namespace {

// Left to itself the allocator keeps a picture's worth of freed memory for each worker that ever decoded one.
void TuneAllocator() {
    // 256 << 10 is 262,144 bytes.
    constexpr int cReturnedAtOnceFromBytes = 256 << 10;
    // One arena for all threads means that memory freed by one worker can be used again by
    // another, at the price of sharing its lock.
    mallopt(M_ARENA_MAX, 1);
    // Blocks from this size up get their own mapping, which goes back to the system when freed.
    // Setting the threshold also stops glibc from raising it as large blocks are freed.
    mallopt(M_MMAP_THRESHOLD, cReturnedAtOnceFromBytes);
}

}  // namespace

void InstallDesktopAdapters(Adapters& adapters, const DesktopOptions& options) {
    TuneAllocator();
    // Creates the data and cache folders or throws, so a failure here comes before any other
    // adapter is installed.
    const auto& folders = adapters.Install<Folders>(MakeDesktopFolders(options.dataDir, options.contentDir));
    adapters.Install<Preferences>(folders.data / "preferences.db");
    adapters.Install<IProtectedStorage, EncryptedFileStorage>(folders.data);
    adapters.Install<IClock, SystemClock>();
    adapters.Install<IRandom, SystemRandom>();
    adapters.Install<IDevice, DesktopDevice>();
    adapters.Install<IReachability, DesktopReachability>(options.server);
    adapters.Install<IOpener, DesktopOpener>();
    // The path is empty when there is no usable HOME.
    adapters.Install<IGallery, FolderGallery>(DesktopPicturesFolder());
    adapters.Install<IShareSheet, OpenerShareSheet>();
    adapters.Install<IHaptics, LoggedHaptics>();
    adapters.Install<IShortcuts, LoggedShortcuts>();
    adapters.Install<IWatchdog, LoggedWatchdog>();
    adapters.Install<IAdsSdk, PlaceholderAds>();
    adapters.Install<IRemoteConfig, FileRemoteConfig>();
    adapters.Install<INotificationDisplay, DbusNotificationDisplay>();
    adapters.Install<ILocalNotifications, DesktopNotifications>();
    InstallJournalTrackers(adapters);
    // False without a server: the first operand keeps the empty option from being read.
    InstallDesktopSignIn(adapters, /*hasTestIdentity=*/options.server && Engine::IsLoopback(*options.server));

    auto& web = adapters.Install<Engine::IHttpClient, Engine::CurlHttpClient>();
    // Goes under the same interface as the network client and holds on to it through "web", so the
    // two lines cannot change places.
    adapters.Install<Engine::IHttpClient, Engine::FolderHttpClient>(cBuiltInContentUrl, folders.content, web);
    adapters.Install<Engine::IWebSocketClient, Engine::BeastWebSocketClient>();
    adapters.Install<Engine::IDns, Engine::SystemDns>();
}

}  // namespace Platform
