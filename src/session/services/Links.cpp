/*
 * Opens the store page, the support mail and the website by one path: each button method passes
 * its address to OpenLink, which does nothing when the world has no services or no link opener.
 */
#include "session/services/Links.h"

#include "platform/core/ClassState.h"
#include "platform/services/ServiceHub.h"
#include "platform/services/Services.h"
#include "platform/services/Url.h"
#include "session/services/ServiceSettings.h"

namespace delvari {
namespace {
const bool classState = pf::ClassState::Register([] { RatePanel::shownRatingPanel = false; });
}

bool RatePanel::shownRatingPanel = false;

void OpenLink(pf::World& world, const std::string& url) {
    if (auto* services = pf::ServiceHub::Of(world); services && services->links)
        services->links->OpenUrl(url);
}

void RatePanel::PressedRate() { OpenLink(world(), ServiceSettings::storePage()); }

std::string SupportContacter::MyEscapeURL(const std::string& url) {
    std::string escaped = pf::EscapeFormValue(url);
    std::string out;
    // A literal plus is already "%2B" here, so a "+" can only stand for a space: "a b" arrives as
    // "a+b" and leaves as "a%20b".
    for (char c : escaped)
        out += c == '+' ? std::string("%20") : std::string(1, c);
    return out;
}

void SupportContacter::SendSupportEmail() {
    OpenLink(world(), "mailto:" + ServiceSettings::supportMail() + "?subject=" + MyEscapeURL(subject) +
                          "&body=" + MyEscapeURL(body));
}

void WebsiteVisiter::VisitWebsite() { OpenLink(world(), url); }

} // namespace delvari
