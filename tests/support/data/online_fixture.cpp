/*
 * Runs the real online hub against a local server in the same process, both driven by the test's
 * frames. The constructor installs real network adapters, has the server polled each frame, points
 * the settings at its address and only then builds the hub. From there the calls build on each
 * other: GetReady signs in first, then waits for the socket and settles. Settle must follow any
 * Push whose effects a test wants to check.
 */
#include "support/data/online_fixture.h"

namespace Testing {
namespace {

using namespace Orvane;

constexpr int cFramesForPushes = 10;

struct HubUpdater final : Engine::System {
    void Tick(Engine::Phase phase) override {
        // Looked up on each tick, so a hub made by RenewHub is driven without installing another
        // system.
        if (auto* online = DI::TryGet<IOnline>(); online && phase == Engine::Phase::Update) online->Update();
    }
};

}  // namespace

OnlineFixture::OnlineFixture(const std::filesystem::path& content) : FrameFixture(content) {
    TestServer::Connect(platform);
    server.ServeEveryFrame();
    runtime.Install<HubUpdater>();
    AppSettings::Instance().TransportType = eTransportTypes::Online;
    AppSettings::Instance().NetConfig.LocalServerUrl = server.Address();
    RenewHub();
}

void OnlineFixture::RenewHub() {
    // The first call comes from the constructor, when there is no hub to dispose.
    if (online) online->Dispose();
    DI::Unbind<IOnline>();
    RenewAppData();
    online = OnlineFactory::CreateOnline();
    DI::Bind<IOnline>(online);
}

void OnlineFixture::SignIn() {
    online->StartUp(nullptr);
    ASSERT_TRUE(Eventually([&] { return online->IsSessionTokenObtained(); }));
}

void OnlineFixture::GetReady() {
    SignIn();
    online->ConfigsService().GetLatestConfigViaCDN({}, [](int, auto) {});
    ASSERT_TRUE(Eventually([&] { return online->IsReady() && IsSocketOpen(); }));
    Settle();
    // Cleared after settling, so calls set off by early pushes are forgotten too.
    server.answered.clear();
}

void OnlineFixture::Push(MSEvents::EventType type, const std::string& payload) {
    server->Push(online->SessionService().UserID(), type, payload);
}

// Frames and calls both keep their order, so one round trip flushes the pushes, and the next their calls.
void OnlineFixture::Settle() {
    for (int trip = 0; trip < 2; ++trip) {
        StepFrames(cFramesForPushes);
        Reply<MSConfigs::GetTimeResponse> time;
        online->ConfigsService().GetTime(time.Callback());
        time.Await();
    }
    // The round trips' own requests leave the journal, and so does a GetTime call the test made
    // itself.
    std::erase_if(server.answered, [](const auto& each) { return each.path == ConfigsService::TimeMethod; });
}

}  // namespace Testing
