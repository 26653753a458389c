/*
 * Follows log records from a logger through OnlineLogManager to the server that receives them in
 * batches. Most tests use a fake HTTP server that notes the time of every request and parses the
 * bodies it accepts, while the last one uploads to the test backend. Launch creates the manager
 * and then gives it the listener address; Exit destroys it, so that a second Launch plays the next
 * run of the app. The logging configuration has to be on disk before Launch.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/json.h"
#include "engine/storage/files.h"
#include "frame/utils/split.h"
#include "online/logging/log_configuration.h"
#include "online/logging/online_log_manager.h"
#include "support/data/online_fixture.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Orvane;
using Json = nlohmann::ordered_json;
using testing::ElementsAre;

const Logger cLog{"Test"};

// Takes one record from each line that starts with a brace and skips other lines. Json is the
// ordered variant, since a plain json object would sort the keys and hide the order they were sent
// in.
std::vector<Json> RecordsIn(const std::string& text) {
    std::vector<Json> records;
    for (const std::string& line : Split(text, '\n')) {
        if (line.starts_with('{')) records.push_back(Json::parse(line));
    }
    return records;
}

class LogShippingTest : public FrameFixture {
protected:
    LogShippingTest() {
        platform.http.server = [this](const HttpRequest& request) {
            // Noted for refused requests as well, while batches holds accepted ones only. The
            // status is read anew on each request, so a test can change it midway.
            times.push_back(Time::Real());
            if (status == 200) batches.push_back(RecordsIn(request.body));
            return HttpResponse{.status = status};
        };
        WriteFile(platform.folders.content / "resources/Logging/release.xml", "<logging/>");
    }

    void Launch(bool isEnabled = true) {
        manager = Object::Create("Log").Add<OnlineLogManager>(
            OnlineLogManager::Settings{.enableOnlineAppender = isEnabled});
        OnlineLogManager::SetOptions({.ListenerUrl = "http://server/logs"});
    }

    void Exit() {
        manager->GetObject().Destroy();
        StepFrames(1);
    }

    static void LogLines(int count) {
        for (int line = 0; line < count; ++line) cLog.Info("{0}", line);
    }

    std::vector<std::size_t> BatchSizes() const {
        std::vector<std::size_t> sizes;
        for (const auto& batch : batches) sizes.push_back(batch.size());
        return sizes;
    }

    Handle<OnlineLogManager> manager;
    int status = 200;
    std::vector<Seconds> times;
    std::vector<std::vector<Json>> batches;
};

TEST_F(LogShippingTest, SendsAFullBatchOrAnErrorAtOnceAndTheRestOnTime) {
    Launch();
    LogLines(150);
    Advance(4s);
    // The full hundred goes out without waiting; the other 50 follow on a timer that fires between
    // 4 and 6 s.
    EXPECT_THAT(BatchSizes(), ElementsAre(100));
    Advance(2s);
    EXPECT_THAT(BatchSizes(), ElementsAre(100, 50));

    cLog.Warn("bad \xff byte");
    // An error sends at once and takes the waiting warning along, which gives a batch of 2. The
    // invalid byte in the warning must become U+FFFD, as JSON text has to be valid UTF-8.
    cLog.Error("at once");
    StepFrames(2);
    ASSERT_THAT(BatchSizes(), ElementsAre(100, 50, 2));
    EXPECT_EQ(batches[2][0]["message"], "bad \uFFFD byte");
    // With nothing left to send, no empty batch may follow.
    Advance(20s);
    EXPECT_EQ(batches.size(), 3U);
}

TEST_F(LogShippingTest, ARecordHasItsKeysInOrderAndInCamelCase) {
    // 210 minutes are 3 hours and 30 minutes, so the sign belongs to the whole offset: -03:30, not
    // -04:30.
    platform.clock.SetUtcOffset(-210min);
    Launch();
    OnlineLogManager::SetPersistentValue("MSDeviceId", "phone");
    // A field called message takes the place of the text. Level2 loses only the case of its first
    // letter and comes right after the fixed keys, ahead of the persistent values.
    cLog.LogWithFields(LogLevel::Fatal, "replaced", {{"Level2", "x"}, {"message", "kept"}});
    StepFrames(2);

    const Json& record = batches.at(0).at(0);
    std::vector<std::string> keys;
    for (const auto& entry : record.items()) keys.push_back(entry.key());
    EXPECT_THAT(keys, ElementsAre("time", "logger", "level", "thread", "message", "level2", "msAuthUserID",
                                  "msUserName", "msDeviceId", "msAppmetricaDeviceID", "persistentDataPath",
                                  "logFileName"));
    EXPECT_THAT(record["time"].get<std::string>(),
                testing::MatchesRegex(R"(....-..-..T..:..:..\.[0-9]{7}-03:30)"));
    EXPECT_EQ(record["message"], "kept");
    EXPECT_EQ(record["msDeviceId"], "phone");
}

TEST_F(LogShippingTest, BacksOffWhateverTheWallClockDoesAndBoundsItsQueue) {
    Launch();
    status = 503;
    LogLines(2500);
    StepFrames(2);
    // Moves the wall clock back a day in the middle of the first wait. Waits that followed it
    // would last a day longer.
    platform.clock.SetNow(platform.clock.Now() - 24h);
    while (times.size() < 8) runtime.Step(0.25s);
    // Eight attempts give seven gaps, which double from 10 s and stop growing at 320 s.
    for (std::size_t failure = 0; const double wait : {10, 20, 40, 80, 160, 320, 320}) {
        EXPECT_NEAR((times[failure + 1] - times[failure]).count(), wait, 1);
        ++failure;
    }

    status = 200;
    // 500 s outlast the longest wait of 320 s and leave time for the rest of the queue.
    for (int step = 0; step < 1000; ++step) runtime.Step(0.5s);
    // Messages 0 to 2000 are 2001 records, hence 20 full batches and one with a single record.
    // When the queue is full it is the newest lines that are lost.
    ASSERT_EQ(batches.size(), 21U);
    EXPECT_EQ(batches.back().back()["message"], "2000");
}

TEST_F(LogShippingTest, UnsentRecordsGoFirstInTheNextRunAndABadFileIsNoObstacle) {
    Launch();
    LogLines(30);
    // Leaves before the timer fires, so the 30 lines are still unsent and have to reach the next
    // run by way of the disk.
    Exit();
    Launch();
    cLog.Error("new");
    StepFrames(2);
    ASSERT_THAT(BatchSizes(), ElementsAre(31));
    EXPECT_EQ(batches[0][29]["message"], "29");
    Exit();

    const auto file = platform.folders.cache / "TempLogQueue.dat";
    for (const bool isFolder : {false, true}) {
        // Clears whatever the previous run left, as a folder cannot be created where a file
        // exists.
        remove(file);
        // The text breaks off after one complete entry. That entry is not salvaged, so the new
        // record still arrives alone.
        isFolder ? void(create_directory(file)) : WriteFile(file, R"([{"a":"b"},7)");
        Launch();
        cLog.Error("alone");
        StepFrames(2);
        EXPECT_EQ(batches.back().size(), 1U);
        Exit();
    }
}

TEST_F(LogShippingTest, TakesRecordsFromSeveralThreadsAtOnce) {
    Launch();
    {
        std::vector<std::jthread> threads;
        std::atomic<int> running = 4;
        for (int thread = 0; thread < 4; ++thread) {
            threads.emplace_back([&] {
                // Every seventh line is an error and forces a send, so sending overlaps with
                // logging.
                for (int line = 0; line < 300; ++line) line % 7 == 0 ? cLog.Error("x") : cLog.Info("x");
                --running;
            });
        }
        // Has to run down to zero: running is declared after threads and is therefore destroyed
        // before the threads are joined.
        while (running > 0) {
            OnlineLogManager::SetPersistentValue("MSUserName", "Ann");
            OnlineLogManager::SetOptions({.ListenerUrl = "http://server/logs"});
            StepFrames(1);
        }
    }
    for (int step = 0; step < 200; ++step) runtime.Step(0.5s);
    const auto sizes = BatchSizes();
    // Four threads with 300 lines each; a lost or doubled record would change the sum.
    EXPECT_EQ(std::reduce(sizes.begin(), sizes.end()), 1200U);
}

TEST_F(LogShippingTest, TheConfigurationChoosesLevelsAndFiles) {
    WriteFile(platform.folders.content / "resources/Logging/release.xml",
              R"(<logging level="ERROR"><logger name="Test" level="INFO"/>
                 <appender type="CacheFileLogAppender" layout="{logger} {message}"/></logging>)");
    Launch(/*isEnabled=*/false);
    // Test has its own level INFO, so this line is dropped and the error passes. Other falls under
    // the root level ERROR, which stops its warning.
    cLog.Debug("too fine");
    cLog.Error("kept");
    Logger("Other").Warn("too fine");
    Advance(6s);
    EXPECT_EQ(ReadFile(platform.folders.cache / "Logs/client.log"), "Test kept\n");
    EXPECT_TRUE(times.empty());

    for (const char* xml : {"<logging", "<other/>", R"(<logging level="LOUD"/>)",
                            R"(<logging><appender type="Nowhere"/></logging>)"})
        EXPECT_THROW(LogConfiguration::Parse(xml, ""), std::invalid_argument) << xml;
}

using LogUploadTest = OnlineFixture;

TEST_F(LogUploadTest, RecordsReachTheServerWithThePlayersId) {
    Object::Create("Log").Add<OnlineLogManager>(OnlineLogManager::Settings{.enableOnlineAppender = true});
    RenewHub();
    GetReady();
    cLog.Error("for the server");
    const auto kept = [&] { return ReadFile(server.DataFolder() / "client_logs.jsonl").value_or(""); };
    ASSERT_TRUE(Eventually([&] { return kept().find("for the server") != std::string::npos; }));

    const auto records = RecordsIn(kept());
    const auto own = std::ranges::find(records, "for the server",
                                       [](const Json& each) { return each["message"].get<std::string>(); });
    EXPECT_EQ((*own)["msAuthUserID"], online->SessionService().UserID());
    EXPECT_EQ(FindHeader(server.To("/gw_upload_file").back().headers, "Accept-Language"),
              CurrentAppData().Language());
    // The session token must not end up in the uploaded logs.
    EXPECT_EQ(kept().find(online->SessionService().SessionToken()), std::string::npos);
}

}  // namespace
}  // namespace Testing
