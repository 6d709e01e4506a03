/*
 * Plays the game through the harness's text commands, drawing random actions until enough game
 * time has passed, then settles and returns the tally as JSON. Quits and kills take a record of
 * the player's progress first, relaunch, and compare that with a second record. Step and Dig add
 * to the game time that ends the loop. Every random choice draws on one seeded generator, so
 * adding or reordering a draw changes the rest of a seed's run.
 */
#include "drive/Monkey.h"

#include "drive/Harness.h"
#include "drive/MonkeyPlayer.h"
#include "drive/Progress.h"

#include <string>
#include <vector>

namespace delvari {

Monkey::Json Monkey::Play(double seconds) {
    if (!game_.running()) Launch();
    WaitForLoading();
    // What a game with the tutorial before it has: a launch during the tutorial must bring back no more.
    if (const Json first = Record(); !first["tutorialOver"].get<bool>()) fresh_ = first;
    // Time is checked only between actions, so the last may run past the goal, and Settle then
    // digs for 30 s more: `gameSeconds` ends above `seconds`.
    while (played_ < seconds)
        Act();
    Settle();
    return {{"ok", true},
            {"gameSeconds", played_},
            {"actions", actions_},
            {"launches", launches_},
            {"closings", closings_},
            {"errors", errors_},
            {"coinFaults", coinFaults_},
            {"progressFaults", progressFaults_},
            {"softLock", softLock_}};
}

Monkey::Json Monkey::Run(const std::string& command) {
    Json answer = game_.Run(command);
    // A tap may fail without a report, since a control can be gone or blocked by then; any other
    // refused command counts as an error.
    if (!answer["ok"].get<bool>() && command.rfind("tap ", 0) != 0)
        Report(errors_, command + ": " + answer.value("error", std::string("failed")));
    return answer;
}

void Monkey::Report(Json& list, const std::string& what) {
    if (static_cast<int>(list.size()) < mostReports) list.push_back(what);
}

void Monkey::Step(int frames) {
    Run("step " + std::to_string(frames));
    played_ += static_cast<double>(frames) / framesPerSecond;
}

void Monkey::ReadLog() {
    const Json log = Run("log");
    for (auto& line : log["lines"])
        if (line["level"] == "error") Report(errors_, line["text"].get<std::string>());
}

void Monkey::Act() {
    ++actions_;
    // One roll picks the action by running totals: 0.50 passes 0.30 and 0.45 but not 0.60, so it
    // presses something, a 15% share.
    const double roll = Chance();
    if (roll < 0.30)
        Dig(Between(1, 8));
    else if (roll < 0.45)
        Fingers();
    else if (roll < 0.60)
        PressSomething();
    else if (roll < 0.75)
        Errand();
    else if (roll < 0.83)
        Pause();
    else if (roll < 0.87)
        Run("clock " + std::to_string(Between(-2 * 86400, 2 * 86400)));
    else if (roll < 0.90)
        Quit();
    else
        Step(Between(1, 2 * framesPerSecond));
    ReadLog();
}

Monkey::Json Monkey::Dig(int seconds) {
    played_ += seconds;
    return Run("play " + std::to_string(seconds));
}

void Monkey::Fingers() {
    const int fingers = Between(1, 3);
    // Fingers are numbered 20 to 22, the same range that Settle lifts at the end; keep the two in
    // step.
    for (int f = 0; f < fingers; ++f)
        Run("down " + std::to_string(20 + f) + " " + Point());
    for (int move = Between(1, 20); move > 0; --move) {
        Run("move " + std::to_string(20 + Between(0, fingers - 1)) + " " + Point());
        Step(Between(1, 6));
    }
    for (int f = 0; f < fingers; ++f)
        Run("up " + std::to_string(20 + f));
}

std::string Monkey::Point() {
    // Both ends are included, which covers the harness's default 432 by 936 screen.
    return std::to_string(Between(0, 431)) + " " + std::to_string(Between(0, 935));
}

// The empty prefix matches every name, so any interactable control may be chosen.
void Monkey::PressSomething() { PressOneOf({""}); }

bool Monkey::PressOneOf(const std::vector<std::string>& prefixes) {
    std::vector<std::string> shown;
    const Json ui = Run("ui");
    for (const auto& control : ui["controls"]) {
        const std::string name = control["name"];
        for (const auto& prefix : prefixes)
            if (control["interactable"].get<bool>() && name.rfind(prefix, 0) == 0) {
                shown.push_back(name);
                // A control that fits several prefixes is listed once, keeping the draw even.
                break;
            }
    }
    if (shown.empty()) {
        Step(1);
        return false;
    }
    return Tap(shown[static_cast<std::size_t>(Between(0, static_cast<int>(shown.size()) - 1))]);
}

bool Monkey::Tap(const std::string& name) {
    const bool tapped = game_.Run("tap " + name)["ok"].get<bool>();
    Step(Between(1, 30));
    return tapped;
}

void Monkey::Launch() {
    Run("launch");
    ++launches_;
    WaitForLoading();
}

void Monkey::WaitForLoading() {
    // Gives up after 1800 frames, so a load that never ends cannot hang the run.
    for (int frame = 0; frame < longestLoadFrames && Loading(); ++frame)
        Step(1);
    if (Loading()) Report(errors_, "still loading 30 s after a launch");
}

bool Monkey::Loading() { return Run("state")["loading"].get<bool>(); }

/// To the background, as a phone sends a game there: it stands still and the time passes. Then back, or
/// ended there by the system as phones end what waits in the background.
void Monkey::Pause() {
    const Json had = Closing();
    Run("pause");
    // Of all pauses 40% end in a kill, 30% resume after up to 200 s on the clock, and 30% resume
    // at once.
    if (Chance() < 0.4) {
        Run("kill");
        return Relaunch("kill", had);
    }
    if (Chance() < 0.5) Run("clock " + std::to_string(Between(1, 200)));
    Run("resume");
}

void Monkey::Quit() {
    const Json had = Closing();
    Run("quit");
    Relaunch("quit", had);
}

Monkey::Json Monkey::Closing() {
    closingScreen_ = Screen();
    // A screen not met before starts from 0.
    closings_[closingScreen_] = closings_.value(closingScreen_, 0) + 1;
    return Record();
}

Monkey::Json Monkey::Record() {
    Json record = RecordProgress(game_.world());
    for (const auto& part : record["unread"])
        Report(errors_, "no " + part.get<std::string>() + " to read the player's progress from");
    return record;
}

/// Opens the game again after it closed: it must load, and bring back what the player had.
void Monkey::Relaunch(const std::string& how, const Json& had) {
    Launch();
    // WaitForLoading has already reported this, and a half-loaded game would show losses that are
    // not real.
    if (Loading()) return;
    const ProgressLost lost = CompareProgress(had, Record(), fresh_);
    const std::string when = "after a " + how + " in the " + closingScreen_ + " at " +
                             std::to_string(static_cast<long>(played_)) + " s: ";
    for (const auto& what : lost.coins)
        Report(coinFaults_, when + what);
    for (const auto& what : lost.other)
        Report(progressFaults_, when + what);
}

} // namespace delvari

nlohmann::json delvari::PlayMonkey(Harness& game, std::uint64_t seed, double seconds) {
    return Monkey(game, seed).Play(seconds);
}
