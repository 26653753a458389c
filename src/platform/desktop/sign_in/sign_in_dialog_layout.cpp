/*
 * Builds the sign-in dialog's objects and hands its buttons to the component that runs it. One
 * flag picks the icon, texts and buttons.
 */
#include "engine/ui/blocks/blocks.h"
#include "platform/desktop/sign_in/sign_in_dialog.h"

namespace Platform {
namespace {

using namespace Engine;

constexpr int cSortOrder = 42'000;  // above the ads
constexpr float cIconSize = 56;

}  // namespace

void BuildSignInDialog(bool hasTestIdentity, SignInDialog::Callback onClosed) {
    Object& root = Object::Create("SignInDialog");
    // A change of scene leaves the dialog standing, so the sign-in that waits for it can still be
    // answered.
    root.KeepAcrossScenes();
    ScreenCanvas(root, cSortOrder);
    Object& card = PopupFrame(root, "Dialog").card;

    Hug(Symbol(card, hasTestIdentity ? "account-key" : "account-off", Theme::cAccent, cIconSize));
    Heading(card, hasTestIdentity ? "sign_in_test_title" : "sign_in_unavailable_title");
    Caption(card, hasTestIdentity ? "sign_in_test_message" : "sign_in_unavailable_message");
    // Without a test identity the only button is the declining one, so the dialog can only answer
    // false.
    Button* accept = hasTestIdentity ? &PrimaryButton(card, "Accept", "sign_in_test_accept") : nullptr;
    Button& decline = hasTestIdentity ? TextButton(card, "Close", "button_cancel")
                                      : PrimaryButton(card, "Close", "button_ok");
    root.Add<SignInDialog>(SignInDialog::Refs{.accept = accept, .decline = decline}, std::move(onClosed));
}

}  // namespace Platform
