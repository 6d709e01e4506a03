// The classic run's screens, as a player reaches them from the mine.
#include "classic/CameraMoving.h"
#include "classic/FileAccess.h"
#include "classic/GameManager.h"
#include "classic/TreasureSpawning.h"
#include "look/Looks.h"
#include "platform/storage/Storage.h"

#include <limits>

using delvari::classic::CameraMoving;
using delvari::classic::FileAccess;
using delvari::classic::GameManager;
using delvari::classic::TreasureSpawning;

namespace delvari::testing {
namespace {

using ClassicLooks = Looks;

TEST_P(ClassicLooks, TheClassicRun) {
    // Coins enough for the shops' first purchases.
    Launch([](const std::filesystem::path& data) {
        pf::Storage(data).Save("coins", std::int64_t{20000}, FileAccess::SaveFile);
    });
    FinishLoading();
    Settle();
    Tap("classicButton");
    Look("the consent form");
    Ok("tap consentAccept");
    ASSERT_TRUE(StepUntil([this] { return Shows("videoConsentAllow"); }, 120));
    Settle();
    Look("the video form");
    Tap("videoConsentAllow");
    Look("the classic menu");
    RunStarts();
    Ok("tap playButton");
    Ok("play 8");
    Look("a classic run");
    // The pickaxe at the chest ahead, which the banner announces, and the chest opened.
    const pf::Object* chest = Find<TreasureSpawning>().currentTreasureObject();
    ASSERT_NE(chest, nullptr) << "no chest ahead in the run";
    pf::Object* pickaxe = game->world().FindWithTag("pickaxe");
    pickaxe->SetPosition(chest->position());
    pickaxe->Teleported();
    pf::Object& camera = Find<CameraMoving>().object();
    camera.localPosition.x = chest->position().x;
    camera.Teleported();
    Settle(0.5f);
    Look("a chest found");
    Tap("openTreasureButton");
    Look("a chest opened");
    // Down to the thumbs' controls, slowly, as the pickaxe digs; and along them. It spins while the stick
    // leans both ways.
    Steer({0.2f, 1}, 10);
    Look("a classic run, steered to the bottom");
    Steer({1, 0.2f}, 3);
    Look("a classic run, steered along the bottom");
    GameManager::coins = std::numeric_limits<std::int64_t>::max() - 1;
    Look("a balance of many figures");
    GameManager::health = 0;
    ASSERT_TRUE(StepUntil([] { return !GameManager::ingame; }, 10));
    RunEnds();
    Settle(3);
    Look("the game over");
    Ok("tap reviveButton");
    Settle(2);
    Look("the intermission");
    Tap("intermissionClose");
    Tap("menuButton");
    Look("the classic menu with a balance of many figures");
    GameManager::coins = 13600;
    Tap("classicUpgradesButton");
    Look("the classic upgrades");
    Tap("upgradeButton_Luck");
    Look("the classic upgrades, one bought");
    Tap("close");
    Look("the classic menu after an upgrade");
    Tap("classicSkinsButton");
    Look("the skins shop");
    Tap("buySkin_Iron");
    Look("buying a skin");
    Tap("confirmBuySkinButton");
    Look("the skins shop, one bought");
    Tap("close");
    Tap("classicCavesButton");
    Look("the classic caves");
    Tap("unlockCave_2");
    Look("the classic caves, one bought");
}

INSTANTIATE_TEST_SUITE_P(Phones, ClassicLooks, phones, PhoneName);

} // namespace
} // namespace delvari::testing
