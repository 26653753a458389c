// The base of tests from the frame layer up: a fake device, a frame loop, an empty locator and app data.
#pragma once

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/scene/object.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/app/app_settings.h"
#include "frame/app/app_single_point.h"
#include "frame/app/default_app_data.h"
#include "frame/app/shut_down.h"
#include "support/fake_platform.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/recording_tracker.h"

namespace Testing {

class TestAppData final : public Orvane::DefaultAppData {
public:
    explicit TestAppData(std::string deviceId = "test-device")
        : DefaultAppData("tindra", std::move(deviceId)) {}

private:
    void InitAppLanguage() override { SetLanguage("EN"); }
};

// A frame loop whose steps also move the fake device's clock, and which leaves no process-wide state behind.
// A second one on the same platform is a relaunch.
class TestRuntime final {
public:
    TestRuntime(FakePlatform& platform, const std::filesystem::path& content)
        : _runtime([&clock = platform.clock] { return clock.Elapsed(); }) {
        platform.folders.content = content;
        _runtime.Install<ClockWinder>(platform.clock);
        _runtime.Install<Engine::Assets>(content);
    }
    ~TestRuntime() { Orvane::ShutDownApplication(); }

    Engine::Runtime& operator*() { return _runtime; }

private:
    struct ClockWinder final : Engine::System {
        explicit ClockWinder(Platform::VirtualClock& clock) : clock(clock) {}

        void Tick(Engine::Phase phase) override {
            if (phase != Engine::Phase::Input) return;
            const Engine::Seconds now = Engine::Time::UnscaledNow();
            clock.Advance(now - std::exchange(wound, now));
        }

        Platform::VirtualClock& clock;
        Engine::Seconds wound{};
    };

    Engine::Runtime _runtime;
};

// Starts as a first launch with the offline transport. The content is an empty folder,
// `platform.folders.content`, unless another is given.
class FrameFixture : public testing::Test {
protected:
    explicit FrameFixture(const std::filesystem::path& content = {})
        : _runtime(platform, content.empty() ? platform.folders.content : content), runtime(*_runtime) {
        auto& settings = Orvane::AppSettings::Instance();
        settings.TransportType = Orvane::eTransportTypes::Offline;
        settings.ServerType = Orvane::eServerType::Local;
        settings.OfflineConfig.CDNAddress = "builtin://content/";
        RenewAppData();
    }

    // The objects and services go while the test's own members, which they may use, are still there.
    void TearDown() override {
        runtime.Shutdown();
        Orvane::DI::Clear();
    }

    // As a restart does. Call it after changing the device or the settings.
    static void RenewAppData() {
        Orvane::CoreInitializer::Init(Orvane::AbstractAppData::Create<TestAppData>(),
                                      *Orvane::AppSettings::Instance().ServerUrl());
    }

    // Starts analytics, and returns the tracker that hears everything from then on.
    static RecordingTracker& RecordAnalytics() {
        Engine::Object::Create("Analytics")
            .Add<Orvane::AnalyticsManager>(Orvane::AnalyticsManager::Settings{
                .trackers = {[] { return std::make_unique<RecordingTracker>(); }}});
        Orvane::AnalyticsManager::Initialize(true);
        return *Orvane::AnalyticsManager::GetTracker<RecordingTracker>();
    }

    LogCapture log;
    FakePlatform platform;

private:
    TestRuntime _runtime;

protected:
    Engine::Runtime& runtime;
};

}  // namespace Testing
