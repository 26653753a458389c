/*
 * Runs a coroutine that takes the won pictures in turn: link, reset, wait, bring in, wait for the
 * button, send off. Show stores the request and starts that run, after stopping the one before it.
 * The Play methods share one sequence, so an animation has to be stopped or completed before the
 * next takes its place. When the list is through, the popup hides itself, at once if the list is
 * empty.
 */
#include "game/shared/rewards/ui_collect_special_match.h"

#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "frame/locator/di.h"
#include "game/catalogue/matches_provider.h"
#include "game/shared/cells/ui_match.h"
#include "game/shared/inventory/app_data_provider_interface.h"
#include "game/shared/ui_kit/boom_confetti.h"
#include "ui/elements/ui_button.h"

namespace Tindra {
namespace {

using namespace Engine;
using Orvane::DI;

constexpr int cPopupId = 5200;

constexpr Seconds cBeforeShow = 300ms;
// Longer than cDeparture by 0.3 s, so the prize has gone before the next picture is linked or the
// popup hides.
constexpr Seconds cAfterCollect = 900ms;

constexpr Seconds cArrival = 0.5s;
constexpr Seconds cDeparture = 0.6s;
constexpr float cAwayScale = 0.2f;
constexpr float cAwayTilt = 14;

}  // namespace

UICollectSpecialMatch::UICollectSpecialMatch(const Refs& refs)
    : PopupBase(cPopupId, "collect_special_match"), _refs(refs) {}

void UICollectSpecialMatch::Show(const ViewData& data) {
    // First, so that a wrong request leaves no popup that cannot be closed.
    _matchData = std::any_cast<CollectSpecialMatchData>(data.value);
    PopupBase::Show(data);

    _refs.titleText.SetKey(_matchData.IsCritterHunt ? "hog_receive_match_title" : "bonus_text");
    _refs.bodyText.GetObject().SetActive(_matchData.IsCritterHunt);

    // Two runs would wait for the same button and animate the same prize.
    _presentation.Stop();
    _presentation = ShowRewards();
}

Task<> UICollectSpecialMatch::ShowRewards() {
    // Walks a copy, because Show can assign a new list to _matchData while this coroutine is
    // suspended inside the loop.
    for (const ItemMatchPtr& item : std::vector(_matchData.Matches)) co_await ShowMatchReward(item);
    Hide(0s);
}

Task<> UICollectSpecialMatch::ShowMatchReward(ItemMatchPtr item) {
    LinkPicture(item->Name());

    PlayReset();
    co_await Delay(cBeforeShow);
    PlayShow();
    co_await WaitFor(_refs.collectButton.OnClick);
    PlayCollect();
    co_await Delay(cAfterCollect);
}

void UICollectSpecialMatch::LinkPicture(const std::string& matchTypeID) {
    const auto picture = DI::Get<IAppDataProvider>()->Matches()->GetMatchViewDataForKey(matchTypeID);
    _refs.matchToCollect.LinkWithData(std::make_shared<MatchScrollData>(picture, PopupName(), "none", false));

    Transform& cell = _refs.matchToCollect.GetTransform();
    // The smaller ratio keeps the proportions and fits both sides: a prize of 220 by 220 and a
    // cell of 110 by 200 give 2 and 1.1, so the scale is 1.1.
    const Vec2 fit = _refs.prize.GetTransform().Size() / cell.Size();
    cell.SetScale(std::min(fit.x, fit.y));
}

void UICollectSpecialMatch::PlayReset() {
    _animation.Stop();
    _refs.prize.SetAlpha(0);
    _refs.prize.GetTransform().SetScale(cAwayScale);
    _refs.prize.GetTransform().SetRotation(cAwayTilt);
    // Off until PlayShow, so a tap in the pause before the arrival collects nothing.
    _refs.collectButton.SetInteractable(false);
}

void UICollectSpecialMatch::PlayShow() {
    Transform& prize = _refs.prize.GetTransform();
    _animation = Sequence::Create(*this)
                     .Chain(Tween::Scale(prize, 1, {cArrival, Ease::OutBack}))
                     .Group(Tween::Rotation(prize, 0, {cArrival, Ease::OutBack}))
                     .Group(Tween::Alpha(_refs.prize, 1, {cArrival / 2}));
    // Works from the start of the arrival, not its end. A quick tap is therefore possible, and
    // PlayCollect has to cope with an unfinished sequence.
    _refs.collectButton.SetInteractable(true);
    _refs.confetti.Boom();
}

void UICollectSpecialMatch::PlayCollect() {
    Transform& prize = _refs.prize.GetTransform();
    // Brings a running arrival to its end, so that the departure starts from full size and no
    // tilt, and the two don't pull at the same prize.
    _animation.Complete();
    // Leaves with the opposite tilt: the prize came in from 14 and goes out to -14.
    _animation = Sequence::Create(*this)
                     .Chain(Tween::Scale(prize, cAwayScale, {cDeparture, Ease::InBack}))
                     .Group(Tween::Rotation(prize, -cAwayTilt, {cDeparture, Ease::InBack}))
                     .Group(Tween::Alpha(_refs.prize, 0, {cDeparture, Ease::InQuint}));
    _refs.collectButton.SetInteractable(false);
}

}  // namespace Tindra
