// Every benchmark. A new one is a file beside this, a line here and a row in main.cpp.
#pragma once

#include "measure.h"

namespace Bench {

void Wallet(Report& report);
void Catalogue(Report& report);
void Scrolling(Report& report);
void Colouring(Report& report);

}  // namespace Bench
