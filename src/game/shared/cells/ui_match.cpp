/*
 * Shows a picture's preview, marks and motivation button in a reusable cell, and answers taps on
 * it. `LinkWithData` clears what was there, takes the new data and shows it, while hiding,
 * relinking or despawning stops the load and gives the button back. A preview comes straight from
 * the cache, or else from a load that the cell awaits and then fades in. The data can be shared
 * with other cells, so `_isShown` records whether this one is showing it.
 */
#include "game/shared/cells/ui_match.h"

#include "engine/input/dispatch.h"
#include "engine/log/logger.h"
#include "engine/tasks/waits.h"
#include "engine/ui/text.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/analytics/orvane_analytics.h"
#include "frame/app/app_settings.h"
#include "frame/locator/di.h"
#include "frame/utils/cancellation_token_source_utils.h"
#include "frame/widgets/detailed_scroll_rect.h"
#include "game/shared/cells/meta_pool_factory.h"
#include "game/shared/cells/preview_fade.h"
#include "game/shared/cells/ui_match_marks.h"
#include "game/shared/cells/ui_motivation_button.h"
#include "game/shared/cells/ui_preview_match_image.h"
#include "game/shared/main_screen/meta_controller_interface.h"
#include "game/shared/views/view_manager.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

const Logger cLog{"UIMatch"};

// A tap on a list that moves faster than this only stops it.
constexpr float cScrollingSpeed = 70;

// Looks at every ancestor, so a list nested in another counts as moving when either does. A speed
// of exactly 70 still counts as resting.
bool IsInsideMovingList(const Object& object) {
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        const auto* scroll = above->Find<DetailedScrollRect>();
        if (scroll && glm::length(scroll->Velocity()) > cScrollingSpeed) return true;
    }
    return false;
}

}  // namespace

void UIMatch::LinkWithData(const CellViewDataPtr& data) {
    // The cast comes before the reset, so data of another kind throws while the cell still has its
    // old picture.
    auto matchData = DataAs<MatchScrollData>(data);
    Reset();
    _data = std::move(matchData);
    const MatchViewDataPtr match = MatchData();
    if (!match) return;

    if (AppSettings::Instance().ServerType == eServerType::Dev) {
        _refs.debugLabel.GetObject().SetActive(true);
        _refs.debugLabel.SetText(match->DebugString);
    }
    _origin = _data->Origin();
    if (!IsInUse()) GetTransform().SetSize({DefaultTexelWidth, _data->GetHeight()});
    OnShown();
}

// A link replaces the whole origin, so values set before it would be lost. The screen and tab ids
// from the data stay.
void UIMatch::SetUIMatchContext(UIMatchContext context, int posX, int posY) {
    _origin.placement = GetMatchPlacement(context);
    _origin.posX = posX;
    _origin.posY = posY;
}

void UIMatch::UpdateVisualSpawnMode(VisualMode mode) {
    _refs.marks.ShowCalendar(mode == VisualMode::ShowCalendarIfPossible ? MatchData().get() : nullptr);
}

const TexturePtr& UIMatch::PreviewTexture() const {
    return _refs.rootImage.PreviewTexture();
}

// May run again on a cell already shown: `ShowPreview` first stops the earlier load, and
// `ShowMotivationButton` does nothing when the button is already as asked.
void UIMatch::OnShown() {
    const MatchViewDataPtr match = MatchData();
    if (!match) return;
    _refs.marks.SyncMarksWithProgress(*match);
    _data->TrackMatchThatWasVisible();
    _data->VisibleOnScreen = _isShown = true;
    ShowPreview();
    ShowMotivationButton(_data->ShowMotivationButton() && !match->IsMystery());
}

void UIMatch::OnHidden() {
    // By now another cell may be showing the same data.
    if (!std::exchange(_isShown, false)) return;
    // `_data` is set from here on, since `_isShown` turns true only with data and `Reset` hides
    // the cell before dropping it.
    ShowMotivationButton(false);
    StopPreview();
    // Reaches the preload that the data itself started, which `StopPreview` does not.
    _data->CancelPreviewLoading();
    _data->VisibleOnScreen = false;
}

void UIMatch::LogOnBecameVisible() {
    const MatchViewDataPtr match = MatchData();
    if (!match) return;
    OrvaneAnalytics::LevelBecameVisible(match->MatchTypeID(),
                                        {.isNew = match->IsNew(),
                                         .isMystery = match->IsMystery(),
                                         .isMarkedAsDaily = match->IsMarkedAsDaily,
                                         .isAdsRequiredToStart = match->IsAdsRequiredToStart},
                                        _data->ScreenId, _data->TabId);
}

void UIMatch::OnSpawned() {
    // Keeps a reused image invisible until a link decides what it shows.
    _refs.rootImage.Group().SetAlpha(0);
}

void UIMatch::OnPointerDown(const PointerEvent&) {
    // Measured at the press, because the press may stop the list before the click arrives.
    _wasScrollingBeforePointerClick = IsInsideMovingList(GetObject());
}

void UIMatch::OnPointerClick(const PointerEvent& event) {
    if (_refs.alwaysIgnoreAnyInput) {
        // Passes the tap on to what holds the cell, which would otherwise not learn of it.
        return SendUpwards(GetObject().Parent(), &IPointerClickHandler::OnPointerClick, event);
    }
    if (_wasScrollingBeforePointerClick) return;
    const MatchViewDataPtr match = MatchData();
    if (!match) {
        return cLog.Warn("{0} was clicked, but it has no attached MatchData. Ignore it...",
                         GetObject().Name());
    }

    OrvaneAnalytics::LevelClicked(DescribeLevel(*match, _origin));
    // Only a picture with progress in the player's own works opens the menu. The others go
    // straight to painting, with the preview shown so far, which may be null.
    if (_data->InMyWorks() && match->HasProgress()) {
        ViewManager::Instance()->StackView({.viewName = ViewData::MatchContextMenu, .value = _data});
    } else if (auto* mainScreen = DI::Get<IMetaController>()) {
        mainScreen->StartMatchPaint(match, _origin, PreviewTexture());
    }
    AnalyticsManager::LeaveBreadcrumb("click_match",
                                      MakeAnalyticsParams({{"matchTypeID", match->MatchTypeID()},
                                                           {"IsDailyMatch", match->IsMarkedAsThisDayDaily}}));
}

void UIMatch::ShowPreview() {
    StopPreview();
    UIPreviewMatchImage& image = _refs.rootImage;
    image.Group().SetAlpha(1);
    // Returns before the cache and the loader are asked, so that the real preview stays hidden.
    if (_data->Match()->IsMystery()) return image.SetMystery();
    if (TexturePtr cached = _data->TryGetPreviewFromCache()) return image.SetPreview(std::move(cached));

    image.Hide();
    // The fade that follows the load starts from this 0.
    image.Group().SetAlpha(0);
    Start(LoadPreviewAsync(_data, _previewRequestCancellation.emplace().Token()));
}

// Holds the data by value, so that it outlives a relink of the cell during a wait.
Task<> UIMatch::LoadPreviewAsync(MatchScrollDataPtr data, CancellationToken token) {
    // A load that is under way already serves this cell too, unless it comes to nothing.
    co_await WaitUntil([&] { return !data->LoadingInProgress(); }, token);
    TexturePtr texture = data->TryGetPreviewFromCache();
    if (!texture) texture = co_await data->LoadPreviewAsync(token);
    // A load may still return after its cancellation. Without this check its texture would land in
    // a cell that has moved on to another picture.
    token.ThrowIfCancelled();
    OnGotPreviewTextureHandler(std::move(texture));
}

void UIMatch::OnGotPreviewTextureHandler(TexturePtr texture) {
    _refs.rootImage.SetPreview(std::move(texture));
    // Kept so that `StopPreview` can end the fade, which would otherwise go on changing the alpha
    // under the next picture.
    _appearTween = Tween::Alpha(_refs.rootImage.Group(), 1, UnevenPreviewFade());
}

void UIMatch::StopPreview() {
    _appearTween.Stop();
    CancellationTokenSourceUtils::CancelAndDispose(_previewRequestCancellation);
}

void UIMatch::ShowMotivationButton(bool isShown) {
    if (isShown == static_cast<bool>(_motivationButton)) return;
    // The handle is cleared along with the despawn, so that the cell does not hold on to a button
    // the pool may give to another.
    if (!isShown) return MetaPoolFactory::DeSpawn(std::exchange(_motivationButton, nullptr)->GetObject());
    _motivationButton = MetaPoolFactory::SpawnMotivationButton(GetObject());
    _motivationButton->Initialize();
}

void UIMatch::Reset() {
    // Has to run while `_data` is still set, because it cancels the loading through it.
    OnHidden();
    _refs.rootImage.Hide();
    _refs.debugLabel.SetText({});
    _data = nullptr;
}

}  // namespace Tindra
