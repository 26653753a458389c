/*
 * Exercises the small helpers that the rest of the game leans on: containers, shuffles, change
 * notifications, a serializable dictionary, member lookup by name, geometry, cancellation and
 * watermarks. The tests are independent of each other and mostly pin down edge cases such as
 * misses, duplicates, empty input and NaN. Where a helper reports through callbacks, the test
 * gathers the calls in a string or list and compares the whole sequence, so an extra call fails as
 * surely as a missing one.
 */
#include "engine/core/reactive_property.h"
#include "frame/utils/cancellation_token_source_utils.h"
#include "frame/utils/collection_extensions.h"
#include "frame/utils/float_comparer_desc.h"
#include "frame/utils/observable_variable.h"
#include "frame/utils/reactive_stream_extensions.h"
#include "frame/utils/reflection_utils.h"
#include "frame/utils/serializable_read_only_dictionary.h"
#include "frame/utils/standard_containers_extension.h"
#include "frame/utils/threshold_event.h"
#include "frame/utils/transform_utils.h"
#include "frame/utils/vector2_extensions.h"
#include "frame/utils/watermark_utils.h"
#include "support/frame_fixture.h"

using namespace Engine;
using namespace Orvane;
using testing::ElementsAre;

namespace {

using UtilsTest = Testing::FrameFixture;

bool IsEven(int value) {
    return value % 2 == 0;
}

TEST_F(UtilsTest, ContainersAnswerAMissWithoutFailingUnlessAskedTo) {
    using namespace StandardContainersExtension;
    std::vector items{1, 2, 4};
    // Takes out the first match and no more: 2 goes and 4 stays, which is why the next search
    // finds an even number at index 1.
    EXPECT_TRUE(Remove(items, IsEven));
    EXPECT_EQ(FindIndex(items, IsEven), 1);
    EXPECT_EQ(FindIndex(std::vector{1}, IsEven), -1);
    EXPECT_TRUE(Contains(items, 4) && Contains(items, IsEven) && !All(items, IsEven));
    // An empty predicate is refused with an exception instead of counting as a miss.
    EXPECT_THROW(Exists(items, std::function<bool(int)>()), std::invalid_argument);

    const std::map<std::string, int> map{{"a", 1}};
    // Both lookups miss, as there is no "b" and the one value, 1, is odd. Each then gives the
    // default int, so the sum is 0.
    EXPECT_EQ(TryFind(map, "b") + TryFindValue(map, IsEven), 0);
    EXPECT_TRUE(ContainsValue(map, 1));
    EXPECT_THROW(FindValue(map, IsEven), std::out_of_range);
    EXPECT_THAT([&] { Find(map, "b"); },
                testing::ThrowsMessage<std::out_of_range>("Element with b not found."));

    std::list list{2, 3, 4};
    std::vector<int> removed;
    // The callback gets each removed value in list order. Only 3 is left, so the search for an
    // even node ends at end().
    RemoveAll(list, IsEven, [&](int value) { removed.push_back(value); });
    EXPECT_THAT(removed, ElementsAre(2, 4));
    EXPECT_EQ(FindNode(list, IsEven), list.end());
}

TEST_F(UtilsTest, ShufflesKeepTheItems) {
    const std::vector original{1, 2, 3, 4, 5, 6, 7, 8};
    auto a = original, b = original, c = original;
    StandardContainersExtension::Shuffle(a);
    CollectionExtensions::Shuffle(b);
    // This picker takes the last place each time. Swapping each position in turn with the last
    // brings 8 to the front and moves the others up by one, so the outcome is exact and not
    // random.
    CollectionExtensions::Shuffle(c, [](int, int last) { return last; });
    // An even shuffle of eight items would leave them as they were once in 40,320 times.
    EXPECT_TRUE(a != original && std::ranges::is_permutation(a, original));
    EXPECT_TRUE(b != original && std::ranges::is_permutation(b, original));
    EXPECT_THAT(c, ElementsAre(8, 1, 2, 3, 4, 5, 6, 7));
    EXPECT_THROW(CollectionExtensions::GetRandom(std::vector<int>()), std::out_of_range);
}

TEST_F(UtilsTest, ListenersHearOnlyChanges) {
    std::string heard;
    Subscriptions subscriptions;

    ObservableVariable<bool> flag;
    subscriptions += flag.Changed.Subscribe([&](bool value) { heard += value ? "T" : "F"; });
    // The variable starts as false, so setting false again is silent and no F is heard.
    flag.SetValue(false);
    flag.SetValue(true, true);
    flag.SetValue(true);

    // The property already holds 1, but the listener is not told of it. The first number it hears
    // is 2.
    ReactiveProperty<int> count(1);
    subscriptions +=
        ReactiveStreamExtensions::SubscribeWithoutInitial(count, [&](int n) { heard += std::to_string(n); });
    count.Set(2);

    ThresholdEvent threshold(0.2f);
    subscriptions += threshold.OnActivate.Subscribe([&] { heard += "+"; });
    subscriptions += threshold.OnDeactivate.Subscribe([&] { heard += "-"; });
    // The forced check reports 1 as active without making that the remembered state, so 0.1 brings
    // no "-". The rise through 0.2 and 0.5 gives one more "+". NaN counts as below the threshold,
    // since comparisons with it are false, and gives the closing "-".
    threshold.ForceCheckValue(1);
    for (const float value : {0.1f, 0.2f, 0.5f, NAN}) threshold.CheckValue(value);
    EXPECT_EQ(heard, "TT2++-");
}

TEST_F(UtilsTest, TheLastPairOfAListWinsButAddNeverReplaces) {
    // Key 1 appears twice. Its later value 'C' wins but keeps the key's first place, ahead of 'B'.
    // The list of pairs still holds all three, and adding 2 again changes neither the value nor
    // that list.
    SerializableReadOnlyDictionary<int, char> dictionary{{1, 'A'}, {2, 'B'}, {1, 'C'}};
    dictionary.Add(2, 'D');
    EXPECT_THAT(dictionary.Values(), ElementsAre('C', 'B'));
    EXPECT_EQ(dictionary.Items().size(), 3u);
    EXPECT_EQ(dictionary.TryGetValue(3), nullptr);
}

// The table maps a name to a std::function of one exact signature. A lookup has to ask for the
// same types, so "IsEven" is found for an int argument but not for a float.
struct Record {
    static const ReflectionUtils::MemberTable& Members() {
        static const ReflectionUtils::MemberTable cMembers{
            {"Size", std::function<int(const Record&)>(&Record::size)},
            {"IsEven", std::function<bool(int)>(IsEven)}};
        return cMembers;
    }
    void SetHalf(const int& half) { size = half * 2; }
    int size = 0;
};

TEST_F(UtilsTest, MembersAreReachedByPointerOrByName) {
    using namespace ReflectionUtils;
    Record record;
    GetMember(&Record::size)->SetValue(record, 3);
    EXPECT_EQ((GetGetter<Record, int>("Size")(record)), 3);
    // A method with one parameter serves as a setter too: passing 4 to SetHalf makes the size 8.
    GetMember(&Record::SetHalf)->SetValue(record, 4);
    EXPECT_EQ((GetGetter<Record, int>(&Record::size)(record)), 8);
    EXPECT_TRUE((GetStaticFuncArgs1<Record, int, bool>("IsEven")(2)));
    EXPECT_FALSE((GetStaticFuncArgs1<Record, float, bool>("IsEven")));
}

TEST_F(UtilsTest, Measures) {
    // At this screen size both axes come out doubled: 54 across gives 108, and 120 down gives 240.
    Screen::Current().SetSize({540, 1200});
    EXPECT_FLOAT_EQ(Vector2Extensions::TargetMagnitude({54, 0}), 108);
    EXPECT_FLOAT_EQ(Vector2Extensions::TargetMagnitude({0, 120}), 240);

    Transform& rect = Object::Create("Rect").GetTransform();
    rect.SetSize({4, 6});
    // The corners lie at 2 and 3 units from the centre on each axis. From (1, -1) the farthest is
    // (-2, 3), which is 3 across and 4 up, so 5 away.
    EXPECT_FLOAT_EQ(TransformUtils::FindMaxDistanceToCorner(rect, {1, -1}), 5);

    std::vector values{1.f, 3.f, 2.f};
    std::ranges::sort(values, FloatComparerDesc());
    EXPECT_THAT(values, ElementsAre(3, 2, 1));
}

TEST_F(UtilsTest, ASourceIsDroppedEvenWhenACallbackThrows) {
    std::optional<CancellationTokenSource> source(std::in_place);
    const CancellationToken token = source->Token();
    // The registration is kept in a variable so that the callback is still attached when the
    // source is cancelled.
    const auto registration = token.Register([] { throw std::runtime_error("callback"); });
    RunReporting("the test", [&] { CancellationTokenSourceUtils::CancelAndDispose(source); });
    // The token was taken before the source went, and it still tells of the cancellation
    // afterwards.
    EXPECT_TRUE(token.IsCancelled() && !source);
}

TEST_F(UtilsTest, TheWatermarkSitsInTheCornerAndIsCutOffByALowPicture) {
    Bitmap picture({1000, 100}, PixelFormat::Rgba, Color::White());
    WatermarkUtils::AddWatermarkToBottomRight(picture, Bitmap({50, 50}, PixelFormat::Rgba, Color::Black()),
                                              0.5f);
    // The mark covers columns 600 to 949 and rows 50 to 99, with 50 columns left free at the
    // right. Black at half strength over white gives 128. The last three points lie one pixel
    // outside the left, right and top edges and stay white.
    const std::pair<Vec2i, int> cases[] = {
        {{600, 50}, 128}, {{949, 99}, 128}, {{599, 50}, 255}, {{950, 50}, 255}, {{600, 49}, 255}};
    for (const auto& [at, red] : cases) EXPECT_EQ(picture.Pixel(at).r, red) << at.x << " " << at.y;
}

}  // namespace
