// From starting the program to a library that shows its pictures and takes taps.
#include "benchmarks.h"
#include "child_process.h"
#include "drive/sight.h"
#include "engine/scene/object.h"
#include "game/shared/cells/ui_match.h"
#include "session.h"
#include "support/temp_folder.h"

namespace Bench {
namespace {

using namespace Engine;
using namespace Tindra;

constexpr double cLimit = 5;
// While the game only waits, its clock leaps. The frames drawn on the way still count.
constexpr Seconds cLeap = 1s;

// A loading screen or a single cell without its preview rules the library out at once. A screen
// with no cells does not pass either, or an empty one would count as ready.
bool IsLibraryUsable() {
    bool hasCells = false;
    for (const Drive::SeenObject& seen : Drive::LookAtScreen()) {
        const auto* cell = seen.object->Find<UIMatch>();
        if (seen.object->Name() == "LoadingScreen" || (cell && !cell->PreviewTexture())) return false;
        hasCells |= cell != nullptr;
    }
    return hasCells;
}

struct Least {
    // Takes the child over, so it has ended before the next one starts. Running it to its end also
    // lets it finish its files for a later launch. The two minima are kept apart and may come from
    // different runs.
    void Add(ChildProcess child) {
        const Usage usage = child.RunToNextStop();
        child.RunToEnd();
        elapsed = std::min(elapsed, usage.elapsed);
        processor = std::min(processor, usage.processor);
    }

    Seconds elapsed = Seconds::max();
    Seconds processor = Seconds::max();
};

}  // namespace

void ProbeLaunch(const std::filesystem::path& dataDir) {
    Session session(dataDir);
    session.Player().SetFrameLength(cLeap);
    session.Player().WaitUntil("the library was usable", IsLibraryUsable);
    StopToBeMeasured();
}

void Launch(Report& report) {
    Least bare, first, later;
    for (int run = 0; run < cRuns; ++run) {
        // A new folder for each round makes the first launch a true first one. The later launch
        // must come after it and use the same folder, to find what the first one left there.
        const Testing::TempFolder data;
        bare.Add(ChildProcess::BareWindow());
        first.Add(ChildProcess::Probe("--probe-launch", data.Path()));
        later.Add(ChildProcess::Probe("--probe-launch", data.Path()));
    }
    // All three are held against the bare window measured in the same rounds, which takes out what
    // the system and the driver need for any window.
    report.Ratio("launch: the first, over a bare window", first.elapsed, bare.elapsed, cLimit);
    report.Ratio("launch: a later one, over a bare window", later.elapsed, bare.elapsed, cLimit);
    report.Ratio("launch: a later one, in processor time", later.processor, bare.processor, cLimit);
}

}  // namespace Bench
