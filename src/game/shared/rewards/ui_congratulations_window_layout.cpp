/*
 * Assembles the rewards window: a glow and confetti behind a card that holds titles, the block of
 * tiles and the buttons. Tiles for all five kinds of token are built once, and RewardsAlignedBlock
 * later switches on those that a reward needs. The buttons and titles get no text here, because
 * UICongratulationsWindow sets their keys from the offer. The finished parts go to the two
 * components by reference, so they have to live as long as the window does.
 */
#include "engine/ui/blocks/blocks.h"
#include "game/shared/consumables/token_looks.h"
#include "game/shared/rewards/reward_consumable.h"
#include "game/shared/rewards/rewards_aligned_block.h"
#include "game/shared/rewards/ui_congratulations_window.h"
#include "game/shared/ui_kit/boom_confetti.h"
#include "game/shared/ui_kit/ui_center_glow.h"
#include "game/shared/views/view_frames.h"
#include "game/shared/widgets/idle_animations.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr Vec2 cTileSize{104, 112};
constexpr float cTileIconSize = 56;
constexpr float cTightGap = 4;
constexpr float cBlockHeight = 132;
constexpr float cGiftSize = 88;
constexpr float cGiftBreath = 0.5f;
constexpr float cGlowDiameter = 620;

// With a key, the tile has a name in place of an amount.
RewardConsumable& BuildTile(Object& row, std::string name, const TokenLook& look,
                            const std::string& key = {}) {
    // The slot keeps a fixed place in the row, while the card inside it is what RewardConsumable
    // receives as its handler.
    Object& slot = Sized(row.AddChild(std::move(name)), cTileSize);
    Object& tile = Card(slot, "Tile",
                        {.width = cTileSize.x,
                         .height = cTileSize.y,
                         .padding = Theme::cSmallGap,
                         .gap = cTightGap,
                         .justify = Justify::Center,
                         .color = look.ground,
                         .shadow = Shadow{}});
    Symbol(tile, look.icon, look.color, cTileIconSize);
    // A name gets the counter style and an amount the strong one. RewardsAlignedBlock sets no
    // amount on the two named tiles, so the key given here stays their text.
    Text& amount = Label(tile, "Amount", key.empty() ? Theme::cStrong : Theme::cCounter);
    amount.SetKey(key);
    return slot.Add<RewardConsumable>(
        RewardConsumable::Refs{.labelAmount = WithHeight(amount, Theme::cIconSize),
                               .handler = Pin(tile, Anchor::Center).GetTransform(),
                               .content = tile.Add<CanvasGroup>()});
}

RewardsAlignedBlock& BuildRewardsBlock(Object& card, BoomConfetti& confetti) {
    // A fixed height, so the card needn't change when tiles come and go. Tiles of 112 in a block
    // of 132 have 10 to spare above and below.
    Object& block = WithHeight(card.AddChild("Rewards"), cBlockHeight);
    // Shares its centre with the row of tiles, which is why ShowRewards hides it once there is a
    // tile to see.
    Object& gift = Pin(Symbol(block, "gift", Theme::cRose, cGiftSize), Anchor::Center).GetObject();
    gift.SetName("Gift");
    gift.Add<Breathing>(BreathingSettings{.speed = cGiftBreath});

    // Five tiles of 104 take 520 before any gaps, which can be wider than the block. FitRow then
    // scales this row down as a whole.
    Object& row = Pin(Row(block, "Tiles"), Anchor::Center);
    // Braced initializers are evaluated in order, so the tiles join the row as they are listed.
    // That is also the order in which RewardsAlignedBlock drops them, and the two should change
    // together.
    return block.Add<RewardsAlignedBlock>(RewardsAlignedBlock::Refs{
        .row = row,
        .rewardWands = BuildTile(row, "Wands", TokenLooks::cWand),
        .rewardHints = BuildTile(row, "Hints", TokenLooks::cHint),
        .rewardAds = BuildTile(row, "No ads", TokenLooks::cNoAds, "reward_no_ads"),
        .rewardWatermark = BuildTile(row, "No watermark", TokenLooks::cNoWatermark, "reward_no_watermark"),
        .rewardBone = BuildTile(row, "Bones", TokenLooks::cBone),
        .gift = gift,
        .confetti = confetti});
}

// The label is looked up even among inactive children and dereferenced without a check, so the
// button passed in must have a text. A canvas group is added on every call, so call it once per
// button.
UICongratulationsWindow::ClaimButton PartsOf(Button& button) {
    Object& object = button.GetObject();
    return {button, object.Get<Image>(), *object.FindInChildren<Text>(Inactive::Include),
            object.Add<CanvasGroup>()};
}

}  // namespace

Object& BuildCongratulationsWindow(Object& parent) {
    const PopupParts popup = PopupView(parent);
    Object& glow = BuildCenterGlow(popup.root, cGlowDiameter, Theme::cLightAccent).GetObject();
    BoomConfetti& confetti = BuildConfetti(popup.root);
    // Puts the card above the glow and the confetti, which were added after it.
    popup.card.SetAsLastSibling();

    Object& titles = Column(popup.card, "Titles", {.gap = cTightGap});
    // The order of these fields is also the order of the parts in the card, since the initializers
    // build them one after another: titles, rewards, the double button, the direct one, then
    // close.
    popup.root.Add<UICongratulationsWindow>(UICongratulationsWindow::Refs{
        .labelHeader = Label(titles, "Header", Theme::cHeading),
        .labelNote = Label(titles, "Note", Theme::cCaption, {.color = Theme::cMuted}),
        .rewardsBlock = BuildRewardsBlock(popup.card, confetti),
        .glow = glow,
        .buttonDouble = PartsOf(PrimaryButton(popup.card, "Double", {}, {.icon = "play-circle"})),
        .buttonDirectly = PartsOf(SecondaryButton(popup.card, "Collect", {})),
        .close = CloseButton(popup.card)});
    return popup.root;
}

}  // namespace Tindra
