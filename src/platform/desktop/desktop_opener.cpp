/*
 * Checks a link or file, then starts the desktop's opener as a child process with it as the single
 * argument. Links to the shipped content are turned into file links here; other file links are
 * refused. A result of true means only that the opener was started: a detached thread collects its
 * exit status, and a later failure shows up only in the log.
 */
#include "platform/desktop/desktop_opener.h"

#include <array>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log/logger.h"
#include "engine/net/url.h"
#include "platform/folders.h"
#include "platform/network.h"

namespace Platform {
namespace {

const Engine::Logger cLog{"DesktopOpener"};

// An opener may stay for as long as the browser that it started, so nobody waits for it.
void ReapLater(pid_t child, std::string argument) {
    // A child that nobody waits for would stay behind as a zombie, hence a thread for each one. It
    // owns its copy of the argument, because the caller is gone by then.
    std::thread([child, argument = std::move(argument)] {
        int status = 0;
        // waitpid is tried again when a signal interrupts it.
        if (TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child && status != 0) {
            cLog.Warn("The desktop could not open {0}", argument);
        }
    }).detach();
}

}  // namespace

bool DesktopOpener::OpenUrl(const std::string& url) {
    if (url.starts_with(cBuiltInContentUrl)) {
        const auto file = ShippedFile(url);
        if (std::error_code error; !file || !std::filesystem::is_regular_file(*file, error)) {
            cLog.Warn("The game ships no such file: {0}", url);
            return false;
        }
        // Goes straight to Launch, since the scheme test below would refuse a file link.
        return Launch(Engine::FileUrl(file->string()));
    }
    const auto scheme = Engine::SchemeOf(url);
    if (scheme.empty() || scheme == "file") {
        cLog.Warn("Not a link that may be opened: {0}", url);
        return false;
    }
    return Launch(url);
}

bool DesktopOpener::OpenFile(const std::filesystem::path& file) {
    if (std::error_code error; !std::filesystem::exists(file, error)) {
        cLog.Warn("No such file to open: {0}", file);
        return false;
    }
    return Launch(std::filesystem::absolute(file));  // absolute, so that it cannot pass for an option
}

bool DesktopOpener::Launch(std::string argument) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Closes everything from descriptor 3 up, so that a long-lived browser does not hold the
    // game's files and sockets open.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const std::array<char*, 3> arguments{_program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // Searches PATH for the program, and returns the error instead of setting errno.
    const int error = posix_spawnp(&child, _program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        cLog.Warn("Cannot start {0} for {1}: {2}", _program, argument, std::strerror(error));
        return false;
    }
    ReapLater(child, std::move(argument));
    return true;
}

}  // namespace Platform
