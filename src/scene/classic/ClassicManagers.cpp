// The classic managers that stand outside both loops, and the skin shop's list.
#include "classic/FileAccess.h"
#include "classic/GameManager.h"
#include "classic/GemCollectionTracker.h"
#include "classic/PickaxeSkinManager.h"
#include "scene/classic/ClassicScene.h"

#include <array>

using delvari::classic::FileAccess;
using delvari::classic::GameManager;
using delvari::classic::GemCollectionTracker;
using delvari::classic::PickaxeSkinManager;

namespace delvari {
namespace {

using Kind = PickaxeSkinManager::SkinType;

// One line of the table below. It holds only what is fixed at build time; BuildClassicManagers
// copies each row into a Skin, which also carries what can change in play, such as isBought.
struct SkinRow {
    // The key as well as the title: the shop's tiles look a skin up and equip it by this text, so
    // no two rows may share a name.
    const char* name;
    const char* art;
    Kind kind;
    int price;
};

/// In the shop's order. The default is worn by a new player; the dearer regular skins take a few good
/// runs each.
constexpr std::array<SkinRow, 10> skinRows = {{
    {"Default", "world/pickaxe", Kind::Regular, 0},
    {"Iron", "skins/iron", Kind::Regular, 1000},
    {"Ruby", "skins/ruby", Kind::Regular, 2500},
    {"Frost", "skins/frost", Kind::Regular, 5000},
    {"Gold", "skins/gold", Kind::Regular, 10000},
    {"Candy", "skins/candy", Kind::Regular, 20000},
    {"Lava", "skins/lava", Kind::Regular, 40000},
    {"Royal", "skins/royal", Kind::Premium, 0},
    {"Crystal", "skins/crystal", Kind::Premium, 0},
    {"Alien", "skins/alien", Kind::Expansion, 0},
}};

} // namespace

// Has to run before the stage, pickups, skins and menu builders, which dereference the game, the
// skin shop or the file access set here.
void BuildClassicManagers(ClassicScene& scene) {
    auto& managers = scene.world->Create("ClassicManagers");
    scene.game = &managers.Add<GameManager>();
    auto& skins = managers.Add<PickaxeSkinManager>();
    for (const SkinRow& row : skinRows) {
        PickaxeSkinManager::Skin skin;
        skin.name = row.name;
        skin.skinSprite = row.art;
        skin.type = row.kind;
        skin.price = row.price;
        // Compared as a string_view because == on two char pointers would compare addresses, not
        // letters.
        skin.isBought = std::string_view(row.name) == "Default";
        skins.skins.push_back(std::move(skin));
    }
    scene.skinShop = &skins;
    auto& file = managers.Add<FileAccess>();
    // The file access and the skins refer to each other, so both are created before either link is
    // set.
    file.pickaxeSkinManager = &skins;
    scene.fileAccess = &file;
    skins.fileAccess = &file;
    scene.game->fileAccess = &file;
    scene.gemTracker = &managers.Add<GemCollectionTracker>();
    scene.game->gemTracker = scene.gemTracker;
}

} // namespace delvari
