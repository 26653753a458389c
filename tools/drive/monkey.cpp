/*
 * Plays random inputs by writing each as a line of script, printing it and handing it to
 * `PlayLine`. `Ape` works in bouts: up to 250 weighted random inputs, then an attempt to get out
 * of the current scene, until the wanted number is reached or the game quits. Choices come from
 * the ape's own seeded generator and from what is on the screen at that moment, so each line is
 * made up just before it is played. Everything goes through `Do`, which falls silent once the game
 * has quit.
 */
#include "drive/monkey.h"

#include <cstdio>
#include <numeric>

#include <fmt/chrono.h>

#include "drive/arguments.h"
#include "drive/find.h"
#include "drive/paint.h"
#include "drive/player.h"
#include "drive/script.h"
#include "drive/sight.h"
#include "engine/input/event_system.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/selectable.h"
#include "frame/scenes/scene_names.h"
#include "platform/simulated/seeded_random.h"
#include "platform/simulated/virtual_clock.h"

namespace Tindra::Drive {
namespace {

using namespace Engine;

constexpr int cInputsPerBout = 250;
constexpr int cSpellOdds = 100;
constexpr int cMostTriesToLeave = 400;

bool HasQuit() {
    return Runtime::Current().QuitRequested();
}

// The middles of what a tap would now click.
std::vector<Vec2> Controls() {
    // Looks at the screen afresh on each call, since any input may have moved or covered a
    // control.
    EventSystem& events = Runtime::Current().Get<EventSystem>();
    std::vector<Vec2> points;
    for (const SeenObject& seen : LookAtScreen()) {
        if (!seen.object->Find<Selectable>() && !seen.object->Find<IPointerClickHandler>()) continue;
        if (IsUncovered(seen) && events.Admits(seen.area.Center())) points.push_back(seen.area.Center());
    }
    return points;
}

// Rounds to whole pixels and flips y into the script's direction. The printed text is also what
// gets played, so a replay aims at the same pixel.
std::string Spell(Vec2 point) {
    return fmt::format("{:.0f} {:.0f}", point.x, FlipY(point).y);
}

class Ape final {
public:
    Ape(Player& player, std::uint64_t seed) : _player(player), _random(seed) {}

    void Play(int inputs) {
        // The launch must come before the first choice, which already looks at scenes and
        // controls.
        Do("frames 0.05");
        _player.EnsureLaunched();
        while (_inputs < inputs && !HasQuit()) {
            // Inputs spent in `LeaveScene` count too, so the last bout may be shorter than 250,
            // and the total can end above `inputs`.
            for (int left = std::min(cInputsPerBout, inputs - _inputs); left > 0; --left) DoAnything();
            LeaveScene();
        }
        // So that the game is quit in the middle of something.
        for (int left = _random.Range(0, 10); left > 0; --left) DoAnything();
    }

private:
    struct Habit {
        int weight;
        std::string (Ape::*choose)();
    };

    void DoAnything() {
        static constexpr Habit cHabits[] = {
            {330, &Ape::TapControl}, {250, &Ape::TapGoal}, {90, &Ape::TapAnywhere}, {30, &Ape::TapTwo},
            {130, &Ape::Drag},       {40, &Ape::Pinch},    {15, &Ape::Hold},        {40, &Ape::Back},
            {15, &Ape::Focus},       {10, &Ape::Pause},    {10, &Ape::Network},     {6, &Ape::Date},
            {2, &Ape::Restart},
        };
        const auto add = [](int sum, const Habit& habit) { return sum + habit.weight; };
        // The weights add up to 968, so the roll is 0 to 967, and each habit takes its weight off
        // until the roll turns negative. A roll of 600 becomes 270, then 20, then -70, which picks
        // `TapAnywhere`. Weights can change freely, as the sum is worked out here.
        int roll = _random.Range(0, std::accumulate(std::begin(cHabits), std::end(cHabits), 0, add));
        const Habit* habit = cHabits;
        while ((roll -= habit->weight) >= 0) ++habit;
        // Controls lead out of a picture or a level long before its end, so there are spells without them.
        if (OneIn(cSpellOdds)) _spellLeft = _random.Range(10, 80);
        // The count drops before it is tested, so a spell of 10 covers nine inputs, this one
        // included. During it a control tap becomes `TapGoal`, which may still fall back on a
        // control when no goal is in reach.
        if (_spellLeft > 0) --_spellLeft;
        const bool isAbsorbed = _spellLeft > 0 && habit->choose == &Ape::TapControl;
        Input(isAbsorbed ? TapGoal() : (this->*habit->choose)());

        if (OneIn(25)) Do(fmt::format("frames {}", Pick<double>({0.017, 0.05, 0.1, 0.1, 0.2, 0.33})));
        if (OneIn(8)) Do(fmt::format("advance {:.2f}", _random.Range(0.1f, 1.0f)));
        if (OneIn(200)) Do("shot monkey.png");
    }

    // As a patient player would: on a sound device, and with nothing but the controls and the back key.
    void LeaveScene() {
        // Undoes what the random habits may have switched, so that a failure to leave cannot be
        // blamed on a paused or offline game.
        for (const char* line : {"frames 0.1", "network on", "pause off", "focus on"}) Do(line);
        const std::string scene = Scenes::Current().ActiveName();
        for (int tries = 0; tries < cMostTriesToLeave; ++tries) {
            const std::string now = Scenes::Current().ActiveName();
            // The empty scene does not count as an arrival, and the search goes on until another
            // one is active.
            if (HasQuit() || (now != scene && now != Orvane::cSceneEmpty)) return;
            // The odds apply in turn: a quarter goes back, an eighth drags, about a tenth goes for
            // a goal and roughly half tap a control.
            Input(OneIn(4) ? Back() : OneIn(6) ? Drag() : OneIn(6) ? TapGoal() : TapControl());
            Do("advance 0.4");
        }
        // Both are played before the throw, while the scene that could not be left is still up.
        Do("tree");
        Do("shot stuck.png");
        throw std::runtime_error(fmt::format("found no way out of {}", scene));
    }

    std::string TapControl() { return "tap " + Control(); }
    std::string TapAnywhere() { return "tap " + Anywhere(); }
    // Each call picks by itself, so both fingers may land on the same control.
    std::string TapTwo() { return fmt::format("tap-both {} {}", Control(), Control()); }

    // Chance alone would never finish a picture or a level.
    std::string TapGoal() {
        if (const auto fragment = FragmentInReach()) return "tap " + Spell(*fragment);
        if (const auto pet = PetInReach()) return "tap " + Spell(*pet);
        return OneIn(3) ? TapControl() : Drag();
    }

    std::string Drag() {
        return fmt::format("drag {} {} {:.2f}", Anywhere(), Anywhere(), _random.Range(0.02f, 0.3f));
    }

    std::string Pinch() {
        return fmt::format("pinch {} {}", Anywhere(), Pick<double>({0.05, 0.4, 0.8, 1, 1.5, 3, 20}));
    }

    std::string Hold() { return fmt::format("hold {} 0.7", OneIn(2) ? Control() : Anywhere()); }
    std::string Back() { return "back"; }
    std::string Focus() { return OneIn(3) ? "focus off" : "focus on"; }
    std::string Pause() { return OneIn(3) ? "pause on" : "pause off"; }
    std::string Network() { return OneIn(3) ? "network off" : "network on"; }
    std::string Restart() { return "restart"; }

    std::string Date() {
        using namespace std::chrono;
        // Repeated values raise the odds: one day ahead comes up three times in ten. The leap is
        // in hours and starts from the virtual clock, so leaps add up over a run.
        const hours leap(Pick<int>({1, 7, 24, 24, 24, 24 * 7, 24 * 40, -1, -24, -24 * 40}));
        const std::time_t then = system_clock::to_time_t(_player.Clock().Now() + leap);
        // The time is written in UTC but the offset is picked separately, which shifts the moment
        // further: by ISO 8601, +14:00 names one 14 hours before `then`.
        return fmt::format("date {:%FT%T}{}", fmt::gmtime(then),
                           Pick<const char*>({"Z", "Z", "+14:00", "-11:00", "+05:30"}));
    }

    std::string Anywhere() {
        const Vec2 size = Screen::Current().Size();
        return Spell({_random.Range(0.0f, size.x), _random.Range(0.0f, size.y)});
    }

    std::string Control() {
        const std::vector<Vec2> controls = Controls();
        return controls.empty() ? Anywhere() : Spell(Pick(controls));
    }

    bool OneIn(int count) { return _random.Range(0, count) == 0; }

    // The upper end of `Range` is exclusive, so the index stays valid, but `choices` must not be
    // empty. `Control` checks that first.
    template <class T>
    T Pick(const std::vector<T>& choices) {
        return choices[_random.Range(0, static_cast<int>(choices.size()))];
    }

    void Input(const std::string& line) {
        ++_inputs;
        if (!HasQuit()) fmt::print("# input {} in {}\n", _inputs, Scenes::Current().ActiveName());
        Do(line);
    }

    void Do(const std::string& line) {
        if (HasQuit()) return;
        fmt::print("{}\n", line);
        // Flushed before the line is played, so that after a crash the output still ends with the
        // line that caused it.
        std::fflush(stdout);
        PlayLine(_player, line);
    }

    Player& _player;
    Platform::SeededRandom _random;
    int _inputs = 0;
    int _spellLeft = 0;
};

}  // namespace

void Monkey(Player& player, Arguments& arguments) {
    // The seed is read first and the number of inputs second. Separate statements keep that order.
    Ape ape(player, static_cast<std::uint64_t>(arguments.Number()));
    ape.Play(static_cast<int>(arguments.Number()));
}

}  // namespace Tindra::Drive
