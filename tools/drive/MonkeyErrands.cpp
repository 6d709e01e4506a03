// The monkey's errands through the two loops and their shops, and its last look at the game.
#include "drive/Harness.h"
#include "drive/MonkeyPlayer.h"

#include <cmath>

namespace delvari {
namespace {

/// The mine's shop, by the names of its tools.
const std::vector<std::string> tools = {"Magic 8 Ball", "Emergency O2", "Depth Meter", "Hit Counter",
                                        "Lantern",      "Luck Bringer", "Teddy"};

} // namespace

/// Somewhere a player goes on purpose, so that pauses, quits and kills come there too: the classic loop,
/// a run in it and its three shops; the mine's shop, caves and skins; each from the other loop when need
/// be. The screen is left open, and now and then the game is closed on it at once.
void Monkey::Errand() {
    switch (Between(0, 8)) {
    case 0:
        ToClassic();
        break;
    case 1:
        if (ToClassic() && Tap("playButton")) Dig(Between(5, 40));
        break;
    case 2:
        if (ToClassic() && Tap("classicUpgradesButton")) PressOneOf({"upgradeButton_"});
        break;
    case 3:
        if (ToClassic() && Tap("classicSkinsButton") && PressOneOf({"buySkin_", "equipSkin_"}))
            Tap("confirmBuySkinButton");
        break;
    case 4:
        if (ToClassic() && Tap("classicCavesButton")) PressOneOf({"unlockCave_", "classicCave_"});
        break;
    case 5:
        if (ToMine() && TapSoon("skinsButton")) AnswerConsent();
        if (PressOneOf({"buySkin_", "equipSkin_"})) Tap("confirmBuySkinButton");
        break;
    case 6:
        if (!ToMine()) break;
        // A change starts only from the home base.
        if (Chance() < 0.7) Home(Between(5, 30));
        if (TapSoon("cavesButton") && PressOneOf({"caveButton_", "unlockCaveButton_"}))
            Tap("confirmCaveUnlockButton");
        break;
    case 7:
        if (ToMine() && TapSoon("shopButton") && PressOneOf(tools)) Tap("buyToolButton");
        break;
    default:
        ToMine();
        break;
    }
    if (Chance() < 0.3) Chance() < 0.7 ? Pause() : Quit();
}

void Monkey::Home(int seconds) {
    played_ += seconds;
    Run("play " + std::to_string(seconds) + " home");
}

std::string Monkey::Loop() { return Run("state").value("loop", std::string()); }

/// Each loop's way to the other, once the panels over it are closed.
bool Monkey::ToClassic() {
    if (Loop() == "session") {
        ClosePanels();
        if (TapSoon("classicButton")) AnswerConsent();
    }
    return Loop() == "classic";
}

bool Monkey::ToMine() {
    // From the classic menu, or from the end of a run; a run itself goes on.
    if (Loop() == "classic") {
        ClosePanels();
        Tap("menuButton");
        Tap("backToMineButton");
    }
    return Loop() == "session";
}

/// Taps a button of the mine's menu bar, which comes back a moment after the fingers have let go.
bool Monkey::TapSoon(const std::string& name) {
    for (int frame = 0; frame < menuBarFrames; frame += 10) {
        if (game_.Run("tap " + name)["ok"].get<bool>()) {
            Step(Between(1, 30));
            return true;
        }
        Step(10);
    }
    return false;
}

/// The first visit's consent screen, and the video form that may follow it.
void Monkey::AnswerConsent() {
    for (int form = 0; form < 2; ++form)
        PressOneOf({"consentAccept", "consentDecline", "videoConsentAllow", "videoConsentDeny"});
}

/// The screen in front, by the loop, its run and the shop or menu whose controls show.
std::string Monkey::Screen() {
    const Json state = Run("state");
    if (state["loading"].get<bool>()) return "loading screen";
    const std::pair<const char*, const char*> shops[] = {{"upgradeButton_", "classic upgrades"},
                                                         {"equipSkin_", "classic skins"},
                                                         {"classicCave_", "classic caves"},
                                                         {"caveButton_", "mine's caves"}};
    const Json ui = Run("ui");
    for (const auto& control : ui["controls"])
        for (const auto& [prefix, shop] : shops)
            if (control["name"].get<std::string>().rfind(prefix, 0) == 0) return shop;
    if (state.value("loop", std::string()) == "classic")
        return state["classic"].value("ingame", false) ? "classic run" : "classic menu";
    return state.value("menu", false) ? "mine's menus" : "mine";
}

/// Taps the close and cancel buttons of open menus, panels and placing modes, and says no to the
/// consent forms, as a player who is done looking around would.
bool Monkey::ClosePanels() {
    bool closed = false;
    for (int round = 0; round < 8; ++round) {
        std::string close;
        const Json ui = Run("ui");
        for (auto& control : ui["controls"]) {
            const std::string name = control["name"];
            const bool closes = name.rfind("close", 0) == 0 || name.rfind("cancel", 0) == 0 ||
                                name == "consentDecline" || name == "videoConsentDeny" ||
                                name == "intermissionClose";
            if (control["interactable"].get<bool>() && closes) close = name;
        }
        if (close.empty()) return closed;
        closed = game_.Run("tap " + close)["ok"].get<bool>() || closed;
        Step(40);
    }
    return closed;
}

/// Back from a classic run to the mine, as its player would: the run is played on for a while, and
/// left by closing the game if it goes on longer (a run with its durability raised lasts for long);
/// after a run, its menu leads back.
void Monkey::ReturnToTheMine() {
    for (int round = 0; round < 4; ++round) {
        const Json state = Run("state");
        if (state.value("loop", std::string()) != "classic") return;
        if (state.contains("classic") && state["classic"].value("ingame", false)) {
            if (round == 0)
                Dig(classicRunSeconds);
            else
                Quit();
            continue;
        }
        for (const char* button : {"consentDecline", "videoConsentDeny", "menuButton", "backToMineButton"})
            if (game_.Run(std::string("tap ") + button)["ok"].get<bool>()) Step(60);
    }
}

/// The game must still play once the monkey lets go.
void Monkey::Settle() {
    for (int f = 20; f < 23; ++f)
        game_.Run("up " + std::to_string(f));
    ClosePanels();
    ReturnToTheMine();
    ClosePanels();
    const Json dug = Dig(settleSeconds);
    const bool moved = std::abs(dug.value("metres", 0.0)) > 0.5 || dug.value("hits", 0) > 0;
    softLock_ = !moved || !ReachMenu();
    ReadLog();
}

/// The shop from wherever the dig left the pickaxe, as a player would reach it: a card that came up late,
/// such as a treasure whose Collect button shows only once its coins have landed, is closed when its
/// button shows, and then the menu is waited for afresh (a save after it may hold the menu a while). A
/// menu that never answers within a wait, or cards that keep coming, are a soft lock.
bool Monkey::ReachMenu() {
    // What the dig itself brought up, such as the caves that the new-cave prompt's button opens, is
    // closed too before the menu is tried.
    ClosePanels();
    for (int wait = 0; wait <= menuRetries; ++wait) {
        bool closed = false;
        for (int frame = 0; frame < settleSeconds * framesPerSecond && !closed; frame += 10) {
            if (game_.Run("tap shopButton")["ok"].get<bool>()) return true;
            // The new-cave prompt may come up meanwhile, once the pocket is banked: a player follows it
            // to the caves and closes them, and the menu is there again.
            if (game_.Run("tap tutorialCavesButton")["ok"].get<bool>()) Step(30);
            closed = ClosePanels();
            Step(10);
        }
        if (!closed) return false;
    }
    return false;
}

} // namespace delvari
