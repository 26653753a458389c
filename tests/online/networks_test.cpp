/*
 * Checks address lookup and round-trip arithmetic without a network. AddressProvider and
 * DNSResolver ask the fake platform's DNS, whose hosts and delay each test sets first, while
 * RttSample works on plain numbers.
 */
#include <gmock/gmock.h>

#include "online/networks/address_provider.h"
#include "online/networks/dns_resolver.h"
#include "online/networks/rtt_sample.h"
#include "support/fake_platform.h"

namespace Testing {
namespace {

using namespace Orvane;
using namespace std::chrono_literals;
using testing::ElementsAre;

Engine::IpAddress Ip(const char* text) {
    return Engine::IpAddress::Parse(text).value();
}

TEST(AddressProviderTest, OffersTheCacheAndThenLooksTheHostUp) {
    FakePlatform platform;
    platform.dns.hosts["host"] = {Ip("10.0.0.9")};
    platform.dns.delay = 2s;
    AddressProvider provider;
    provider.SetAddresses({{Ip("10.0.0.1"), Ip("10.0.0.2")}});
    const auto all = [&] {
        std::vector<std::string> texts;
        for (auto each = provider.GetAddressesEnumerable("host", 0s).GetEnumerator(); each.MoveNext();)
            texts.push_back(each.Current()->text);
        return texts;
    };
    // A timeout of zero does not cut the lookup short: it takes 2 s and still delivers the last
    // address.
    EXPECT_THAT(all(), ElementsAre("10.0.0.1", "10.0.0.2", "10.0.0.9"));

    auto hurried = provider.GetAddressesEnumerable("host", 1s).GetEnumerator();
    EXPECT_TRUE(hurried.MoveNext() && hurried.MoveNext());
    // The two cached addresses need no lookup. The third step does, and 1 s is too short for it;
    // after the error the enumeration is over.
    EXPECT_THROW(hurried.MoveNext(), Engine::DnsError);
    EXPECT_FALSE(hurried.MoveNext());

    for (int failure = 0; failure < 3; ++failure) provider.ConnectionFailed();
    provider.SetAddresses({{Ip("10.0.0.3")}});
    EXPECT_THROW(hurried.Reset(), std::logic_error);
    EXPECT_TRUE(provider.ImmediateDnsResolve());
    // After three failures the cache is passed over, even the address set since then.
    EXPECT_THAT(all(), ElementsAre("10.0.0.9"));
}

TEST(DNSResolverTest, FallsBackToTheAddressAndRemembersTheError) {
    FakePlatform platform;
    platform.dns.hosts["host"] = {Ip("10.0.0.1"), Ip("::2"), Ip("10.0.0.3")};
    DNSResolver resolver;
    resolver.Resolve(Ip("::7"));
    EXPECT_EQ(resolver.AddressIpv6(), Ip("::7"));
    EXPECT_FALSE(resolver.AddressIpv4());

    resolver.Resolve(Ip("10.0.0.1"));
    EXPECT_EQ(resolver.AddressIpv4(), Ip("10.0.0.3"));
    EXPECT_THAT(resolver.AllIpv6Addresses(), ElementsAre(Ip("::2")));
    // The error of the first lookup is still reported after the second one succeeded.
    EXPECT_TRUE(resolver.IsCompleted() && resolver.HasError());
}

TEST(RttSampleTest, LeavesOutTheServersTime) {
    // 190 - 100 is 90, less the server's 10 gives 80. The offset is (30 - 50) / 2 = -10.
    EXPECT_EQ(RttSample(100, 130, 140, 190).ToString(), "RttSample(rtt 80, latency 40, serverOffset -10)");
    // Halves are cut towards zero: 1.5 becomes 1 and -1.5 becomes -1.
    EXPECT_EQ(RttSample(0, 0, 0, 3).ToString(), "RttSample(rtt 3, latency 1, serverOffset -1)");
}

}  // namespace
}  // namespace Testing
