/*
 * Switches whole button objects on or off from two flags, and hides the Game Center one whatever
 * they say.
 */
#include "game/library/linking/account_buttons.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace Tindra {

void AccountButtons::Show(bool showsFacebook, bool showsGooglePlay) const {
    buttonFacebook.GetObject().SetActive(showsFacebook);
    buttonGooglePlay.GetObject().SetActive(showsGooglePlay);
    buttonGameCenter.GetObject().SetActive(false);
}

}  // namespace Tindra
