// Presents won pictures one after another, each until the player collects it. The caller has granted them.
#pragma once

#include "engine/tween/sequence.h"
#include "game/shared/rewards/reward_requests.h"
#include "game/shared/views/popup_base.h"

namespace Engine {
class Text;
}  // namespace Engine
namespace Orvane {
class UIButton;
}

namespace Tindra {

class BoomConfetti;
class UIMatch;

// The view `ViewData::CollectSpecialMatch`, whose value is a `CollectSpecialMatchData`.
class UICollectSpecialMatch final : public PopupBase {
public:
    struct Refs {
        Engine::Text& titleText;
        Engine::Text& bodyText;
        // The room that the picture is fitted into, and which moves.
        Engine::CanvasGroup& prize;
        UIMatch& matchToCollect;
        Orvane::UIButton& collectButton;
        BoomConfetti& confetti;
    };

    explicit UICollectSpecialMatch(const Refs& refs);

    void Show(const ViewData& data) override;

private:
    Engine::Task<> ShowRewards();
    Engine::Task<> ShowMatchReward(ItemMatchPtr item);
    void LinkPicture(const std::string& matchTypeID);

    void PlayReset();
    void PlayShow();
    void PlayCollect();

    Refs _refs;
    CollectSpecialMatchData _matchData;
    Engine::Task<> _presentation;
    Engine::Sequence _animation;
};

Engine::Object& BuildCollectSpecialMatch(Engine::Object& parent);

}  // namespace Tindra
