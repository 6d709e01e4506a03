/*
 * Turns a line of text into an action on the game and answers in JSON; a refused command gets `ok`
 * false and an `error`. Options come first, from the command line or from ForTest. Run then reads
 * the command word and hands the rest of the line to a helper, `launch` creating the application
 * that the later helpers work on. Game time moves in frames of 1/60 s, however long they take to
 * compute. The options outlive the game and their clock follows its clock, so a launch after
 * `quit` or `kill` goes on from the date where the last game stopped.
 */
#include "drive/Harness.h"

#include "drive/Bot.h"
#include "drive/Heard.h"
#include "drive/Monkey.h"
#include "drive/SaveFiles.h"
#include "drive/State.h"
#include "platform/input/Input.h"
#include "platform/ui/UiQuery.h"
#include "scene/Game.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <unistd.h>

namespace delvari {
namespace {

constexpr float FrameSeconds = 1.0f / 60;
// Differs from the bot's fingers, 801 to 803. A `down 900` sent by hand would share it with Tap.
constexpr int TapFinger = 900;

// Answers nothing when the text does not begin with a full date and time. The result is taken as
// local time, so it depends on the machine's time zone.
std::optional<pf::WallTime> ParseDate(const std::string& text) {
    std::tm tm{};
    std::istringstream in(text);
    in >> std::get_time(&tm, "%Y-%m-%dT%H:%M:%S");
    if (in.fail()) return std::nullopt;
    // Lets mktime work out daylight saving for the date; the zero left by `tm{}` would claim
    // standard time and shift summer dates by an hour.
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

nlohmann::json Ok() { return {{"ok", true}}; }
nlohmann::json Fail(const std::string& error) { return {{"ok", false}, {"error", error}}; }

nlohmann::json Rect(const pf::Rect& r) { return {r.x, r.y, r.w, r.h}; }

} // namespace

std::optional<Harness::Options> Harness::ParseArguments(int argc, char** argv, std::string& error) {
    Options options;
    // A fixed default, so that runs start alike whatever today's date is. The literal fits the
    // format, so the optional holds a value.
    options.clock = *ParseDate("2026-03-01T12:00:00");
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        // Options come in pairs of flag and value, so a last flag standing alone is refused here,
        // before its name is looked at.
        if (i + 1 >= argc) {
            error = "missing value for " + flag;
            return std::nullopt;
        }
        std::string value = argv[++i];
        if (flag == "--data") {
            options.data = value;
        } else if (flag == "--seed") {
            options.seed = std::stoull(value);
        } else if (flag == "--size") {
            // sscanf answers how many numbers it read: `1280x720` gives 2, `1280` gives 1 and is
            // refused. `0x720` also gives 2, and falls to the check for positive sizes.
            if (std::sscanf(value.c_str(), "%dx%d", &options.width, &options.height) != 2 ||
                options.width <= 0 || options.height <= 0) {
                error = "bad size " + value;
                return std::nullopt;
            }
        } else if (flag == "--clock") {
            auto date = ParseDate(value);
            if (!date) {
                error = "bad date " + value;
                return std::nullopt;
            }
            options.clock = *date;
        } else {
            error = "unknown option " + flag;
            return std::nullopt;
        }
    }
    if (options.data.empty()) {
        error = "--data DIR is required";
        return std::nullopt;
    }
    return options;
}

Harness::Options Harness::ForTest(const std::string& name) {
    Options options;
    // One folder a process, so that two test runs on one machine never play in each other's files; it goes
    // when the process ends well, and stays to be looked at after a crash.
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("delvari-tests-{}", static_cast<long>(getpid()));
    // A static initialiser runs once, so the clean-up is registered once however many tests ask
    // for options. It must come after `folder`: exit undoes things in reverse order, so the
    // handler still finds the path alive.
    static const bool removedAtExit = (std::atexit([] { std::filesystem::remove_all(folder); }), true);
    (void)removedAtExit;
    options.data = folder / name;
    // Each call starts from an empty folder; asking twice for the same name wipes what the first
    // test saved.
    std::filesystem::remove_all(options.data);
    std::filesystem::create_directories(options.data);
    options.clock = *ParseDate("2026-03-01T12:00:00");
    return options;
}

Harness::Harness(Options options) : options_(std::move(options)) {}
Harness::~Harness() = default;

// Without an indent dump() writes no line breaks and escapes those inside strings, so one command
// gets one line of answer.
std::string Harness::Execute(const std::string& line) { return Run(line).dump(); }

nlohmann::json Harness::Run(const std::string& line) {
    std::istringstream in(line);
    std::string command;
    in >> command;
    if (command.empty()) return Fail("empty command");
    if (command == "launch") return Launch();
    if (command == "monkey") {
        std::uint64_t seed = 0;
        double seconds = 0;
        if (!(in >> seed >> seconds) || seconds < 0)
            return Fail("monkey takes a seed and a number of seconds");
        return PlayMonkey(*this, seed, seconds);
    }
    if (command == "read" || command == "write") {
        std::string arguments;
        std::getline(in >> std::ws, arguments);
        if (command == "read") return ReadSaveFile(options_.data, arguments);
        // Reading is allowed beside a running game, writing only after `quit` or `kill` has let go
        // of it.
        if (app_) return Fail("write needs the game closed: quit first");
        return WriteSaveKey(options_.data, arguments);
    }
    // The helpers called below use app_ without checking it, so commands that need a game belong
    // after this line.
    if (!app_) return Fail("no game is running: launch first");
    // std::stod throws when `clock` gets no number; caught below, `clock soon` becomes a failed
    // answer and the harness carries on.
    try {
        if (command == "step") {
            int frames = 0;
            if (!(in >> frames) || frames < 0) return Fail("step takes a number of frames");
            return Step(frames);
        }
        if (command == "down" || command == "move" || command == "up") return Finger(command, in);
        if (command == "play") {
            double seconds = 0;
            if (!(in >> seconds) || seconds < 0) return Fail("play takes a number of seconds");
            std::string way;
            in >> way;
            if (!way.empty() && way != "home")
                return Fail("play takes a number of seconds, then home or nothing");
            Bot::Habits habits;
            habits.staysHome = way == "home";
            auto answer = PlayBot(*app_, options_.seed, seconds, habits);
            // PlayBot gets the application alone and so passes by Harness::Frame, which otherwise
            // copies the clock.
            options_.clock = app_->clock().Now();
            return answer;
        }
        // Takes the whole rest of the line, so names may hold spaces. Commands that read numbers
        // from `in` must come before this, as nothing is left in it afterwards.
        std::string argument;
        std::getline(in >> std::ws, argument);
        if (command == "tap") return Tap(argument);
        if (command == "ui") return Ui();
        if (command == "find") return Find(argument);
        if (command == "state") return State();
        if (command == "shot") return Shot(argument);
        if (command == "clock") return Clock(std::stod(argument));
        if (command == "log") return Log();
        if (command == "sounds") return Sounds();
        if (command == "pause" || command == "resume") {
            app_->Pause(command == "pause");
            return Ok();
        }
        // `kill` skips Quit(), so the game gets no notice of its end. Either way app_ is empty
        // afterwards and `launch` works again.
        if (command == "quit" || command == "kill") {
            if (command == "quit") app_->Quit();
            app_.reset();
            return Ok();
        }

    } catch (const std::exception& e) {
        return Fail(std::string("bad argument: ") + e.what());
    }
    return Fail("unknown command " + command);
}

nlohmann::json Harness::Launch() {
    if (app_) return Fail("already running: quit first");
    pf::Application::Options options;
    options.dataFolder = options_.data;
    options.seed = options_.seed;
    options.width = options_.width;
    options.height = options_.height;
    options.startDate = options_.clock;
    options.silent = true;
    options.registerScenes = RegisterScenes;
    options.firstScene = BootSceneName;
    std::string error;
    // A failed Create leaves app_ empty, so `launch` can be tried again.
    app_ = pf::Application::Create(std::move(options), error);
    if (!app_) return Fail(error);
    app_->world().log.sink = [](const pf::Log::Line&) {}; // the log command reads it
    app_->Launch();
    return Ok();
}

void Harness::Frame() {
    app_->Frame(FrameSeconds);
    // Copied after each frame, so that the date is current even when `kill` ends the game.
    options_.clock = app_->clock().Now();
}

nlohmann::json Harness::Step(int frames) {
    double total = 0, worst = 0;
    for (int i = 0; i < frames; ++i) {
        auto begin = std::chrono::steady_clock::now();
        Frame();
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        total += ms;
        worst = std::max(worst, ms);
    }
    auto answer = Ok();
    // `step 0` is allowed, and without this test would divide zero by zero. Frames of 4, 5 and 9
    // ms give a mean of 6 and a maximum of 9.
    answer["mean_ms"] = frames ? total / frames : 0.0;
    answer["max_ms"] = worst;
    return answer;
}

// Passes the touch on without running a frame: the game acts on it in a later `step`. `up` needs
// just the id, so it returns before the coordinates are read.
nlohmann::json Harness::Finger(const std::string& kind, std::istream& args) {
    int id = 0;
    float x = 0, y = 0;
    if (!(args >> id)) return Fail(kind + " takes a finger id");
    auto& input = app_->input();
    if (kind == "up") {
        input.FingerUp(id);
        return Ok();
    }
    if (!(args >> x >> y)) return Fail(kind + " takes ID X Y");
    if (kind == "down")
        input.FingerDown(id, {x, y});
    else
        input.FingerMove(id, {x, y});
    return Ok();
}

nlohmann::json Harness::Tap(const std::string& name) {
    auto* control = pf::FindShownControl(world(), name);
    if (!control) return Fail("no shown control named " + name);
    // Compares the object and not the name, since another shown control could bear the same name.
    for (const auto& shown : pf::ShownControls(world()))
        if (shown.object == control && !shown.interactable) return Fail(name + " is disabled");
    if (pf::IsCovered(world(), *control)) return Fail(name + " is covered");
    pf::Vec2 centre = pf::ScreenCenter(*control);
    app_->input().FingerDown(TapFinger, centre);
    // The press gets a frame of its own before the finger lifts, and the lift gets another, so a
    // tap moves the game on by 2/60 s.
    Frame();
    app_->input().FingerUp(TapFinger);
    Frame();
    return Ok();
}

nlohmann::json Harness::Ui() {
    auto answer = Ok();
    // Made an array beforehand, so that with nothing shown the answer holds an empty list instead
    // of lacking the key.
    answer["controls"] = Json::array();
    for (auto& c : pf::ShownControls(world()))
        answer["controls"].push_back(
            {{"name", c.name}, {"rect", Rect(c.rect)}, {"interactable", c.interactable}});
    answer["labels"] = Json::array();
    for (auto& l : pf::ShownLabels(world()))
        answer["labels"].push_back({{"name", l.name}, {"rect", Rect(l.rect)}, {"text", l.text}});
    return answer;
}

nlohmann::json Harness::Find(const std::string& tag) {
    auto answer = Ok();
    answer["objects"] = Json::array();
    for (auto* o : world().FindAllWithTag(tag)) {
        Json entry = {{"name", o->name}, {"x", o->position().x}, {"y", o->position().y}};
        // Objects for which PickupValue has no answer are listed without `value`, so a reader must
        // expect the key to be absent.
        if (auto value = PickupValue(*o)) entry["value"] = *value;
        answer["objects"].push_back(entry);
    }
    return answer;
}

nlohmann::json Harness::State() {
    auto answer = QueryState(world());
    answer["ok"] = true;
    return answer;
}

nlohmann::json Harness::Shot(const std::string& file) {
    if (file.empty()) return Fail("shot takes a file name");
    int calls = 0;
    double ms = 0;
    std::string error;
    if (!app_->Screenshot(file, &calls, &ms, error)) return Fail(error);
    auto answer = Ok();
    answer["draw_ms"] = ms;
    answer["draw_calls"] = calls;
    return answer;
}

// Moves the clock without running a frame. `clock 86400`, then `kill` and `launch`, starts the
// next game a day later.
nlohmann::json Harness::Clock(double seconds) {
    app_->clock().Advance(seconds);
    options_.clock = app_->clock().Now();
    return Ok();
}

nlohmann::json Harness::Sounds() {
    auto heard = TakeHeard(*app_);
    if (!heard) return Fail("the sounds are not recorded: the game plays to a sound device");
    auto answer = Ok();
    // Puts what was heard beside `ok` at the top level, not under a key of its own.
    answer.update(*heard);
    return answer;
}

nlohmann::json Harness::Log() {
    auto answer = Ok();
    answer["lines"] = Json::array();
    for (auto& line : world().log.Take())
        answer["lines"].push_back({{"level", pf::LevelName(line.level)}, {"text", line.text}});
    return answer;
}

} // namespace delvari
