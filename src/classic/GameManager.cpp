#include "classic/GameManager.h"

#include "platform/core/ClassState.h"

namespace delvari {

bool GameManager::firstTimeUser = true;
float GameManager::health = 100;
float GameManager::baseHealthMinusMultiplier = 0.3f;
float GameManager::minHealthMinusMultiplier = 0.02f;
std::int64_t GameManager::coins = 0;
bool GameManager::ingame = false;
int GameManager::luckLevel = 0, GameManager::strengthLevel = 0, GameManager::speedLevel = 0,
    GameManager::durabilityLevel = 0, GameManager::flashlightLevel = 0;
int GameManager::maxLevel = 500;

namespace {

const bool classState = pf::ClassState::Register([] {
    GameManager::firstTimeUser = true;
    GameManager::health = 100;
    GameManager::coins = 0;
    GameManager::ingame = false;
    GameManager::luckLevel = GameManager::strengthLevel = GameManager::speedLevel = 0;
    GameManager::durabilityLevel = GameManager::flashlightLevel = 0;
});

} // namespace

} // namespace delvari
