#pragma once
#include "game/Play.h"
#include "look/LookCheck.h"
#include "look/LookGeometry.h"
#include "platform/ui/UiQuery.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace delvari::testing {

/// Faults the check finds in the game as it stands, each while its mend is under way: a fault whose key holds
/// one of these is told, not failed.
struct KnownFault {
    const char* key;   ///< A part of the fault's key.
    const char* fault; ///< What a player meets.
};
inline const std::vector<KnownFault> knownFaults = {};

/// The entry of the table that a fault's key falls under, if any.
inline const KnownFault* KnownFaultOf(const std::string& key) {
    for (const KnownFault& known : knownFaults)
        if (key.find(known.key) != std::string::npos) return &known;
    return nullptr;
}

/// A phone's screen in pixels.
struct ScreenSize {
    int width, height;
};

/// Walks the game's screens by touch at each shape of phone and checks each screen as it stands. Each fault
/// is reported once, with the first screen it was seen on and how many more showed it.
struct Looks : Play, ::testing::WithParamInterface<ScreenSize> {
    void SetUp() override {
        width = GetParam().width;
        height = GetParam().height;
    }
    void TearDown() override {
        for (const std::string& key : order_) {
            const Seen& seen = seen_[key];
            if (const KnownFault* known = KnownFaultOf(key)) {
                std::cout << "known fault, " << known->fault << ": " << width << "x" << height << ", "
                          << seen.screens.front() << ": " << seen.message << "\n";
                continue;
            }
            ADD_FAILURE() << width << "x" << height << ", " << seen.screens.front() << ": " << seen.message
                          << (seen.screens.size() > 1
                                  ? " (also on " + std::to_string(seen.screens.size() - 1) + " more screens)"
                                  : "");
        }
    }

    /// Checks the screen as it stands and again half a second later; `screen` names it in the report. What
    /// is wrong only while it slides or eases in or out is let be: a player sees what lasts.
    void Look(const std::string& screen) {
        std::vector<LookFault> now = LookFaults(game->world());
        RunsLeftovers(now);
        Picture(screen);
        Ok("step 30");
        std::set<std::string> later;
        std::vector<LookFault> then = LookFaults(game->world());
        RunsLeftovers(then);
        for (const LookFault& fault : then)
            later.insert(fault.key);
        std::erase_if(now, [&later](const LookFault& fault) { return !later.count(fault.key); });
        Record(screen, std::move(now));
    }
    /// Checks a screen that does not stay, as it stands at this frame.
    void LookNow(const std::string& screen) {
        Picture(screen);
        Record(screen, LookFaults(game->world()));
    }

    /// A run starts from the screen as it stands: what shows now was there before it.
    void RunStarts() {
        beforeRun_ = ShownWidgets();
        duringRun_.clear();
        run_ = Run::On;
    }
    /// The run is over: what showed only while it ran must go with it.
    void RunEnds() { run_ = Run::Over; }

    /// Whether a control of that name is on screen.
    bool Shows(const std::string& control) { return pf::FindShownControl(game->world(), control) != nullptr; }
    /// Where a shown control lies on the screen.
    pf::Rect RectOf(const std::string& control) {
        for (const pf::ShownControl& shown : pf::ShownControls(game->world()))
            if (shown.name == control) return shown.rect;
        ADD_FAILURE() << control << " is not on screen";
        return {};
    }
    /// Taps a control and lets what it opens settle.
    void Tap(const std::string& control) {
        Ok("tap " + control);
        Settle();
    }
    /// A finger laid down at `from` and drawn to `to` over a few frames, held still there for `hold` frames
    /// so that nothing glides on.
    void Drag(pf::Vec2 from, pf::Vec2 to, int hold = 0) {
        constexpr int finger = 7, frames = 4;
        Ok(fmt::format("down {} {} {}", finger, from.x, from.y));
        Ok("step 1");
        for (int i = 1; i <= frames; ++i) {
            const pf::Vec2 at = from + (to - from) * (static_cast<float>(i) / frames);
            Ok(fmt::format("move {} {} {}", finger, at.x, at.y));
            Ok("step 1");
        }
        if (hold > 0) Ok(fmt::format("step {}", hold));
        Ok(fmt::format("up {}", finger));
        Ok("step 1");
    }
    /// Holds the joystick over toward `direction` (y down) for a while, a second thumb circling on the ring
    /// where there is one, as a player digs the pickaxe to an edge of the screen; then lets go.
    void Steer(pf::Vec2 direction, float seconds) {
        constexpr int stick = 1, swing = 2;
        constexpr float swingStep = 400.0f / 60 * pf::Deg2Rad;
        const pf::Rect joystick = RectOf("joystick");
        const bool ring = Shows("rotationControl");
        const pf::Rect swingRect = ring ? RectOf("rotationControl") : pf::Rect{};
        const pf::Vec2 held = joystick.center() + glm::normalize(direction) * (joystick.w / 2);
        Ok(fmt::format("down {} {} {}", stick, joystick.center().x, joystick.center().y));
        Ok("step 1");
        Ok(fmt::format("move {} {} {}", stick, held.x, held.y));
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (ring) {
                const float angle = static_cast<float>(frame) * swingStep;
                const pf::Vec2 at =
                    swingRect.center() + pf::Vec2(std::cos(angle), -std::sin(angle)) * swingRect.w * 0.35f;
                Ok(fmt::format("{} {} {} {}", frame == 0 ? "down" : "move", swing, at.x, at.y));
            }
            Ok("step 1");
        }
        Ok(fmt::format("up {}", stick));
        if (ring) Ok(fmt::format("up {}", swing));
        Ok("step 1");
    }
    /// Lets panels ease in and texts settle.
    void Settle(float seconds = 1.5f) { Ok("step " + std::to_string(static_cast<int>(seconds * 60))); }

private:
    enum class Run { None, On, Over };

    /// The widgets painted on the screen, by their paths.
    std::set<std::string> ShownWidgets() {
        std::set<std::string> shown;
        const pf::Rect view{0, 0, static_cast<float>(width), static_cast<float>(height)};
        for (const pf::PaintedGraphic& p : pf::PaintedGraphics(game->world()))
            if (p.alpha > 0 && Intersection(p.rect, view)) shown.insert(PathOf(*p.widget));
        return shown;
    }
    /// A banner of something met in a run, left on the screen after the run: one fault for it and all it
    /// holds.
    void RunsLeftovers(std::vector<LookFault>& faults) {
        if (run_ == Run::On)
            for (const std::string& widget : ShownWidgets())
                if (!beforeRun_.count(widget)) duringRun_.insert(widget);
        if (run_ != Run::Over) return;
        std::set<std::string> left;
        for (const std::string& widget : ShownWidgets())
            if (duringRun_.count(widget)) left.insert(widget);
        for (const std::string& widget : left)
            if (!left.count(widget.substr(0, widget.rfind('/'))))
                faults.push_back({"outlives its run " + widget,
                                  widget + " came up during the run and still shows after it ended"});
    }

    struct Seen {
        std::string message;
        std::vector<std::string> screens;
    };

    /// A developer who sets LOOK_PICTURES to a folder gets a picture of every screen checked.
    void Picture(const std::string& screen) {
        if (const char* folder = std::getenv("LOOK_PICTURES"))
            Ok(fmt::format("shot {}/{}x{} {}.png", folder, width, height, screen));
    }
    void Record(const std::string& screen, std::vector<LookFault> faults) {
        for (LookFault& fault : faults) {
            auto [it, added] = seen_.try_emplace(fault.key, Seen{std::move(fault.message), {}});
            if (added) order_.push_back(fault.key);
            if (it->second.screens.empty() || it->second.screens.back() != screen)
                it->second.screens.push_back(screen);
        }
    }

    Run run_ = Run::None;
    std::set<std::string> beforeRun_, duringRun_;
    std::map<std::string, Seen> seen_;
    std::vector<std::string> order_;
};

/// The three shapes of phone: 9:16, 9:19.5 and 9:21.
inline const auto phones =
    ::testing::Values(ScreenSize{432, 768}, ScreenSize{432, 936}, ScreenSize{432, 1008});
inline std::string PhoneName(const ::testing::TestParamInfo<ScreenSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}
inline void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }

} // namespace delvari::testing
