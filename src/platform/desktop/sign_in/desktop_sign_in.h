// The two sign-in services on a desktop: unavailable, but for a test identity against the local server.
#pragma once

#include "platform/adapters.h"

namespace Platform {

void InstallDesktopSignIn(Adapters& adapters, bool hasTestIdentity);

}  // namespace Platform
