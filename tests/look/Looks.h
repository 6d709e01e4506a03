#pragma once
#include "game/Play.h"
#include "look/LookCheck.h"
#include "platform/ui/UiQuery.h"

#include <fmt/format.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace delvari::testing {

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
        Picture(screen);
        Ok("step 30");
        std::set<std::string> later;
        for (const LookFault& fault : LookFaults(game->world()))
            later.insert(fault.key);
        std::erase_if(now, [&later](const LookFault& fault) { return !later.count(fault.key); });
        Record(screen, std::move(now));
    }
    /// Checks a screen that does not stay, as it stands at this frame.
    void LookNow(const std::string& screen) {
        Picture(screen);
        Record(screen, LookFaults(game->world()));
    }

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
    /// Lets panels ease in and texts settle.
    void Settle(float seconds = 1.5f) { Ok("step " + std::to_string(static_cast<int>(seconds * 60))); }

private:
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
