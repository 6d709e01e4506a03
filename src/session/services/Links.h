#pragma once
#include "platform/core/Component.h"

#include <string>

namespace delvari {

/// The rate button: opens the game's store page. The class-level flag tells whether the rating panel has
/// been shown, so that the review request stops.
class RatePanel : public pf::Component {
public:
    static bool shownRatingPanel;
    pf::Ref<pf::Object> rating_panel;
    void PressedRate();
};

/// The support button: a mail to the developer, its subject and body filled in.
class SupportContacter : public pf::Component {
public:
    static constexpr const char* subject = "[Delvari] Contact the developer";
    static constexpr const char* body = "Describe your feedback. - If it is an issue, please tell me how, "
                                        "when and why it happened. - The more "
                                        "information you provide, the better :)";
    void SendSupportEmail();
    /// Form escaping with every space as "%20", which mail programs read as a space, never "+".
    static std::string MyEscapeURL(const std::string& url);
};

/// The website button.
class WebsiteVisiter : public pf::Component {
public:
    std::string url;
    void VisitWebsite();
};

/// Hands an address to the device's opener.
void OpenLink(pf::World& world, const std::string& url);

} // namespace delvari
