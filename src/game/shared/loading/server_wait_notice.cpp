/*
 * Shows the line after more than 8 seconds spent without a break in the listed connection states,
 * on unscaled time. Moving between listed states keeps the count; leaving them or being enabled
 * again restarts it.
 */
#include "game/shared/loading/server_wait_notice.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/scene/object.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr Seconds cPatience = 8s;

}  // namespace

void ServerWaitNotice::OnEnable() {
    _waitingSince = Time::UnscaledNow();
}

void ServerWaitNotice::OnUpdate() {
    if (std::ranges::count(_waitingStates, Orvane::CurrentConnectionState()) == 0)
        _waitingSince = Time::UnscaledNow();
    _line.SetActive(Time::UnscaledNow() - _waitingSince > cPatience);
}

}  // namespace Tindra
