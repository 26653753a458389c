/*
 * Checks the rules for text from outside that is to become part of a path or a header. IsSegment
 * accepts a single name, IsRelative a path that cannot leave its folder, and Join builds a path
 * from parts that pass.
 */
#include "frame/storage/safe_path.h"

#include "support/log_capture.h"

using namespace Orvane::SafePath;
using namespace std::string_literals;

TEST(SafePath, KeepsOutsideTextInsideItsFolder) {
    struct Case {
        std::string text;
        bool isSegment;
        bool isRelative;
    };
    // The empty text and "." pass as relative but name nothing, so they are no segments. Any ".."
    // part is refused, even in "a/..", which would not leave the folder.
    const Case cases[] = {
        {"7f3a-01", true, true}, {"a..b", true, true},    {"a/b", false, true},     {"", false, true},
        {".", false, true},      {"..", false, false},    {"a/../b", false, false}, {"/etc", false, false},
        {"a/..", false, false},  {"a\0b"s, false, false}, {"..\\a", false, false},
    };
    for (const Case& each : cases) {
        Testing::LogCapture log;
        EXPECT_EQ(IsSegment(each.text), each.isSegment) << each.text;
        EXPECT_EQ(IsRelative(each.text), each.isRelative) << each.text;
        // Every refusal logs one problem: "a/b" gives one, ".." gives two.
        EXPECT_EQ(log.Problems().size(), std::size_t(!each.isSegment + !each.isRelative));
    }
}

TEST(SafePath, JoinsOnlyWhatPasses) {
    Testing::LogCapture log;
    EXPECT_EQ(Join("/data", {Id("user"), Relative("a/b"), Id("1.png")}), "/data/user/a/b/1.png");
    // One bad part voids the whole path; no shortened one is returned.
    EXPECT_EQ(Join("/data", {Id("user"), Relative("/a")}), std::nullopt);
    EXPECT_TRUE(log.Contains("\"/a\""));
    EXPECT_TRUE(IsHeaderValue("Bearer a/b"));
    // A line break would end the header and begin another.
    EXPECT_FALSE(IsHeaderValue("a\r\nHost: b"));
}
