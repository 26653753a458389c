/*
 * Feeds argument lists to RunWithOptions() and checks its three endings: good options reach the
 * callback, a bad one gives exit code 2 without the callback being run, and an exception from the
 * callback gives exit code 1. RunWith() packs exit code, options and captured error output into an
 * Outcome for the tests to compare.
 */
#include "app/options.h"

#include <gmock/gmock.h>

namespace Tindra {
namespace {

// The options stay empty if the callback was never reached, which is how a rejected argument is
// recognised.
struct Outcome {
    int exitCode = 0;
    std::optional<Options> options;
    std::string errors;
};

Outcome RunWith(std::vector<const char*> arguments) {
    // Takes the place of argv[0], so callers list just the real arguments.
    arguments.insert(arguments.begin(), "game");
    Outcome outcome;
    testing::internal::CaptureStderr();
    outcome.exitCode = RunWithOptions({.name = "game"}, std::ssize(arguments), arguments.data(),
                                      [&](const Options& options) {
                                          // Stored before the throw, so a failed run still shows
                                          // what it was given.
                                          outcome.options = options;
                                          if (options.dataDir == "unusable")
                                              throw std::runtime_error("no room");
                                          return 0;
                                      });
    outcome.errors = testing::internal::GetCapturedStderr();
    return outcome;
}

TEST(OptionsTest, HandsOverWhatWasGiven) {
    // Covers a value given as the next argument and one joined by an equals sign, and an IPv6
    // host, whose own colons must not be mistaken for the one before the port.
    const auto options = RunWith({"--data-dir", "saves", "--content", ".", "--server", "http://[::1]:8080",
                                  "--size=1125x2436"})
                             .options;
    ASSERT_TRUE(options);
    EXPECT_EQ(options->dataDir, "saves");
    EXPECT_EQ(options->contentDir, ".");
    EXPECT_EQ(options->server, "http://[::1]:8080");
    EXPECT_EQ(options->size, Engine::Vec2i(1125, 2436));
}

TEST(OptionsTest, ABadOptionGetsOneLineThatNamesItAndExitCode2) {
    // The sizes lack a value, lack a height, have a zero side and have a side that is too large.
    // In each list the first argument is the one the message must name.
    const std::vector<const char*> cases[] = {{"--colour"},
                                              {"stray"},
                                              {"--size"},
                                              {"--size", "375"},
                                              {"--size", "0x812"},
                                              {"--size", "375x99999"},
                                              {"--server", "example.org"},
                                              {"--content", "/no/such/folder"}};
    for (const auto& arguments : cases) {
        const Outcome outcome = RunWith(arguments);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_FALSE(outcome.options);
        EXPECT_THAT(outcome.errors, testing::HasSubstr(arguments.front()));
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
}

TEST(OptionsTest, AFailureToRunGetsOneLineAndExitCode1) {
    const Outcome outcome = RunWith({"--data-dir", "unusable"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.errors, "game: no room\n");
}

}  // namespace
}  // namespace Tindra
