// A save is two files, the global one and the current cave's: a damaged one never leaves the other
// beside a file of another save.
#include "SaveFixture.h"

#include "session/ground/BrkDestructible.h"
#include "session/settings/SettingsHandler.h"

#include <fstream>
#include <iterator>
#include <tuple>

namespace delvari::save_test {
namespace {

namespace fs = std::filesystem;

/// What the player has after a launch: all of it must come from one save.
struct Had {
    int coins = 0, pocket = 0, level = 0, tutorialStep = 0;
    std::vector<std::tuple<std::string, int, int>> pickups; ///< Those that would still pay, by place.
    int dug = 0;                                            ///< Open pixels of the cave's ground.
};

Had Look(SavedGame& game) {
    Had had;
    const auto state = game.Ok("state");
    had.coins = state["coins"].get<int>();
    had.pocket = state["pocketCoins"].get<int>();
    had.level = state["level"].get<int>();
    had.tutorialStep = state["tutorialStep"].get<int>();
    auto& caves = game.Find<CaveHandler>();
    for (const auto& record : caves.activeGemData_byCave)
        if (!record.collected())
            had.pickups.emplace_back(record._name, std::lround(record._position.x * 10),
                                     std::lround(record._position.y * 10));
    std::sort(had.pickups.begin(), had.pickups.end());
    for (const auto& chunk : caves.allGrounds_byCave)
        if (const auto* mask = chunk ? chunk->GetInChildren<BrkDestructible>(true) : nullptr)
            had.dug += static_cast<int>(std::count_if(mask->alphaData.begin(), mask->alphaData.end(),
                                                      [](const BrkPixel& p) { return p.a < 128; }));
    return had;
}

void ExpectGlobal(const Had& had, const Had& from, const char* which) {
    EXPECT_EQ(had.coins, from.coins) << "the coins of " << which;
    EXPECT_EQ(had.pocket, from.pocket) << "the pocket of " << which;
    EXPECT_EQ(had.level, from.level) << "the level of " << which;
    EXPECT_EQ(had.tutorialStep, from.tutorialStep) << "the tutorial step of " << which;
}
/// The places of the pickups: a fresh cave lays out its first pickups in the same places, of kinds
/// drawn afresh.
std::vector<std::pair<int, int>> Places(const Had& had) {
    std::vector<std::pair<int, int>> places;
    for (const auto& [name, x, y] : had.pickups)
        places.emplace_back(x, y);
    std::sort(places.begin(), places.end());
    return places;
}
void ExpectCave(const Had& had, const Had& from, const char* which, bool fresh) {
    if (fresh)
        EXPECT_EQ(Places(had), Places(from)) << "the pickups of " << which;
    else
        EXPECT_EQ(had.pickups, from.pickups) << "the pickups of " << which;
    EXPECT_EQ(had.dug, from.dug) << "the dug ground of " << which;
}

void FlipBit(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    in.close();
    ASSERT_FALSE(bytes.empty()) << file;
    // In the checksum that ends the file: a bit in the packed middle may be one the unpacking never
    // reads, which leaves the file whole.
    bytes.back() ^= 0x10;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// Takes out what files written before saves were numbered do not hold.
void WithoutIds(const fs::path& folder) {
    const pf::Storage storage(folder);
    for (const auto& name : storage.Files()) {
        pf::SaveFile file = storage.Open(name);
        if (file.Remove("saveId") | file.Remove("caveSaveIds")) file.Commit();
    }
}

void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to);
}

/// Two saves of one game, the second after a minute more of play, and what a launch gives from each.
struct SavePairs : SavedGame {
    fs::path older = options.data.string() + "-older", newer = options.data.string() + "-newer",
             empty = options.data.string() + "-empty";
    Had fromOlder, fromNewer, fresh;

    ~SavePairs() override {
        for (const auto& folder : {older, newer, empty})
            fs::remove_all(folder);
    }
    /// Launches on `folder` as a player would after the game was killed: the tutorial of a fresh game
    /// starts at its beginning.
    Had LaunchOn(const fs::path& folder) {
        Kill();
        options.data = folder;
        TutorialHandler::freshGameStep = 0;
        EXPECT_TRUE(Launch()) << "the loading screen stayed up";
        return Look(*this);
    }
    void PlayAndPause() {
        Ok("play 60");
        Ok("pause");
        Ok("resume");
    }
    void LayDownTwoSaves() {
        const fs::path folder = options.data;
        ASSERT_TRUE(Launch());
        // Only the pauses save, so that the newer save's backup is the older save.
        Find<SettingsHandler>().setting_autosave = false;
        PlayAndPause();
        CopyFolder(folder, older);
        PlayAndPause();
        CopyFolder(folder, newer);
        fs::create_directories(empty);
        fromOlder = LaunchOn(older);
        fromNewer = LaunchOn(newer);
        fresh = LaunchOn(empty);
        options.data = folder;
        ASSERT_NE(fromOlder.pocket, fromNewer.pocket) << "the minute between the saves earned nothing";
        ASSERT_NE(fromOlder.pickups, fromNewer.pickups) << "the minute between the saves took no pickup";
    }
};

/// Which save a launch after the damage gives back: the global part and the cave part.
enum class From { Older, Newer, Fresh };

struct Damage {
    const char* name;
    std::vector<std::string> files;
    From global, cave;
    bool withoutIds = false;
};

TEST_F(SavePairs, ADamagedFileFallsBackToTheNewestPairWrittenTogether) {
    const Damage damages[] = {
        {"cave file", {"main_0.info"}, From::Older, From::Older},
        {"global file", {"main_global.info"}, From::Older, From::Older},
        {"global file and its backup",
         {"main_global.info", "main_global.info.bak"},
         From::Fresh,
         From::Fresh},
        {"both files", {"main_0.info", "main_global.info"}, From::Older, From::Older},
        {"cave file and its backup", {"main_0.info", "main_0.info.bak"}, From::Newer, From::Fresh},
        {"cave file written before saves had ids", {"main_0.info"}, From::Older, From::Older, true},
        {"global file written before saves had ids", {"main_global.info"}, From::Older, From::Older, true},
    };
    ASSERT_NO_FATAL_FAILURE(LayDownTwoSaves());
    const fs::path folder = options.data;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        Kill();
        CopyFolder(newer, folder);
        if (damage.withoutIds) WithoutIds(folder);
        for (const auto& file : damage.files)
            FlipBit(folder / file);
        const Had had = LaunchOn(folder);
        const auto expected = [&](From from) -> std::pair<const Had&, const char*> {
            if (from == From::Older) return {fromOlder, "the older save"};
            if (from == From::Newer) return {fromNewer, "the newer save"};
            return {fresh, "a fresh game"};
        };
        ExpectGlobal(had, expected(damage.global).first, expected(damage.global).second);
        ExpectCave(had, expected(damage.cave).first, expected(damage.cave).second,
                   damage.cave == From::Fresh);
        for (const auto& file : damage.files)
            EXPECT_FALSE(Quarantined(file).empty()) << file << " was not kept aside";
    }
}

/// Changes the cave as the caves menu does, and waits for the new cave to load.
void ChangeCave(SavedGame& game, int cave) {
    game.Find<CaveHandler>().ChangeCave(cave);
    game.Ok("step 1");
    for (int i = 0; i < 1200 && game.Ok("state")["loading"].get<bool>(); ++i)
        game.Ok("step 1");
    ASSERT_EQ(game.Ok("state")["cave"], cave);
}

TEST_F(SavePairs, AfterACaveChangeTheOlderFileOfTheCaveLeftStillGoesWithTheGlobalFile) {
    const fs::path folder = options.data, changed = older;
    ASSERT_TRUE(Launch());
    Find<SettingsHandler>().setting_autosave = false;
    PlayAndPause();
    // The change saves the cave it leaves, and the global file with it.
    ASSERT_NO_FATAL_FAILURE(ChangeCave(*this, 6));
    CopyFolder(folder, changed);
    PlayAndPause();
    CopyFolder(folder, newer);
    const Had left = LaunchOn(changed);
    ASSERT_EQ(Ok("state")["cave"], 0) << "the file of the change names the cave it left";

    // Back in the cave left, with the global file of two saves later.
    Kill();
    CopyFolder(newer, folder);
    LaunchOn(folder);
    ASSERT_EQ(Ok("state")["cave"], 6);
    ASSERT_NO_FATAL_FAILURE(ChangeCave(*this, 0));
    ExpectCave(Look(*this), left, "the cave as it was left", false);

    // The newer cave's file damaged: the change's own pair, in the cave it left.
    Kill();
    CopyFolder(newer, folder);
    FlipBit(folder / "main_6.info");
    const Had had = LaunchOn(folder);
    EXPECT_EQ(Ok("state")["cave"], 0);
    ExpectGlobal(had, left, "the change's save");
    ExpectCave(had, left, "the change's save", false);
}

} // namespace
} // namespace delvari::save_test
