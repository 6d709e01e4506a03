/*
 * Times whole saves of the dug game through SaveStuff, with no frames stepped in between, then
 * reports the size of the files left on disk.
 */
#include "DugGame.h"
#include "save/SaveFileHandler.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace delvari;
using bench::Game;

void BM_SynchronousSaveOfThreeDugChunks(benchmark::State& state) {
    Game game;
    auto& hub = *game.app->world().FindComponent<SaveFileHandler>();
    for (auto _ : state)
        hub.SaveStuff();
    std::uintmax_t bytes = 0;
    for (const char* file : {"main_0.info", "main_global.info"})
        bytes += std::filesystem::file_size(game.folder / file);
    // Reported because the game's set-up stops after nine hops, even if fewer than three chunks
    // have appeared.
    state.counters["chunks"] = static_cast<double>(hub.numberOfAllGrounds_byCave);
    state.counters["file_KB"] = static_cast<double>(bytes) / 1024;
    state.counters["saved"] = !hub.failedSaving && std::filesystem::exists(game.folder / "main_global.info");
}
BENCHMARK(BM_SynchronousSaveOfThreeDugChunks)->Unit(benchmark::kMillisecond);

} // namespace
