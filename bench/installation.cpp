/*
 * Builds the surroundings the game needs in a temporary folder and takes them down again. The
 * constructor works from the bottom up: the folders, the platform's adapters, the runtime that
 * reads its clock from them, and then the application's services. The destructor shuts the
 * application down while the members it was built on still exist. Run drives the frame loop for
 * any task, the loading of the player's data included.
 */
#include "installation.h"

#include <thread>

#include "data/profiles/pdata_loader_repository.h"
#include "data/profiles/rules/profiles_container.h"
#include "engine/assets/assets.h"
#include "frame/app/app_single_point.h"
#include "frame/app/default_app_data.h"
#include "frame/app/shut_down.h"
#include "platform/clock.h"
#include "platform/desktop/desktop_adapters.h"

namespace Bench {
namespace {

using namespace Orvane;

constexpr Engine::Seconds cFrame{1.0 / 60};

class BenchAppData final : public DefaultAppData {
public:
    BenchAppData() : DefaultAppData("tindra", "bench") {}

private:
    void InitAppLanguage() override { SetLanguage("EN"); }
};

}  // namespace

Installation::Installation() {
    const auto content = _root.Path() / "content";
    std::filesystem::create_directories(content);
    Platform::InstallDesktopAdapters(_adapters, {.dataDir = _root.Path() / "data", .contentDir = content});
    _runtime.emplace([] { return Platform::Get<Platform::IClock>().Elapsed(); });
    _runtime->Install<Engine::Assets>(content);
    CoreInitializer::Init(AbstractAppData::Create<BenchAppData>(), "http://localhost");
}

Installation::~Installation() {
    ShutDownApplication();
}

void Installation::Run(Engine::Task<> task) {
    while (!task.IsDone()) {
        _runtime->Step(cFrame);
        // Spinning while a worker reads a file would count as processor time.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    task.Result();
}

ProfilesManager& Installation::LoadPlayerData() {
    const auto profiles = std::make_shared<ProfilesManager>(std::make_shared<PdataLoaderRepository>(),
                                                            std::make_shared<ProfilesContainer>());
    // The new manager takes the place of the bound one before it loads, so code that asks for it
    // during the load already gets this one.
    DI::Unbind<IProfilesManager>();
    DI::Bind<IProfilesManager>(profiles);
    Run(profiles->LoadAsync({}));
    return *profiles;
}

std::string PictureId(int number) {
    // Pads the number to twelve digits, so 42 ends in 000000000042 and ids of up to twelve digits
    // keep one length.
    return fmt::format("00000000-0000-4000-8000-{0:012}", number);
}

}  // namespace Bench
