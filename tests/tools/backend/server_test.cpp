/*
 * Sends requests to a test server and compares status codes, bodies and the log file it leaves;
 * the last test instead watches the client's socket. `Send` prefixes the server's address and
 * waits for the answer, so the requests of a test run strictly in order.
 */
#include "diru/diru.pb.h"
#include "engine/storage/files.h"
#include "support/built_content.h"
#include "support/data/online_fixture.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;

namespace {

struct ServerTest : OnlineFixture {
    HttpResponse Send(const std::string& path, HttpRequest request = {}) {
        request.url = server.Address() + path;
        return Await(Platform::Get<IHttpClient>().SendAsync(std::move(request)));
    }
};

TEST_F(ServerTest, ServesTheContentTreeAndNothingBesideIt) {
    EXPECT_EQ(Send("/picture_ids.json").body, ReadFile(BuiltContent() / "picture_ids.json"));
    // A folder is no file, and the escaped paths decode to ones that climb out:
    // "/%2e%2e/build.ninja" is "/../build.ninja".
    for (const char* path : {"/", "/bundles-v1", "/missing", "/%2e%2e/build.ninja",
                             "/bundles-v1%2f..%2f..%2fbuild.ninja", "//etc/passwd"})
        EXPECT_EQ(Send(path).status, 404) << path;
}

TEST_F(ServerTest, LetsOnlyTheSignedInOwnerAtAProfile) {
    MSDiru::GetProfileCSRequest request;
    request.set_userid(server->Players().AddUser());
    const auto status = [&](const std::string& token, const std::string& body) {
        return Send("/diru/GetProfileCS",
                    {.method = HttpMethod::Post, .headers = {{"Authorization", token}}, .body = body})
            .status;
    };
    const std::string owner = server->Players().IssueSessionToken(request.userid());
    const std::string stranger = server->Players().IssueSessionToken(server->Players().AddUser());
    // A token nobody issued is 401, a valid one of another user is 403. The broken body comes with
    // the owner's token, so 400 speaks for the body alone.
    EXPECT_EQ(status("guessed", MessageToBytes(request)), 401);
    EXPECT_EQ(status(stranger, MessageToBytes(request)), 403);
    EXPECT_EQ(status(owner, "\xFF garbage"), 400);
    EXPECT_EQ(status(owner, MessageToBytes(request)), 200);
}

TEST_F(ServerTest, KeepsUploadedLogs) {
    // The first upload ends without a line break and the second with one, yet the log has exactly
    // one after each record, so the two uploads do not run together.
    for (const char* records : {"{\"n\":1}\n{\"n\":2}", "{\"n\":3}\n"}) {
        HttpRequest upload;
        upload.SetForm({"file", "log.json", "text/plain", records});
        EXPECT_EQ(Send("/gw_upload_file", upload).status, 200);
    }
    EXPECT_EQ(ReadFile(server.DataFolder() / "client_logs.jsonl"), "{\"n\":1}\n{\"n\":2}\n{\"n\":3}\n");
}

// In real time, which is why it is not among the client's quick tests.
TEST_F(ServerTest, PingsKeepAnIdleSocketOpenAndSilenceClosesIt) {
    using RealClock = std::chrono::steady_clock;
    GetReady();
    const auto idleUntil = RealClock::now() + 5.5s;
    ASSERT_TRUE(Eventually([&] { return RealClock::now() > idleUntil; }));
    EXPECT_TRUE(IsSocketOpen() && server.answered.empty());

    // The frozen server falls silent; the client has to wait more than 3 seconds before giving up,
    // then connect again after the thaw without being told to.
    server.isFrozen = true;
    const auto frozenAt = RealClock::now();
    ASSERT_TRUE(Eventually([&] { return !IsSocketOpen(); }));
    EXPECT_GT(RealClock::now() - frozenAt, 3s);
    server.isFrozen = false;
    EXPECT_TRUE(Eventually([&] { return IsSocketOpen(); }));
}

}  // namespace
