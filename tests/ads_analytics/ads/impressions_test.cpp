/*
 * Follows ad impressions from showing to delivery over a fake backend. A shown ad becomes a JSON
 * record in AppStorage, is reported through the fake's ads service and stays stored until the
 * backend answers with success. The tests give that answer by hand, move time with Advance, and
 * then look at the stored lists and the collected reports.
 */
#include "ads/ads.pb.h"
#include "ads_analytics/ads/ads_fixture.h"
#include "ads_analytics/ads/impression_record.h"
#include "frame/storage/app_storage.h"
#include "support/fake_online.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using testing::HasSubstr;

namespace {

constexpr const char* cUser = "11111111-2222-3333-4444-555555555555";

struct ImpressionsTest : AdsFixture {
    ImpressionsTest() {
        OverrideConstant("ads_send_data_to_server", "1");
        CurrentAppData().SetUserID(cUser);
        DI::Bind<IOnline>(online);
    }

    static nlohmann::json Stored(const char* key) {
        // A key that was never stored falls back to "{}" and gives an empty list. Text that is no
        // JSON, or JSON that is no object, throws here, so a damaged entry left in storage can't
        // pass as empty.
        return nlohmann::json::parse(AppStorage::Get(key, "{}"))
            .value("AdsImpressionsToServer", nlohmann::json::array());
    }

    void Answer(int code) { CallOnce(online.ads.answer, code, nullptr); }

    // Declared before `reports`, which refers into it: members are built in order of declaration.
    FakeOnline online;
    const std::vector<MSAds::AdsInfo>& reports = online.ads.reports;
};

TEST_F(ImpressionsTest, ARecordIsSentUntilTheBackendTakesItEvenAcrossRuns) {
    const auto& analytics = RecordAnalytics();
    sdk.interstitial.network = "";
    auto& firstRun = StartAds();
    ShowInterstitial();
    EXPECT_THAT(analytics.Texts("ad_impression").at(0), HasSubstr("ad_format=inter currency=USD value=0.25"));

    Advance(6s);
    ASSERT_EQ(reports.size(), 1u) << "one at a time";
    EXPECT_EQ(reports[0].platform(), "linux");
    EXPECT_EQ(reports[0].user_id(), cUser);
    EXPECT_EQ(reports[0].placement(), "break");
    EXPECT_EQ(reports[0].ads_type_id(), "i");
    EXPECT_EQ(reports[0].network(), "test");
    EXPECT_EQ(reports[0].precision(), "exact");
    EXPECT_EQ(reports[0].ts(), 1'736'942'400);

    Answer(500);
    Advance(2s);
    online.ads.answer = nullptr;  // as a restart drops it
    Advance(2s);
    EXPECT_EQ(reports.size(), 3u);

    firstRun.GetObject().Destroy();
    StepFrames();
    // This success comes after the run that sent the report is gone. The record must survive it,
    // and the fourth report, equal to the first byte for byte, shows that it did.
    Answer(cSuccessResCode);
    StartAds();
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_TRUE(reports[3].SerializeAsString() == reports[0].SerializeAsString());
    Answer(cSuccessResCode);
    EXPECT_TRUE(Stored("adsInterstitial").empty());
    EXPECT_FALSE(log.Contains(cUser));
}

TEST_F(ImpressionsTest, ABannerIsBookedOnceForEachLoadAfterItsFirstShowing) {
    StartAds();
    sdk.banner.PayRevenue();
    EXPECT_TRUE(Stored("adsBanners").empty());

    ShowBanner();
    sdk.banner.PayRevenue();
    sdk.banner.PayRevenue();
    // Two payments for one load leave one record; the next load makes room for a second.
    EXPECT_EQ(Stored("adsBanners").size(), 1u);
    sdk.banner.Load();
    StepFrames();
    sdk.banner.PayRevenue();
    EXPECT_EQ(Stored("adsBanners").size(), 2u);
}

TEST_F(ImpressionsTest, DamagedListsAndInvalidRecordsAreDropped) {
    AppStorage::Add("adsBanners", R"({"AdsImpressionsToServer": [{)");
    AppStorage::Add("adsRewarded", "[1]");
    // Readable JSON with bad entries: a format name that is not accepted, a number where cc needs
    // text, and a 7 that is no record at all.
    AppStorage::Add("adsInterstitial",
                    R"({"AdsImpressionsToServer": [{"format": "interstitial", "cc": 5}, 7]})");
    StartAds();
    Advance(5s);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "adsBanners are damaged"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "strange name interstitial"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "impression cc is empty"));
    for (const char* key : {"adsBanners", "adsRewarded", "adsInterstitial"})
        EXPECT_TRUE(Stored(key).empty()) << key;
    EXPECT_TRUE(reports.empty());
}

TEST_F(ImpressionsTest, AStoredNumberBeyondItsFieldIsSentAsZero) {
    ImpressionRecord record;
    for (const char* key : {"transaction_id", "ad_unit_id", "ad_unit_name", "placement", "precision",
                            "network", "cc", "user_id", "device_type", "ads_type_id"})
        record[key] = "x";
    record["format"] = "banner";
    record["platform"] = "linux";
    // Stored values and what is sent for them: 1e300 and -1e39 exceed a float, 1.5 is not whole,
    // 9223372036854775808 is one more than std::int64_t holds, and text is not converted. Only the
    // number turns to 0; the record still goes out.
    for (const auto& [revenue, ts, sentRevenue, sentTs] :
         std::initializer_list<std::tuple<ImpressionRecord, ImpressionRecord, float, std::int64_t>>{
             {0.25, 1'736'942'400, 0.25f, 1'736'942'400},
             {-0.5, -1, -0.5f, -1},
             {1e300, 1.5, 0, 0},
             {-1e39, 9'223'372'036'854'775'808U, 0, 0},
             {"0.25", "1736942400", 0, 0},
         }) {
        record["revenue"] = revenue;
        record["ts"] = ts;
        const auto info = ToAdsInfo(record);
        ASSERT_TRUE(info) << record;
        EXPECT_EQ(info->revenue(), sentRevenue) << revenue;
        EXPECT_EQ(info->ts(), sentTs) << ts;
    }
}

TEST_F(ImpressionsTest, NothingIsStoredUnlessTheConstantAsksForIt) {
    OverrideConstant("ads_send_data_to_server", "0");
    StartAds();
    ShowInterstitial();
    Advance(3s);
    EXPECT_FALSE(AppStorage::HasKey("adsInterstitial"));
    EXPECT_TRUE(reports.empty());
}

}  // namespace
