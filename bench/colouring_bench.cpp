// A large picture must open about as fast as its files decode, and then be as quick to paint as a small one.
#include <thread>

#include "ads_analytics/ads/advertisement_manager_interface.h"
#include "app/host.h"
#include "app/launch_game.h"
#include "benchmarks.h"
#include "config_game/config_matches_catalog.pb.h"
#include "data/bundle/bundle_file.h"
#include "data/configs/game_configs_accessor.h"
#include "data/downloader/bundle_requester.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "frame/app/app_data.h"
#include "frame/locator/di.h"
#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_names.h"
#include "frame/storage/io_utils.h"
#include "game/colouring/core/core_controller.h"
#include "game/colouring/core/fragment_texture_cache.h"
#include "game/colouring/easel/easel_controller.h"
#include "game/colouring/easel/floated_num.h"
#include "game/colouring/easel/highlight_manager.h"
#include "game/shared/ad_display/ad_display_service.h"
#include "platform/folders.h"
#include "session.h"
#include "support/picture_helpers.h"
#include "support/temp_folder.h"

namespace Bench {
namespace {

using namespace Engine;
using namespace Orvane;
using namespace Tindra;

// One that is not built in, so that its cached download can be any bundle.
constexpr const char* cCarrierPicture = "daily-001";

constexpr Seconds cFrame{1.0 / 60};
constexpr int cCellSide = 41;
constexpr int cTaps = 40;
constexpr int cTapRounds = 4;

// The real game on the shipped content, headless and without ads.
class Game final {
public:
    // Steps the host until the launch has reached the meta scene and no transition is under way.
    // Only then are the ad services unbound, so the steps that follow run without them. The id and
    // version are looked up last, since they come from the loaded configs.
    Game() : _host({.dataDir = _root.Path()}, {.launch = LaunchGame}) {
        StepUntil(
            [] { return Scenes::Current().ActiveName() == cSceneMeta && !Controller().IsInTransition(); });
        DI::Unbind<IAdDisplayService>();
        DI::Unbind<IAdvertisementManager>();
        _id = IdOf(cCarrierPicture);
        _version = GameConfigsAccessor::Instance()->FindMatchType(_id)->updatedat();
    }

    // The path is made from the same id and version that Open puts in its payloads, so the next
    // Open finds this bundle as the picture's cached download.
    void Supply(std::string_view bundle) const {
        IOUtils::WriteBinaryFile(BundleRequester(_id, _version).FullCachePath(), bundle);
    }

    void Close() {
        Run(Controller().LoadEmptySceneAsync({}));
        Run(Controller().DestroySceneContextAsync({}));
    }

    void Open() {
        Controller().SetPayloads(Testing::PicturePayloads(_id, _version));
        Run(Controller().LoadSceneAsync(cSceneCore, {}));
        // A loaded scene alone is not enough: the picture must also be ready to play.
        if (!CoreController::Instance()->IsGameplayReady())
            throw std::runtime_error("The picture did not open");
    }

    void Advance(Seconds duration) {
        // Takes whole frames and rounds up, so 0.02 seconds make two steps.
        for (; duration > 0s; duration -= cFrame) _host.Step(cFrame);
    }

    void Tap(Vec2 at) {
        // The press and the release each get a frame of their own, so a tap costs two steps.
        for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
            Runtime::Current().Get<Input>().Push({.kind = kind, .position = at});
            _host.Step(cFrame);
        }
    }

private:
    static ISceneController& Controller() { return *DI::Get<ISceneController>(); }

    // Steps at least once, even if the condition already holds, and has no time limit.
    void StepUntil(const std::function<bool()>& isDone) {
        do {
            _host.Step(cFrame);
            // Spinning while a worker decodes would count as processor time.
            if (Runtime::Current().IsBusy()) std::this_thread::sleep_for(2ms);
        } while (!isDone());
    }

    void Run(Task<> task) {
        StepUntil([&] { return task.IsDone(); });
        task.Result();
    }

    // Declared before the host, which is given its path, and so destroyed after it.
    Testing::TempFolder _root;
    Host _host;
    std::string _id;
    std::int64_t _version = 0;
};

EaselController& Easel() {
    return CoreController::Instance()->Easel();
}

// The yardstick is reading the bundle and decoding its upscaled image. Closing is kept apart from
// the measured function. The picture must still be open afterwards, since ReportDrawCalls goes
// straight to its easel.
void ReportOpening(Report& report, Game& game, const std::string& file) {
    game.Supply(file);
    const Seconds decoding = Measure([&] { DecodeImage(*ReadBundle(file).upscaled, PixelFormat::Rgb); });
    const Seconds opening = Measure(
        [&] {
            game.Open();
            Renderer::Current().Record();
        },
        [&] { game.Close(); });
    report.Ratio("colouring: opening, over decoding its files", opening, decoding, 2);
}

// Worse than play can make it: every fragment highlighted and numbered, and all in view.
void ReportDrawCalls(Report& report, Game& game) {
    for (const FragmentData& fragment : Easel().Fragments()) Easel().Highlights().Highlight(fragment, true);
    // Inactive numbers are asked for too, since those that are hidden now are the ones to be
    // shown.
    for (FloatedNum* number : Stage::Root().FindAllInChildren<FloatedNum>(Inactive::Include)) number->Show();
    game.Advance(1s);
    report.Figure(fmt::format("colouring: draw calls, {0} highlights and numbers", Easel().TotalFragments()),
                  Renderer::Current().Record().DrawCalls(), 40);
}

// The bundle is taken by value because its masks are moved into the cache. The ids stay valid,
// being part of its levels, which are not moved.
void ReportMaskSize(Report& report, PictureBundle bundle) {
    const std::vector<int>& ids = bundle.levels[0].textureIDs;
    FragmentTextureCache masks(ids, std::move(bundle.masks), cLargestPicture);
    double most = 0;
    for (int index = 0; index < std::ssize(ids); ++index) {
        const FragmentMask& mask = *masks[index];
        const double inMemory = static_cast<double>(mask.bits.size()) / (mask.size.x * mask.size.y);
        // Keeps the worst case over both copies of a mask, the one in memory and the one in its
        // texture. A mask of 64 by 64 pixels held in 4,096 bytes counts as 1.
        most = std::max({most, inMemory, static_cast<double>(masks.SpriteOf(index).texture->Format())});
    }
    report.Figure("colouring: bytes for a pixel of a mask's copy", most, 1);
}

// The grid has cellsPerSide squared fragments, while the number of taps stays the same. Any growth
// in the time thus comes from the size of the picture.
Seconds TimeTaps(Game& game, int cellsPerSide) {
    game.Supply(WriteBundle(Testing::GridPicture(Vec2i(cellsPerSide), cCellSide, 2)));
    return Measure(
        [&] {
            // Taps every other fragment, from 0 to 78, so the grid needs at least 79 of them. The
            // smaller one has 100.
            for (int tap = 0; tap < cTaps; ++tap)
                game.Tap(Camera::Main()->WorldToScreen(Easel()[2 * tap].NumberCenter()));
            // The count must match exactly, which holds only if the picture starts unpainted. That
            // is why it is closed and opened again outside the measured function.
            if (Easel().TotalFragmentsColored() != cTaps) throw std::runtime_error("A tap painted nothing");
        },
        [&] {
            game.Close();
            game.Open();
            game.Advance(1s);
        });
}

}  // namespace

void Colouring(Report& report) {
    Game game;
    const auto bundles = Platform::Get<Platform::Folders>().content / CurrentAppData().BundlesFolder();
    const std::string file = IOUtils::ReadBinaryFile(bundles / IdOf(cLargestPicture) /
                                                     BundleRequester::GetPlatformDependentBundleName(true))
                                 .value();
    // The order matters: the first report supplies the file and opens the picture that the second
    // one inspects, and TimeTaps later puts its grids in the same place in the cache.
    ReportOpening(report, game, file);
    ReportDrawCalls(report, game);
    ReportMaskSize(report, ReadBundle(file));

    // In turns, since a few milliseconds are easily thrown off by a busy moment of the machine.
    Seconds small = Seconds::max();
    Seconds large = Seconds::max();
    for (int round = 0; round < cTapRounds; ++round) {
        // A disturbance can only make a round longer, so the least of the four is the nearest to
        // the true cost.
        small = std::min(small, TimeTaps(game, 10));
        large = std::min(large, TimeTaps(game, 50));
    }
    report.Ratio("colouring: 40 taps, 2,500 fragments over 100", large, small, 2);
}

}  // namespace Bench
