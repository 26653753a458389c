/*
 * Assembles a complete device out of fakes, simulated parts and desktop adapters. Installing an
 * adapter registers it under its interface and returns a reference, which is kept for the parts a
 * test steers. The remaining adapters are installed in the body without a member. All files go
 * under one temporary root, so tests do not share them.
 */
#include "support/fake_platform.h"

#include "platform/desktop/file_remote_config.h"
#include "platform/desktop/folder_gallery.h"
#include "platform/desktop/journal_trackers.h"
#include "platform/desktop/logged_shortcuts.h"
#include "platform/desktop/opener_share_sheet.h"

namespace Testing {

using namespace Platform;

// The members initialise in the order of their declaration, so root and adapters exist before the
// first Install uses them. A fixed start time and seed 1 give each test the same beginning.
FakePlatform::FakePlatform()
    : folders(adapters.Install<Folders>(
          Folders{.data = root / "data", .cache = root / "cache", .content = root / "content"})),
      clock(adapters.Install<IClock, VirtualClock>(cStartTime)),
      random(adapters.Install<IRandom, SeededRandom>(1)),
      preferences(adapters.Install<Preferences>()),
      protectedStorage(adapters.Install<IProtectedStorage, MemoryProtectedStorage>()),
      device(adapters.Install<IDevice, FakeDevice>()),
      reachability(adapters.Install<IReachability, SwitchableReachability>()),
      opener(adapters.Install<IOpener, RecordingOpener>()),
      haptics(adapters.Install<IHaptics, RecordingHaptics>()),
      watchdog(adapters.Install<IWatchdog, FakeWatchdog>()),
      ads(adapters.Install<IAdsSdk, FakeAds>()),
      socialNetwork(adapters.Install<ISocialNetworkLogin, FakeSocialNetworkLogin>()),
      games(adapters.Install<IGamesPlatform, FakeGamesPlatform>()),
      notificationDisplay(adapters.Install<INotificationDisplay, RecordingNotificationDisplay>()),
      notifications(adapters.Install<ILocalNotifications, DesktopNotifications>()),
      http(adapters.Install<Engine::IHttpClient, FakeHttpClient>()),
      webSockets(adapters.Install<Engine::IWebSocketClient, FakeWebSocketClient>()),
      dns(adapters.Install<Engine::IDns, FakeDns>()) {
    // These touch nothing but the data folder.
    adapters.Install<IRemoteConfig, FileRemoteConfig>();
    adapters.Install<IShortcuts, LoggedShortcuts>();
    InstallJournalTrackers(adapters);
    // The gallery gets a folder of its own beside the other three, and the loop below does not
    // create it.
    adapters.Install<IGallery, FolderGallery>(root / "pictures");
    adapters.Install<IShareSheet, OpenerShareSheet>();
    for (const auto& folder : {folders.data, folders.cache, folders.content}) {
        // Makes a single level, which is enough because the parent is the temporary root.
        std::filesystem::create_directory(folder);
    }
}

}  // namespace Testing
