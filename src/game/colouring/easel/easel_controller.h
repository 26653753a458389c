// The open picture: which fragments it has, which are painted, and the one place where one gets painted.
#pragma once

#include <limits>
#include <memory>

#include "data/profiles/records/profile_types.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "game/catalogue/view_data/painting_mode.h"
#include "game/colouring/core/color_groups.h"
#include "game/colouring/easel/level_progress_reporter.h"

namespace Tindra {

class FloatedNumsContainer;
class ForegroundController;
class FragmentTextureCache;
class HighlightManager;
class OutlinedUpscale;
struct PictureBundle;

// The world has one unit for each pixel of the picture, whose centre is the origin.
class EaselController final : public Engine::Component {
public:
    struct Refs {
        Engine::Object& fragmentsRoot;
        Engine::Object& collidersRoot;
        FloatedNumsContainer& floatedNums;
        OutlinedUpscale& outlinedUpscale;
        ForegroundController& foregroundController;
    };

    explicit EaselController(Refs refs);
    ~EaselController() override;

    // Once. It takes the masks and the line art out of the bundle. The progress and the texture may be null.
    void Init(Orvane::MatchProgressPtr matchProgress, PictureBundle& bundle, LevelData levelData,
              Engine::TexturePtr texture, PaintingMode paintingMode);

    const Orvane::MatchProgressPtr& MatchProgress() const { return _matchProgress; }
    PaintingMode GetPaintingMode() const { return _paintingMode; }
    std::span<const FragmentData> Fragments() const { return _fragments; }
    const FragmentData& operator[](int fragmentIndex) const { return _fragments.at(fragmentIndex); }
    const ColorGroups& Groups() const { return _colorGroups; }
    ForegroundController& Foreground() const { return _refs.foregroundController; }
    HighlightManager& Highlights() const { return *_highlightManager; }
    FloatedNumsContainer& FloatedNums() const { return _refs.floatedNums; }

    // These three are the largest int until `Init`.
    int TotalFragments() const { return _totalFragments; }
    int TotalFragmentsColored() const { return _totalFragmentsColored; }
    int TotalFragmentsColoredInitial() const { return _totalFragmentsColoredInitial; }
    int RemainingNotPaintedFragments() const;
    // From 0 to 1, by the progress record.
    float CurrentProgress() const;

    void SelectColorIndex(int colorIndex);
    std::optional<int> SuggestNextColorIndex(int colorIndex) const {
        return _colorGroups.GetNextColorIndexFromColorIndex(colorIndex);
    }
    void Paint(const FragmentData& fragment, Engine::Vec2 screenPosition, bool skipKnocking,
               bool forceVanish);

    // From picture units to the world.
    static Engine::Vec2 NormalizeWorldPosition(Engine::Vec2 position) { return position * cPixelsPerUnit; }

    // The progress record already holds the fragment; its group and `TotalFragmentsColored` do not yet.
    Engine::Event<> OnFragmentPainted;

private:
    static constexpr int cUnknownCount = std::numeric_limits<int>::max();

    // Answers how many the progress record names as painted.
    int BuildFragments(LevelData& levelData);

    Refs _refs;
    Orvane::MatchProgressPtr _matchProgress;
    PaintingMode _paintingMode = PaintingMode::Knockout;
    std::vector<FragmentData> _fragments;
    ColorGroups _colorGroups;
    std::unique_ptr<FragmentTextureCache> _fragmentTextureCache;
    std::unique_ptr<HighlightManager> _highlightManager;
    LevelProgressReporter _progressReporter;
    int _totalFragments = cUnknownCount;
    int _totalFragmentsColored = cUnknownCount;
    int _totalFragmentsColoredInitial = cUnknownCount;
};

}  // namespace Tindra
