/*
 * Tests how token rewards become inventory items and how the cached items stay in step with the
 * player's wallet. A test usually fills the wallet with GiveTokens and then calls StartServices,
 * which builds the cache; later changes come through PutItem, HandleReward, opening a chest or an
 * invoice. Held reads the cache and GetTokenCount the wallet, so comparing them reveals a change
 * that reached only one side. InvoicesTest adds a fake online hub whose inbox events drive the
 * inventory.
 */
#include <gmock/gmock.h>

#include "game/catalogue/matches_provider.h"
#include "game/shared/inventory/item_builder.h"
#include "game/shared/inventory/reward_utils.h"
#include "game/shared/inventory/token_entries.h"
#include "invoices/invoices.pb.h"
#include "online/services/invoices_manager_interface.h"
#include "pdata/pdata_wallet.pb.h"
#include "protocol/message.h"
#include "support/fake_online.h"
#include "support/game_services_fixture.h"

namespace Tindra {
namespace {

using namespace Orvane;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Keeps the order given and leaves repeated ids as separate entries, which the merging test
// depends on.
MSConfigGame::Reward RewardOf(std::initializer_list<std::pair<const char*, std::uint32_t>> tokens) {
    MSConfigGame::Reward reward;
    for (const auto& [id, count] : tokens) *reward.add_tokens() = MakeTokenEntry(id, count);
    return reward;
}

std::vector<std::string> Names(const auto& items) {
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item->Name());
    return names;
}

class InventoryTest : public GameServicesFixture {
protected:
    // In the cache, and -1 when it is not there.
    static int Held(const std::string& name) {
        // The cast also gives null for an item that is not stackable, so such an item reads -1 as
        // well.
        const auto item = std::dynamic_pointer_cast<StackableItem>(Inventory().GetInventoryItem(name));
        return item ? item->Amount() : -1;
    }
};

TEST_F(InventoryTest, TokensBecomeItemsByTheirCategory) {
    OverrideTable("tokens", R"({"TokenTypes": [
        {"TokenTypeID": "cons_hint", "Category": "Cons"}, {"TokenTypeID": "gold", "Category": "Curr"},
        {"TokenTypeID": "boost", "Category": "Booster"}, {"TokenTypeID": "flag", "Category": "Sys"},
        {"TokenTypeID": "no_ads", "Category": "Sys"}, {"TokenTypeID": "odd", "Category": "Odd"},
        {"TokenTypeID": "match_plain", "Category": "Match"}, {"TokenTypeID": "match_gone", "Category": "Match"},
        {"TokenTypeID": "box", "Category": "Chest"}, {"TokenTypeID": "lost_box", "Category": "Chest"}]})");
    // The chest's reward contains the chest's own token. A chest may not hold chests, so that
    // entry is dropped and only the hint is left inside.
    OverrideTable("chests",
                  R"({"ChestTypes": [{"ChestTypeID": "b", "TokenTypeID": "box", "Reward": {"Tokens": [
        {"TokenTypeID": "cons_hint", "Count": 2}, {"TokenTypeID": "box", "Count": 1}]}}]})");
    // From here on the log holds only what building the items reports.
    log.Clear();

    const auto items = BuildInventoryItems(RewardOf({{"boost", 1},
                                                     {"flag", 1},
                                                     {"gold", 0xFFFFFFFF},
                                                     {"no_ads", 1},
                                                     {"match_plain", 2},
                                                     {"box", 2},
                                                     {"stranger", 1},
                                                     {"odd", 1},
                                                     {"match_gone", 1},
                                                     {"lost_box", 1}}));

    // "boost" and "flag" yield no item and no complaint, and "no_ads" turns into "no_inter_ads".
    // Two of the same picture give one item, but two boxes give two chests, numbered so that their
    // names differ.
    ASSERT_THAT(Names(items), ElementsAre("gold", "no_inter_ads", PictureId("plain"), "box#0", "box#1"));
    // 0xFFFFFFFF would be -1 if it were simply read as a signed int; the amount has to stay
    // positive.
    EXPECT_GT(dynamic_cast<ItemCurrency&>(*items[0]).Amount(), 0);
    EXPECT_THAT(Names(dynamic_cast<ItemChest&>(*items[4]).Items()), ElementsAre("cons_hint"));
    // "chests inside" appears twice because two boxes are built, and each one drops its nested
    // chest.
    EXPECT_THAT(log.Problems(),
                ElementsAre(HasSubstr("chests inside"), HasSubstr("chests inside"),
                            HasSubstr("unknown token type"), HasSubstr("category in profile Odd odd"),
                            HasSubstr("for match match_gone"), HasSubstr("for chest lost_box")));
}

TEST_F(InventoryTest, GivingAndTakingKeepTheCacheAndTheWalletInStep) {
    GiveTokens("cons_hint", 3);
    GiveTokens("no_ads", 1);
    GiveTokens("no_inter_ads", 2);
    StartServices();
    EXPECT_TRUE(Inventory().WasInitialized() && Providers().SkipFirstSync());
    // The one "no_ads" and the two "no_inter_ads" end up in the same item, giving 3.
    EXPECT_EQ(Held("no_inter_ads"), 3);

    std::vector<int> amounts;
    const auto watch = dynamic_cast<StackableItem&>(*Inventory().GetInventoryItem("cons_hint"))
                           .OnAmountChanged([&](const auto&, int amount) { amounts.push_back(amount); });
    for (const int change : {2, -1, -7, -1}) {
        Inventory().PutItem(ItemConsumable::AsHints(change), change > 0, "test");
        EXPECT_EQ(Held("cons_hint"), Profiles().GetTokenCount("cons_hint"));
    }
    // The first 3 is the current amount, reported on subscribing. Then 3 + 2 is 5, 5 - 1 is 4, and
    // taking 7 stops at 0. The last -1 changes nothing and is not reported.
    EXPECT_THAT(amounts, ElementsAre(3, 5, 4, 0));

    Inventory().PutItem(ItemConsumable::AsWands(-1), false, "test");
    // Taking something that was not held leaves an item with the amount 0, not a missing one,
    // which would read -1.
    EXPECT_EQ(Held("cons_wand"), 0);
}

TEST_F(InventoryTest, APictureIsAnnouncedAndMarkedAsNewButNotCached) {
    StartServices();
    auto& analytics = RecordAnalytics();
    const std::string id = PictureId("plain");
    int announced = 0;
    const auto watch = Inventory().OnMatchAdd.Subscribe([&](const auto&, bool changeTab) {
        // Counts an announcement only if it asks for the tab change and comes before the currency
        // event is recorded, so the 1 expected below checks the order too.
        announced += changeTab && analytics.Texts("earn_virtual_currency").empty();
    });

    Inventory().HandleReward("chest_event", RewardOf({{"match_plain", 1}}), true);

    EXPECT_EQ(announced, 1);
    EXPECT_THAT(analytics.Texts("earn_virtual_currency"), ElementsAre(HasSubstr("e_event")));
    EXPECT_TRUE(Providers().Matches()->GetMatchViewDataForKey(id)->IsNew());
    EXPECT_FALSE(Inventory().GetInventoryItem(id));
    // Loads the player's data afresh, so the picture must have been saved and not just held in
    // memory.
    EXPECT_EQ(LoadPlayerData().GetBonusMatches().size(), 1u);
}

// Two chests start as #0 and #1. Opening the first frees #0, which the chest from the reward then
// takes. The second Open is made on the old object, whose name now belongs to the new chest, and
// it must neither use up that chest nor pay again: two chests and 3 hints remain.
TEST_F(InventoryTest, AChestGivesOnceAndFreesItsName) {
    GiveTokens("chest_small", 2);
    StartServices();
    const auto first = Inventory().GetAllChests().at(0);

    first->Open(Inventory());
    Inventory().HandleReward("chest_event", RewardOf({{"chest_small", 1}}), true);
    first->Open(Inventory());

    EXPECT_THAT(Names(Inventory().GetAllChests()), ElementsAre("chest_small#1", "chest_small#0"));
    EXPECT_EQ(Profiles().GetTokenCount("chest_small"), 2u);
    EXPECT_EQ(Held("cons_hint"), 3);

    // This reward stays packed in a chest named after its source, so the hints remain at 3 until
    // somebody opens it.
    Inventory().HandleReward("chest_daily_match", RewardOf({{"cons_hint", 1}}), false);
    EXPECT_TRUE(Inventory().GetInventoryItem("chest_daily_match#0"));
    EXPECT_EQ(Held("cons_hint"), 3);
}

// Four items become two: the hints add up to 1 + 4 = 5 and the second copy of the picture is
// dropped.
TEST_F(InventoryTest, MergingAddsAmountsAndDropsRepeatedPictures) {
    InventoryItems rewards;
    for (const auto& item : BuildInventoryItems(
             RewardOf({{"cons_hint", 1}, {"match_plain", 1}, {"cons_hint", 4}, {"match_plain", 1}}))) {
        RewardUtils::MergeInventoryItems(rewards, item);
    }
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->TokenRewardEntry().count(), 5u);
}

// An inbox of plain lists. Registered listeners are ignored, so the inventory hears of changes
// only when a test raises the events itself.
struct FakeInbox final : IInvoicesManager {
    // In these tests operation 0 gives the reward and 1 takes it away; 2 serves as one the
    // inventory does not know.
    void Add(const std::string& id, std::uint32_t operation, std::string reward, bool isGlobal = false) {
        auto& invoice = (isGlobal ? global : own).emplace_back();
        invoice.set_invoiceid(id);
        invoice.set_operationtype(operation);
        invoice.set_reward(std::move(reward));
    }

    const std::vector<MSInvoices::Invoice>& GlobalInvoices() const override { return global; }
    const std::vector<MSInvoices::Invoice>& Invoices() const override { return own; }
    // Only notes the id. The invoice stays in its list, so a later update offers it again and
    // shows whether it would be applied twice.
    void ConfirmInvoice(const std::string& id, bool) override { confirmations.push_back(id); }
    Engine::Subscription RegisterInvoiceListener(const std::string&,
                                                 std::function<void(const MSInvoices::Invoice&)>) override {
        return {};
    }
    void Init() override {}
    void Dispose() override {}

    std::vector<MSInvoices::Invoice> own;
    std::vector<MSInvoices::Invoice> global;
    std::vector<std::string> confirmations;
};

class InvoicesTest : public InventoryTest {
protected:
    // The hub is bound before a test calls StartServices, so that the inventory finds this inbox
    // when it starts.
    InvoicesTest() {
        online.isReady = false;
        online.invoices = &inbox;
        DI::Bind<IOnline>(online);
    }

    static std::string Bytes(const char* token, std::uint32_t count) {
        return MessageToBytes(RewardOf({{token, count}}));
    }

    FakeInbox inbox;
    FakeOnline online;
};

TEST_F(InvoicesTest, EachIsAppliedOnceAndABrokenOneHoldsUpNoOther) {
    inbox.Add("grant", 0, Bytes("cons_hint", 5));
    inbox.Add("broken", 0, "\xFF\xFF");
    inbox.Add("take", 1, Bytes("cons_hint", 2));
    inbox.Add("odd", 2, Bytes("cons_hint", 9));
    inbox.Add("everyone", 0, Bytes("cons_wand", 1), true);
    StartServices();
    // The broken invoice is logged and left unconfirmed, yet those after it go through. The
    // unknown operation is confirmed without any effect. Exchanging the list for an empty one
    // leaves only the second round for the next check.
    EXPECT_THAT(std::exchange(inbox.confirmations, {}), ElementsAre("grant", "take", "odd", "everyone"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "invoice broken"));

    inbox.OnInvoicesConfirmed.Raise("grant", false);
    inbox.OnInvoiceListUpdated.Raise();

    // "grant" has been reported as confirmed, so it is not confirmed again, while "take" and "odd"
    // are. Confirming again does not apply again: the hints stay at 5 - 2 = 3 and the wands at 1.
    EXPECT_THAT(inbox.confirmations, ElementsAre("take", "odd"));
    EXPECT_EQ(Held("cons_hint"), 3);
    EXPECT_EQ(Profiles().GetTokenCount("cons_hint"), 3u);
    EXPECT_EQ(Held("cons_wand"), 1);
}

TEST_F(InvoicesTest, WithdrawingAChestTakesOneThatIsHeld) {
    GiveTokens("chest_small", 1);
    StartServices();
    const auto chest = Inventory().GetAllChests().at(0);

    inbox.Add("take", 1, Bytes("chest_small", 1));
    inbox.OnInvoiceListUpdated.Raise();
    // The test still holds the withdrawn chest, and opening it must pay nothing.
    chest->Open(Inventory());

    EXPECT_THAT(Inventory().GetAllChests(), IsEmpty());
    EXPECT_EQ(Profiles().GetTokenCount("chest_small") + Profiles().GetTokenCount("cons_hint"), 0u);
    // The withdrawn chest gave #0 back. Asking for a name also reserves it, so the second call
    // moves on to #1.
    EXPECT_EQ(ChestNames::MakeNextChestName("chest_small"), "chest_small#0");
    EXPECT_EQ(ChestNames::MakeNextChestName("chest_small"), "chest_small#1");
}

TEST_F(InvoicesTest, ARestartRefillsTheInventoryAndListensToTheNewHub) {
    GiveTokens("cons_hint", 3);
    StartServices();
    // Occupies "chest_small#0" in the first inventory. If names outlived the restart, the new
    // player's chest could not be called #0 below.
    Inventory().PutItem(
        std::make_shared<ItemChest>(ChestNames::MakeNextChestName("chest_small"), InventoryItems{}), true,
        "test");

    FakeInbox newInbox;
    online.invoices = &newInbox;
    LoadPlayerData();  // nothing was saved, so this is another player
    GiveTokens("chest_small", 1);
    StartServices();
    // Both inboxes announce an invoice. One wand, not two, shows that the inventory has stopped
    // listening to the old one.
    for (FakeInbox* each : {&inbox, &newInbox}) {
        each->Add(each == &inbox ? "old" : "new", 0, Bytes("cons_wand", 1));
        each->OnInvoiceListUpdated.Raise();
    }

    EXPECT_EQ(Held("cons_hint"), -1);
    EXPECT_EQ(Held("cons_wand"), 1);
    EXPECT_THAT(Names(Inventory().GetAllChests()), ElementsAre("chest_small#0"));
}

// Neither the start nor a later update may apply the invoice, so the hint item does not even come
// into being.
TEST_F(InvoicesTest, NoneIsAppliedOffline) {
    online.isOfflineMode = true;
    inbox.Add("grant", 0, Bytes("cons_hint", 5));
    StartServices();
    inbox.OnInvoiceListUpdated.Raise();
    EXPECT_EQ(Held("cons_hint"), -1);
}

}  // namespace
}  // namespace Tindra
