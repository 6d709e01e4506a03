/*
 * Times the storage layer on a save made up mostly of three large ground masks, with 200 small
 * values beside them. Save builds the masks once in a temporary folder of its own, and Fill sets
 * the same keys to the same values on each call. One benchmark times setting and committing on a
 * file held open; the other commits once beforehand and then times opening the file and reading
 * one mask back.
 */
#include "platform/storage/Storage.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

using namespace pf;

namespace {

constexpr int MaskWidth = 1000, MaskHeight = 500; // 500 KB a mask, a byte a cell
constexpr int Masks = 3, SmallKeys = 200;
constexpr int HolesPerMask = 40;
constexpr float HoleRadius = 18;

/// Solid ground with a winding tunnel of round holes, edges soft as the pickaxe's cut leaves them.
Bytes DugMask(int seed) {
    // Every cell starts solid at 255, and the holes only ever lower it.
    Bytes mask(static_cast<std::size_t>(MaskWidth * MaskHeight), 0xff);
    for (int h = 0; h < HolesPerMask; ++h) {
        // Centres lie 20 cells apart across and at most about 18 up or down, so neighbours are
        // under 27 apart. With a radius of 18 the holes overlap into one unbroken tunnel.
        float cx = 100 + 20.0f * static_cast<float>(h) + 5.0f * static_cast<float>(seed);
        float cy = 250 + 120 * std::sin(0.15f * static_cast<float>(h + seed));
        // The box reaches a cell past the radius on each side to take in the soft rim.
        for (int y = static_cast<int>(cy - HoleRadius) - 1; y <= static_cast<int>(cy + HoleRadius) + 1; ++y)
            for (int x = static_cast<int>(cx - HoleRadius) - 1; x <= static_cast<int>(cx + HoleRadius) + 1;
                 ++x) {
                if (x < 0 || y < 0 || x >= MaskWidth || y >= MaskHeight) continue;
                // Signed distance to the rim: negative inside the hole, positive in the ground.
                float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy) - HoleRadius;
                auto& cell = mask[static_cast<std::size_t>(y) * MaskWidth + x];
                // The edge fades over one cell: a distance of -0.5 or less gives 0, 0 gives 127,
                // and 0.5 or more gives 255.
                auto solid = static_cast<std::uint8_t>(255 * std::clamp(d + 0.5f, 0.0f, 1.0f));
                // Taking the lower value keeps a hole's solid surroundings from filling in a
                // neighbour already dug.
                cell = std::min(cell, solid);
            }
    }
    return mask;
}

struct Save {
    // Must stay above the storage, whose path is built from it.
    Path root = MakeRoot();
    Storage storage{root / "data"};
    std::vector<Bytes> masks;

    Save() {
        for (int m = 0; m < Masks; ++m)
            masks.push_back(DugMask(m));
    }
    ~Save() { std::filesystem::remove_all(root); }

    // The small keys rotate through int, float, string and vector, 50 of each, so each kind of
    // value is written.
    void Fill(SaveFile& file) const {
        for (int m = 0; m < Masks; ++m)
            file.Set(fmt::format("ground {} mask", m), masks[static_cast<std::size_t>(m)]);
        for (int k = 0; k < SmallKeys; ++k) {
            auto key = fmt::format("key {}", k);
            switch (k % 4) {
            case 0:
                file.Set(key, k);
                break;
            case 1:
                file.Set(key, 0.5f * static_cast<float>(k));
                break;
            case 2:
                file.Set(key, fmt::format("value {}", k));
                break;
            default:
                file.Set(key, Vec3(static_cast<float>(k), 1, 2));
                break;
            }
        }
    }
    static Path MakeRoot() {
        std::string pattern = (std::filesystem::temp_directory_path() / "storage-bench-XXXXXX").string();
        // mkdtemp creates the folder and writes its unique name over the X's in place, hence the
        // writable buffer.
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }
};

// The file is open in memory already, as the save keeps it between autosaves: this is the set and the write.
void CommitDugGround(benchmark::State& state) {
    Save save;
    SaveFile file = save.storage.Open("cave");
    for (auto _ : state) {
        save.Fill(file);
        file.Commit();
    }
    auto size = std::filesystem::file_size(save.root / "data" / "cave");
    state.counters["file_KB"] = static_cast<double>(size) / 1024;
    // The masks' bytes alone, about 1465 KB, to set against the file's size; the small keys are
    // not counted.
    state.counters["raw_KB"] = static_cast<double>(Masks * MaskWidth * MaskHeight) / 1024;
}
BENCHMARK(CommitDugGround)->Unit(benchmark::kMillisecond);

void OpenDugGround(benchmark::State& state) {
    Save save;
    SaveFile file = save.storage.Open("cave");
    save.Fill(file);
    // Committed before timing starts, so there is a complete file to open.
    file.Commit();
    for (auto _ : state) {
        SaveFile in = save.storage.Open("cave");
        // The last of the three masks; the key exists only while Masks is at least 3.
        benchmark::DoNotOptimize(in.Get<Bytes>("ground 2 mask"));
    }
}
BENCHMARK(OpenDugGround)->Unit(benchmark::kMillisecond);

} // namespace
