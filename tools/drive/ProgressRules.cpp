// What a launch may change of the player's progress by design, and the differences that are losses.
#include "drive/Progress.h"

namespace delvari {
namespace {

using Json = nlohmann::json;

/// The streak as the launch counts it again: one more on the next day, kept on the same day or one day
/// back, and 1 after a missed day or a clock set back further.
int StreakAfter(int streak, int days) {
    if (days == 1) return streak + 1;
    if (days > 1 || days < -1) return 1;
    return streak;
}

bool IsCoins(const std::string& section, const std::string& key) {
    return section == "mine" ? key == "bank" || key == "pocket" : key == "coins";
}

void Compare(const std::string& section, const Json& expected, const Json& now, ProgressLost& lost) {
    for (const auto& [key, value] : expected.items()) {
        const std::string what = section + "." + key + ": should be " + value.dump();
        std::vector<std::string>& list = IsCoins(section, key) ? lost.coins : lost.other;
        if (!now.contains(key))
            list.push_back(what + ", the launch has none");
        else if (now[key] != value)
            list.push_back(what + ", the launch brought " + now[key].dump());
    }
}

} // namespace

ProgressLost CompareProgress(const Json& had, const Json& now, const Json& fresh) {
    Json expected = had;
    Json& mine = expected["mine"];
    if (!had.value("tutorialOver", true)) {
        // Nothing of the mine is saved before the tutorial is over: it starts over as a fresh game does,
        // with the day's missions drawn anew.
        mine = fresh.is_object() ? fresh["mine"] : Json::object();
        mine.erase("missions");
    } else {
        if (mine.contains("streak") && had.contains("streakCountedOn"))
            mine["streak"] = StreakAfter(mine["streak"].get<int>(),
                                         now["day"].get<int>() - had["streakCountedOn"].get<int>());
        // The missions are drawn anew when the launch falls on another day than the save, or their reset
        // time has come.
        const bool newDay = now["day"] != had["day"];
        const bool resetDue = had.contains("missionsResetAt") && now["at"] >= had["missionsResetAt"];
        if (newDay || resetDue) mine.erase("missions");
    }
    if (had.value("changingCaves", false)) {
        // A cave change cut short: the game comes back in the cave left, or in the one entered.
        mine.erase("cave");
        mine.erase("homeBase");
    }
    ProgressLost lost;
    Compare("mine", mine, now.value("mine", Json::object()), lost);
    Compare("classic", expected["classic"], now.value("classic", Json::object()), lost);
    return lost;
}

} // namespace delvari
