#pragma once
#include "caves/CaveHandler.h"
#include "drive/Harness.h"
#include "platform/core/World.h"
#include "platform/storage/Storage.h"
#include "save/SaveFileHandler.h"
#include "session/coins/CoinHandler.h"
#include "session/tutorial/TutorialHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace delvari::save_test {

/// A game in a data folder of its own that can be killed and launched again on the same folder.
struct SavedGame : ::testing::Test {
    Harness::Options options = Harness::ForTest(
        std::string("save-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<Harness> game;

    /// These games play past the tutorial.
    SavedGame() { TutorialHandler::freshGameStep = TutorialHandler::finishedStep; }
    ~SavedGame() override { std::filesystem::remove_all(options.data); }

    nlohmann::json Ok(const std::string& command) {
        auto answer = game->Run(command);
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
        return answer;
    }
    /// Launches on the folder as it stands and steps until the loading screen has gone; false when it
    /// never went.
    bool Launch(int limit = 900) {
        game = std::make_unique<Harness>(options);
        Ok("launch");
        for (int i = 0; i < limit; ++i) {
            if (!Ok("state")["loading"].get<bool>()) return true;
            Ok("step 1");
        }
        return false;
    }
    /// Ends the game as a killed process would: no pause, no quit, nothing saved.
    void Kill() { game.reset(); }

    template <class T> T& Find() {
        auto* c = game->world().FindComponent<T>();
        EXPECT_NE(c, nullptr);
        return *c;
    }
    SaveFileHandler& hub() { return Find<SaveFileHandler>(); }
    CoinHandler& coins() { return Find<CoinHandler>(); }
    pf::Storage disk() const { return pf::Storage(options.data); }

    /// Whether a warning with exactly this text was logged since the last look.
    bool Logged(const std::string& text) {
        const auto lines = game->world().log.Take();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const pf::Log::Line& l) { return l.text == text; });
    }
    /// A file of the folder set aside as damaged, if any.
    std::string Quarantined(const std::string& file) const {
        for (const auto& name : disk().Files())
            if (name.starts_with(file) && name != file && name != pf::Storage::BackupName(file)) return name;
        return {};
    }
};

} // namespace delvari::save_test
