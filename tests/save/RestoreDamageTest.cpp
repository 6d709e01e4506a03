/*
 * Damages one main save file between two launches and checks that the game still starts, sets the
 * damaged file aside and falls back to an older state. The test saves twice, so that there is a
 * newer save to spoil and an older one to return to, and the coin balance tells which of them was
 * loaded. A table lists the kinds of damage, from broken bytes to well-formed files that hold
 * impossible values.
 */
#include "SaveFixture.h"

#include "save/SaveKeys.h"
#include "save/SaveKeysRecords.h"
#include "save/SessionSnapshot.h"

#include <fstream>
#include <iterator>
#include <limits>

namespace delvari::save_test {
namespace {

namespace fs = std::filesystem;

// Three different balances, so that one comparison identifies the state that was loaded; the last
// is what a game without any save starts with.
constexpr int olderCoins = 424242, newerCoins = 777777, freshCoins = 150000;

pf::Bytes Raw(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
void PutRaw(const fs::path& file, const pf::Bytes& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// How a main file is damaged between two launches.
struct Damage {
    const char* name;
    const char* file;
    std::function<void(const fs::path& folder, const std::string& file)> apply;
    bool dropBackup = false;
};

void Truncate(const fs::path& folder, const std::string& file) {
    pf::Bytes bytes = Raw(folder / file);
    bytes.resize(bytes.size() / 2);
    PutRaw(folder / file, bytes);
}
void FlipBit(const fs::path& folder, const std::string& file) {
    pf::Bytes bytes = Raw(folder / file);
    // Changes one bit of the middle byte and keeps the length, so the file's size gives nothing
    // away. The file must hold at least one byte.
    bytes[bytes.size() / 2] ^= 0x10;
    PutRaw(folder / file, bytes);
}
void Empty(const fs::path& folder, const std::string& file) { PutRaw(folder / file, {}); }

// Goes through the storage's own open and commit, so the file stays readable and only the value is
// wrong. The returned function keeps the key as a pointer, which must outlive it, as a string
// literal does.
template <class T> auto SetKey(const char* key, T value) {
    return [key, value](const fs::path& folder, const std::string& file) {
        const pf::Storage storage(folder);
        pf::SaveFile saved = storage.Open(file);
        saved.Set(key, value);
        saved.Commit();
    };
}

void ShortMask(const fs::path& folder, const std::string& file) {
    const pf::Storage storage(folder);
    pf::SaveFile saved = storage.Open(file);
    auto masks = saved.Get<std::vector<GroundDestructionInformation>>("allGroundDestrInfo_byCave");
    // Leaves the mask one byte short of its width and height: 10 by 20 pixels need 800 bytes and
    // would now have 799.
    masks.front().AlphaData.pop_back();
    saved.Set("allGroundDestrInfo_byCave", masks);
    saved.Commit();
}

const Damage damages[] = {
    {"truncated", "main_global.info", Truncate},
    {"bit-flipped", "main_global.info", FlipBit},
    {"empty", "main_global.info", Empty},
    {"wrongly typed", "main_global.info", SetKey("coins", std::string("lots"))},
    {"zero requirement", "main_global.info", SetKey("xpForNextLevel", 0)},
    {"not a number", "main_global.info", SetKey("oxygen", std::numeric_limits<float>::quiet_NaN())},
    {"mask of another size", "main_0.info", ShortMask},
    {"truncated cave file", "main_0.info", Truncate},
    {"bit-flipped, no backup", "main_global.info", FlipBit, true},
};

using DamagedSave = SavedGame;

// Either file of the save before takes the place of both files of the damaged one; with no global file
// left, the game starts afresh.
TEST_F(DamagedSave, IsKeptAsideAndThePreviousSaveOrTheDefaultsLoad) {
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        fs::remove_all(options.data);
        ASSERT_TRUE(Launch());
        coins().SetCoins(olderCoins);
        hub().SaveStuff();
        const float olderMaskBytes =
            static_cast<float>(hub().allGroundDestrInfo_byCave.front().AlphaData.size());
        // The second save turns the first into the backup. Finding this balance after the launch
        // would mean that the damaged file was loaded after all.
        coins().SetCoins(newerCoins);
        hub().SaveStuff();
        Kill();
        if (damage.dropBackup) fs::remove(options.data / pf::Storage::BackupName(damage.file));
        damage.apply(options.data, damage.file);

        ASSERT_TRUE(Launch()) << "the loading screen stayed up";
        EXPECT_FALSE(Quarantined(damage.file).empty()) << "not kept aside";
        EXPECT_EQ(coins().coins(), damage.dropBackup ? freshCoins : olderCoins);
        if (damage.dropBackup) {
            // The cave file is intact in this row, yet its ground must not turn up in a game that
            // began afresh.
            EXPECT_TRUE(hub().allGroundDestrInfo_byCave.empty()) << "the ground of a game that is gone";
        } else {
            ASSERT_FALSE(hub().allGroundDestrInfo_byCave.empty());
            EXPECT_EQ(static_cast<float>(hub().allGroundDestrInfo_byCave.front().AlphaData.size()),
                      olderMaskBytes);
        }
        Kill();
    }
}

} // namespace
} // namespace delvari::save_test
