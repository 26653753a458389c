#include "backend/routes.h"
#include "backend/shared_profile.h"
#include "diru/diru.pb.h"
#include "frame/storage/app_storage.h"
#include "frame/storage/compression_utils.h"
#include "invoices/invoices.pb.h"
#include "loc/loc.pb.h"
#include "pdata/pdata_game_base.pb.h"
#include "pdata/pdata_invites.pb.h"
#include "pdata/pdata_wallet.pb.h"
#include "profiles/profiles.pb.h"
#include "support/data/online_fixture.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::string cGarbage = "\xFF\xFF garbage";

std::string Diff(std::uint32_t profileId, std::uint64_t version, const std::string& payload) {
    MSEvents::PDataDiff diff;
    auto& entry = (*diff.mutable_diffs())[profileId];
    entry.set_version(version);
    entry.set_payload(payload);
    return MessageToBytes(diff);
}

// A game base that can be told by its own version, and whose other fields are absent.
std::string GameBase(std::uint32_t mark, std::vector<std::uint32_t> changedFields) {
    MSPData::PDataGameBase gameBase;
    gameBase.mutable_version()->set_ver(mark);
    for (const std::uint32_t field : changedFields)
        gameBase.mutable_changedfields()->add_changedfields(field);
    return MessageToBytes(gameBase);
}

std::string WalletReply(const std::string& payload) {
    MSDiru::GetProfileResponse response;
    auto& entry = (*response.mutable_profiles())[MSDiru::ProfileTypeWallet];
    entry.set_version(9);
    entry.set_payload(payload);
    return MessageToBytes(response);
}

MSInvoices::Invoice Invoice(const std::string& id, bool isGlobal) {
    MSInvoices::Invoice invoice;
    invoice.set_invoiceid(id);
    invoice.set_emitterid("support");
    invoice.set_isglobal(isGlobal);
    return invoice;
}

using ServicesTest = OnlineFixture;

TEST_F(ServicesTest, AGameBaseDiffAppliesAtTheNextVersionAndAnyOtherReloadsOnce) {
    struct Case {
        const char* what;
        std::string push;
        std::uint32_t mark;  // 1 is the server's own game base
        bool keepsTokens;
        std::size_t reloads;
    };
    const Case cases[] = {
        {"a gap", Diff(2, 3, GameBase(5, {2})), 1, true, 1},
        {"an old version", Diff(2, 1, GameBase(5, {2})), 1, true, 1},
        {"a whole one after a gap", Diff(2, 3, GameBase(5, {})), 1, true, 1},
        {"an unknown field", Diff(2, 2, GameBase(5, {2, 99})), 1, true, 1},
        {"another profile", Diff(4, 2, GameBase(5, {})), 1, true, 0},
        {"an unreadable profile", Diff(2, 2, cGarbage), 1, true, 0},
        {"an unreadable push", cGarbage, 1, true, 0},
        {"one field", Diff(2, 2, GameBase(5, {2})), 5, true, 0},
        {"a whole one", Diff(2, 3, GameBase(6, {})), 6, false, 0},
    };
    GetReady();
    std::size_t diffsHeard = 0;
    const auto subscription = online->DiruService().OnPDataGameBaseChanged.Subscribe(
        [&](const auto&, const auto* diff) { diffsHeard += diff != nullptr; });
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        server.answered.clear();
        Push(MSEvents::ETGLPDataDiff, each.push);
        Settle();
        EXPECT_EQ(online->DiruService().PDataGameBase()->version().ver(), each.mark);
        EXPECT_EQ(online->DiruService().PDataGameBase()->has_tokens(), each.keepsTokens);
        EXPECT_EQ(server.Count("/diru/GetProfile"), each.reloads);
    }
    EXPECT_EQ(diffsHeard, 2u);
}

TEST(PDataWrapperTest, NeedsAProfileForAPartialDiffAndTakesAWholeReplyAtAnyVersion) {
    const auto parse = [](const std::string& bytes) {
        return MessageFromBytes<MSPData::PDataGameBase>(bytes).value();
    };
    PDataWrapper<MSPData::PDataGameBase> holder;
    EXPECT_FALSE(holder.TryApply(parse(GameBase(5, {2})), 1, /*fromEvent=*/true));
    EXPECT_TRUE(holder.TryApply(parse(GameBase(5, {})), 40, /*fromEvent=*/false));
    EXPECT_FALSE(holder.TryApply(parse(GameBase(6, {2})), 42, /*fromEvent=*/false));
    EXPECT_EQ(holder.Version, 40u);
}

TEST_F(ServicesTest, TheSharedProfileFollowsRepliesAndPushes) {
    GetReady();
    auto& profiles = online->ProfileService();
    const auto settings = [&] { return profiles.PDataShared()->settings(); };
    std::string nameInCallback;
    profiles.ChangeName("Ada", [&](int, auto) { nameInCallback = settings().namedata().name(); });
    profiles.ChangeRegion("SE", nullptr);
    profiles.ChangeLanguage("sv", nullptr);
    profiles.ChangeUTCOffset(-60, nullptr);
    profiles.SetRating(4, nullptr);
    profiles.AgreeWithGDPR(true, nullptr);
    profiles.UpdateClientSettings({{"a", "1"}, {"b", "2"}}, nullptr);
    profiles.DeleteClientSettings({"a"}, nullptr);
    Settle();
    Tindra::Backend::SharedProfile onServer(server->Players(), CurrentAppData().UserID());
    EXPECT_EQ(nameInCallback, "Ada");
    EXPECT_EQ(onServer.Version(), 9u);
    EXPECT_TRUE(MessagesEqual(*profiles.PDataShared(), onServer.Data()));
    EXPECT_EQ(onServer.Data().clientsettings().entries().at(0).value(), "2");

    const auto rename = [&](const char* name) {
        onServer.ChangeSettings().mutable_namedata()->set_name(name);
        return onServer.Commit();
    };
    Push(MSEvents::ETProfilesPDataDiff, rename("Bea"));
    Settle();
    EXPECT_EQ(settings().namedata().name(), "Bea");
    EXPECT_EQ(server.Count("/profiles/GetProfile"), 0u);

    rename("Lost");
    Push(MSEvents::ETProfilesPDataDiff, rename("Cleo"));
    Settle();
    EXPECT_EQ(AppStorage::Get("MSUserName", ""), "Cleo");
    EXPECT_EQ(server.Count("/profiles/GetProfile"), 1u);
}

TEST_F(ServicesTest, TheHubAsksAgainEachSecondUntilTheWalletCanBeRead) {
    const std::string path = "/diru/GetProfileCS";
    MSPData::PDataWallet withoutVersion;
    withoutVersion.mutable_walletinfo();
    server->Inject(path, {.code = 403});
    server->Inject(path, {.body = WalletReply("not gzip")});
    server->Inject(path, {.body = WalletReply(CompressionUtils::CompressToZip(cGarbage))});
    server->Inject(path,
                   {.body = WalletReply(CompressionUtils::CompressToZip(MessageToBytes(withoutVersion)))});
    server->Inject("/profiles/GetProfile", {.body = ""});

    std::vector<std::string> heard;
    Subscriptions subscriptions;
    subscriptions += online->DiruService().OnPDataWalletLoadFailed.Subscribe(
        [&](int code) { heard.push_back(fmt::format("failed {}", code)); });
    subscriptions += online->DiruService().OnPDataWalletChanged.Subscribe([&](const auto* wallet, auto) {
        heard.push_back(wallet ? fmt::format("wallet {}", wallet->version().dataver()) : "new player");
    });
    subscriptions += online->OnIsReady.Subscribe([&] { heard.emplace_back("ready"); });
    const Seconds start = Time::Real();
    GetReady();
    EXPECT_GT(Time::Real() - start, 3s);
    online->DiruService().GetProfileCS();
    Settle();

    EXPECT_THAT(heard, ElementsAre("failed 403", "failed 0", "failed 0", "wallet 9", "ready", "new player"));
    EXPECT_TRUE(online->DiruService().PDataWallet()->has_walletinfo());
    EXPECT_EQ(AppStorage::Get("MSUserName", "unset"), "");
}

TEST_F(ServicesTest, ARefreshDownloadsWhatIsHeldAndDiffers) {
    SignIn();
    auto& content = server->Content();
    content.metadata.add_labels("testers");
    Reply<MSConfigs::GetConfigResponse> tables;
    Reply<MSLoc::GetTranslationsResponse> texts;
    content.tables = {{1, {10, "same"}}, {4, {41, "four"}}, {17, {171, "seventeen"}}, {7, {70, "not held"}}};
    content.translations = {{"Client:en", {77, "words"}}, {"Client:de", {12, "not held"}}};
    online->ConfigsService().GetLatestConfigViaCDN({{1, 10}, {4, 40}, {17, 170}, {30, 1}}, tables.Callback());
    online->LocService().GetLatestTranslationsViaCDN({{"Client:en", 1}}, texts.Callback(), false);
    ASSERT_EQ(tables.Await(), 200);
    ASSERT_EQ(texts.Await(), 200);

    EXPECT_EQ(server.To("/configs/GetConfig").at(0).query,
              (UrlParams{{"version", "0.0.1"}, {"items", "4"}, {"items", "17"}, {"compress", "true"}}));
    EXPECT_EQ(server.To("/loc/GetTranslations").at(0).query,
              (UrlParams{{"version", "0.0.1"}, {"is_csv", "false"}, {"items", "Client:en"}}));
    EXPECT_EQ(CompressionUtils::DecompressFromZip(tables.response->items(1).payload()), "seventeen");
    EXPECT_EQ(online->LocService().LastCrcFromMetadata().at("Client:en"), 77u);
    EXPECT_THAT(CurrentAppData().Labels(), ElementsAre("testers"));
    EXPECT_EQ(CurrentAppData().CDNAddress(), server.Address());
}

TEST_F(ServicesTest, TheInboxFetchesFollowsPushesAndDropsWhatIsConfirmed) {
    SignIn();
    const std::string userId = CurrentAppData().UserID();
    GrantInvoice(*server, userId, Invoice("waiting", false));
    RenewHub();
    GetReady();
    IInvoicesManager& inbox = *online->InvoicesManager();
    ASSERT_EQ(inbox.Invoices().size(), 1u);

    std::vector<std::string> heard;
    Subscriptions subscriptions;
    subscriptions += inbox.RegisterInvoiceListener(
        "support", [&](const auto& invoice) { heard.push_back(invoice.invoiceid()); });
    subscriptions += inbox.OnInvoiceListUpdated.Subscribe([&] { heard.emplace_back("personal list"); });
    subscriptions += inbox.OnGlobalInvoiceListUpdated.Subscribe([&] { heard.emplace_back("global list"); });
    subscriptions += inbox.OnInvoicesConfirmed.Subscribe(
        [&](const auto& id, bool) { heard.push_back("confirmed " + id); });
    subscriptions +=
        inbox.OnInvoiceManagerError.Subscribe([&](int, const auto& message) { heard.push_back(message); });
    Push(MSEvents::ETInvoices, cGarbage);
    GrantInvoice(*server, userId, Invoice("gift", true));
    Settle();
    inbox.ConfirmInvoice("waiting", false);
    inbox.ConfirmInvoice("gift", true);
    Settle();

    EXPECT_THAT(heard, ElementsAre("gift", "global list", "failed to confirm invoice code -3",
                                   "personal list", "confirmed waiting"));
    EXPECT_THAT(inbox.Invoices(), IsEmpty());
    EXPECT_EQ(inbox.GlobalInvoices().size(), 1u);
}

TEST_F(ServicesTest, TheInviteCodeOutlivesRepliesWithoutAProfile) {
    GetReady();
    const std::string code = CurrentAppData().InviteCode();
    EXPECT_EQ(code.size(), 6u);
    for (const std::string& body : {std::string(), cGarbage}) {
        server->Inject("/invites/GetProfile", {.body = body});
        online->InvitesService().GetProfile();
        Settle();
        EXPECT_EQ(online->InvitesService().PDataInvites()->invites().invitecode(), code);
    }
}

TEST_F(ServicesTest, PushesAreRoutedOneAFrameInTheirOrder) {
    GetReady();
    std::vector<std::string> heard;
    std::set<std::uint64_t> frames;
    const auto record = [&](const char* what) {
        return [&, what] {
            heard.emplace_back(what);
            frames.insert(Time::Frame());
        };
    };
    const auto offers = online->ConfigsService().OnNewDynamicItemsEvent.Subscribe(record("offers"));
    const auto disconnect = online->OnDisconnectRequest.Subscribe(record("disconnect"));
    Push(MSEvents::ETGlobalOffers, "");
    Push(MSEvents::ETDisconnect, "another device");
    Push(MSEvents::ETAdsPlacements, "");
    Push(MSEvents::ETAdsPDataDiff, "");
    Push(MSEvents::ETDisconnect, CurrentAppData().DeviceID());
    Push(MSEvents::ETGlobalOffers, "");
    Settle();
    EXPECT_THAT(heard, ElementsAre("offers", "disconnect", "offers"));
    EXPECT_EQ(frames.size(), 3u);
    EXPECT_THAT(log.Problems(), ElementsAre("unsupported event type ETAdsPlacements"));
}

}  // namespace
