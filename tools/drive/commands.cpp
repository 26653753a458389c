/*
 * Carries out the commands by which a script drives the game. Each handler reads its operands from
 * Arguments in the order they are written, then acts through the Player or the engine's current
 * objects. Those that wait give WaitUntil a condition and a phrase for it, and learn what is in
 * view from LookFor and LookAtScreen. Operands that make no sense and expectations that are not
 * met end in a std::runtime_error. The table at the end ties each command's word, operands and
 * help text to its handler.
 */
#include "drive/commands.h"

#include <algorithm>
#include <regex>

#include <fmt/format.h>

#include "drive/arguments.h"
#include "drive/find.h"
#include "drive/monkey.h"
#include "drive/paint.h"
#include "drive/player.h"
#include "drive/sight.h"
#include "engine/render/image_codec.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "frame/locator/di.h"
#include "frame/signals/reload_meta_signal.h"
#include "frame/signals/signal_tower.h"
#include "frame/storage/persistent_utils.h"
#include "platform/folders.h"
#include "platform/simulated/network_switch.h"
#include "platform/simulated/recording_opener.h"
#include "platform/simulated/virtual_clock.h"

namespace Tindra::Drive {
namespace {

using namespace Engine;

void WaitScene(Player& player, Arguments& arguments) {
    const std::string name = arguments.Rest();
    player.WaitUntil("the scene was loaded", [&] { return Scenes::Current().ActiveName() == name; });
}

// Looks once more after the wait, so the caller gets the objects as they are now. Tap takes the
// first of them as a last resort and relies on there being one.
std::vector<SeenObject> WaitToSee(Player& player, const std::string& name) {
    player.WaitUntil("it came into view", [&] { return !LookFor(name).empty(); });
    return LookFor(name);
}

void Wait(Player& player, Arguments& arguments) {
    WaitToSee(player, arguments.Rest());
}

// The condition also holds for an object that was never in view.
void WaitGone(Player& player, Arguments& arguments) {
    const std::string name = arguments.Rest();
    player.WaitUntil("it went away", [&] { return LookFor(name).empty(); });
}

void WaitText(Player& player, Arguments& arguments) {
    const std::string text = arguments.Rest();
    const auto showsIt = [&](const SeenObject& seen) { return seen.text.find(text) != std::string::npos; };
    player.WaitUntil("a label showed it", [&] { return std::ranges::any_of(LookAtScreen(), showsIt); });
}

void Advance(Player& player, Arguments& arguments) {
    player.Advance(arguments.Duration());
}

// Two numbers and nothing else are a point, so an object with such a name cannot be tapped by it.
// Typed points pass through FlipY, while an object's area is in the engine's coordinates already.
// Of several objects with the name, the first uncovered one is tapped, or simply the first if all
// are covered.
void Tap(Player& player, Arguments& arguments) {
    if (arguments.IsPoint()) return player.Tap(FlipY(arguments.Point()));
    const std::vector<SeenObject> namesakes = WaitToSee(player, arguments.Rest());
    const auto uncovered = std::ranges::find_if(namesakes, IsUncovered);
    player.Tap((uncovered == namesakes.end() ? namesakes.front() : *uncovered).area.Center());
}

// Each finger's stroke ends where it began, and both go into one Touch, so they are down together.
void TapBoth(Player& player, Arguments& arguments) {
    const Vec2 first = FlipY(arguments.Point());
    const Vec2 second = FlipY(arguments.Point());
    const Stroke fingers[] = {{first, first}, {second, second}};
    player.Touch(fingers, 0s);
}

void Hold(Player& player, Arguments& arguments) {
    const Vec2 at = FlipY(arguments.Point());
    const Stroke rest[] = {{at, at}};
    player.Touch(rest, arguments.Duration());
}

void Drag(Player& player, Arguments& arguments) {
    // Braces are evaluated from left to right, so the start is read before the end. The duration
    // is read in a later statement for the same reason.
    const Stroke way[] = {{FlipY(arguments.Point()), FlipY(arguments.Point())}};
    player.Touch(way, arguments.Duration());
}

void Pinch(Player& player, Arguments& arguments) {
    constexpr Seconds cPinchTime = 0.3s;
    const Vec2 center = FlipY(arguments.Point());
    const auto factor = static_cast<float>(arguments.Number());
    if (factor <= 0) throw std::runtime_error("the factor must be above 0");

    // At their widest the fingers span a third of the screen.
    const Vec2 start(static_cast<float>(Screen::Current().Width()) / 6 / std::max(factor, 1.0f), 0);
    // On a screen 1200 wide, a factor of 2 starts each finger 100 from the centre and ends at 200,
    // while 0.5 starts at 200 and ends at 100. Either way the widest span is 400.
    const Stroke fingers[] = {{center - start, center - start * factor},
                              {center + start, center + start * factor}};
    player.Touch(fingers, cPinchTime);
}

void Back(Player& player, Arguments&) {
    player.Send({.kind = InputEvent::Kind::Back});
    player.Frame();
}

// The runtime is asked for only once the game is sure to be launched, and the frame lets the game
// respond before the next command.
void Focus(Player& player, Arguments& arguments) {
    player.EnsureLaunched();
    Runtime::Current().SetFocused(arguments.OnOrOff());
    player.Frame();
}

void Pause(Player& player, Arguments& arguments) {
    player.EnsureLaunched();
    Runtime::Current().SetPaused(arguments.OnOrOff());
    player.Frame();
}

void Network(Player& player, Arguments& arguments) {
    player.Network().Set(arguments.OnOrOff());
}

// The pattern's groups are 1 to 3 for the date, 4 to 6 for the time, 7 for the sign and 8 and 9
// for the offset. A group left out counts as 0, so "2031-05-17" means midnight UTC.
void Date(Player& player, Arguments& arguments) {
    using namespace std::chrono;
    static const std::regex cIsoTime(
        R"((\d{4})-(\d\d)-(\d\d)(?:T([01]\d|2[0-3]):([0-5]\d)(?::([0-5]\d))?)?(?:Z|([+-])(0\d|1[0-4]):([0-5]\d))?)");
    const std::string text = arguments.Word();
    std::smatch match;
    const auto field = [&match](int index) { return match[index].matched ? std::stoi(match[index]) : 0; };
    // The result is kept and tested together with the date. After a mismatch no group is matched,
    // so all fields are 0 and the date below is merely not ok. That test also catches what the
    // pattern lets through, such as 2031-02-30.
    const bool isWellFormed = std::regex_match(text, match, cIsoTime);
    const year_month_day date = year(field(1)) / field(2) / field(3);
    // The wall clock counts nanoseconds in 64 bits, which reach to 2262.
    if (!isWellFormed || !date.ok() || date.year() < 1970y || date.year() > 2200y) {
        throw std::runtime_error("expected a time such as 2031-05-17T09:30:00Z");
    }
    // The typed time is local to the typed offset, so the offset is subtracted to get UTC:
    // 09:30+02:00 sets the clock to 07:30 UTC and the offset to 120 minutes. The sign covers hours
    // and minutes together, so -05:30 is -330 minutes.
    const minutes offset = (hours(field(8)) + minutes(field(9))) * (match[7] == "-" ? -1 : 1);
    player.Clock().SetNow(sys_days(date) + hours(field(4)) + minutes(field(5)) + seconds(field(6)) - offset);
    player.Clock().SetUtcOffset(offset);
}

void Seed(Player& player, Arguments& arguments) {
    player.Seed(static_cast<std::uint64_t>(arguments.Number()));
}

void Frames(Player& player, Arguments& arguments) {
    const Seconds length = arguments.Duration();
    if (length < 1ms) throw std::runtime_error("a frame takes at least 0.001 seconds");
    player.SetFrameLength(length);
}

// Only a game that has registered a signal tower can be restarted. The signal is followed by a
// frame, so the game has a turn before the next command.
void Restart(Player& player, Arguments&) {
    player.EnsureLaunched();
    auto* signals = Orvane::DI::TryGet<Orvane::ISignalTower>();
    if (!signals) throw std::runtime_error("this game cannot restart");
    signals->FireSignal(Orvane::ReloadMetaSignal{});
    player.Frame();
}

// A relative name is resolved against the working directory, and since the rest of the line is
// taken, it may hold spaces.
void Shot(Player& player, Arguments& arguments) {
    player.EnsureLaunched();
    WriteFile(std::filesystem::absolute(arguments.Rest()), EncodePng(Renderer::Current().Screenshot()),
              Durability::CacheOnly);
}

void Tree(Player& player, Arguments&) {
    player.EnsureLaunched();
    for (const SeenObject& seen : LookAtScreen()) {
        // The corner printed is the left one at the area's largest y, passed through FlipY so that
        // it can be typed back as a point.
        const Vec2 corner = FlipY({seen.area.min.x, seen.area.max.y});
        // The empty string padded to twice the depth makes the indent, 6 spaces at depth 3. The
        // text is printed quoted and escaped, so a label with line breaks stays on one line.
        fmt::print("{:{}}{} [{:.0f} {:.0f} {:.0f}x{:.0f}]{}\n", "", 2 * seen.depth, seen.object->Name(),
                   corner.x, corner.y, seen.area.Width(), seen.area.Height(),
                   seen.text.empty() ? "" : fmt::format(" {:?}", seen.text));
    }
}

void Proofread(Player& player, Arguments&) {
    player.StartProofreading();
}

void Echo(Player&, Arguments& arguments) {
    fmt::print("{}\n", arguments.Rest());
}

// The file's name is one word and the text is the rest of the line, so only the text may hold
// spaces. A missing file is reported before the text is even read.
void ExpectFile(Player&, Arguments& arguments) {
    const std::optional<std::string> held =
        ReadFile(Orvane::PersistentUtils::PersistentPath() / arguments.Word());
    if (!held) throw std::runtime_error("there is no such file");
    if (held->find(arguments.Rest()) == std::string::npos)
        throw std::runtime_error("the file holds " + *held);
}

void PutFile(Player&, Arguments& arguments) {
    // The name is read in a statement of its own, since the order in which a call's arguments are
    // evaluated is not fixed and Rest would take the name as well.
    const std::filesystem::path file = Orvane::PersistentUtils::PersistentPath() / arguments.Word();
    WriteFile(file, arguments.Rest(), Durability::CacheOnly);
}

// It waits, since opening may come after work under way, such as writing a picture to share. The recording
// opener opens nothing, so a link to a shipped file that is missing is caught here.
void ExpectOpened(Player& player, Arguments& arguments) {
    // The cast is to a reference, so it throws std::bad_cast if the platform's opener is not the
    // recording one.
    const auto& opener = dynamic_cast<Platform::RecordingOpener&>(Platform::Get<Platform::IOpener>());
    const auto opened = [&opener] {
        std::string all;
        for (const std::string& url : opener.urls) all += url + ' ';
        for (const std::filesystem::path& file : opener.files) all += file.string() + ' ';
        return all;
    };
    const std::string wanted = arguments.Rest();
    try {
        player.WaitUntil("it was opened", [&] { return opened().find(wanted) != std::string::npos; });
    } catch (const std::runtime_error& error) {
        // The list is gathered again here, so it shows all that had been opened when the wait
        // ended.
        throw std::runtime_error(fmt::format("{}; opened so far: {}", error.what(), opened()));
    }
    // Every recorded link is checked, not just the one waited for, and those for which ShippedFile
    // gives nothing are passed over. With an error code, is_regular_file answers false instead of
    // throwing, so an unreadable path counts as missing too.
    for (const std::string& url : opener.urls) {
        const auto shipped = Platform::ShippedFile(url);
        if (std::error_code error; shipped && !std::filesystem::is_regular_file(*shipped, error))
            throw std::runtime_error("the game ships no " + url);
    }
}

void Quit(Player&, Arguments&) {
    Runtime::Current().RequestQuit();
}

// A command can be found by callers only through its row here: the word, its operands, the help
// text and the handler, in that order.
constexpr Command cCommands[] = {
    {"wait-scene", "NAME", "until that scene is the active one", WaitScene},
    {"wait", "NAME", "until such an object is in view; NAME may be ANCESTOR/NAME", Wait},
    {"wait-gone", "NAME", "until no such object is in view", WaitGone},
    {"wait-text", "TEXT", "until a label in view contains the text", WaitText},
    {"advance", "SECONDS", "let game time pass", Advance},
    {"tap", "NAME | X Y", "wait for the object and tap its middle, or tap a point", Tap},
    {"tap-both", "X1 Y1 X2 Y2", "tap two points with two fingers at once", TapBoth},
    {"hold", "X Y SECONDS", "rest a finger on a point", Hold},
    {"drag", "X1 Y1 X2 Y2 SECONDS", "move a finger and lift it", Drag},
    {"pinch", "X Y FACTOR", "spread two fingers (above 1) or close them", Pinch},
    {"paint", "N | all", "colour that many fragments of the open picture, or all that are left", Paint},
    {"find", "N|all", "pan to that many hidden pets and tap them", Find},
    {"miss", "N", "tap a hidden-pet level's empty ground that often", Miss},
    {"back", "", "press the back key", Back},
    {"focus", "on|off", "give or take the focus", Focus},
    {"pause", "on|off", "send the game to the background, or bring it back", Pause},
    {"network", "on|off", "connect or cut the network", Network},
    {"date", "ISO-TIME", "set the device's clock and time zone (UTC if none is given)", Date},
    {"seed", "N", "make the game's random numbers the same on every run", Seed},
    {"frames", "SECONDS", "let every frame take that long, as on a slow device", Frames},
    {"restart", "", "have the game rebuild itself, as after a change of account", Restart},
    {"monkey", "SEED N", "make that many random inputs, and print them as a script", Monkey},
    {"shot", "FILE.png", "save a screenshot", Shot},
    {"tree", "", "print the objects in view: name [x y size] \"text\"", Tree},
    {"proofread", "", "from now on, report each label that does not fit or cannot be read", Proofread},
    {"painted", "", "print the numbers of the open picture's coloured fragments", Painted},
    {"echo", "TEXT", "print the text, to tell a reader how far the script has come", Echo},
    {"expect-file", "NAME TEXT", "fail unless that file of the data folder contains the text", ExpectFile},
    {"put-file", "NAME TEXT", "write the text to that file of the data folder", PutFile},
    {"expect-opened", "TEXT", "wait until a link or a file with the text in its name is opened",
     ExpectOpened},
    {"quit", "", "quit, as at the end of the input", Quit},
};

}  // namespace

// The span refers to a constant array with static lifetime, so it stays valid for the whole run.
std::span<const Command> Commands() {
    return cCommands;
}

}  // namespace Tindra::Drive
