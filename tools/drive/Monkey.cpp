#include "drive/Monkey.h"

#include "drive/Harness.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace delvari {
namespace {

using Json = nlohmann::json;

constexpr int framesPerSecond = 60;
constexpr int longestLoadFrames = 30 * framesPerSecond;
constexpr int settleSeconds = 30;
constexpr int classicRunSeconds = 120; ///< Bot play at a time to end a classic run.
constexpr int mostReports = 20;        ///< Of each kind; a fault that repeats says no more after that.

class Monkey {
public:
    Monkey(Harness& game, std::uint64_t seed) : game_(game), random_(seed) {}

    Json Play(double seconds) {
        if (!game_.running()) Relaunch("start");
        while (played_ < seconds)
            Act();
        Settle();
        Json answer = {
            {"ok", true},        {"gameSeconds", played_},    {"actions", actions_},  {"launches", launches_},
            {"errors", errors_}, {"coinFaults", coinFaults_}, {"softLock", softLock_}};
        return answer;
    }

private:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    double Chance() { return std::uniform_real_distribution<double>(0, 1)(random_); }

    Json Run(const std::string& command) {
        Json answer = game_.Run(command);
        if (!answer["ok"].get<bool>() && command.rfind("tap ", 0) != 0)
            Report(errors_, command + ": " + answer.value("error", std::string("failed")));
        return answer;
    }
    void Report(Json& list, const std::string& what) {
        if (static_cast<int>(list.size()) < mostReports) list.push_back(what);
    }
    void Step(int frames) {
        Run("step " + std::to_string(frames));
        played_ += static_cast<double>(frames) / framesPerSecond;
    }
    void ReadLog() {
        const Json log = Run("log");
        for (auto& line : log["lines"])
            if (line["level"] == "error") Report(errors_, line["text"].get<std::string>());
    }
    /// What the data folder holds of the coins, as a launch would bring them back.
    long long SavedCoins() {
        const Json file = game_.Run("read main_global.info");
        if (!file["ok"].get<bool>() || !file["keys"].contains("coins")) return -1;
        const Json& keys = file["keys"];
        return keys.value("coins", 0LL) + keys.value("pocketCoins", 0LL);
    }

    void Act() {
        ++actions_;
        const double roll = Chance();
        if (roll < 0.35)
            Dig(Between(1, 8));
        else if (roll < 0.55)
            Fingers();
        else if (roll < 0.75)
            PressSomething();
        else if (roll < 0.80)
            Pause();
        else if (roll < 0.85)
            Run("clock " + std::to_string(Between(-2 * 86400, 2 * 86400)));
        else if (roll < 0.88)
            Relaunch("quit");
        else if (roll < 0.90)
            Relaunch("kill");
        else
            Step(Between(1, 2 * framesPerSecond));
        ReadLog();
    }

    Json Dig(int seconds) {
        played_ += seconds;
        return Run("play " + std::to_string(seconds));
    }
    void Fingers() {
        const int fingers = Between(1, 3);
        for (int f = 0; f < fingers; ++f)
            Run("down " + std::to_string(20 + f) + " " + Point());
        for (int move = Between(1, 20); move > 0; --move) {
            Run("move " + std::to_string(20 + Between(0, fingers - 1)) + " " + Point());
            Step(Between(1, 6));
        }
        for (int f = 0; f < fingers; ++f)
            Run("up " + std::to_string(20 + f));
    }
    std::string Point() { return std::to_string(Between(0, 431)) + " " + std::to_string(Between(0, 935)); }
    void PressSomething() {
        const Json ui = Run("ui");
        std::vector<std::string> shown;
        for (auto& control : ui["controls"])
            if (control["interactable"].get<bool>()) shown.push_back(control["name"]);
        if (shown.empty()) return Step(1);
        Run("tap " + shown[static_cast<std::size_t>(Between(0, static_cast<int>(shown.size()) - 1))]);
        Step(Between(1, 30));
    }
    void Pause() {
        Run("pause");
        Step(Between(0, 10));
        Run("resume");
    }
    /// Closes the game, as a player would or as the system kills it, and opens it again: it must load, and
    /// bring back the coins that its files hold.
    void Relaunch(const std::string& how) {
        if (game_.running()) {
            Run(how);
            ++launches_;
        }
        const long long saved = SavedCoins();
        Run("launch");
        for (int frame = 0; frame < longestLoadFrames && Run("state")["loading"].get<bool>(); ++frame)
            Step(1);
        const Json state = Run("state");
        if (state["loading"].get<bool>()) return Report(errors_, "still loading 30 s after a launch");
        const long long shown = state.value("coins", 0LL) + state.value("pocketCoins", 0LL);
        if (saved >= 0 && shown != saved)
            Report(coinFaults_, "after a " + how + ": saved " + std::to_string(saved) + ", loaded " +
                                    std::to_string(shown));
    }
    /// Taps the close and cancel buttons of open menus, panels and placing modes, and says no to the
    /// consent forms, as a player who is done looking around would.
    void ClosePanels() {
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
            if (close.empty()) return;
            game_.Run("tap " + close);
            Step(40);
        }
    }
    /// Back from a classic run to the mine, as its player would: the run is played on for a while, and
    /// left by closing the game if it goes on longer (a run with its durability raised lasts for long);
    /// after a run, its menu leads back.
    void ReturnToTheMine() {
        for (int round = 0; round < 4; ++round) {
            const Json state = Run("state");
            if (state.value("loop", std::string()) != "classic") return;
            if (state.contains("classic") && state["classic"].value("ingame", false)) {
                if (round == 0)
                    Dig(classicRunSeconds);
                else
                    Relaunch("quit");
                continue;
            }
            for (const char* button :
                 {"consentDecline", "videoConsentDeny", "menuButton", "backToMineButton"})
                if (game_.Run(std::string("tap ") + button)["ok"].get<bool>()) Step(60);
        }
    }
    /// The game must still play once the monkey lets go.
    void Settle() {
        for (int f = 20; f < 23; ++f)
            game_.Run("up " + std::to_string(f));
        ClosePanels();
        ReturnToTheMine();
        ClosePanels();
        const Json dug = Dig(settleSeconds);
        const bool moved = std::abs(dug.value("metres", 0.0)) > 0.5 || dug.value("hits", 0) > 0;
        // What the dig itself brought up, such as the caves that the new-cave prompt's button opens, is
        // closed too before the menu is tried.
        ClosePanels();
        bool menu = false;
        for (int frame = 0; frame < settleSeconds * framesPerSecond && !menu; frame += 10) {
            menu = game_.Run("tap shopButton")["ok"].get<bool>();
            Step(10);
        }
        softLock_ = !moved || !menu;
        ReadLog();
    }

    Harness& game_;
    std::mt19937_64 random_;
    double played_ = 0;
    int actions_ = 0, launches_ = 0;
    bool softLock_ = false;
    Json errors_ = Json::array(), coinFaults_ = Json::array();
};

} // namespace

nlohmann::json PlayMonkey(Harness& game, std::uint64_t seed, double seconds) {
    return Monkey(game, seed).Play(seconds);
}

} // namespace delvari
