/*
 * Checks which observers a SignalTower reaches, in what order, and what a change made during a
 * send does. Every receiver adds its letter to one shared string, so that string is the record of
 * deliveries.
 */
#include "frame/signals/signal_tower.h"

using namespace Orvane;

namespace {

struct Ping : ISignal {};
struct LoudPing : Ping {};

struct Receiver final : ISignalObserver<Ping> {
    Receiver(std::string& heard, char name) : onSignal([&heard, name] { heard += name; }) {}
    void ReceiveSignal(const Ping&) override { onSignal(); }
    std::function<void()> onSignal;
};

struct SignalTowerTest : testing::Test {
    SignalTower tower;
    std::string heard;
    Receiver a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'};
};

TEST_F(SignalTowerTest, DeliversOnceInOrderOfRegistrationByTheNamedType) {
    for (Receiver* receiver : {&a, &b, &a, &c}) tower.Register(*receiver);
    tower.FireSignal(Ping{});
    tower.Unregister(a);
    tower.Register(a);
    tower.FireSignal<Ping>(LoudPing{});
    tower.FireSignal(LoudPing{});
    tower.Clear();
    tower.FireSignal(Ping{});
    // The first send gives "abc", with a heard once despite registering twice. Registering again
    // puts a last, giving "bca". The LoudPing sent under its own type has no observer, and after
    // Clear nobody is left.
    EXPECT_EQ(heard, "abcbca");
}

TEST_F(SignalTowerTest, ChangesDuringASendHoldFromTheNextAndTheDeadArePassedOver) {
    auto doomed = std::make_unique<Receiver>(heard, 'x');
    // This replaces the action that adds the letter, so a stays silent. In the first send b is
    // still heard, c is not yet, and the destroyed receiver is skipped; the second send reaches c
    // but no longer b.
    a.onSignal = [&] {
        tower.Unregister(b);
        tower.Register(c);
        doomed.reset();
    };
    for (Receiver* receiver : {&a, &b, doomed.get()}) tower.Register(*receiver);
    tower.FireSignal(Ping{});
    EXPECT_EQ(heard, "b");
    tower.FireSignal(Ping{});
    EXPECT_EQ(heard, "bc");
}

}  // namespace
