// The local server inside a test: on a free port, over real sockets, and driven by the test's own frames.
#pragma once

#include "backend/server.h"
#include "engine/core/seconds.h"
#include "support/temp_folder.h"

namespace Testing {

struct FakePlatform;

class TestServer final {
public:
    struct Answered : Tindra::Backend::Request {
        int code;
        Engine::Seconds time;
    };

    TestServer() { Start(); }

    // Gives the device real network adapters.
    static void Connect(FakePlatform& platform);
    // Call it once for every runtime.
    void ServeEveryFrame();

    // The players and the port stay; the sessions do not.
    void Stop();
    void Start();

    const std::string& Address() const { return _address; }
    const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }
    Tindra::Backend::Server* operator->() { return &_server.value(); }
    Tindra::Backend::Server& operator*() { return _server.value(); }

    std::vector<std::string> Paths() const;
    std::vector<Answered> To(const std::string& path) const;
    std::size_t Count(const std::string& path) const { return To(path).size(); }

    std::vector<Answered> answered;
    // While it holds, connections stay open but nothing is read or answered.
    bool isFrozen = false;

private:
    TempFolder _dataFolder;
    std::string _address;
    std::optional<Tindra::Backend::Server> _server;
    Engine::Subscription _journal;
};

}  // namespace Testing
