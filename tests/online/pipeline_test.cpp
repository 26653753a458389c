/*
 * Sends backend calls through the whole client, from a service method by way of the request queue
 * and the socket or HTTP to the callback. GetReady signs in and must come before calls that need a
 * session. Inject puts prepared answers ahead of the server's own, Reply collects what the
 * callback receives, and the server's list of answered requests shows what was really sent and in
 * which order. Negative codes come from the client itself, for calls that it refused or aborted.
 */
#include "ads/ads.pb.h"
#include "diru/diru.pb.h"
#include "frame/time/time_data.h"
#include "online/transport/http_transport_request.h"
#include "profiles/profiles.pb.h"
#include "support/data/online_fixture.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using testing::ElementsAre;
using Tindra::Backend::Fault;

namespace {

const std::string cUsers = "/profiles/GetUsersSettings";  // always over HTTP
const std::string cImpression = "/ads/OnImpression";      // over the socket, while that is open
const std::string cStartMatch = "/diru/StartMatch";       // without attempts

struct PipelineTest : OnlineFixture {
    int AskForUsers() {
        Reply<MSProfiles::GetUsersSettingsResponse> reply;
        online->ProfileService().GetUsersDetails({}, reply.Callback());
        return reply.Await();
    }

    // Returns while the call is still under way, so a test can interfere before waiting for the
    // reply. The overload without a parameter waits and returns the code.
    void ReportImpression(Reply<MSAds::OnImpressionResponse>& reply) {
        MSAds::OnImpressionRequest request;
        // Merely asking for the mutable message marks the field as present, so the request carries
        // an empty adsinfo.
        request.mutable_adsinfo();
        online->AdsService().OnImpression(request, reply.Callback());
    }

    int ReportImpression() {
        Reply<MSAds::OnImpressionResponse> reply;
        ReportImpression(reply);
        return reply.Await();
    }

    static std::string Header(const TestServer::Answered& request, std::string_view name) {
        return FindHeader(request.headers, name).value_or("(none)");
    }
};

TEST_F(PipelineTest, RepeatsByCodeOverEitherTransport) {
    struct Case {
        std::vector<int> answers;  // before the server's own; 0 is a cut connection
        int code;
        std::size_t posts;
    };
    // Which answers are repeated depends on what came before. A first 0 or 503 ends the call, and
    // so does a 503 after 409s, but once a 500 has come both are repeated. The third 500 gives up,
    // whereas 408 and 409 may alternate four times and still end in 200. The number of posts is
    // one per injected answer, plus one if the server's own answer is reached.
    const Case cases[] = {
        {{0}, 0, 1},
        {{503}, 503, 1},
        {{404}, 404, 1},
        {{412}, 412, 1},
        {{500, 500}, 200, 3},
        {{500, 500, 500}, 500, 3},
        {{500, 0, 502, 503, 504, 500}, 200, 7},
        {{408, 409, 408, 409}, 200, 5},
        {{409, 409, 409, 503}, 503, 4},
    };
    GetReady();
    for (const std::string& path : {cUsers, cImpression}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(path + testing::PrintToString(each.answers));
            // A cut in the previous case can close the socket, and the next impression would then
            // not travel as a frame.
            ASSERT_TRUE(Eventually([&] { return IsSocketOpen(); }));
            // Posts are counted per case, so earlier ones must be forgotten.
            server.answered.clear();
            for (const int code : each.answers)
                server->Inject(path, code == 0 ? Fault{.isCut = true} : Fault{.code = code});

            EXPECT_EQ(path == cUsers ? AskForUsers() : ReportImpression(), each.code);
            const auto posts = server.To(path);
            ASSERT_EQ(posts.size(), each.posts);
            EXPECT_EQ(posts.back().isFrame, path == cImpression);
            // Repeats are at least a second apart on average: 3 posts take 2 s or more.
            EXPECT_GE(posts.back().time - posts.front().time, (each.posts - 1) * 1s);
        }
    }
}

TEST_F(PipelineTest, ARefusedSessionIsRefreshedAndTheCallRepeatedWithTheNewToken) {
    GetReady();
    const std::string oldToken = online->SessionService().SessionToken();
    // Ends the sessions on the server only, so the client still sends its old token and is
    // refused.
    server->Players().EndSessions();
    EXPECT_EQ(AskForUsers(), 200);

    EXPECT_THAT(server.Paths(), ElementsAre(cUsers, "/login/authenticate", "/gw_subscribe", cUsers));
    const auto posts = server.To(cUsers);
    EXPECT_EQ(Header(posts[0], "Authorization"), oldToken);
    EXPECT_EQ(Header(posts[1], "Authorization"), online->SessionService().SessionToken());
    // The repeat keeps its request id although its token is new.
    EXPECT_EQ(Header(posts[0], "X-Request-Id"), Header(posts[1], "X-Request-Id"));
}

TEST_F(PipelineTest, ARepeatDoesNotWaitForTheWallClock) {
    GetReady();
    server->Inject(cImpression, {.code = 409});
    Reply<MSAds::OnImpressionResponse> reply;
    ReportImpression(reply);
    // The clock may be moved only once the repeat has been scheduled. A wait measured by the wall
    // clock would then last another day.
    ASSERT_TRUE(Eventually([&] { return log.Contains("failed request repeating"); }));
    platform.clock.SetNow(platform.clock.Now() - 24h);
    EXPECT_EQ(reply.Await(), 200);
}

TEST_F(PipelineTest, CallsCarryTheirHeaders) {
    AppSettings::Instance().XConfigTag = "tag";
    server->Content().metadata.set_abtag("b");
    GetReady();
    AskForUsers();
    // The 77 becomes X-Client-Time, a header that the HTTP call lacks.
    online->DiruService().GroupCreate({}, nullptr, 77);
    Settle();

    const auto http = server.To(cUsers).at(0);
    for (const auto& [name, value] : HttpHeaders{{"Content-Type", "application/proto"},
                                                 {"Custom-User-Agent", "tindra.linux/1.2.3"},
                                                 {"Accept-Language", "EN"},
                                                 {"X-UTC-Offset", "0"},
                                                 {"x-ab-tag", "b"},
                                                 {"x-config-version", "0.0.1"},
                                                 {"x-config-tag", "tag"},
                                                 {"X-Timeout", "5000"},
                                                 {"X-Client-Time", "(none)"}})
        EXPECT_EQ(Header(http, name), value) << name;
    // Matches the complete set: a frame leaves out the content type, user agent, UTC offset and
    // config tag that HTTP sends.
    EXPECT_THAT(server.To("/diru/GroupCreate").at(0).headers,
                testing::UnorderedElementsAreArray(
                    HttpHeaders{{"X-Client-Time", "77"},
                                {"X-Timeout", "5000"},
                                {"x-ab-tag", "b"},
                                {"x-config-version", "0.0.1"},
                                {"Authorization", online->SessionService().SessionToken()},
                                {"Accept-Language", "EN"}}));
}

TEST_F(PipelineTest, AnswersSetTheServerClockUnlessTheirTimeIsNoNumber) {
    platform.adapters.Share<IHttpClient>(platform.http);
    // The header is in milliseconds: 5000000 is 5000 s, or 50 hundreds. A word, or a number too
    // large for 64 bits, leaves the clock as it was, while a 404 sets it like any other answer.
    // Dividing by 100 hides the few seconds that pass during the test.
    const std::pair<const char*, int> cases[] = {
        {"5000000", 200}, {"soon", 200}, {"6000000", 404}, {"99999999999999999999", 200}};
    std::vector<std::int64_t> hundredsOfSeconds;
    for (const auto& [time, status] : cases) {
        platform.http.server = [&](const auto&) {
            return HttpResponse{.status = status, .headers = {{"x-server-time", time}}};
        };
        AskForUsers();
        hundredsOfSeconds.push_back(TimeData::ServerUnixTimeNow() / 100);
    }
    EXPECT_THAT(hundredsOfSeconds, ElementsAre(50, 50, 60, 60));
    EXPECT_EQ(FindHeader(platform.http.calls[0].request.headers, "Authorization"),
              "placeholdervalueunsetbearer");
}

TEST_F(PipelineTest, AFailureAbortsOnlyItsGroupAndWhatTheyQueueAfreshSurvives) {
    GetReady();
    std::vector<std::string> order;
    const auto record = [&](const char* name) {
        return [&, name](int code, auto) { order.push_back(fmt::format("{} {}", name, code)); };
    };
    server->Inject(cStartMatch, {.code = 500});
    auto& diru = online->DiruService();
    diru.StartMatch({}, record("start"));
    diru.StartMatch({}, record("second start"));
    diru.CompleteMatch({}, [&](int code, auto) {
        record("complete")(code, nullptr);
        // Queued from inside an abort callback, so it must not be swept away with the calls that
        // are being aborted.
        diru.GetRecommendation({}, record("afresh"));
    });
    diru.GetProfileCS();
    online->ProfileService().GetUsersDetails({}, record("users"));
    Settle();

    // The calls waiting behind the failed one hear of it before its own callback runs.
    // GetProfileCS belongs to the same service but is still sent, as are the calls of other
    // services.
    EXPECT_THAT(order, ElementsAre("second start -3", "complete -4", "start 500", "users 200", "afresh 404"));
    EXPECT_THAT(server.Paths(),
                ElementsAre(cStartMatch, "/diru/GetProfileCS", cUsers, "/diru/GetRecommendation"));
}

TEST_F(PipelineTest, AFullQueueRefusesAllButASignIn) {
    GetReady();
    for (int i = 0; i < 100; ++i) online->InvitesService().GetProfile();
    Reply<MSAds::OnImpressionResponse> refused;
    ReportImpression(refused);
    // Read without waiting, because a refusal reaches the callback before the call returns.
    EXPECT_EQ(refused.code, -4);
    online->DiruService().GetProfiles();
    online->SessionService().RefreshSession();

    ASSERT_TRUE(Eventually([&] { return server.Count("/diru/GetProfile") == 1; }));
    // The sign-in is accepted despite the full queue and also overtakes the hundred calls that
    // were there first.
    EXPECT_EQ(server.Paths().front(), "/login/authenticate");
}

TEST_F(PipelineTest, AnUnansweredFrameIsSentAgainAfterSevenSeconds) {
    GetReady();
    // Holds back one answer only, so the frame sent again gets the server's normal 200.
    server->Inject(cImpression, {.delay = 1h});
    Reply<MSAds::OnImpressionResponse> reply;
    ReportImpression(reply);
    ASSERT_TRUE(Eventually([&] { return server.Count(cImpression) == 1; }));
    // A response that matches no request must neither complete the waiting call nor restart its
    // timeout.
    Push(MSEvents::ETResponse, "for nobody");
    // The frame waits for its answer all this time.
    AdvanceWhileBusy(6.9s);
    EXPECT_FALSE(log.Contains("Request was aborted by timeout"));
    AdvanceWhileBusy(0.2s);
    EXPECT_TRUE(log.Contains("Request was aborted by timeout"));
    EXPECT_EQ(reply.Await(), 200);
}

TEST_F(PipelineTest, HttpEscapesItsQueryAndTellsATimeOutFromNoServer) {
    const auto attempt = [&](Seconds timeout) {
        HttpTransportRequest request;
        request.Initialize(server.Address(), {"/slow", "", timeout, "GET", {{"k", "a b,c"}, {"é", "*~-"}}});
        // Spaces become plus signs, and other escapes use lowercase hex over the UTF-8 bytes, so é
        // turns into %c3%a9. The characters *, ~ and - stay as they are.
        EXPECT_EQ(request.Url(), server.Address() + "/slow?k=a+b%2cc&%c3%a9=*~-");
        request.Post();
        EXPECT_TRUE(Eventually([&] { return request.IsDone(); }));
        return request.Result().Code;
    };
    server->Inject("/slow", {.delay = 1h});
    EXPECT_EQ(attempt(0.2s), 408);
    server.Stop();
    // The generous timeout makes sure that the missing server ends the attempt, not the clock.
    EXPECT_EQ(attempt(20s), 0);
}

TEST_F(PipelineTest, AnUnreadableReplyIsCodeZeroAndFreesTheCall) {
    GetReady();
    server->Inject(cImpression, {.body = "\xFF\xFF garbage"});
    Reply<MSAds::OnImpressionResponse> reply;
    ReportImpression(reply);
    EXPECT_EQ(reply.Await(), 0);
    EXPECT_FALSE(reply.response);
    // Shows that the failed call no longer holds up the queue.
    EXPECT_EQ(ReportImpression(), 200);
}

TEST_F(PipelineTest, ACallbackMayEndTheHub) {
    GetReady();
    Reply<MSAds::OnImpressionResponse> later;
    online->DiruService().StartMatch({}, [&](int, auto) {
        // Empties online before Dispose runs, so nothing can reach the hub through it while it
        // shuts down.
        std::exchange(online, nullptr)->Dispose();
        DI::Unbind<IOnline>();
    });
    ReportImpression(later);
    ASSERT_TRUE(Eventually([&] { return !online && server->OpenSockets() == 0; }));
    // The second call was still queued, and its callback must stay silent after the hub has gone.
    EXPECT_FALSE(later.code);
}

}  // namespace
