/*
 * Drives a whole game by text commands and checks what its boot shows, which files it reads and
 * how it answers wrong input. The SaveFileHandler is looked up only once MainScene has replaced
 * the boot scene, so those tests step until that name appears. Commands expected to be refused go
 * through game->Run, whose reply carries an ok flag and an error. Quitting and launching again
 * within one test lets the files change while no game is running.
 */
#include "Play.h"

#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "save/SaveFileHandler.h"

#include <fstream>
#include <vector>

using namespace delvari;
using Boot = delvari::testing::Play;

TEST_F(Boot, AFreshGameSetsUpBehindTheLoadingScreenAndClosesItFromTheCompletionStep) {
    Launch();
    EXPECT_TRUE(Loading());
    Ok("step 1");
    EXPECT_EQ(game->world().sceneName(), "Boot") << "the boot scene waits half a second";
    ASSERT_TRUE(StepUntil([&] { return game->world().sceneName() == "MainScene"; }, 60));

    auto& hub = Find<SaveFileHandler>();
    EXPECT_EQ(hub.loadingScreen_text->text(), "Setting up...");
    EXPECT_TRUE(hub.loadingSaveFile);
    std::vector<float> bar;
    bool sawHundredWhileLoading = false;
    // Each pass records the bar before it steps, so the first entry is the value on arrival and
    // the value left by the step that ends loading is not in the list.
    while (hub.loadingSaveFile) {
        bar.push_back(hub.loadingProgressSlider->value());
        Ok("step 1");
        // The flag is read again after the step, so a bar that reaches 100 in the very frame that
        // ends loading does not count.
        sawHundredWhileLoading |= hub.loadingSaveFile && hub.loadingProgressSlider->value() == 100;
    }
    // The comparison is exact: nineteen values stand for nineteen frames of loading, and a pair
    // such as 32, 32 is a frame in which the bar stood still. A set-up step added, dropped or
    // reordered can change this list.
    const std::vector<float> expected = {0,  3,  6,  11, 14, 17, 20, 23, 32, 32,
                                         34, 34, 36, 38, 40, 42, 43, 46, 49};
    EXPECT_EQ(bar, expected);
    EXPECT_FALSE(sawHundredWhileLoading);

    EXPECT_TRUE(Loading());
    Ok("step 1");
    EXPECT_EQ(hub.loadingProgressSlider->value(), 100);
    auto labels = Ok("ui")["labels"];
    bool showsHundred = false;
    for (auto& label : labels)
        showsHundred |= label["text"] == "100%";
    EXPECT_TRUE(showsHundred);
    EXPECT_TRUE(Loading()) << "the screen closes one frame after the bar is full";
    Ok("step 1");
    EXPECT_FALSE(Loading());
    EXPECT_FALSE(hub.loadingScreen->activeInHierarchy());

    auto lines = Ok("log")["lines"];
    bool closedLine = false;
    for (auto& line : lines)
        closedLine |= line["text"].get<std::string>().starts_with("Loading screen closed");
    EXPECT_TRUE(closedLine) << lines.dump();
}

TEST_F(Boot, AnExistingGlobalFileOrItsBackupSaysLoadingGame) {
    // One letter will do as content, since this part only reads the text on the screen and does
    // not finish loading.
    Launch([](const std::filesystem::path& data) { std::ofstream(data / "main_global.info") << "x"; });
    ASSERT_TRUE(StepUntil([&] { return game->world().sceneName() == "MainScene"; }, 60));
    EXPECT_EQ(Find<SaveFileHandler>().loadingScreen_text->text(), "Loading game...");

    // Only the backup of a save is left, and it is what loads.
    const std::filesystem::path data = game->world().dataFolder;
    Ok("quit");
    std::filesystem::remove(data / "main_global.info");
    // The number marks this save: reading 4321 at the end proves that the backup's content was
    // loaded, not just that the file was noticed.
    Ok("write main_global.info coins int 4321");
    std::filesystem::rename(data / "main_global.info", data / "main_global.info.bak");
    Ok("launch");
    ASSERT_TRUE(StepUntil([&] { return game->world().sceneName() == "MainScene"; }, 60));
    EXPECT_EQ(Find<SaveFileHandler>().loadingScreen_text->text(), "Loading game...");
    FinishLoading();
    EXPECT_EQ(Ok("state")["coins"].get<int>(), 4321);
}

TEST_F(Boot, TheDriverAnswersEveryLineAndGoesOnAfterAWrongCommand) {
    Launch();
    auto wrong = game->Run("dance wildly");
    EXPECT_FALSE(wrong["ok"].get<bool>());
    EXPECT_TRUE(wrong.contains("error"));
    EXPECT_FALSE(game->Run("step lots")["ok"].get<bool>());
    EXPECT_FALSE(game->Run("tap noSuchButton")["ok"].get<bool>());
    // The same game has to finish loading after three refused commands.
    FinishLoading();
    Ok("quit");
    EXPECT_FALSE(game->Run("step 1")["ok"].get<bool>()) << "nothing runs after quit";
    Ok("launch");
    FinishLoading();
}

TEST_F(Boot, TheSaveFileSetHasOneEntryACaveAndTheGlobalFileLast) {
    Launch();
    ASSERT_TRUE(StepUntil([&] { return game->world().sceneName() == "MainScene"; }, 60));
    auto& hub = Find<SaveFileHandler>();
    // Fourteen caves, numbered 0 to 13, and the global file make fifteen, so index 13 is the last
    // cave and index 14 the global file.
    ASSERT_EQ(hub.mainSaveFiles().size(), 15u);
    EXPECT_EQ(hub.mainSaveFiles().front(), "main_0.info");
    EXPECT_EQ(hub.tempSaveFiles()[13], "temp_13.info");
    EXPECT_EQ(hub.mainSaveFiles().back(), "main_global.info");
    EXPECT_EQ(hub.tempSaveFiles().back(), "temp_global.info");
}
