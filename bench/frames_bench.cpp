// A whole frame under a moving finger, game and drawing together, against its layers drawn as bare quads.
#include "bare_quads.h"
#include "benchmarks.h"
#include "engine/render/renderer.h"
#include "session.h"
#include "support/temp_folder.h"

namespace Bench {
namespace {

using namespace Engine;
using Tindra::Drive::Stroke;

constexpr double cLimit = 1.5;
constexpr int cStrokeFrames = 30;

// The game's frames and the floor's take turns, stroke by stroke, so that a busy moment slows both.
class Comparison final {
public:
    // The bare quads create their GL objects along with this, so the session must already have its
    // context current.
    explicit Comparison(Session& session) : _player(session.Player()) {}

    // Times the game's frames over one stroke and keeps what they drew, then has the same lists
    // drawn bare once the finger is up. Recording a list stays outside the timed call.
    void Drag(const Stroke& stroke) {
        std::vector<DrawList> shown;
        _player.Send({.kind = InputEvent::Kind::PointerDown, .position = stroke.from});
        _player.Frame();
        for (int frame = 1; frame <= cStrokeFrames; ++frame) {
            // Counts from 1, so the first move already leaves the start and the last lands on the
            // end. A stroke of 400 pixels moves about 13 a frame.
            const Vec2 at = Lerp(stroke.from, stroke.to, static_cast<float>(frame) / cStrokeFrames);
            _player.Send({.kind = InputEvent::Kind::PointerMove, .position = at});
            const std::uint64_t before = Renderer::Current().Statistics().framesShown;
            _game += ProcessorTimeOf([this] { _player.Frame(); });
            // A frame that showed nothing new adds its time but no list. Its cost is thus spread
            // over the frames that were shown.
            if (Renderer::Current().Statistics().framesShown > before)
                shown.push_back(Renderer::Current().Record());
        }
        // At least 15 of the 30 frames must have been shown, or there would be too little to
        // compare.
        if (shown.size() < cStrokeFrames / 2) throw std::runtime_error("The drag moved nothing");
        _player.Send({.kind = InputEvent::Kind::PointerUp, .position = stroke.to});
        _player.Frame();
        // Work still going on in the background would otherwise fall into the floor's time.
        _player.WaitUntil("the workers were done", [] { return !Runtime::Current().IsBusy(); });
        DrawBare(shown);
    }

    void Tell(Report& report, std::string_view what) const {
        // Both sums are divided by the number of lists drawn, so at least one Drag must come
        // first.
        report.Ratio(what, _game / _frames, _floor / _frames, cLimit);
    }

private:
    void DrawBare(const std::vector<DrawList>& lists) {
        for (const DrawList& list : lists) {
            _bare.Prepare(list);
            // Once unmeasured, in case the driver has something to compile.
            _bare.Draw();
            _floor += ProcessorTimeOf([this] { _bare.Draw(); });
            ++_frames;
        }
    }

    Tindra::Drive::Player& _player;
    BareQuads _bare;
    Seconds _game{};
    Seconds _floor{};
    int _frames = 0;
};

// Each comparison starts its sums from zero. Two strokes over four rounds make eight drags, or up
// to 240 frames.
void Compare(Report& report, Session& session, std::string_view what, std::span<const Stroke> round) {
    constexpr int cRounds = 4;
    Comparison comparison(session);
    for (int i = 0; i < cRounds; ++i) {
        for (const Stroke& stroke : round) comparison.Drag(stroke);
    }
    comparison.Tell(report, what);
}

}  // namespace

void Frames(Report& report) {
    constexpr Stroke cDownTheLibrary[] = {{{225, 250}, {225, 650}}, {{225, 250}, {225, 650}}};
    // The second stroke undoes the first, so each round pans over the same part of the picture.
    constexpr Stroke cToAndFro[] = {{{100, 400}, {350, 600}}, {{350, 600}, {100, 400}}};

    const Testing::TempFolder data;
    Session session(data.Path());
    session.EnterLibrary();
    Compare(report, session, "frames: scrolling the library, over bare quads", cDownTheLibrary);

    session.OpenLargestPicture();
    session.Play("paint 10\n pinch 225 450 3\n advance 1");
    Compare(report, session, "frames: panning the largest picture, over bare quads", cToAndFro);
}

}  // namespace Bench
