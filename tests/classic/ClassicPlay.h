#pragma once
#include "../game/Play.h"
#include "classic/GameManager.h"

namespace delvari::testing {

/// A launched game with the tutorial done, brought to the classic menu by touch.
struct ClassicPlay : Play {
    void OpenClassic() {
        FinishLoading();
        // Gated with the menu's other buttons: it answers once no coins fly and no save runs.
        ASSERT_TRUE(StepUntil([this] { return Shown("classicButton", true); }));
        DeclineForms();
        Ok("tap classicButton");
        Ok("step 2");
        ASSERT_EQ(Ok("state")["loop"], "classic");
        DeclineForms();
    }
    /// A first visit asks about data and videos, and a later launch asks about the videos again while
    /// they are unanswered; saying no leaves the whole game to play.
    void DeclineForms() {
        for (const char* no : {"consentDecline", "videoConsentDeny"})
            if (Shown(no)) {
                Ok(std::string("tap ") + no);
                Ok("step 30");
            }
    }
    /// Whether the control is on screen, and when `live`, whether it answers a touch too.
    bool Shown(const std::string& control, bool live = false) {
        const auto ui = Ok("ui");
        for (const auto& c : ui["controls"])
            if (c["name"] == control) return !live || c["interactable"].get<bool>();
        return false;
    }
    void StartRun() {
        ASSERT_TRUE(StepUntil([this] { return Shown("playButton"); }));
        Ok("tap playButton");
        Ok("step 2");
        ASSERT_TRUE(classic::GameManager::ingame);
    }
    /// Ends the run as its last health goes.
    void LoseRun() {
        classic::GameManager::health = 0;
        ASSERT_TRUE(StepUntil([] { return !classic::GameManager::ingame; }, 10));
        Ok("step 30");
    }
};

} // namespace delvari::testing
