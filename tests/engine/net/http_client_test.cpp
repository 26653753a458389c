/*
 * Sends requests through the curl client to the local servers of NetPeer, and through a fake
 * client where no network is needed. SendAsync gives a task, which Await sees through to its end;
 * Send takes a callback and gives an HttpCall, and dropping that drops the answer. Calls under way
 * keep the Runtime busy, so several tests end by asserting that it is idle again. The last test
 * puts a folder in front of another client and checks which requests get past it.
 */
#include "engine/net/curl_http_client.h"
#include "engine/net/folder_http_client.h"
#include "engine/net/net_peer.h"
#include "engine/scene/component.h"
#include "engine/scene/stage.h"
#include "support/fake_network.h"
#include "support/frames.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

using namespace std::string_literals;
using namespace Testing;
using testing::HasSubstr;

class HttpClientTest : public testing::Test {
protected:
    HttpResponse Fetch(HttpRequest request) { return Await(client.SendAsync(std::move(request))); }

    CurlHttpClient client{NetPeer::Certificate()};
    Runtime runtime;
};

TEST_F(HttpClientTest, PostsBytesAndHeadersOverOneKeptConnection) {
    for (const char* scheme : {"http", "https"}) {
        // The body is 100,003 bytes long and has a null as its second; code that took it for a C
        // string would send one byte.
        const HttpRequest request{.method = HttpMethod::Post,
                                  .url = NetPeer::Url(scheme, "/echo?a=b%2cc"),
                                  .headers = {{"X-Id", "12"}, {"X-Empty", ""}},
                                  .body = "a\0b"s + std::string(100'000, 'x')};
        const auto response = Fetch(request);
        ASSERT_TRUE(response.IsSuccess()) << response.error;
        EXPECT_EQ(response.body, request.body);
        EXPECT_EQ(FindHeader(response.headers, "SEEN"), "POST /echo?a=b%2cc");
        EXPECT_EQ(FindHeader(response.headers, "seen-x-id"), "12");
        EXPECT_EQ(FindHeader(response.headers, "seen-x-empty"), "");
        // The same request again must report the same port; a second connection would come from
        // another one.
        EXPECT_EQ(FindHeader(Fetch(request).headers, "port"), FindHeader(response.headers, "port"));
    }
    EXPECT_FALSE(runtime.IsBusy());
}

TEST_F(HttpClientTest, ErrorStatusIsAFinishedResponse) {
    const auto response = Fetch({.url = NetPeer::Url("http", "/missing")});
    // Finished means that an answer arrived, whatever its status; IsSuccess looks at the status
    // too.
    EXPECT_EQ(response.outcome, HttpOutcome::Finished);
    EXPECT_FALSE(response.IsSuccess());
    EXPECT_EQ(std::tie(response.status, response.statusMessage, response.body),
              std::tuple(404, "Not Found", "nothing here"));
}

TEST_F(HttpClientTest, FollowsRedirectsAndKeepsCookies) {
    const auto redirected = Fetch({.url = NetPeer::Url("http", "/login")});
    EXPECT_EQ(redirected.body, "");
    EXPECT_EQ(FindHeader(redirected.headers, "seen"), "GET /echo");
    // The headers are those of the last answer alone: the redirect's own location is not among
    // them.
    EXPECT_EQ(FindHeader(redirected.headers, "location"), std::nullopt);
    // Cookies belong to the client: this request names none, yet the server sees one.
    EXPECT_EQ(FindHeader(Fetch({.url = NetPeer::Url("http", "/echo")}).headers, "seen-cookie"), "id=7");
}

TEST_F(HttpClientTest, FormIsReadByAnotherParser) {
    HttpRequest request{.url = NetPeer::Url("http", "/form")};
    request.SetForm({.field = "log", .fileName = "today", .contentType = "text/plain", .bytes = "one\ntwo"});
    EXPECT_EQ(Fetch(request).body, "log today text/plain one\ntwo");
}

TEST_F(HttpClientTest, TellsTheFailuresApart) {
    using enum HttpOutcome;
    const std::vector<std::tuple<HttpRequest, HttpOutcome, std::string>> cases{
        {{.url = NetPeer::Url("http", "/cut")}, Failed, "remaining"},
        {{.url = NetPeer::Url("http", "/", "localhost", "shut")}, Failed, "connect"},
        {{.url = NetPeer::Url("https", "/echo", "127.0.0.1")}, Failed, "host name"},
        {{.url = "file:///etc/passwd"}, Failed, "file"},
        {{.url = NetPeer::Url("http", "/to-file")}, Failed, "file"},
        {{.url = NetPeer::Url("http", "/echo"), .headers = {{"A", "b\r\nC: d"}}}, Failed, "header"},
        {{.url = NetPeer::Url("http", "/slow"), .timeout = 500ms}, TimedOut, ""},
        {{.url = NetPeer::Url("https", "/", "localhost", "mute"), .connectTimeout = 100ms},
         ConnectionTimedOut,
         ""},
    };
    for (const auto& [request, outcome, error] : cases) {
        SCOPED_TRACE(request.url);
        const auto response = Fetch(request);
        EXPECT_EQ(response.outcome, outcome);
        EXPECT_THAT(response.error, HasSubstr(error));
        // A failed call hands over nothing half done, not even from /cut, whose answer breaks off
        // with bytes remaining.
        EXPECT_EQ(response.status, 0);
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(HttpClientTest, RefusesACertificateThatNobodyVouchesFor) {
    // Built without the peer's certificate, which the fixture's client is given.
    CurlHttpClient wary;
    EXPECT_THAT(Await(wary.SendAsync({.url = NetPeer::Url("https", "/echo")})).error,
                HasSubstr("certificate"));
}

TEST_F(HttpClientTest, CancelledCallsFreeTheirConnectionsAndTheClock) {
    const CancellationTokenSource source;
    std::vector<Task<HttpResponse>> stuck;
    // These four hold on to slow answers; the call after them has no token, so cancelling must
    // leave it alone and let it succeed.
    for (int i = 0; i < 4; ++i)
        stuck.push_back(client.SendAsync({.url = NetPeer::Url("http", "/slow")}, source.Token()));
    auto queued = client.SendAsync({.url = NetPeer::Url("http", "/echo")});
    EXPECT_TRUE(runtime.IsBusy());
    source.Cancel();
    EXPECT_TRUE(Await(std::move(queued)).IsSuccess());
    EXPECT_TRUE(stuck.front().IsCancelled());
    // Idle at once, though the slow answers were not waited for.
    EXPECT_FALSE(runtime.IsBusy());
}

TEST_F(HttpClientTest, ObjectMayDieInTheMiddleOfItsCall) {
    struct Loader final : Component {
        // The string is taken by value: the coroutine keeps its copy, while the caller's temporary
        // is gone by the time it resumes.
        Task<> Load(IHttpClient* client, std::string url) {
            co_await client->SendAsync({.url = url});
            ADD_FAILURE() << "resumed after its death";
        }
        HttpCall call;
    };
    Object& object = Stage::Root().AddChild("Loader");
    auto& loader = object.Add<Loader>();
    auto loading = loader.Load(&client, NetPeer::Url("http", "/slow"));
    loader.call =
        client.Send({.url = NetPeer::Url("http", "/slow")}, [](const HttpResponse&) { ADD_FAILURE(); });
    // Seeing another call through lets both slow ones get under way before their object goes.
    EXPECT_TRUE(Fetch({.url = NetPeer::Url("http", "/echo")}).IsSuccess());

    object.Destroy();
    // The coroutine ends by an exception instead of leaving its awaiter waiting.
    EXPECT_THROW(Await(std::move(loading)), OperationCancelled);
    EXPECT_FALSE(runtime.IsBusy());
}

TEST(HttpCall, MayBeDroppedWithItsAnswerOnTheWayOrFromItsCallback) {
    FakeHttpClient client;
    const Runtime runtime;
    int answers = 0;
    HttpCall call = client.Send({}, [](const HttpResponse&) { ADD_FAILURE(); });
    // Assigning drops the first call before its answer is delivered, so its callback must not run.
    call = client.Send({}, [&](const HttpResponse&) {
        // Drops the call whose callback is running at this moment; the counter is still used
        // afterwards, so the callback must outlive that.
        call = {};
        ++answers;
    });
    // Even a ready answer is not delivered within Send, but when a frame steps.
    EXPECT_EQ(answers, 0);
    StepFrames();
    EXPECT_EQ(answers, 1);
}

TEST(FolderHttpClient, ServesItsFolderAndNothingElse) {
    const TempFolder root;
    root.Write("secret", "no");
    root.Write("content/a b/c.png", "yes");
    FakeHttpClient others;
    FolderHttpClient client("builtin://content/", root / "content", others);
    const Runtime runtime;
    const auto get = [&](const std::string& path) {
        return client.SendAsync({.url = "builtin://content/" + path});
    };

    // The path is decoded, its query ignored and its extra leading slash forgiven. A file at hand
    // still gives a task that is not done at once.
    auto found = get("/a%20b/c.png?v=2");
    EXPECT_FALSE(found.IsDone());
    EXPECT_EQ(Await(std::move(found)).body, "yes");
    // Paths are judged after decoding, when %2e%2e%2f has become ../, and an absolute path must
    // not replace the folder. A name that is itself a folder is not found either.
    for (const auto& path :
         {"missing"s, "a b"s, ""s, "../secret"s, "%2e%2e%2fsecret"s, (root / "secret").string()}) {
        EXPECT_EQ(Await(get(path)).status, 404) << path;
    }
    // What the folder lacks ends as a 404 here and is not passed on; other addresses are.
    EXPECT_TRUE(others.calls.empty());
    Await(client.SendAsync({.url = "https://example.org/"}));
    EXPECT_EQ(others.calls.size(), 1U);
}

}  // namespace
}  // namespace Engine
