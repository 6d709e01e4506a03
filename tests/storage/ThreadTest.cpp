#include "StorageFixture.h"

#include <thread>

using namespace pf;
using storage_test::StorageFixture;

namespace {

using Threads = StorageFixture;

// The autosave writes one file on a worker while the main thread reads and writes another, through
// the same storage and disk.
TEST_F(Threads, TwoThreadsOnTwoFilesKeepEachWhole) {
    constexpr int rounds = 40;
    auto work = [&](const std::string& name, std::uint8_t fill) {
        for (int round = 1; round <= rounds; ++round) {
            SaveFile f = storage.Open(name);
            EXPECT_EQ(f.Get<int>("round", 0), round - 1);
            f.Set("round", round);
            f.Set("mask", Bytes(20000, fill));
            f.Commit();
        }
    };
    std::thread autosave(work, "cave", std::uint8_t{1});
    work("flags", 2);
    autosave.join();

    Storage next = Relaunch();
    EXPECT_EQ(next.Load("round", "cave", 0), rounds);
    EXPECT_EQ(next.Load("mask", "cave", Bytes{}), Bytes(20000, 1));
    EXPECT_EQ(next.Load("round", "flags", 0), rounds);
    EXPECT_EQ(next.Load("mask", "flags", Bytes{}), Bytes(20000, 2));
}

} // namespace
