/*
 * Builds the templates of the message popups in code and registers a builder for each under its
 * name. The message templates share one builder driven by a table, while the bare notice has its
 * own. Besides the visible parts, a builder puts on the root the components by which the creator
 * later adjusts a popup. Labels are collected in a fixed order, title, message, then buttons,
 * which has to match the order in which the creator sends its texts.
 */
#include "data/localization/localized_address.h"
#include "engine/scene/templates.h"
#include "engine/ui/blocks/blocks.h"
#include "engine/ui/blocks/input_field.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/popup/container_looks.h"
#include "engine/ui/popup/popup.h"
#include "frame/app/app_settings.h"
#include "platform/opener.h"
#include "ui/popups/popup_parts.h"
#include "ui/popups/popups_config_repository.h"

namespace Orvane {

using namespace Engine;

namespace {

// What concerns the whole application comes before a question, and a question before a notice.
constexpr int cNoticePriority = 8;
constexpr int cQuestionPriority = 10;
// Used by the one-button popup with a logo, which so ranks above the questions and below the
// application's messages.
constexpr int cOfferPriority = 50;
constexpr int cApplicationPriority = 99;
// One more than the rest of the application's messages, so that the policy update goes first.
constexpr int cPrivacyPriority = 100;

constexpr float cInnerWidth = Theme::cPopupWidth - 2 * Theme::cPopupPadding;
constexpr float cHaloSize = 88;
constexpr float cDiscSize = 64;
constexpr float cEmblemIconSize = 34;
constexpr float cLogoSize = 200;
constexpr Vec2 cNoticeInset{0, 28};
constexpr Vec2 cNoticeSlide{0, 40};

enum class Extra { None, Logo, Input, LegalLinks };

struct MessageLook {
    const char* name;
    int priority;
    int buttons;
    Extra extra = Extra::None;
};

// A new row is enough to register another template. The builders keep references to these rows, so
// the table has to last as long as the templates, which its static storage ensures.
constexpr MessageLook cMessageLooks[] = {
    {PopupsConfigRepository::popupOneButton, cApplicationPriority, 1},
    {PopupsConfigRepository::popupTwoButtons, cQuestionPriority, 2},
    {PopupsConfigRepository::popupOneButtonLogo, cOfferPriority, 1, Extra::Logo},
    {PopupsConfigRepository::popupTwoButtonsLogo, cQuestionPriority, 2, Extra::Logo},
    {PopupsConfigRepository::popupTwoButtonsInput, cQuestionPriority, 2, Extra::Input},
    {PopupsConfigRepository::PrivacyPolicyUpdatePopup, cPrivacyPriority, 1, Extra::LegalLinks},
};

void AddLegalLinks(Object& card) {
    Object& links = Column(card, "Links", {.gap = 0});
    const AppSettings& settings = AppSettings::Instance();
    for (const auto& [key, url] : {std::pair("privacy_policy_link", settings.PrivacyPolicyUrl),
                                   std::pair("privacy_policy_terms_link", settings.UserAgreementUrl)}) {
        auto& link =
            TextButton(links, key, key,
                       {.icon = "open-in-new", .height = Theme::cMinTapSize, .labelColor = Theme::cAccent});
        // The address is captured by value, as the list of pairs is gone by the time of a tap, and
        // it is localized on the tap rather than when the popup is built.
        link.Keep(link.OnClick.Subscribe(
            [url] { Platform::Get<Platform::IOpener>().OpenUrl(LocalizedAddress(url)); }));
    }
}

// A lone button is always the primary one, so only a pair takes its colours from the style table.
void AddButtons(const PopupParts& popup, int count, Popup::Refs& refs) {
    auto& grid = popup.card.AddChild("Buttons").Add<GridLayout>(GridLayoutSettings{.gap = Vec2(Theme::cGap)});
    for (int number = 1; number <= count; ++number) {
        auto& button = PrimaryButton(grid, "Button" + std::to_string(number), {});
        button.GetObject().Get<LinearLayout>().SetPadding({Theme::cGap, 0});
        refs.buttons.push_back(&button);
        // Comes after the title and the message already in the list, so the texts of a two-button
        // popup run title, message, Button1, Button2.
        refs.labels.push_back(button.GetObject().FindInChildren<Text>());
    }
    popup.root.Add<UiPopupButtonLayout>(grid, cInnerWidth);
    // Without the colour component the creator's search finds nothing, and the button keeps its
    // primary look.
    if (count == 1) return;

    const Object& left = refs.buttons.front()->GetObject();
    const Object& right = refs.buttons.back()->GetObject();
    popup.root.Add<UiPopupButtonColor>(UiPopupButtonColor::Refs{
        left.Find<Image>(), right.Find<Image>(), left.FindInChildren<Text>(), right.FindInChildren<Text>()});
}

Object& BuildMessage(Object& parent, const MessageLook& look) {
    const PopupParts popup = PopupFrame(parent, look.name);
    Popup::Refs refs{.card = popup.card};

    AddEmblem(popup.root, popup.card);
    Object& words =
        Column(popup.card, "Words", {.padding = Padding(0, Theme::cSmallGap), .gap = Theme::cSmallGap});
    refs.labels = {&Label(words, "Title", Theme::cHeading),
                   &Label(words, "Message", Theme::cCaption, {.color = Theme::cMuted})};

    if (look.extra == Extra::Logo) {
        auto& logo = Hidden(Sized(PictureBox(popup.card, "Logo"), Vec2(cLogoSize)));
        logo.SetShadow(Theme::cSoftShadow);
        refs.images = {&logo};
    }
    if (look.extra == Extra::Input) popup.root.Add<UiPopupInputData>(InputBox(popup.card, "Input"));
    if (look.extra == Extra::LegalLinks) AddLegalLinks(popup.card);

    AddButtons(popup, look.buttons, refs);
    // The input box was made before the buttons to precede them in the card, so its confirm click
    // can be connected only now. The last button is the one that confirms.
    if (auto* input = popup.root.Find<UiPopupInputData>()) {
        input->Keep(
            refs.buttons.back()->OnClick.Subscribe([input] { input->OnConfirmGetUserDataClicked(); }));
    }

    popup.root.Add<UiPopupForceCloser>(&CloseButton(popup.card));
    popup.root.Add<UIContainer>(ContainerLooks::Pop(popup.card.GetTransform()));
    // Comes last because it moves the references away, and the subscription above still reads the
    // buttons from them.
    popup.root.Add<Popup>(std::move(refs), look.priority);
    return popup.root;
}

// It has no dimmer: the game goes on beneath it.
Object& BuildNotice(Object& parent) {
    Object& root = Layer(parent, PopupsConfigRepository::popupNoButtons);
    Object& pill = Pill(root, "Card",
                        {.height = Theme::cButtonHeight,
                         .padding = Padding(Theme::cCardPadding, 0, Theme::cPopupPadding, 0),
                         .shadow = Theme::cDeepShadow});
    Pin(pill, Anchor::Top, cNoticeInset);
    Symbol(pill, "checkbox-marked-circle", Theme::cGreen);
    Text& message = Label(pill, "Message", Theme::cStrong);

    // Has no close button, yet the component is needed: the creator fetches it from each popup
    // without a test.
    root.Add<UiPopupForceCloser>();
    root.Add<UIContainer>(ContainerLooks::Slide(pill.GetTransform(), cNoticeSlide));
    root.Add<Popup>(Popup::Refs{.card = pill, .labels = {&message}}, cNoticePriority);
    return root;
}

}  // namespace

UiPopupEmblem& AddEmblem(Object& root, Object& card) {
    // The disc lies in the halo and the icon in the disc, so hiding the halo hides the whole
    // emblem.
    Image& halo = Hidden(Sized(Panel(card, "Emblem", {.corners = Theme::cRound}), Vec2(cHaloSize)));
    Image& disc =
        Pin(Sized(Panel(halo, "Disc", {.corners = Theme::cRound}), Vec2(cDiscSize)), Anchor::Center);
    Icon& icon = Pin(Symbol(disc, {}, Theme::cOnColor, cEmblemIconSize), Anchor::Center);
    return root.Add<UiPopupEmblem>(UiPopupEmblem::Refs{halo, disc, icon});
}

void PopupsConfigRepository::RegisterTemplates() {
    Templates& templates = Templates::Current();
    templates.Register(popupNoButtons, BuildNotice);
    for (const MessageLook& look : cMessageLooks) {
        // Registering only stores the builder; the row is read when a popup is built.
        templates.Register(look.name,
                           [&look](Object& parent) -> Object& { return BuildMessage(parent, look); });
    }
}

}  // namespace Orvane
