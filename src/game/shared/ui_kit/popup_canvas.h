// Marks the layer that hosts the scene's queued popups, so that it can be found from anywhere.
#pragma once

#include "frame/singletons/mono_singleton.h"

namespace Tindra {

class PopupCanvas final : public Orvane::MonoSingleton<PopupCanvas> {};

}  // namespace Tindra
