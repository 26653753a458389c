/*
 * Queues requests with the downloader, steps frames and inspects both the HTTP calls made and the
 * files left in the cache. A request is served from its cache, from a shipped copy or from the
 * web, and what was fetched is stored for the next time. Requests carry their own addresses and
 * flags, so the tests steer the downloader through them. The final test checks how a bundle's
 * addresses are put together.
 */
#include "data/downloader/bundle_requester.h"
#include "data/downloader/downloader_feature.h"
#include "engine/storage/files.h"
#include "frame/app/app_data.h"
#include "support/frame_fixture.h"

namespace Orvane {
namespace {

using namespace Testing;
using testing::ElementsAre;

// MakeAddresses does nothing, so the addresses a test sets directly are not overwritten; the flags
// can be changed while the request is queued.
struct SampleRequest final : PlainGetRequest {
    using PlainGetRequest::_addresses;
    using PlainGetRequest::PlainGetRequest;

    void MakeAddresses() override {}
    bool IsRequired() override { return isRequired; }
    bool IsHidden() const override { return isHidden; }
    bool IsVersioned() const override { return isVersioned; }
    bool IsEmbedded() const override { return !_addresses.embedded.empty(); }

    bool isRequired = true;
    bool isHidden = false;
    bool isVersioned = false;
};

struct DownloaderTest : FrameFixture {
    // Without a server, calls stay open until a test delivers a reply itself, which lets it
    // control what is in flight.
    DownloaderTest() { platform.http.server = nullptr; }

    std::shared_ptr<SampleRequest> Request(const std::string& name, float priority = 1) {
        auto request = std::make_shared<SampleRequest>(priority);
        request->_addresses.web = name;
        request->_addresses.cache = platform.folders.data / "cache" / name;
        return request;
    }

    // Update is what moves the queue on, so nothing is served unless it is called after the frame
    // step.
    void Pump(int frames = 10) {
        for (int i = 0; i < frames; ++i) {
            StepFrames();
            downloader->Update();
        }
    }

    // Every attempt gets the same answer.
    FileData Fetch(std::shared_ptr<IGetRequest> request, const Engine::HttpResponse& answer) {
        // The answer is captured by copy because the server function stays installed after Fetch
        // returns.
        platform.http.server = [answer](const auto&) { return answer; };
        auto task = downloader->GetObject(std::move(request));
        Pump();
        return task.Result();
    }

    std::vector<std::string> Requested() const {
        std::vector<std::string> urls;
        for (const auto& call : platform.http.calls) urls.push_back(call.request.url);
        return urls;
    }

    std::optional<DownloaderFeature> downloader{std::in_place};
};

TEST_F(DownloaderTest, ServesByPriorityThreeAtATimeAndDropsWhatIsNoLongerWanted) {
    const auto unwanted = Request("unwanted");
    auto first = downloader->GetObject(Request("a"));
    for (const char* name : {"b", "c"}) static_cast<void>(downloader->GetObject(Request(name)));
    auto dropped = downloader->GetObject(unwanted);
    // Queued last but with priority 10, this goes first. A single update starts one request;
    // further updates fill the three places, with equal priorities served in the order they were
    // queued.
    static_cast<void>(downloader->GetObject(Request("urgent", 10)));
    Pump(1);
    EXPECT_THAT(Requested(), ElementsAre("urgent"));
    Pump();
    EXPECT_THAT(Requested(), ElementsAre("urgent", "a", "b"));

    // The request is withdrawn while still queued. Once the answer to a frees a place, the
    // downloader ends unwanted with no data and gives the place to c.
    unwanted->isRequired = false;
    platform.http.calls[1].reply.Deliver({.status = 200, .body = "A"});
    Pump();
    EXPECT_EQ(first.Result(), "A");
    EXPECT_EQ(dropped.Result(), std::nullopt);
    EXPECT_THAT(Requested(), ElementsAre("urgent", "a", "b", "c"));
}

TEST_F(DownloaderTest, EveryCacheFormIsServedAgainWithoutARequest) {
    for (const auto [isHidden, isVersioned] : {std::pair{false, false}, {true, false}, {true, true}}) {
        const auto request = [&] {
            auto made = Request(fmt::format("{}-{}", isHidden, isVersioned));
            made->isHidden = isHidden;
            made->isVersioned = isVersioned;
            return made;
        };
        // The count is reset so that it covers one cache form. The second Fetch would receive a
        // different body from the server, so getting the first one back proves the cache was used.
        platform.http.calls.clear();
        EXPECT_EQ(Fetch(request(), {.status = 200, .body = "naïve"}), "naïve");
        EXPECT_EQ(Fetch(request(), {.status = 200, .body = "changed"}), "naïve");
        EXPECT_EQ(Requested().size(), 1u);
        // A hidden file must not hold the plain body on disk; any other file holds exactly that.
        EXPECT_EQ(Engine::ReadFile(request()->FullCachePath()) != "naïve", isHidden);
    }
}

TEST_F(DownloaderTest, AFailedDownloadIsTriedTwiceAndNeverCached) {
    // An error status with a body, a success without one and a timeout are all failures. Each is
    // requested twice before the caller gets nothing.
    for (const Engine::HttpResponse& failure :
         {Engine::HttpResponse{.status = 404, .body = "gone"}, Engine::HttpResponse{.status = 200},
          Engine::HttpResponse::Failure("slow", Engine::HttpOutcome::TimedOut)}) {
        platform.http.calls.clear();
        EXPECT_EQ(Fetch(Request("file"), failure), std::nullopt);
        EXPECT_EQ(Requested().size(), 2u);
        EXPECT_FALSE(exists(Request("file")->FullCachePath()));
    }
}

TEST_F(DownloaderTest, ABrokenCacheNeverCostsTheCallerItsFile) {
    Engine::WriteFile(Request("empty")->FullCachePath(), "");
    EXPECT_EQ(Fetch(Request("empty"), {.status = 200, .body = "web"}), "web");

    const auto wrapped = Request("wrapped");
    wrapped->isHidden = wrapped->isVersioned = true;
    Engine::WriteFile(wrapped->FullCachePath(), "garbage");
    EXPECT_EQ(Fetch(wrapped, {.status = 200, .body = "web"}), "web");

    // The cache already has a file named empty, so no folder of that name can be made and the
    // write fails. The caller still gets the body, and the failure is only logged.
    EXPECT_EQ(Fetch(Request("empty/below a file"), {.status = 200, .body = "web"}), "web");
    EXPECT_TRUE(log.Contains("failed to write data: "));
}

TEST_F(DownloaderTest, AShippedCopyIsServedAndCached) {
    const auto request = Request("file");
    request->_addresses.embedded = platform.folders.content / "file";
    Engine::WriteFile(request->FullEmbeddedPath(), "shipped");
    // The server would answer 404, so the data can only come from the shipped copy.
    EXPECT_EQ(Fetch(request, {.status = 404}), "shipped");
    EXPECT_EQ(Engine::ReadFile(request->FullCachePath()), "shipped");
    EXPECT_TRUE(Requested().empty());
}

TEST_F(DownloaderTest, ItsEndCancelsTheWaitsAndIgnoresLateAnswers) {
    const auto task = downloader->GetObject(Request("file"));
    Pump();
    // The call is still open when the downloader goes, so the reply below arrives with nobody left
    // to take it.
    downloader.reset();
    platform.http.calls.at(0).reply.Deliver({.status = 200, .body = "late"});
    StepFrames(2);
    EXPECT_TRUE(task.IsCancelled());
}

TEST_F(DownloaderTest, ABundleIsAddressedByIdQualityUserAndVersion) {
    IAppData& app = CurrentAppData();
    app.SetUserID("user");
    app.SetHighQualityDevice(true);
    app.SetMetadata({.cdnAddress = "https://cdn.example.com", .bundlesFolder = "b1"});
    const BundleRequester bundle("fox", 7);
    EXPECT_EQ(bundle.FullWebAddress(), "https://cdn.example.com/b1/fox/bundleAndroid");
    // The local copy is the small one even on a high-quality device; only the web address follows
    // the device setting.
    EXPECT_EQ(bundle.FullLocalPath(), platform.folders.content / "MatchBundles/fox_bundleAndroid_small");
    EXPECT_EQ(bundle.FullCachePath(), platform.folders.data / "user/b1/fox_7");

    app.SetHighQualityDevice(false);
    app.SetMetadata({.cdnAddress = "builtin://content/", .bundlesFolder = "b1"});
    // The address already ends in a slash, and no second one may be added.
    EXPECT_EQ(BundleRequester("fox", 7).FullWebAddress(), "builtin://content/b1/fox/bundleAndroid_small");

    // An id that would climb out of its folder yields no address at all, neither on the web nor on
    // disk.
    const BundleRequester escaping("../fox", 7);
    EXPECT_TRUE(escaping.FullWebAddress().empty() && escaping.FullLocalPath().empty() &&
                escaping.FullCachePath().empty());
}

}  // namespace
}  // namespace Orvane
