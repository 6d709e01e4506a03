/*
 * Takes a snapshot of the running game as JSON by looking up components in the world and reading
 * their fields. The save handler is the way to the coins, oxygen and level, while the classic
 * loop's values come from static members. Parts that are not found mostly leave their key out, so
 * a reader must allow for absent keys.
 */
#include "drive/State.h"

#include "caves/CaveHandler.h"
#include "classic/GameManager.h"
#include "classic/GemSpawning.h"
#include "save/SaveFileHandler.h"
#include "scene/Game.h"
#include "session/coins/CoinHandler.h"
#include "session/dive/OxygenHandler.h"
#include "session/ground/BrkImpactSpawner.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/levels/LevelHandler.h"
#include "session/pickups/GemValueContainer.h"
#include "session/tutorial/TutorialHandler.h"

using delvari::classic::GameManager;

namespace delvari {

nlohmann::json QueryState(pf::World& world) {
    nlohmann::json state;
    auto* hub = world.FindComponent<SaveFileHandler>();
    auto* caves = world.FindComponent<CaveHandler>();
    // True only with a handler found, which lets the next two lines use `hub` without another
    // check.
    const bool inMainScene = world.sceneName() == MainSceneName && hub;
    const bool screenUp = inMainScene && hub->loadingScreen && hub->loadingScreen->activeInHierarchy();
    // Stays true until the main scene has its save handler, the loading screen is down, and
    // neither a save load nor a cave change is running. A scene without the handler therefore
    // counts as loading.
    state["loading"] = !inMainScene || screenUp || hub->loadingSaveFile || (caves && caves->changingCaves);
    auto* menus = world.FindComponent<MenuScreenActivationDetector>();
    state["menu"] = menus && menus->MenuActive();
    auto* classic = world.FindByName("Classic");
    state["loop"] = classic ? "classic" : "session";
    if (auto* pickaxe = world.FindWithTag("pickaxe")) {
        state["x"] = pickaxe->position().x;
        state["y"] = pickaxe->position().y;
    }
    if (caves) state["cave"] = caves->currentCave;
    state["tutorialStep"] = TutorialHandler::tut_currentStep;
    // The mine's values, also while its stage stands suspended behind the classic loop.
    if (auto* coins = hub ? hub->_coinHandler.get() : nullptr) {
        state["coins"] = coins->coins();
        state["pocketCoins"] = coins->pocketCoins();
    }
    // Without a hub the pointer is null and the key is left out, which differs from an oxygen of
    // 0.
    if (auto* air = hub ? hub->_oxygenHandler.get() : nullptr) state["oxygen"] = air->oxygen;
    if (auto* levels = hub ? hub->_levelHandler.get() : nullptr) state["level"] = levels->playerLevel();
    if (auto* hits = world.FindComponent<BrkImpactSpawner>()) state["hits"] = hits->hitsCount;
    state["objects"] = world.objectCount();
    // The classic loop's state is class-level; its cave is on its spawner.
    nlohmann::json classicState{
        {"ingame", GameManager::ingame}, {"health", GameManager::health}, {"coins", GameManager::coins}};
    if (auto* game = world.FindComponent<GameManager>(); game && game->gemSpawning)
        classicState["cave"] = game->gemSpawning->currentCaveID;
    // Copies the object, so the cave has to be added before this.
    state["classic"] = classicState;
    return state;
}

// An empty result means the object has no value container; a pickup worth 0 still gives 0.
std::optional<double> PickupValue(const pf::Object& o) {
    if (const auto* worth = o.Get<GemValueContainer>()) return static_cast<double>(worth->_value);
    return std::nullopt;
}

} // namespace delvari
