// Every benchmark. A new one is a file beside this, a line here and a row in main.cpp.
#pragma once

#include <filesystem>

#include "measure.h"

namespace Bench {

void Wallet(Report& report);
void Catalogue(Report& report);
void Scrolling(Report& report);
void Colouring(Report& report);
void Launch(Report& report);
void Frames(Report& report);
void Stillness(Report& report);
void Memory(Report& report);

// What the benchmarks run in a fresh process: see child_process.h.
void ProbeLaunch(const std::filesystem::path& dataDir);
void ProbeLargestPicture(const std::filesystem::path& dataDir);
void ProbeTrips(const std::filesystem::path& dataDir);

}  // namespace Bench
