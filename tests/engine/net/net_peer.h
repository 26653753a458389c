// The servers of net_peer.py, started on first use and kept for the rest of the test program.
#pragma once

#include <filesystem>
#include <string>

namespace Testing::NetPeer {

// `server` is http, https, ws, wss, mute or shut; by default the one named like the scheme.
std::string Url(const std::string& scheme, const std::string& path, const std::string& host = "localhost",
                const std::string& server = {});

// Signed by nobody, and for "localhost" only.
std::filesystem::path Certificate();

}  // namespace Testing::NetPeer
