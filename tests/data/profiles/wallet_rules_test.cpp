/*
 * Checks how a player's wallet, ads, marks and campaign choice respond to configuration. The tests
 * override small JSON tables and constants, act through the profiles manager or the wallet's token
 * utilities, and read the outcome back as short texts, counts or flags. An override has to come
 * before the call that should see it. Within a test the player's state carries over from one
 * expectation to the next, so the order of the calls is part of what is checked.
 */
#include "frame/analytics/spend_earn_details.h"
#include "pdata/pdata_shared.pb.h"
#include "profiles_fixture.h"

namespace {

using namespace Orvane;
using namespace Testing;
using MSConfigGame::Price;
using testing::ElementsAre;

// The largest balance: adding to a count near it must stop here and not wrap round to a small
// number.
constexpr std::uint32_t cMost = std::numeric_limits<std::uint32_t>::max();

// Keeps the order of the tokens and leaves a space after each one, so expected texts end in a
// space and also pin the order.
std::string Describe(const auto& tokens) {
    std::string text;
    for (const auto& token : tokens) text += fmt::format("{0}={1} ", token.tokentypeid(), token.count());
    return text;
}

class WalletRules : public ProfilesFixture {
protected:
    // Only "hint" has a category here, which is why it alone is expected among the consumables. An
    // ID such as "ghost" is unknown to the wallet because this table lacks it.
    WalletRules() {
        OverrideTable(
            "tokens",
            R"({"TokenTypes": [{"TokenTypeID": "hint", "Category": "Consumable"}, {"TokenTypeID": "money"}]})");
        OverrideConstant("test_campaign_map", "0");
    }

    // One character for each check of the placement.
    std::string Checks(const std::string& placement, int count) {
        // Passing true makes the check count towards the ad's tolerance, so asking again can
        // change the answer, and the calls must run one after another.
        std::string answers;
        while (count-- > 0) answers += profiles.CanShowAds(placement, true) ? 'Y' : '-';
        return answers;
    }
};

// The text is read as pairs of ID and count. Spaces round a count are accepted, but " money" with
// a leading space is not a known ID. Pairs with a zero, negative or non-numeric count, an unknown
// or empty ID, or no count at all are dropped, and the pairs after them still line up: ",,hint,1"
// gives hint=1.
TEST_F(WalletRules, RewardTextsSkipWhatTheyCannotUse) {
    for (const auto& [text, tokens] : {std::pair("hint,5,money, 2 ", "hint=5 money=2 "),
                                       {"hint,5,money,0,hint", "hint=5 "},
                                       {"hint, 5, money, 2", "hint=5 "},
                                       {"hint,-1,ghost,3,money,x", ""},
                                       {",,hint,1", "hint=1 "},
                                       {"", ""}}) {
        EXPECT_EQ(Describe(ProfilesManager::MakeRewardFromString(text).tokens()), tokens) << text;
    }
}

// The second call must add nothing, so the balance is 5 and not 10, and just one event is
// recorded. After the save the wallet is empty again, yet it gets no new tokens, because being
// empty is not enough once it has been saved.
TEST_F(WalletRules, OnlyAnUnsavedEmptyWalletGetsTheFirstTokens) {
    OverrideConstant("init_wallet_tokens", "hint,5");
    const auto& tracker = RecordAnalytics();
    profiles.InitNewWalletPDataFromConfig();
    profiles.InitNewWalletPDataFromConfig();
    EXPECT_EQ(profiles.GetTokenCount("hint"), 5u);
    EXPECT_THAT(tracker.Texts(), ElementsAre(testing::HasSubstr("e_init_wallet")));

    container->TokenUtils.RemoveToken("hint");
    SavePlayerData();
    profiles.InitNewWalletPDataFromConfig();
    EXPECT_EQ(profiles.GetTokenCount("hint"), 0u);
}

// Spending 99 of 10 hints ends at 0, and adding 5 to a money balance one below the maximum ends at
// the maximum. The history counts what came in, 7 + 3 = 10 hints, and spending does not lower it.
// The "no_inter_ads" token appears in the history and through its own getter, but not among the
// balances.
TEST_F(WalletRules, BalancesStayInRangeAndTheHistoryOnlyGrows) {
    container->TokenUtils.SetTokenValue("hint", 7);
    GiveTokens("hint", 3);
    profiles.SubPrice(Parse<Price>(R"({"Tokens": [{"TokenTypeID": "hint", "Count": 99}]})"), {});
    GiveTokens("money", cMost - 1);
    GiveTokens("money", 5);
    GiveTokens("no_inter_ads", 1);

    EXPECT_EQ(Describe(profiles.GetAllTokens()), "hint=0 money=4294967295 ");
    EXPECT_EQ(Describe(container->TokenUtils.GetConsumables()), "hint=0 ");
    EXPECT_EQ(Describe(profiles.WalletPdata()->walletinfo().tokens().historytokens()),
              "history_token=0 hint=10 money=4294967295 no_inter_ads=1 ");
    EXPECT_TRUE(profiles.GetNoInterAds());
    EXPECT_FALSE(profiles.GetNoBannerAds());
}

// The two money entries add up to 5, and 3 of the 4 hints are missing. Each missing hint costs one
// money here, so the exchange needs 5 + 3 = 8.
TEST_F(WalletRules, MoneyMakesUpForMissingTokens) {
    const auto price = Parse<Price>(R"({"Tokens": [{"TokenTypeID": "money", "Count": 2},
        {"TokenTypeID": "hint", "Count": 4}, {"TokenTypeID": "money", "Count": 3}]})");
    GiveTokens("hint", 1);
    std::uint32_t gems = 0;
    // With 2 money even the price's own 5 is not covered, and no exchange is reported. With 7 the
    // 3 missing hints are reported although the purchase still fails by one.
    for (const auto& [money, canBuy, exchanged] : {std::tuple(2u, false, 0u), {7, false, 3}, {8, true, 3}}) {
        container->TokenUtils.SetTokenValue("money", money);
        EXPECT_EQ(container->CommonUtils.CanBuyWithExchange(price, gems), canBuy) << money;
        EXPECT_EQ(gems, exchanged) << money;
    }
    // CanBuy does not exchange: 8 money cannot stand in for the hints, and the full 4 must be
    // there.
    EXPECT_FALSE(container->CommonUtils.CanBuy(price));
    GiveTokens("hint", 3);
    EXPECT_TRUE(container->CommonUtils.CanBuy(price));
}

// "start" and "stop" share the type "sparse" and so its count. The first yes comes after 2 + 3 = 5
// refusals, and the next after 3 more, one of them at "start" and two at "stop".
TEST_F(WalletRules, AdsFollowTheirTolerances) {
    nlohmann::json table = nlohmann::json::parse(R"({
        "InterstitialAdsTypes": [{"AdsTypeID": "sparse", "InitialTolerance": 2, "RepeatTolerance": 3},
                                 {"AdsTypeID": "never", "InitialTolerance": 4294967295},
                                 {"AdsTypeID": "rare", "RepeatTolerance": 4294967295}],
        "BannerAdsTypes": [{"AdsTypeID": "late", "TimeFromStartSession": 60}],
        "RewardedAdsTypes": [{"AdsTypeID": "video", "InitialTolerance": 2}]})");
    for (const auto& [placement, id, category] : {std::tuple("start", "sparse", "interstitial"),
                                                  {"stop", "sparse", "interstitial"},
                                                  {"never", "never", "interstitial"},
                                                  {"rare", "rare", "interstitial"},
                                                  {"banner", "late", "banner"},
                                                  {"hint", "video", "rewarded"},
                                                  {"chain", "video", "rewarded_chain"}}) {
        const nlohmann::json type{
            {"AdsTypeID", id}, {"Category", category}, {"IsEnabled", true}, {"IsDefault", true}};
        // The explicit array() keeps the set a list of one, since bare braces round a single JSON
        // value may be taken as a copy of that value.
        table["AdsPlacements"].push_back(
            {{"PlacementName", placement}, {"AdsTypesSet", nlohmann::json::array({type})}});
    }
    OverrideTable("ads", table.dump());

    EXPECT_EQ(Checks("start", 7), "-----Y-");
    EXPECT_EQ(Checks("stop", 3), "--Y");
    // Passing false gets a yes straight after a granted check, where a counting check would be
    // refused.
    EXPECT_TRUE(profiles.CanShowAds("stop", false));
    EXPECT_EQ(Checks("never", 2) + Checks("rare", 2) + Checks("unknown", 1), "-----");
    // The chain is granted on its first check although "video" has an initial tolerance of 2. The
    // plain rewarded placement, asked next for the same type, is still refused once.
    EXPECT_EQ(Checks("chain", 1), "Y");
    EXPECT_EQ(Checks("hint", 3), "-YY");

    // The two steps stop just short of the 60 seconds, at 59.9, and just past them, at 60.1.
    platform.clock.Advance(59.9s);
    EXPECT_EQ(Checks("banner", 1), "-");
    platform.clock.Advance(0.2s);
    EXPECT_EQ(Checks("banner", 1), "Y");
}

// Confirming an invoice that was never applied must leave no trace. Applying it twice keeps one
// entry, which stays in the list after it is confirmed.
TEST_F(WalletRules, MarksAreKeptOnce) {
    OverrideTable("matches", R"({"MatchTypes": [{"MatchTypeID": "fox", "TokenTypeID": "fox_token"}]})");
    profiles.ConfirmInvoice("gift");
    EXPECT_FALSE(profiles.IsInvoiceApplied("gift"));
    for (int twice = 0; twice < 2; ++twice) {
        profiles.ApplyInvoiceLocally("gift");
        // The second pass must not raise a count, as a single SubMatch later empties the list.
        // "no_picture" has no row in the matches table and is ignored.
        profiles.AddMatch("fox_token");
        profiles.AddMatch("no_picture");
        profiles.SetRewardClaimedForPack("sea", twice == 1);
    }
    EXPECT_FALSE(profiles.IsInvoiceConfirmed("gift"));
    profiles.ConfirmInvoice("gift");
    EXPECT_TRUE(profiles.IsInvoiceConfirmed("gift"));
    EXPECT_EQ(profiles.WalletPdata()->walletinfo().invoicestoconfirm_size(), 1);
    EXPECT_TRUE(profiles.IsRewardClaimedForPack("sea"));
    ASSERT_EQ(profiles.GetBonusMatches().size(), 1u);
    profiles.SubMatch("fox_token");
    EXPECT_TRUE(profiles.GetBonusMatches().empty());
}

// The cases run on one player, so each set of settings must replace the one before. A name is cut
// at "#". "player_7" gives way to a linked name, Steam before Twitter, while "Ann" stays. Each
// "bucket:/" is removed from the player's own avatar but not from a linked one, where Facebook
// comes before Google.
TEST_F(WalletRules, LinkedAccountsFillInTheNameAndTheAvatar) {
    const struct {
        const char* settings;
        const char* name;
        const char* avatar;
    } cases[] = {
        {"{}", "", ""},
        {R"({"NameData": {"Name": "player_7"}, "CommonInfo": {"AvatarURL": "bucket:/a/bucket:/b"}})",
         "player_7", "a/b"},
        {R"({"NameData": {"Name": "Ann#12"}, "LinksToSocialNetworksData": {"SteamName": "S", "GameCenterURL": "g"}})",
         "Ann", ""},
        {R"({"NameData": {"Name": "player_7"}, "LinksToSocialNetworksData": {"SteamName": "S#1", "TwitterName": "T",
             "GoogleURL": "g", "FacebookURL": "f/bucket:/"}})",
         "S", "f/bucket:/"},
    };
    for (const auto& [settings, name, avatar] : cases) {
        // The doubled braces are fmt's escape for literal ones, so only {0} is replaced.
        profiles.ApplyServerSharedPdata(
            Share<MSPData::PDataShared>(fmt::format(R"({{"Settings": {0}}})", settings)));
        EXPECT_EQ(profiles.GetAccountName(), name) << settings;
        EXPECT_EQ(profiles.GetAvatarURL(), avatar) << settings;
    }
}

TEST_F(WalletRules, TheMostSpecificCampaignThatFitsIsChosenOnce) {
    // The payloads promote the pictures "a", "b" and "c"; the last is not JSON.
    OverrideTable("campaign_map", R"({"Campaigns": [
        {"Name": "wide", "Sets": [{"Network": "net", "IsEnabled": true, "IsDefault": true, "Payload": "eyJtYXRjaGVzX3RvX3VwIjpbImEiXX0="}]},
        {"Name": "narrow", "Sets": [{"Network": "net", "Campaign": "cats", "Creative": "video", "IsEnabled": true, "IsDefault": true,
                                     "Payload": "eyJtYXRjaGVzX3RvX3VwIjpbImIiXX0="}]},
        {"Name": "middle", "Sets": [{"Network": "net", "Campaign": "cats", "IsEnabled": true, "IsDefault": true,
                                     "Payload": "eyJtYXRjaGVzX3RvX3VwIjpbImMiXX0="}]},
        {"Name": "broken", "Sets": [{"Network": "odd", "IsEnabled": true, "IsDefault": true, "Payload": "ew=="}]}]})");
    const auto promoted = [](IProfilesManager& player) {
        std::string ids;
        for (const char* id : {"a", "b", "c"}) ids += player.IsMatchFromCampaign(id) ? id : "";
        return ids;
    };
    // "my-net-1" fits because it contains "net". Without a creative the narrow set does not fit
    // and the middle one wins. An empty network fits nothing, and a payload that cannot be parsed
    // promotes nothing.
    for (const auto& [network, campaign, creative, expected] : {std::tuple("my-net-1", "", "", "a"),
                                                                {"net", "cats", "", "c"},
                                                                {"net", "cats", "video", "b"},
                                                                {"", "cats", "video", ""},
                                                                {"odd", "", "", ""}}) {
        // A newly loaded player is needed for each case, or the choice made in the case before
        // would stand.
        ProfilesManager& player = LoadPlayerData();
        player.SetAttributionData(network, campaign, "", creative);
        EXPECT_EQ(promoted(player), expected) << network << campaign << creative;
        // On a new player this would choose "b". The first choice has to hold even where it
        // promoted nothing.
        player.SetAttributionData("net", "cats", "", "video");
        EXPECT_EQ(promoted(player), expected);
    }
    OverrideConstant("test_campaign_map", "1");
    EXPECT_EQ(promoted(profiles), "a");
}

}  // namespace
