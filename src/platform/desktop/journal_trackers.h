// The analytics services of a desktop: each writes its calls to a journal, and nothing leaves the machine.
#pragma once

#include "platform/adapters.h"

namespace Platform {

// Attribution, analytics, crash reports and the social network. They need the folders and the clock.
void InstallJournalTrackers(Adapters& adapters);

}  // namespace Platform
