/*
 * Starts net_peer.py when a URL or the certificate is first asked for, and answers from what the
 * script reported. The two talk over a socket pair, on which the script's first line is a JSON
 * object of server names and ports. The process is a local static, so it lives until the test
 * program ends; an unknown server name makes the port lookup throw.
 */
#include "engine/net/net_peer.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/json.h"
#include "support/temp_folder.h"

namespace Testing::NetPeer {
namespace {

struct Process {
    Process() {
        std::array<int, 2> ends{};
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data());
        channel = ends[0];
        Spawn(ends[1]);
        // Without this the parent would hold the script's end open too, and the read below would
        // wait forever if the script died without a word.
        close(ends[1]);
        std::string line;
        for (char letter = 0; read(channel, &letter, 1) == 1 && letter != '\n';) line += letter;
        if (line.empty()) throw std::runtime_error("net_peer.py needs python3-websockets and openssl");
        ports = nlohmann::json::parse(line);
    }

    ~Process() {
        // Closing comes first, as it ends the script's standard input; waiting before that could
        // block for good.
        close(channel);
        waitpid(id, nullptr, 0);
    }

    void Spawn(int inputAndOutput) {
        // Debian's own interpreter, since that is the one that sees Debian's packages.
        std::string python = "/usr/bin/python3", folderName = folder.Path();
        std::string script = std::filesystem::read_symlink("/proc/self/exe").replace_filename("net_peer.py");
        const std::array<char*, 4> arguments{python.data(), script.data(), folderName.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The copies made here lose the close-on-exec flag of the pair, so the script inherits
        // these two and neither original.
        posix_spawn_file_actions_adddup2(&actions, inputAndOutput, STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, inputAndOutput, STDOUT_FILENO);
        posix_spawn(&id, python.c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
    }

    // Exists before the script starts and is destroyed after the destructor has waited for its
    // exit.
    TempFolder folder;
    pid_t id = 0;
    int channel = -1;
    nlohmann::json ports;
};

const Process& Running() {
    static const Process process;
    return process;
}

}  // namespace

std::string Url(const std::string& scheme, const std::string& path, const std::string& host,
                const std::string& server) {
    const int port = Running().ports.at(server.empty() ? scheme : server);
    return fmt::format("{0}://{1}:{2}{3}", scheme, host, port, path);
}

std::filesystem::path Certificate() {
    return Running().folder / "cert.pem";
}

}  // namespace Testing::NetPeer
