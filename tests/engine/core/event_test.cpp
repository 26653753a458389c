/*
 * Checks the order of calls and the lifetime rules of events, reactive properties and the
 * insertion-ordered map, mostly by changing them while they are in use.
 */
#include "engine/core/event.h"

#include <gmock/gmock.h>

#include "engine/core/ordered_map.h"
#include "engine/core/reactive_property.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The first raise gives "ac": "b" is dropped before its turn, and "d" joins too late for this
// round. The second gives "cd", as "a" has removed itself.
TEST(Event, CallsASnapshotInOrderAndSkipsTheDisconnected) {
    Event<> event;
    std::string calls;
    Subscription second, late;
    Subscription first = event.Subscribe([&] {
        calls += 'a';
        second.Reset();
        late = event.Subscribe([&] { calls += 'd'; });
        first.Reset();
    });
    second = event.Subscribe([&] { calls += 'b'; });
    const Subscription third = event.Subscribe([&] { calls += 'c'; });

    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, "accd");
}

// The event is destroyed three raises deep, and every raise must still return without touching it.
TEST(Event, MayBeRaisedAgainOrDestroyedByItsHandler) {
    auto event = std::make_unique<Event<int>>();
    std::vector<int> seen;
    const Subscription subscription = event->Subscribe([&](int depth) {
        seen.push_back(depth);
        depth < 2 ? event->Raise(depth + 1) : event.reset();
    });
    event->Raise(0);
    EXPECT_THAT(seen, ElementsAre(0, 1, 2));
}

TEST(ReactiveProperty, GivesItsValueAtOnceAndThenOnlyChanges) {
    ReactiveProperty<int> property(1);
    std::vector<int> seen;
    const Subscription subscription = property.Subscribe([&](int value) { seen.push_back(value); });
    for (const int value : {1, 2, 2, 3}) property.Set(value);
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
}

// Assigning to "z" keeps its place, while "a" goes to the end after being erased. The copy must
// not depend on the cleared original.
TEST(OrderedMap, KeepsInsertionOrderThroughAssignmentErasureAndCopy) {
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    map["z"] = 4;
    map.erase("a");
    map["a"] = 5;
    auto copy = map;
    map.clear();
    EXPECT_THAT(copy, ElementsAre(Pair("z", 4), Pair("m", 3), Pair("a", 5)));
    EXPECT_EQ(copy.at("m"), 3);
}

}  // namespace
}  // namespace Engine
