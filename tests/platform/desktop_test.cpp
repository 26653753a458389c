/*
 * Runs the desktop adapters against the real system: environment variables, files in a temporary
 * folder and a started program. The fixture records each variable before changing it and puts it
 * back at the end, because the environment is shared by the whole process. The opener tests start
 * a small script that writes its arguments to a file, and they wait for that file to see what was
 * passed. The last test installs all the adapters together and requests shipped content through
 * the ordinary HTTP client.
 */
#include <cstdlib>
#include <thread>

#include "engine/net/url.h"
#include "engine/storage/files.h"
#include "platform/desktop/desktop_adapters.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_folders.h"
#include "platform/desktop/desktop_opener.h"
#include "platform/desktop/encrypted_file_storage.h"
#include "platform/desktop/system_clock.h"
#include "platform/folders.h"
#include "platform/network.h"
#include "platform/reachability.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using Engine::ReadFile;

class DesktopTest : public testing::Test {
protected:
    // A variable that did not exist before is removed again, not set to empty, since code may
    // treat the two differently.
    ~DesktopTest() override {
        for (const auto& [name, value] : _before)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

    // try_emplace keeps the first recorded value, so setting LC_ALL three times still restores the
    // original. The old value is copied before setenv, which may invalidate the pointer from
    // getenv.
    void SetVariable(const char* name, const std::string& value) {
        const char* before = std::getenv(name);
        _before.try_emplace(name, before ? std::optional<std::string>(before) : std::nullopt);
        setenv(name, value.c_str(), 1);
    }

    Testing::TempFolder folder;
    Testing::LogCapture log;

private:
    std::map<std::string, std::optional<std::string>> _before;
};

TEST_F(DesktopTest, FoldersFollowXdgOrTheOption) {
    SetVariable("HOME", folder / "home");
    SetVariable("XDG_DATA_HOME", folder / "data");
    // The XDG rules accept only absolute paths, so this one is ignored and the cache falls back to
    // .cache under HOME.
    SetVariable("XDG_CACHE_HOME", "relative");
    const auto usual = MakeDesktopFolders({}, {});
    EXPECT_EQ(usual.data, folder / "data/tindra");
    EXPECT_EQ(usual.cache, folder / "home/.cache/tindra");
    EXPECT_TRUE(fs::exists(usual.content.parent_path() / "bin/platform_tests"));

    EXPECT_EQ(MakeDesktopFolders(folder / "own", {}).cache, folder / "own/cache");
    // The option names an existing plain file, which cannot serve as a folder.
    EXPECT_THROW(MakeDesktopFolders(folder.Write("file", ""), {}), std::runtime_error);
}

// LC_ALL comes before LC_MESSAGES, which comes before LANG. An empty LC_ALL counts as unset, so
// pt_BR@euro is used and its modifier cut off. C.UTF-8 is set but names no language, and the
// search does not go on to the next variable.
TEST_F(DesktopTest, LanguageComesFromTheFirstLocaleVariableThatIsSet) {
    SetVariable("LANG", "de_DE.UTF-8");
    SetVariable("LC_MESSAGES", "pt_BR@euro");
    for (const auto& [all, language, country] :
         {std::tuple{"", "pt", "BR"}, {"fr", "fr", ""}, {"C.UTF-8", "", ""}}) {
        SetVariable("LC_ALL", all);
        const auto facts = DesktopDevice().Facts();
        EXPECT_EQ(facts.language, language);
        EXPECT_EQ(facts.country, country);
    }
}

TEST_F(DesktopTest, ClockKnowsTheZoneAndItsSummerTime) {
    // POSIX counts hours west of Greenwich as positive, so NST3:30 is 210 minutes behind UTC.
    // Summer time is an hour ahead of that, -150, from the second Sunday in March to the first
    // Sunday in November.
    SetVariable("TZ", "NST3:30NDT,M3.2.0,M11.1.0");
    using namespace std::chrono;
    EXPECT_EQ(SystemClock().UtcOffset(sys_days(2025y / January / 1)), -210min);
    EXPECT_EQ(SystemClock().UtcOffset(sys_days(2025y / July / 1)), -150min);
}

TEST_F(DesktopTest, ProtectedStorageIsPrivateEncryptedAndTamperProof) {
    {
        // The block ends the life of this storage, so the reads below must come from the disk and
        // not from its memory.
        EncryptedFileStorage storage(folder.Path());
        // The byte 0xFF is not valid UTF-8, so this also shows that values are kept as plain
        // bytes.
        storage.Write("token", "open sesame \xff");
        storage.Write("old", "x");
        storage.Remove("old");
    }
    EXPECT_EQ(EncryptedFileStorage(folder.Path()).Read("token"), "open sesame \xff");
    EXPECT_EQ(EncryptedFileStorage(folder.Path()).Read("old"), std::nullopt);
    for (const auto& file : fs::directory_iterator(folder.Path())) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_THAT(*ReadFile(file), testing::Not(testing::HasSubstr("sesame")));
    }

    // One flipped bit in the last byte is enough for the contents to be rejected. The value then
    // reads as absent, and the log says why.
    auto sealed = *ReadFile(folder / "protected.bin");
    sealed.back() ^= 1;
    folder.Write("protected.bin", sealed);
    EXPECT_EQ(EncryptedFileStorage(folder.Path()).Read("token"), std::nullopt);
    EXPECT_TRUE(log.Contains("cannot be decrypted"));
}

// A program that writes down its arguments, for the opener to start.
class OpenerTest : public DesktopTest {
protected:
    // The script ends each argument with a bar, so the number of bars is the number of arguments.
    // It writes to a .part file and renames it when done, so a waiting test never reads half a
    // result.
    OpenerTest() {
        fs::permissions(
            folder.Write("open", "#!/bin/sh\nprintf '%s|' \"$@\" >\"$0.part\"; mv \"$0.part\" \"$0.got\""),
            fs::perms::owner_all);
    }

    // Waits up to 1000 times 10 ms, about ten seconds, for the started program, which runs
    // alongside the test.
    std::optional<std::string> Arguments() {
        for (int i = 0; i < 1000 && !fs::exists(folder / "open.got"); ++i) std::this_thread::sleep_for(10ms);
        return ReadFile(folder / "open.got");
    }

    // Built before the constructor body writes the script, so at that point the path names a file
    // that does not exist yet.
    DesktopOpener opener{folder / "open"};
};

TEST_F(OpenerTest, PassesOneUntouchedArgument) {
    // An opener could take these for nothing, an option or a local path. The last one shows that
    // the scheme is compared without regard to case.
    for (const char* refused : {"", "--help", "/etc/passwd", "FILE:///etc/passwd"})
        EXPECT_FALSE(opener.OpenUrl(refused));
    EXPECT_FALSE(opener.OpenFile(folder / "missing"));
    EXPECT_FALSE(DesktopOpener("no-such-opener").OpenUrl("https://example.org"));

    // A shell would run or split this text. It must arrive unchanged, followed by a single bar,
    // which means one argument and no shell in between.
    EXPECT_TRUE(opener.OpenUrl("https://example.org/$(id); a"));
    EXPECT_EQ(Arguments(), "https://example.org/$(id); a|");
}

TEST_F(OpenerTest, OpensAShippedFileByItsAddressAndNothingBesideIt) {
    Adapters adapters;
    // The space and the # in the folder name have to be escaped in a file address; otherwise the #
    // would begin a fragment and cut the path short.
    adapters.Install<Folders>(Folders{.content = folder / "Tindra #1/content"});
    folder.Write("Tindra #1/content/legal/de/terms.html", "<html lang=\"de\">");
    // This file really exists, so its refusal below is due to its place outside the content folder
    // and not to its absence.
    folder.Write("Tindra #1/secret.html", "");
    // A missing file, a folder, and a step up out of the content, written plainly and
    // percent-encoded.
    for (const char* refused : {"builtin://content/legal/de/missing.html", "builtin://content/legal/de",
                                "builtin://content/../secret.html", "builtin://content/%2e%2e/secret.html"})
        EXPECT_FALSE(opener.OpenUrl(refused)) << refused;

    EXPECT_TRUE(opener.OpenUrl("builtin://content/legal/de/terms.html"));
    EXPECT_EQ(Arguments(),
              Engine::FileUrl((folder / "Tindra #1/content/legal/de/terms.html").string()) + "|");
    EXPECT_THAT(*Arguments(), testing::StartsWith("file:///"));
}

TEST_F(DesktopTest, AdaptersServeTheBuiltInContent) {
    folder.Write("content/news/1.png", "picture");
    Adapters adapters;
    InstallDesktopAdapters(adapters, {.dataDir = folder / "data", .contentDir = folder / "content"});
    const Engine::Runtime runtime;
    EXPECT_TRUE(Get<IReachability>().IsReachable());
    // The built-in address is answered from the content folder given above, with no server
    // involved.
    EXPECT_EQ(
        Testing::Await(Get<Engine::IHttpClient>().SendAsync({.url = "builtin://content/news/1.png"})).body,
        "picture");
}

}  // namespace
}  // namespace Platform
