/*
 * Checks that preferences changed while the disk refuses writes stay readable in memory and reach
 * the file with the next write that succeeds.
 */
#include "platform/preferences.h"

#include <csignal>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace Platform {
namespace {

// While it lives, this process can write to no file.
class FullDisk final {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Only the soft limit is lowered. An ordinary process could not raise the hard limit again
        // afterwards.
        const rlimit nothing{0, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _limit{};
    // This initialiser runs before the constructor body, so the signal is ignored before the limit
    // drops. Otherwise the first refused write would end the process instead of returning an
    // error.
    void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST(PreferencesTest, WhatAFullDiskRefusesHoldsAndIsWrittenLater) {
    const Testing::LogCapture log;
    const Testing::TempFolder folder;
    const auto file = folder.Path() / "preferences.db";
    const auto expectChanges = [](const Preferences& preferences) {
        EXPECT_EQ(preferences.GetString("name"), "new");
        EXPECT_EQ(preferences.GetInt("count"), 2);
        // Reading a text as a number gives nothing, not zero.
        EXPECT_EQ(preferences.GetInt("name"), std::nullopt);
        EXPECT_FALSE(preferences.HasKey("gone"));
    };
    Preferences preferences(file);
    preferences.SetString("name", "old");
    preferences.SetInt("gone", 1);
    {
        const FullDisk full;
        preferences.SetString("name", "new");
        preferences.SetInt("count", 2);
        preferences.Remove("gone");
    }
    expectChanges(preferences);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "could not be saved"));
    // A second object reads the file itself, which still holds the last state that was saved.
    EXPECT_EQ(Preferences(file).GetString("name"), "old");

    // Writing an unrelated key also carries the held changes, the removal included, to the file.
    preferences.SetInt("other", 3);
    expectChanges(Preferences(file));
}

}  // namespace
}  // namespace Platform
