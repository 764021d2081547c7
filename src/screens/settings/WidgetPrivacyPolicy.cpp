/*
 * Asks for a yes or no on the use of data for advertisements and records it as an analytics tag.
 * Two pages share the popup's body, and ShowPage keeps just one of them visible. The answers sit
 * on the first page, so a player who reads the second has to go back before choosing. Both answers
 * end in Answer, which closes the popup.
 */
#include "screens/settings/WidgetPrivacyPolicy.h"

#include "foundation/GameDic.h"
#include "services/AndroidPlugin.h"
#include "services/TarnelAnalytics.h"
#include "ui/GUIManager.h"
#include "ui/kit/Frames.h"

namespace redoubt {

void WidgetPrivacyPolicy::BuildLayout() {
    Widget& body = kit::Popup(*this, {760, 400}, "Your privacy").Body;
    // Returns the group itself, so that a footer with the page's own buttons can be added to it
    // below.
    const auto page = [&](const char* name, const char* english) -> Widget& {
        Widget& group = kit::Group(body, name);
        kit::Message(group, english);
        return group;
    };
    objFirstPage = page("objFirstPage",
                        "Videos pay for the free prizes. May the advertisers use data about your device to choose "
                        "videos that suit you? You get the prizes either way.");
    objSecondPage = page("objSecondPage",
                         "If you accept, advertisers may use your device's advertising id and how you watch their "
                         "videos. If you decline, they are told not to, and the videos are not chosen for you.");

    Widget& answers = kit::Footer(*objFirstPage);
    kit::TextButton(answers, "btnMoreInfo", Column(0, 3), ButtonKind::Plain, "Learn more")
        .Clicked.Connect(*this, &WidgetPrivacyPolicy::btnMoreInfo_Clicked);
    kit::TextButton(answers, "btnDecline", Column(1, 3), ButtonKind::Plain, "Decline")
        .Clicked.Connect(*this, &WidgetPrivacyPolicy::btnDecline_Clicked);
    kit::TextButton(answers, "btnAccept", Column(2, 3), ButtonKind::Main, "ACCEPT")
        .Clicked.Connect(*this, &WidgetPrivacyPolicy::btnAccept_Clicked);

    Widget& links = kit::Footer(*objSecondPage);
    kit::TextButton(links, "btnFirstPage", Column(0, 2), ButtonKind::Plain, "Back")
        .Clicked.Connect(*this, &WidgetPrivacyPolicy::btnBack_Clicked);
    kit::TextButton(links, "btnFullPrivacyPolicy", Column(1, 2), ButtonKind::Plain, "Privacy policy")
        .Clicked.Connect(*this, &WidgetPrivacyPolicy::btnFullPrivacyPolicy_Clicked);
}

void WidgetPrivacyPolicy::SetData(const std::string& serializedData) {
    MenuWidget::SetData(serializedData);
    // Starts on the first page again, even if the popup was last left on the second.
    ShowPage(false);
}

void WidgetPrivacyPolicy::btnFullPrivacyPolicy_Clicked() {
    AndroidPlugin::OpenUrl(GameDic::Store->PrivacyPolicyURL);
}

void WidgetPrivacyPolicy::ShowPage(bool second) {
    // The two calls take opposite values, so the pages can neither overlap nor both vanish.
    SetShown(*objFirstPage, !second);
    SetShown(*objSecondPage, second);
}

// A consent of 1 is acceptance and 0 is refusal. What follows is the same for both: with "shop" in
// the first data field the wheel opens after either answer.
void WidgetPrivacyPolicy::Answer(int consent) {
    TarnelAnalytics::SetTag("gdpr_consent", consent);
    Hide();
    // Comes after Hide, so this popup is put away before the next one is asked for.
    if (DataText(0) == "shop") GUIManager::ShowPopup(POPUP::SpinWheel);
}

} // namespace redoubt
