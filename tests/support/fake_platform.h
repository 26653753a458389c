// A whole device for a test: while one lives, Platform::Get answers with its members.
#pragma once

#include <map>

#include "platform/desktop/notifications/desktop_notifications.h"
#include "platform/device.h"
#include "platform/folders.h"
#include "platform/haptics.h"
#include "platform/preferences.h"
#include "platform/simulated/recording_notification_display.h"
#include "platform/simulated/recording_opener.h"
#include "platform/simulated/seeded_random.h"
#include "platform/simulated/switchable_reachability.h"
#include "platform/simulated/virtual_clock.h"
#include "platform/watchdog.h"
#include "support/fake_ads.h"
#include "support/fake_network.h"
#include "support/fake_sign_in.h"
#include "support/temp_folder.h"

namespace Testing {

// Answers from its public fields, so a test describes another device by assigning to them. Facts
// hands out a reference and shows later changes, while Screen and Graphics return copies that keep
// the old values.
struct FakeDevice final : Platform::IDevice {
    const Platform::DeviceFacts& Facts() const override { return facts; }
    Platform::ScreenFacts Screen() const override { return screen; }
    Platform::GraphicsFacts Graphics() const override { return graphics; }
    std::string AdvertisingId() const override { return advertisingId; }

    Platform::DeviceFacts facts{.platform = Platform::RuntimePlatform::Linux,
                                .kind = Platform::DeviceKind::Desktop,
                                .appVersion = "1.2.3",
                                .model = "Test device",
                                .processorCount = 4,
                                .memoryMegabytes = 8192,
                                .language = "en",
                                .country = "US"};
    // Portrait, and equal to the safe area in FakeAds. A test with another screen size should
    // change both if ads take part.
    Platform::ScreenFacts screen{.width = 375, .height = 812, .refreshRate = 60, .dpi = 149};
    Platform::GraphicsFacts graphics{.maxTextureSize = 4096};
    std::string advertisingId;
};

// Keeps values in memory only, so they last as long as the platform and survive a Runtime made
// anew on it.
struct MemoryProtectedStorage final : Platform::IProtectedStorage {
    std::optional<std::string> Read(const std::string& key) const override {
        // A missing key gives nullopt, which differs from a stored empty text.
        return values.contains(key) ? std::optional(values.at(key)) : std::nullopt;
    }
    void Write(const std::string& key, const std::string& value) override { values[key] = value; }
    void Remove(const std::string& key) override { values.erase(key); }
    void Clear() override { values.clear(); }

    std::map<std::string, std::string> values;
};

// Keeps the patterns in the order played, repeats included.
struct RecordingHaptics final : Platform::IHaptics {
    void Vibrate(Platform::HapticPattern pattern) override { played.push_back(pattern); }

    std::vector<Platform::HapticPattern> played;
};

// A report goes through a small cycle: GenerateHangForTest creates it, GetReport returns it as
// often as asked, and ReportSent clears it. None of this depends on Start having been called.
struct FakeWatchdog final : Platform::IWatchdog {
    void Start() override { isStarted = true; }
    std::string GetReport() override { return report; }
    void ReportSent() override { report.clear(); }
    void GenerateHangForTest() override { report = "hang"; }
    void DisableBridgeLogging() override { isBridgeLogging = false; }

    bool isStarted = false;
    bool isBridgeLogging = true;
    // Empty means there is nothing to report. A test can also fill it directly, as if left by an
    // earlier run.
    std::string report;
};

// Make it before the Runtime. Put another adapter in with `adapters.Install<Interface, Adapter>()`.
struct FakePlatform {
    // Noon UTC on Wednesday 15 January 2025.
    static constexpr Platform::WallTime cStartTime{std::chrono::seconds(1'736'942'400)};

    FakePlatform();

    // Declared first and so destroyed last: the adapters are gone before the folder they write to.
    TempFolder root;  // holds "data", "cache" and "content"
    // Has to stay above the references, which are bound to what its Install returns.
    Platform::Adapters adapters;
    Platform::Folders& folders;
    // The same object that is installed as IClock, so moving it moves the time for all who ask the
    // platform.
    Platform::VirtualClock& clock;
    // Seeded alike for each platform, so a test draws the same sequence on each run.
    Platform::SeededRandom& random;
    Platform::Preferences& preferences;
    MemoryProtectedStorage& protectedStorage;
    FakeDevice& device;
    Platform::SwitchableReachability& reachability;
    Platform::RecordingOpener& opener;
    RecordingHaptics& haptics;
    FakeWatchdog& watchdog;
    FakeAds& ads;
    FakeSocialNetworkLogin& socialNetwork;
    FakeGamesPlatform& games;
    Platform::RecordingNotificationDisplay& notificationDisplay;
    Platform::DesktopNotifications& notifications;
    // Bound once, in the constructor. After TestServer::Connect installs real clients, this and
    // webSockets no longer see the traffic.
    FakeHttpClient& http;
    FakeWebSocketClient& webSockets;
    // Knows no hosts at first, so a lookup throws DnsError until the test fills the table.
    FakeDns& dns;
};

}  // namespace Testing
