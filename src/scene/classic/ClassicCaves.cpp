// The classic cave list: each cave's picture, and the button that buys it or takes the next run there.
#include "caves/CaveNames.h"
#include "classic/CaveUnlocking.h"
#include "classic/FileAccess.h"
#include "classic/GameManager.h"
#include "classic/GemSpawning.h"
#include "classic/GroundManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "scene/Theme.h"
#include "scene/classic/ClassicScene.h"

#include <algorithm>
#include <array>
#include <cctype>

using delvari::classic::CaveUnlocking;
using delvari::classic::GemSpawning;
using delvari::classic::GroundManager;

namespace delvari {
namespace {

// Across the 300 units of a row the picture takes 6 to 58, the name 66 to 176 and the button 182
// to 292, so either of the last two can widen by 6 at most before they overlap.
constexpr pf::Vec2 rowSize{300, 64};
constexpr pf::Vec2 buttonSize{110, 48};
/// Coins for caves 2 to 14: the second comes within two runs, each after costs about twice the last.
constexpr std::array<int, 13> cavePrices = {8000,   15000,   30000,   60000,   120000,   240000,  450000,
                                            900000, 1800000, 3500000, 7000000, 14000000, 28000000};

// The lambda takes an unsigned char because std::tolower is undefined for most negative values,
// which a plain char can hold.
std::string Lower(std::string_view name) {
    std::string s(name);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

/// Marks the cave the next run goes into.
struct CaveChoice : pf::Component {
    PF_NEEDS(gems, labels)
    pf::Ref<GemSpawning> gems;
    std::vector<pf::Ref<pf::Label>> labels; ///< Each cave's select button's, from the first cave on.
    // Rewrites the captions on every update, so a click on a select button need not refresh them.
    // Index 0 stands for cave 1: with currentCaveID at 3, labels[2] reads "Selected".
    void Update() override {
        for (std::size_t i = 0; i < labels.size(); ++i)
            labels[i]->SetText(gems->currentCaveID == static_cast<int>(i) + 1 ? "Selected" : "Select");
    }
};

void BuildResultPanels(pf::Object& canvas, CaveUnlocking& shop) {
    auto& fail = ClassicCard(canvas, "CaveUnlockFailed", "LOCKED", {300, 200});
    shop.failText = &theme::Text(fail, "Text", CaveUnlocking::shortOfCoins,
                                 theme::At({0.5f, 0.5f}, {0, 14}, {260, 60}), 22, theme::deep);
    auto& success = ClassicCard(canvas, "CaveUnlocked", "UNLOCKED", {300, 200});
    theme::Text(success, "Text", "A new cave to explore!", theme::At({0.5f, 0.5f}, {0, 14}, {260, 40}), 20,
                theme::deep);
    shop.panel_failScreen = fail.parent();
    shop.panel_successScreen = success.parent();
}

// `cave` counts from 1. Its name is at index cave - 1 and its price at cave - 2, as the first cave
// has no price: cave 2 takes name 1 and price 0, 8000 coins.
void BuildRow(pf::Object& list, CaveUnlocking& shop, CaveChoice& choice, GemSpawning& gems,
              GroundManager& ground, int cave) {
    const std::string name(caveShortNames[static_cast<std::size_t>(cave - 1)]);
    auto& row =
        theme::Frame(list, name + "Row", "ui/panel_dark", theme::At({0, 1}, {0, 0}, rowSize)).object();
    theme::Picture(row, "Preview", "caves/preview_" + Lower(name), theme::At({0, 0.5f}, {6, 0}, {52, 52}))
        .raycastTarget = false;
    theme::Text(row, "Name", name, theme::At({0, 0.5f}, {66, 0}, {110, 30}), 20, theme::cream,
                pf::HAlign::Left);
    const theme::Place at = theme::At({1, 0.5f}, {-8, 0}, buttonSize);
    auto& select = theme::TextButton(row, "classicCave_" + std::to_string(cave), "Select", at,
                                     theme::ButtonStyle::Secondary);
    // The cave is set before the ground is redressed, so that Redress runs with the new choice in
    // place. The handler outlives this call, so it holds Refs and a copy of the number, not
    // references to the parameters.
    select.onClick.Add([ref = pf::Ref<GemSpawning>(&gems), g = pf::Ref<GroundManager>(&ground), cave] {
        ref->SetCave(cave);
        g->Redress();
    });
    auto* selectText = select.object().Find("Text")->Get<pf::Label>();
    selectText->SetFontSize(18);
    // Done before the return below so that cave 1 has a label too; without it each later label
    // would stand for the wrong cave.
    choice.labels.emplace_back(selectText);
    if (cave == 1) return; // the first cave is open from the start
    auto& buy = theme::TextButton(row, "unlockCave_" + std::to_string(cave), "", at);
    // The coin and the price replace the button's own caption: of its 110 units the coin spans 8
    // to 30 and the price 30 to 102.
    buy.object().Find("Text")->SetActive(false);
    theme::Picture(buy.object(), "Coin", "icons/coin", theme::At({0, 0.5f}, {8, 0}, {22, 22})).raycastTarget =
        false;
    auto& price =
        theme::Text(buy.object(), "Price", "", theme::At({1, 0.5f}, {-8, 0}, {72, 30}), 17, theme::cream);
    // The shop gets both buttons of the row, which share one place and would overlap if shown
    // together. Its first entry is cave 2.
    shop.caves.push_back(
        {name, cavePrices[static_cast<std::size_t>(cave - 2)], &buy, &select, &price, false});
}

} // namespace

void BuildClassicCaves(ClassicScene& scene) {
    auto& card = ClassicCard(*scene.canvas, "ClassicCaves", "CAVES", listCardSize);
    card.Get<pf::RectTransform>()->anchoredPosition.y = listCardY;
    // On an object that is always active, so that the flags are read as the scene is built.
    auto& shop = scene.world->Create("CaveShop", scene.root).Add<CaveUnlocking>();
    shop.fileAccess = scene.fileAccess;
    auto& choice = card.Add<CaveChoice>();
    choice.gems = scene.gems;
    // From under the ribbon to above the close button.
    auto& window = theme::Node(card, "Caves", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 15}, {-16, -134}});
    auto& view = window.Add<pf::ScrollView>();
    auto& list = theme::Node(window, "List", theme::Row(1, 0, 0));
    auto& place = *list.Get<pf::RectTransform>();
    // With the pivot on its top edge, the list grows downward from the window's top as fitHeight
    // sizes it to its rows. Fourteen rows of 64 with thirteen gaps of 6 come to 974.
    place.pivot = {0.5f, 1};
    auto& layout = list.Add<pf::GridLayout>();
    layout.cellSize = rowSize;
    layout.spacing = pf::Vec2(6);
    layout.columns = 1;
    layout.centerColumns = true;
    layout.fitHeight = true;
    view.content = &place;
    // Must run in ascending order, since CaveChoice finds a cave by its label's position. A name
    // added to caveShortNames also needs a price, as BuildRow indexes cavePrices unchecked.
    for (int cave = 1; cave <= static_cast<int>(caveShortNames.size()); ++cave)
        BuildRow(list, shop, choice, *scene.gems, *scene.game->groundManager, cave);
    BuildResultPanels(*scene.canvas, shop);
    scene.caveShop = &shop;
    scene.cavesPanel = card.parent();
}

} // namespace delvari
