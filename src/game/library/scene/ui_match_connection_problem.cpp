/*
 * Blocks the start of a picture while the device is offline and lets the player test the
 * connection again. A failed check shows the panel; its button hides it once the network is
 * reachable, or gives way to a spinner for a pause. The instance is found through the locator,
 * where it is bound from creation to destruction.
 */
#include "game/library/scene/ui_match_connection_problem.h"

#include "engine/log/logger.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/ui/button.h"
#include "frame/locator/di.h"
#include "platform/adapters.h"
#include "platform/reachability.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

const Logger cLog{"UIMatchConnectionProblem"};

constexpr Seconds cCheckPause = 3s;

bool IsReachable() {
    return Platform::Get<Platform::IReachability>().IsReachable();
}

}  // namespace

UIMatchConnectionProblem* UIMatchConnectionProblem::Instance() {
    return DI::TryGet<UIMatchConnectionProblem>();
}

bool UIMatchConnectionProblem::CheckIfConnectionAlive() const {
    const bool isReachable = IsReachable();
    cLog.Info("UIMatchConnectionProblem connection is active: {0}", isReachable ? "True" : "False");
    if (!isReachable) _refs.root.SetActive(true);
    return isReachable;
}

void UIMatchConnectionProblem::OnCreate() {
    DI::Bind<UIMatchConnectionProblem>(*this);
    _refs.root.SetActive(false);
    Keep(_refs.button.OnClick.Subscribe([this] { HandleButtonClick(); }));
}

void UIMatchConnectionProblem::OnDestroy() {
    DI::Unbind<UIMatchConnectionProblem>(*this);
}

void UIMatchConnectionProblem::HandleButtonClick() {
    cLog.Warn("Check internet connection with button on meta screen...");
    // Back online, the panel just closes. The picture is not started from here, so the player has
    // to tap it again.
    if (IsReachable()) return _refs.root.SetActive(false);
    _refs.button.GetObject().SetActive(false);
    Start(ShowCheckButtonAgain());
}

Task<> UIMatchConnectionProblem::ShowCheckButtonAgain() {
    co_await Delay(cCheckPause);
    // The button returns without a new check; the next test waits for a tap.
    _refs.button.GetObject().SetActive(true);
}

}  // namespace Tindra
