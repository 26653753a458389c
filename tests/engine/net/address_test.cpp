/*
 * Checks how URLs are split, built from file paths and judged to be loopback, and how the system's
 * resolver turns names into addresses and back.
 */
#include "engine/net/dns.h"
#include "engine/net/url.h"

namespace Engine {
namespace {

TEST(Url, ComesApart) {
    // The scheme comes back in lower case and the host without its brackets; the fragment is
    // dropped, while the double slash and the escape stay as written.
    const auto url = ParseUrl("WSS://[::1]:8081//gw?a=%20#top").value();
    EXPECT_EQ(std::tie(url.scheme, url.host, url.port, url.target),
              std::tuple("wss", "::1", "8081", "//gw?a=%20"));
    EXPECT_EQ(ParseUrl("ws://host").value().target, "/");
    EXPECT_FALSE(ParseUrl("host/path"));
}

// A browser would read "#", "?" or "%" in a folder's name as the end of the path or as an escape.
TEST(Url, NamesAnyFileWithoutAmbiguity) {
    const std::string path = "/opt/Tin dra #2/100%?/Größe.html";
    const std::string url = FileUrl(path);
    EXPECT_EQ(url, "file:///opt/Tin%20dra%20%232/100%25%3F/Gr%C3%B6%C3%9Fe.html");
    EXPECT_EQ(PercentDecode(url.substr(std::string_view("file://").size())), path);
}

TEST(Url, LoopbackIsNotFooledByLookAlikes) {
    for (const char* url : {"http://localhost:8080", "https://127.1.2.3/", "http://[::1]"}) {
        EXPECT_TRUE(IsLoopback(url)) << url;
    }
    // The whole host counts, not how it begins. In the last of these localhost is a user name, and
    // the host is example.org.
    for (const char* url :
         {"http://localhost.example.org", "http://127.example.org", "http://localhost@example.org"}) {
        EXPECT_FALSE(IsLoopback(url)) << url;
    }
}

TEST(SystemDns, LooksUpBothWays) {
    SystemDns dns;
    const auto loopback = IpAddress::Parse("127.0.0.1").value();
    for (const int seconds : {0, 20}) {
        const std::chrono::seconds timeout(seconds);
        EXPECT_THAT(dns.AddressesOf("localhost", timeout).value(), testing::Contains(loopback));
        EXPECT_THROW(dns.AddressesOf("", timeout), DnsError);
    }
    EXPECT_FALSE(dns.HostNameOf(loopback).empty());
    // Another spelling of the same address is stored in its short form, so the two compare equal.
    EXPECT_EQ(IpAddress::Parse("0::1"), (IpAddress{IpAddress::Family::V6, "::1"}));
    EXPECT_FALSE(IpAddress::Parse("localhost"));
}

}  // namespace
}  // namespace Engine
