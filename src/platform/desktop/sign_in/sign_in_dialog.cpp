/*
 * Runs the open dialog: it takes over input on creation, and the first answer, by button or back,
 * closes it and goes to the callback.
 */
#include "platform/desktop/sign_in/sign_in_dialog.h"

#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace Platform {

using namespace Engine;

void SignInDialog::OnCreate() {
    const auto decline = [this] { Close(false); };
    _input += Runtime::Current().Get<EventSystem>().MakeModal(GetObject());
    _input += Runtime::Current().Get<Input>().CaptureBack(decline);
    _input += _refs.decline.OnClick.Subscribe(decline);
    if (_refs.accept) _input += _refs.accept->OnClick.Subscribe([this] { Close(true); });
}

void SignInDialog::Close(bool isAccepted) {
    // Dropping the subscriptions first keeps a second press from closing it again.
    _input.Clear();
    GetObject().SetActive(false);
    GetObject().Destroy();
    CallOnce(_onClosed, isAccepted);
}

}  // namespace Platform
