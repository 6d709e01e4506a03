// The museum: one tile for every item a pickup can bring, found or not, on a scrolled card.
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "scene/Theme.h"
#include "scene/session/SessionScene.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/museum/MuseumItemUpdater.h"
#include "session/museum/MuseumManager.h"
#include "session/museum/MuseumMenu.h"
#include "session/pickups/GemSpawner.h"
#include "session/pickups/GemValueContainer.h"

#include <array>
#include <cctype>

namespace delvari {
namespace {

// `name` is both the text on the tile and the name of its object; `art` is the picture's path.
struct Item {
    std::string name, art;
    // Counts from 1 and must not pass 8, the number of rarityColors.
    int rarity;
};

constexpr pf::Vec2 cardSize{340, 690}, closeSize{200, 56};
constexpr pf::Vec2 cellSize{98, 124}, cellSpacing{8, 8}, pictureSize{50, 50};
constexpr int columns = 3;
constexpr float cardIn = 0.3f;
constexpr float nameTextSize = 12, rarityTextSize = 10, amountTextSize = 13, questionTextSize = 34;
constexpr float markerTextSize = 15;
constexpr pf::Vec2 markerSize{22, 22};
constexpr std::array<pf::Color, 8> rarityColors = {theme::lilac, theme::green,  theme::teal, theme::oxygen,
                                                   theme::red,   theme::orange, theme::gold, theme::night};

/// A gem's picture is its name in lower case with underscores.
std::string GemArt(const std::string& name) {
    std::string art = "gems/";
    // "Blue Gem" gives "gems/blue_gem". The cast to unsigned char is needed because std::tolower
    // is undefined for negative values, which a plain char can hold.
    for (char c : name)
        art += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return art;
}

// Lists the gems pool by pool, then the two items that are in no pool. Without a spawner the list
// is empty, so not even the coin gets a tile.
std::vector<Item> Collectables(const GemSpawner* spawner) {
    std::vector<Item> items;
    if (!spawner) return items;
    // A pool's position gives the rarity: the gems in pool 0 get rarity 1, those in pool 1 get 2.
    const auto& pools = spawner->allSpawnableGems_sortedByRarityPools;
    for (std::size_t pool = 0; pool < pools.size(); ++pool)
        for (const auto& name : pools[pool])
            items.push_back({name, GemArt(name), static_cast<int>(pool) + 1});
    items.push_back({"Coin", "world/coin", 1}); // The coins of a cluster are counted one by one.
    items.push_back({"Super Potion", "items/super_potion", 7});
    return items;
}

// The frame is only the backing. The picture on it carries the item's name and the updater, and
// the labels are its children, so their places are measured from the picture and not from the
// frame.
void BuildTile(pf::Object& grid, const Item& item, MuseumManager& museum) {
    auto& slot = theme::Frame(grid, "Slot", "ui/panel", theme::At({0.5f, 0.5f}, {0, 0}, cellSize)).object();
    auto& tile = theme::Picture(slot, item.name, item.art, theme::At({0.5f, 1}, {0, -12}, pictureSize));
    auto& o = tile.object();
    // Rarity starts at 1 and the array at 0: the coin, with 1, takes the first colour and the
    // Super Potion, with 7, the seventh.
    const pf::Color rarity = rarityColors[static_cast<std::size_t>(item.rarity - 1)];
    theme::Text(o, "Text", item.name, theme::At({0.5f, 0}, {0, -18}, {cellSize.x - 6, 16}), nameTextSize,
                theme::deep);
    theme::Text(o, "RarityText", std::string(GemValueContainer::RarityName(item.rarity)),
                theme::At({0.5f, 0}, {0, -31}, {cellSize.x - 6, 14}), rarityTextSize, rarity);
    theme::Picture(o, "Sign_Slider", "icons/gem", theme::At({0.5f, 0}, {-36, -45}, {16, 16}));
    theme::Bar(o, "Slider", theme::At({0.5f, 0}, {7, -43}, {62, 12}), rarity, 8)
        .SetValue(static_cast<float>(item.rarity));
    theme::Picture(o, "Sign_Amount", "ui/button_round", theme::At({1, 1}, {12, 4}, {30, 30}), theme::gold);
    theme::Text(o, "Amount", "0", theme::At({1, 1}, {12, 4}, {30, 30}), amountTextSize, theme::deep);
    // Not found yet: the question mark over the silhouette, and where the name and the count will stand a
    // line that says so, so that the tile reads whole either way.
    auto& unknown =
        theme::Text(o, "QuestionMark", "?", theme::Fill(), questionTextSize, theme::gold).object();
    // The name and the hint are children of the question mark, so switching that one object off
    // hides all three.
    theme::Text(unknown, "Name", "???", theme::At({0.5f, 0}, {0, -18}, {cellSize.x - 6, 16}), nameTextSize,
                theme::slate);
    theme::Text(unknown, "Hint", "Not found yet", theme::At({0.5f, 0}, {0, -38}, {cellSize.x - 10, 14}),
                rarityTextSize, theme::slate);
    // The updater is given only the museum here, no pointers to the labels. Check
    // MuseumItemUpdater before renaming an object of the tile.
    o.Add<MuseumItemUpdater>().museumHandler = &museum;
}

// Three columns need 3 * 98 + 2 * 8 = 310 units, which fit the window's 340 - 16 = 324. A wider
// cell or a fourth column would need a wider card.
pf::ScrollView& BuildTiles(pf::Object& card, const std::vector<Item>& items, MuseumManager& museum) {
    // Between the ribbon and the close button.
    auto& window = theme::Node(card, "Tiles", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 12}, {-16, -156}});
    auto& view = window.Add<pf::ScrollView>();
    // The grid starts with no height and gets it from its rows through fitHeight, so the number of
    // items can change freely.
    auto& grid = theme::Node(window, "Grid", theme::Row(1, 0, 0));
    auto& place = *grid.Get<pf::RectTransform>();
    // With the pivot at the top edge, the grid grows downwards from the top of the window as rows
    // are added.
    place.pivot = {0.5f, 1};
    auto& layout = grid.Add<pf::GridLayout>();
    layout.cellSize = cellSize;
    layout.spacing = cellSpacing;
    layout.padding = {0, 6};
    layout.columns = columns;
    layout.centerColumns = true;
    layout.fitHeight = true;
    // The view scrolls this rectangle, the grid, while the window around it stays in place.
    view.content = &place;
    for (const Item& item : items)
        BuildTile(grid, item, museum);
    return view;
}

/// A red dot with an exclamation mark on the museum's button.
pf::Object& NewItemMarker(pf::Object& button) {
    auto& dot = theme::Picture(button, "NewItem", "ui/button_round", theme::At({1, 1}, {-8, -8}, markerSize),
                               theme::red);
    // Keeps the dot from taking presses on the part of the button it covers.
    dot.raycastTarget = false;
    theme::Text(dot.object(), "Mark", "!", theme::Fill(), markerTextSize, theme::cream);
    dot.object().SetActive(false);
    return dot.object();
}

} // namespace

// The gem spawner must already be in the scene, as the tiles are made from its pools here and are
// not added to later. The menu also needs to be present by now to receive the panel.
void BuildSessionMuseum(SessionScene& scene) {
    auto& holder = scene.world->Create("Museum", scene.root);
    holder.SetTag(MuseumManager::tag);
    scene.museum = &holder.Add<MuseumManager>();
    auto& menu = holder.Add<MuseumMenu>();
    menu.museum = scene.museum;
    scene.museumMenu = &menu;

    auto& card = theme::ShadedCard(*scene.canvas, "MuseumPanel", "MUSEUM", cardSize, -6);
    auto& panel = *card.parent();
    menu.tiles = &BuildTiles(card, Collectables(scene.gems), *scene.museum);
    auto& close = theme::TextButton(card, "closeMuseumButton", "Close",
                                    theme::At({0.5f, 0}, {0, 44}, closeSize), theme::ButtonStyle::Secondary);
    close.onClick.Add([ref = pf::Ref<MuseumMenu>(&menu)] { ref->Close(); });
    theme::EaseInOnShow(panel, cardIn, MuseumMenu::closedScale, "pop");
    // Switched off only once the card is filled, so the panel is complete when the menu first
    // opens it.
    panel.SetActive(false);
    menu.panel = &panel;
    menu.card = &card;
    if (scene.menus) scene.menus->panel_Museum = &panel;
    auto& button = AddMenuBarButton(scene, MenuBarButton::Museum, "icons/museum",
                                    [ref = pf::Ref<MuseumMenu>(&menu)] { ref->Open(); });
    scene.museum->NewItemNotification = &NewItemMarker(button.object());
}

// The building step has already linked the museum with its menu, tiles and marker, so nothing is
// left to do here.
void WireSessionMuseum(SessionScene&) {}

} // namespace delvari
