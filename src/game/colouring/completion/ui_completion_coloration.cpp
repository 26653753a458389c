/*
 * Replays the colouring by laying the overlay back over the finished picture and cutting fragments
 * out of it, chunk by chunk. Play wipes to white first, then passes the fragments from
 * PaintingOrder to RevealAsync in portions set by Pace. InitializeWith must come before Play and
 * ForceReset, because both go through _easel. ForceReset clears up after an interrupted replay,
 * and the flag that it may leave changes how the next Play begins.
 */
#include "game/colouring/completion/ui_completion_coloration.h"

#include "engine/log/logger.h"
#include "engine/render/camera.h"
#include "engine/tasks/waits.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "game/colouring/core/core_pool_factory.h"
#include "game/colouring/easel/easel_controller.h"
#include "game/colouring/easel/highlight_manager.h"
#include "game/colouring/overlay/foreground_controller.h"
#include "pdata/match_info.pb.h"
#include "platform/adapters.h"
#include "platform/device.h"

namespace Tindra {
namespace {

using namespace Engine;

const Logger cLog{"UICompletionColoration"};

constexpr int cLeastChunks = 3;
constexpr int cLargestChunk = 90;
constexpr int cLeastSkipSpeed = 2;
constexpr int cPausesInLargePicture = 100;
constexpr int cLowDeviceMegabytes = 3175;

constexpr Seconds cOpeningPause = 1s;
constexpr Seconds cWipeDuration = 1s;
constexpr Seconds cStrokePause = 0.035s;
constexpr Seconds cOverlayStay = 0.33s;
constexpr Seconds cOutlineStay = 0.5s;

// Holds for a dividend of zero or more and a positive divisor: 200 by 90 gives 3.
int DivideRoundingUp(int dividend, int divisor) {
    return (dividend + divisor - 1) / divisor;
}

}  // namespace

// The picture is split into at least 3 chunks, and into more once a chunk would exceed 90. So 50
// fragments make chunks of 17, 17 and 16 with a skipSpeed of 2, while 1000 make 12 chunks of up to
// 84 with a skipSpeed of 10. With no fragments chunkSize is 0, but then the loop in Play never
// runs.
UICompletionColoration::Pace::Pace(int fragmentCount)
    : chunkSize(DivideRoundingUp(fragmentCount,
                                 std::max(cLeastChunks, DivideRoundingUp(fragmentCount, cLargestChunk)))),
      skipSpeed(std::max(cLeastSkipSpeed, fragmentCount / cPausesInLargePicture)) {}

void UICompletionColoration::InitializeWith(EaselController& easel, TexturePtr skipReplayTexture) {
    _easel = &easel;
    _refs.skipReplayImage.SetTexture(std::move(skipReplayTexture));
    const Vec2 size = _refs.foreground.GetTransform().Size();
    _refs.whiteCover.GetTransform().SetSize(size);
    _refs.skipReplayImage.GetTransform().SetSize(size);
}

Task<> UICompletionColoration::Play() {
    _refs.skipReplayImage.GetObject().SetActive(false);
    _refs.foreground.GetObject().SetActive(true);
    // Unless the picture is filled, the overlay stays transparent through the wipe and appears
    // only after its image has been reset.
    _refs.foreground.SetAlpha(IsFilled() ? 1 : 0);
    _refs.outline.SetActive(IsFilled());
    // After a skip to the still image the wipe is left out, since ForceReset has already reset the
    // overlay's image.
    if (!_skippedReplayWithTexture) co_await WipeAsync();
    _refs.foreground.SetAlpha(1);

    const std::vector<const FragmentData*> order = PaintingOrder();
    const Pace pace(static_cast<int>(order.size()));
    for (std::span rest(order); !rest.empty();) {
        // The last chunk may be shorter, so the size is capped by what is left.
        const auto chunk = rest.first(std::min<std::size_t>(pace.chunkSize, rest.size()));
        co_await RevealAsync(chunk, pace.skipSpeed);
        rest = rest.subspan(chunk.size());
    }

    co_await Delay(cOverlayStay);
    // A filled picture keeps its overlay and outline, while any other shows its own colours once
    // both are gone.
    _refs.foreground.GetObject().SetActive(IsFilled());
    co_await Delay(cOutlineStay);
    _refs.outline.SetActive(IsFilled());
    _skippedReplayWithTexture = false;
    co_await NextFrame();
}

void UICompletionColoration::ForceReset() {
    // Only a filled picture was given this texture. The image covers the picture, so the overlay
    // behind it can be reset at once for the next replay.
    if (_refs.skipReplayImage.GetTexture()) {
        _skippedReplayWithTexture = true;
        _refs.skipReplayImage.GetObject().SetActive(true);
        _easel->Foreground().ResetImage();
    }
    _easel->Highlights().DeselectAll();
    _coverFade.Stop();
    _refs.foreground.GetObject().SetActive(false);
    _refs.whiteCover.GetObject().SetActive(false);
    _refs.outline.SetActive(false);
}

bool UICompletionColoration::IsFilled() const {
    return _easel->GetPaintingMode() == PaintingMode::ColorFill;
}

std::vector<const FragmentData*> UICompletionColoration::PaintingOrder() const {
    const auto fragments = _easel->Fragments();
    std::vector<const FragmentData*> order;
    if (const auto& progress = _easel->MatchProgress()) {
        // The recorded order serves only if it has one entry for each fragment, because a shorter
        // one would leave parts of the picture covered. Otherwise the fragments come in the
        // easel's own order.
        if (progress->coloredregions_size() == std::ssize(fragments)) {
            cLog.Debug("get information from profile {0}", fragments.size());
            for (const std::uint32_t index : progress->coloredregions()) order.push_back(&fragments[index]);
            return order;
        }
        cLog.Info("MatchProgress.ColoredRegions.Count != _fragments.Count, {0} != {1}",
                  progress->coloredregions_size(), fragments.size());
    }
    for (const FragmentData& fragment : fragments) order.push_back(&fragment);
    return order;
}

Task<> UICompletionColoration::WipeAsync() {
    _refs.whiteCover.SetAlpha(0);
    _refs.whiteCover.GetObject().SetActive(true);
    _easel->Highlights().DeselectAll();
    co_await Delay(cOpeningPause);

    _refs.outline.SetActive(true);
    _coverFade = Tween::Alpha(_refs.whiteCover, 1, {cWipeDuration});
    co_await _coverFade.Play();
    _refs.whiteCover.GetObject().SetActive(false);
    _easel->Foreground().ResetImage();
}

// The overlay is cut in one frame, under white covers that then open one after another.
Task<> UICompletionColoration::RevealAsync(std::span<const FragmentData* const> chunk, int skipSpeed) {
    for (const FragmentData* fragment : chunk) {
        _easel->Highlights().Highlight(*fragment, false);
        _easel->Foreground().KnockOut(*fragment);
    }

    // Looked up once for each chunk and passed on to every Vanish call in it.
    const bool isLowDevice = Platform::Get<Platform::IDevice>().Facts().memoryMegabytes < cLowDeviceMegabytes;
    int position = 0;
    for (const FragmentData* fragment : chunk) {
        // The count starts at 0 in each chunk, so its first fragment always waits: a skipSpeed of
        // 2 pauses before the first, third and fifth.
        if (position++ % skipSpeed == 0) co_await Delay(cStrokePause);
        _easel->Highlights().Vanish(*fragment, _refs.camera.WorldToScreen(fragment->NumberCenter()),
                                    isLowDevice);
    }
    // The next chunk starts only when no highlight is left, so a replay has at most one chunk of
    // them, 90 or fewer, out at a time.
    co_await WaitUntil([] { return CorePoolFactory::SpawnedFragmentHighlights() == 0; });
}

}  // namespace Tindra
