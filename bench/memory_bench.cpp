// Memory must be in proportion to the picture, and come back when a scene is left.
#include <cstdlib>

#include <fmt/format.h>

#include "benchmarks.h"
#include "child_process.h"
#include "engine/render/renderer.h"
#include "session.h"
#include "support/temp_folder.h"

namespace Bench {
namespace {

constexpr double cRawMebibytes = 4.0 * cLargestPictureSize.x * cLargestPictureSize.y / (1 << 20);
constexpr int cEarlyTrip = 5;
constexpr int cLateTrip = 50;

void ReportPeak(Report& report) {
    const Testing::TempFolder data;
    const double bare = ChildProcess::BareWindow().RunToNextStop().peakMebibytes;
    const double game =
        ChildProcess::Probe("--probe-largest-picture", data.Path()).RunToNextStop().peakMebibytes;
    report.Figure("memory: peak above a bare window, in raw pictures", (game - bare) / cRawMebibytes, 6,
                  fmt::format("({0:.0f} MiB - {1:.0f} MiB) / {2:.0f} MiB", game, bare, cRawMebibytes));
}

void ReportGrowth(Report& report) {
    const Testing::TempFolder data;
    ChildProcess trips = ChildProcess::Probe("--probe-trips", data.Path());
    const Usage early = trips.RunToNextStop();
    const Usage late = trips.RunToNextStop();
    for (const auto& [name, field] :
         {std::pair("peak", &Usage::peakMebibytes), std::pair("resident", &Usage::residentMebibytes)}) {
        report.Figure(fmt::format("memory: {0}, % more after trip {1} than after trip {2}", name, cLateTrip,
                                  cEarlyTrip),
                      100 * (late.*field / early.*field - 1), 5,
                      fmt::format("({0:.1f} MiB / {1:.1f} MiB)", late.*field, early.*field));
    }
}

}  // namespace

void ProbeLargestPicture(const std::filesystem::path& dataDir) {
    Session session(dataDir);
    session.EnterLibrary();
    session.OpenLargestPicture();
    session.Play("paint 10");
    session.LeavePicture();
    StopToBeMeasured();
}

// Each screen is drawn once a trip, which loads it into the driver. Every frame would take a quarter of an
// hour. Mesa's software driver, drawing on several threads, keeps 15 to 70 MiB more of its own by the timing
// of those threads, which would hide or fake the game's growth; on one thread it keeps the same each trip.
void ProbeTrips(const std::filesystem::path& dataDir) {
    setenv("LP_NUM_THREADS", "0", 0);
    Session session(dataDir, Session::Display::Headless);
    const auto look = [] { Engine::Renderer::Current().Screenshot(); };
    session.Player().SetFrameLength(Engine::Seconds(1.0 / 20));
    session.EnterLibrary();
    for (int trip = 1; trip <= cLateTrip; ++trip) {
        session.OpenLargestPicture();
        session.Play("paint 1");
        look();
        session.LeavePicture();
        look();
        session.OpenHiddenPets();
        look();
        session.LeaveHiddenPets();
        look();
        if (trip == cEarlyTrip || trip == cLateTrip) StopToBeMeasured();
    }
}

void Memory(Report& report) {
    ReportPeak(report);
    ReportGrowth(report);
}

}  // namespace Bench
