// The bottom menu bar: a row of menus along the bottom and a column of shortcuts at the left.
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "scene/Theme.h"
#include "scene/session/SessionScene.h"
#include "session/coins/UITextUpdater.h"
#include "session/hud/ButtonPressBehavior.h"
#include "session/hud/MenuButtonManager.h"
#include "session/pickaxe/PickaxeMover.h"

namespace delvari {
namespace {

// A full row takes 6 * 52 for the buttons, 5 * 4 for the gaps and 2 * 8 for the margins: 348
// units.
constexpr float buttonSize = 52, gap = 4, margin = 8; // six to the row on the narrowest screen
constexpr float rowHeight = buttonSize + 2 * margin, rowBottom = 4;
// Code outside the bar shares these two measures: the row's top at 4 + 68 = 72 and the column's
// right edge at 68. Changing a size here stops the build until they agree again.
static_assert(rowBottom + rowHeight == menuBarTop && buttonSize + 2 * margin == shortcutsRight);
constexpr int rowButtons = 6;
constexpr float columnTop = 110; ///< Below the two coin counters.
constexpr int columnButtons = 4;

// Relies on the order of MenuBarButton: values 0 to 5 go to the row, the later ones to the column.
bool InRow(MenuBarButton place) { return static_cast<int>(place) < rowButtons; }

void Arrange(pf::Object& holder, int columns) {
    auto& grid = holder.Add<pf::GridLayout>();
    grid.cellSize = pf::Vec2{buttonSize};
    grid.spacing = pf::Vec2{gap};
    grid.padding = pf::Vec2{margin};
    grid.columns = columns;
}

pf::Object& Build(SessionScene& scene) {
    auto& bar = theme::Node(*scene.canvas, "MenuBar", theme::Fill());
    // The row is as wide as the buttons it shows, in the middle of the bottom edge.
    auto& row = theme::Frame(bar, "MenuRow", "ui/panel_dark",
                             theme::At({0.5f, 0}, {0, rowBottom}, {rowHeight, rowHeight}));
    Arrange(row.object(), rowButtons);
    // The frame starts only 68 wide, as wide as it is high; the grid then sets its width from the
    // buttons.
    row.object().Get<pf::GridLayout>()->fitWidth = true;
    auto& column = theme::Node(
        bar, "Shortcuts",
        {{0, 1}, {0, 1}, {0, 1}, {0, -columnTop}, {shortcutsRight, columnButtons * (buttonSize + gap)}});
    Arrange(column, 1);
    scene.menuBar = &bar;
    return bar;
}

/// Gives the button to the two that gate it: the tutorial and flights make it answer or not, and a finger
/// on it does not steer.
void Register(SessionScene& scene, MenuBarButton place, pf::Button& button) {
    // AddMenuBarButton attaches this component before it calls Register; the order matters, as it
    // is looked up here.
    auto* behaviour = button.object().Get<ButtonPressBehavior>();
    auto& buttons = TheOne<MenuButtonManager>(*scene.world);
    // Indexed by the value of MenuBarButton, like the table below, so both must keep the enum's
    // order, and a new button needs an entry in each.
    pf::Ref<ButtonPressBehavior>* slots[] = {&buttons.shopButton,        &buttons.cavesButton,
                                             &buttons.upgradeButton,     &buttons.museumButton,
                                             &buttons.missionButton,     &buttons.settingsButton,
                                             &buttons.rewardButton,      &buttons.skinShortcutButton,
                                             &buttons.tntShortcutButton, &buttons.classicButton};
    if (auto* slot = slots[static_cast<int>(place)]) *slot = behaviour;
    // The texts may not exist yet when a button is added. WireMenuBar registers each button again,
    // which does no harm since a slot is only overwritten.
    if (auto* texts = scene.texts) {
        pf::Ref<pf::Button>* slots[] = {&texts->shopButton,
                                        &texts->cavesButton,
                                        &texts->upgradesButton,
                                        &texts->museumButton,
                                        &texts->missionsButton,
                                        &texts->settingsButton,
                                        nullptr,
                                        &texts->skinsButton,
                                        &texts->tntButton,
                                        &texts->classicButton};
        if (auto* slot = slots[static_cast<int>(place)]) *slot = &button;
    }
}

} // namespace

// The first call decides where the bar lies among the canvas's children. BuildSessionHud makes
// that call before it builds the cards that must cover the bar.
pf::Object& MenuBar(SessionScene& scene) { return scene.menuBar ? *scene.menuBar : Build(scene); }

pf::Button& AddMenuBarButton(SessionScene& scene, MenuBarButton place, const std::string& icon,
                             std::function<void()> press) {
    auto& bar = MenuBar(scene);
    auto& holder = InRow(place) ? *bar.Find("MenuRow") : *bar.Find("Shortcuts");
    auto& button = theme::IconButton(holder, icon, icon, theme::At({0, 1}, {0, 0}, pf::Vec2{buttonSize}));
    // "icons/missions" becomes "missionsButton". Without a slash, find gives npos, which plus 1
    // wraps to 0, so the whole string is kept.
    button.object().name = std::string(icon.substr(icon.find('/') + 1)) + "Button";
    button.object().Add<ButtonPressBehavior>();
    button.onClick.Add(std::move(press));
    scene.menuBarButtons.emplace_back(place, &button);
    Register(scene, place, button);
    return button;
}

// Belongs after the building steps: it reaches only the buttons already in the list.
void WireMenuBar(SessionScene& scene) {
    if (scene.pickaxe) scene.pickaxe->UIPanel = &MenuBar(scene);
    for (auto [place, button] : scene.menuBarButtons)
        Register(scene, place, *button);
}

} // namespace delvari
