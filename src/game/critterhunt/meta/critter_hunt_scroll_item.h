// One level's cell in the list, and its data. Only the current level can be opened.
#pragma once

#include "engine/ui/raw_image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/shared/cells/tindra_cell_view.h"

namespace Tindra {

class LoadingOverlay;

// Analytics reports the numbers.
enum class CompletionState { Completed = 0, Active = 1, Locked = 2 };

// Everything a cell needs to draw one level. The list holds these for all its levels, while the
// cells that show them are reused.
class CritterHuntScrollData final : public CellViewData {
public:
    // The tab's layout also works out from this how far the header rises, so a change here moves
    // both.
    static constexpr float cHeight = 170;

    CritterHuntScrollData(int levelIndex, int currentProgress, int levelId, CompletionState state,
                          std::string prefabName)
        : LevelNumber(levelIndex + 1),
          CurrentLevelProgress(currentProgress),
          State(state),
          PrefabName(std::move(prefabName)),
          LevelId(levelId),
          _levelIndex(levelIndex) {}

    // The index differs for each entry, even where two entries share a level id.
    std::string GetTypeId() const override { return std::to_string(_levelIndex); }
    float GetHeight() const override { return cHeight; }

    // Counts from one, so index 0 is shown as level 1.
    int LevelNumber;
    // In percent, of the level being played.
    int CurrentLevelProgress;
    CompletionState State;
    // Serves as the key of the preview picture and as the level's name in analytics.
    std::string PrefabName;
    int LevelId;

private:
    int _levelIndex;
};

class CritterHuntScrollItem final : public TindraCellView, public Engine::IPointerClickHandler {
public:
    // The page settings name the cell by this text, so it must match the name under which the
    // cell's template is known.
    static constexpr const char* cTemplate = "Critter Hunt Cell";

    struct Refs {
        Engine::Object& completedOverlay;
        Engine::Object& activeOverlay;
        Engine::Object& lockedOverlay;
        Engine::Text& levelIndexText;
        Engine::RawImage& previewImage;
        Engine::Object& overlay;
        LoadingOverlay& loadingOverlay;
        Engine::Text& progressLabel;
        Engine::Transform& progressIndicator;
        // The fill's positions at 0 and at 100 percent.
        float minProgressIndicatorY;
        float maxProgressIndicatorY;
    };

    explicit CritterHuntScrollItem(const Refs& refs) : _refs(refs) {}

    void LinkWithData(const CellViewDataPtr& data) override;
    void OnShown() override;
    void OnHidden() override;
    void LogOnBecameVisible() override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    void SetPreviewImageIfNeeded(CompletionState state, const std::string& previewKey);
    Engine::Task<> LoadPreviewAsync(std::string previewKey, Engine::CancellationToken token);
    void ShowPreview(Engine::TexturePtr texture);
    void ClearPreviewRequesting();
    // The shade lies over the picture, which a locked cell doesn't have.
    void SetupOverlay(CompletionState state) { _refs.overlay.SetActive(state != CompletionState::Locked); }
    void UpdateProgressLabels();

    Refs _refs;
    // Null until the first LinkWithData. SetPreviewImageIfNeeded and UpdateProgressLabels rely on
    // OnShown having checked it.
    std::shared_ptr<CritterHuntScrollData> _data;
    // Owns the token source of the latest load. It is cancelled before another takes its place.
    std::optional<Engine::CancellationTokenSource> _previewRequest;
};

Engine::Object& BuildCritterHuntCell(Engine::Object& parent);

}  // namespace Tindra
