#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace delvari {

class Harness;

/// The monkey's player (see PlayMonkey): its actions, and what it watches.
class Monkey {
public:
    using Json = nlohmann::json;

    Monkey(Harness& game, std::uint64_t seed) : game_(game), random_(seed) {}
    Json Play(double seconds);

private:
    static constexpr int framesPerSecond = 60;
    static constexpr int longestLoadFrames = 30 * framesPerSecond;
    static constexpr int settleSeconds = 30;
    static constexpr int menuRetries = 3; ///< Fresh waits for the menu, after cards that came up late.
    static constexpr int menuBarFrames = 5 * framesPerSecond; ///< At most, for the menu bar to come back.
    static constexpr int classicRunSeconds = 120;             ///< Bot play at a time to end a classic run.
    static constexpr int mostReports = 20; ///< Of each kind; a fault that repeats says no more.

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    double Chance() { return std::uniform_real_distribution<double>(0, 1)(random_); }

    Json Run(const std::string& command);
    void Report(Json& list, const std::string& what);
    void Step(int frames);
    void ReadLog();

    void Act();
    Json Dig(int seconds);
    /// The bot's way home, where it waits.
    void Home(int seconds);
    void Fingers();
    std::string Point();
    void PressSomething();
    /// Taps one of the shown controls whose names start with one of `prefixes`, chosen at random.
    bool PressOneOf(const std::vector<std::string>& prefixes);
    bool Tap(const std::string& name);
    bool TapSoon(const std::string& name);
    void Errand();
    std::string Loop();
    bool ToClassic();
    bool ToMine();
    void AnswerConsent();
    std::string Screen();

    void Launch();
    void WaitForLoading();
    bool Loading();
    void Pause();
    void Quit();
    /// Counts the screen the game closes on and records what the player has.
    Json Closing();
    /// What the player has now; a part of the game that is not there to read is reported.
    Json Record();
    void Relaunch(const std::string& how, const Json& had);

    /// Whether it closed anything.
    bool ClosePanels();
    void ReturnToTheMine();
    bool ReachMenu();
    void Settle();

    Harness& game_;
    std::mt19937_64 random_;
    double played_ = 0;
    int actions_ = 0, launches_ = 0;
    bool softLock_ = false;
    Json fresh_;
    std::string closingScreen_;
    Json closings_ = Json::object();
    Json errors_ = Json::array(), coinFaults_ = Json::array(), progressFaults_ = Json::array();
};

} // namespace delvari
