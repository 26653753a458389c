/*
 * Builds the open picture from its level data and progress record, then paints its fragments one
 * at a time. Init must come first: it makes the fragments, colour groups, mask cache and
 * highlights that the other methods work on, and subscribes to colour selection and the win
 * request. Selecting a colour highlights the unpainted fragments of its group. Paint then takes
 * one fragment through the record, its highlight, its group, its number and the progress report,
 * in that order. The fragment's index is the key these parts share.
 */
#include "game/colouring/easel/easel_controller.h"

#include "engine/core/runtime.h"
#include "engine/input/collider_index.h"
#include "engine/log/logger.h"
#include "engine/scene/object.h"
#include "game/colouring/core/core_controller.h"
#include "game/colouring/core/core_pool_factory.h"
#include "game/colouring/core/fragment_texture_cache.h"
#include "game/colouring/core/haptic_controller.h"
#include "game/colouring/easel/floated_nums_container.h"
#include "game/colouring/easel/highlight_manager.h"
#include "game/colouring/easel/outlined_upscale.h"
#include "game/colouring/overlay/foreground_controller.h"
#include "pdata/match_info.pb.h"

namespace Tindra {
namespace {

using namespace Engine;

const Logger cLog{"EaselController"};

// Drops from the record the indexes that are beyond the picture or come twice.
std::vector<bool> ReadPainted(MSPData::MatchProgress& progress, std::size_t fragmentCount) {
    std::vector<bool> painted(fragmentCount);
    auto& regions = *progress.mutable_coloredregions();
    int kept = 0;
    for (const std::uint32_t index : regions) {
        // The range test comes first, since painted[index] is valid only below the count. With
        // five fragments, a record of 3, 9, 3, 1 becomes 3, 1.
        if (index >= fragmentCount || painted[index]) continue;
        painted[index] = true;
        // Compacts in place: kept never passes the read position, so no unread index is
        // overwritten.
        regions[kept++] = index;
    }
    regions.Truncate(kept);
    // CurrentProgress divides by this count, so it is brought in line with the level data at each
    // opening.
    progress.set_allregionscount(static_cast<std::uint32_t>(fragmentCount));

    // A finished record that names no regions stands for a fully painted picture.
    if (regions.empty() && progress.isfinished()) painted.assign(fragmentCount, true);
    return painted;
}

}  // namespace

EaselController::EaselController(Refs refs) : _refs(refs) {}

// Defined here because the header only forward-declares the types that the unique pointers must
// delete.
EaselController::~EaselController() = default;

void EaselController::Init(Orvane::MatchProgressPtr matchProgress, PictureBundle& bundle, LevelData levelData,
                           TexturePtr texture, PaintingMode paintingMode) {
    const Seconds started = Time::Real();
    const Vec2i size = levelData.upscaledTexSize;
    _matchProgress = std::move(matchProgress);
    _paintingMode = paintingMode;

    _refs.outlinedUpscale.SetupOrigin(std::move(bundle.outline), std::move(texture), size);
    // Positions count from a whole pixel, which on a side of odd length is not the very centre.
    _refs.fragmentsRoot.GetTransform().SetLocalPosition(Vec2(size / 2) - Vec2(size) / 2.0f);
    // The colliders are placed in picture units, and this scale brings them to world units.
    _refs.collidersRoot.GetTransform().SetScale(cPixelsPerUnit);
    const int paintedCount = BuildFragments(levelData);
    _colorGroups = ColorGroups(levelData.colors, _fragments);
    cLog.Info("Easel: Scene with {0} fragments and {1} colors", _fragments.size(), levelData.colors.size());

    // Made before the highlight manager and the foreground set-up, which both take a reference to
    // it.
    _fragmentTextureCache = std::make_unique<FragmentTextureCache>(
        levelData.textureIDs, std::move(bundle.masks), _matchProgress ? _matchProgress->matchid() : "");
    _highlightManager = std::make_unique<HighlightManager>(_refs.fragmentsRoot, *_fragmentTextureCache);
    _refs.floatedNums.SetupWith(_fragments);
    _refs.foregroundController.Setup(size, *_fragmentTextureCache, _fragments, _colorGroups, paintingMode);

    Keep(CoreController::OnColorSelectRequested().Subscribe(
        [this](const ColorGroup& group) { SelectColorIndex(group.Index()); }));
    // Once a win is requested, taps can no longer hit fragments.
    Keep(CoreController::OnWinStateRequest().Subscribe(
        [this](EaselController&) { _refs.collidersRoot.SetActive(false); }));

    _totalFragments = static_cast<int>(_fragments.size());
    _totalFragmentsColored = _totalFragmentsColoredInitial = paintedCount;
    cLog.Debug("Easel: Total init time {0} ms", (Time::Real() - started) / 1.0ms);
}

// The arrays in the level data run in parallel, and the position in them becomes the fragment's
// index. The collider paths are moved out, so the level data no longer holds them afterwards.
int EaselController::BuildFragments(LevelData& levelData) {
    const std::size_t count = levelData.positions.size();
    const auto painted = _matchProgress ? ReadPainted(*_matchProgress, count) : std::vector<bool>(count);
    _fragments.reserve(count);
    for (int index = 0; std::cmp_less(index, count); ++index) {
        const Vec2 position = levelData.positions[index];
        _fragments.push_back({.Index = index,
                              .ColorIndex = levelData.colorIds[index],
                              .WorldPosition = position,
                              .PixelPosition = levelData.ConvertWorldToPixel(position),
                              .Number = levelData.numberData[index],
                              .IsPainted = painted[index]});
        CorePoolFactory::GetFragmentCollider(_refs.collidersRoot, index, position,
                                             std::move(levelData.colliderPaths[index]));
    }
    Runtime::Current().Get<ColliderIndex>().Prepare();
    // ReadPainted has already dropped stray and repeated indexes, so this size counts distinct
    // fragments.
    return _matchProgress ? _matchProgress->coloredregions_size() : 0;
}

int EaselController::RemainingNotPaintedFragments() const {
    int remaining = 0;
    for (const ColorGroup& group : _colorGroups.Get()) remaining += group.FragmentsRemaining();
    return remaining;
}

// With 30 of 120 regions recorded this gives 0.25. A missing record or a zero count gives 0.
float EaselController::CurrentProgress() const {
    if (!_matchProgress || _matchProgress->allregionscount() == 0) return 0;
    return static_cast<float>(_matchProgress->coloredregions_size()) /
           static_cast<float>(_matchProgress->allregionscount());
}

void EaselController::SelectColorIndex(int colorIndex) {
    // Runs before the check below, so asking for a completed colour still clears the old
    // highlights.
    _highlightManager->DeselectAll();
    const ColorGroup& group = _colorGroups[colorIndex];
    if (group.IsComplete()) return cLog.Warn("Can't select color index {0} as it is empty...", colorIndex);
    for (const FragmentData* fragment : group.FragmentsNotPainted())
        _highlightManager->Highlight(*fragment, true);
}

void EaselController::Paint(const FragmentData& fragment, Vec2 screenPosition, bool skipKnocking,
                            bool forceVanish) {
    // Callers hold fragments as const, so the easel looks up its own mutable one by index.
    FragmentData& own = _fragments.at(fragment.Index);
    // A second pass would add the index to the record twice and raise the count again. It would
    // also fail on a fragment painted before opening, which has no floated number.
    if (own.IsPainted)
        return cLog.Warn("Painting <color=red>already painted fragment {0}</color>", own.Index);

    if (!skipKnocking) _refs.foregroundController.KnockOut(own);
    if (_matchProgress) _matchProgress->add_coloredregions(own.Index);
    _highlightManager->Vanish(own, screenPosition, forceVanish);
    OnFragmentPainted.Raise();
    _colorGroups.PaintFragment(own);
    _refs.floatedNums.MarkAsPainted(own.Index);
    ++_totalFragmentsColored;

    // Asked only after PaintFragment, so that the fragment just painted counts towards its group's
    // completion.
    const bool isGroupDone = _colorGroups.IsCompleted(own);
    // With automatic selection, the scene controller plays it as it moves on to the next colour.
    if (isGroupDone && !CoreController::IsAutoSelectionAllowed())
        HapticController::TriggerForColorGroupCompletion();
    if (_matchProgress) _progressReporter.OnPainted(*_matchProgress, isGroupDone);
}

}  // namespace Tindra
