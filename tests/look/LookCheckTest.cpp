// The look check itself, on widgets laid out wrong on purpose over the running game.
#include "look/LookCheck.h"

#include "game/Play.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/Theme.h"

#include <functional>

namespace delvari::testing {
namespace {

using namespace theme;

// SetUp launches the game once for the whole table; FaultsOf then builds and destroys one canvas
// per case in that running game.
struct LookCheckTest : Play {
    pf::Object* canvas = nullptr;
    void SetUp() override {
        Launch();
        FinishLoading();
        Ok("step 30");
    }
    /// The faults found in the widgets laid out by `build` on a canvas of their own over the game.
    std::vector<std::string> FaultsOf(const std::function<void(pf::Object&)>& build) {
        // The canvas name begins the path of each widget on it, as in Probe/Price. The filter
        // below keeps faults by that prefix, so both must use the same name.
        canvas = &MakeCanvas(game->world(), nullptr, "Probe").object();
        // A backdrop that hides the game, whose own faults are not these.
        Picture(*canvas, "Backdrop", "", Fill(), night);
        build(*canvas);
        Ok("step 2");
        std::vector<std::string> found;
        // A fault is kept when its message names a probe, whatever its key says, and the keys stay
        // in the order the check reported them.
        for (const LookFault& fault : LookFaults(game->world()))
            if (fault.message.find("Probe/") != std::string::npos &&
                fault.key.find("the pickaxe") == std::string::npos) // the backdrop hides it
                found.push_back(fault.key);
        game->world().Destroy(canvas);
        Ok("step 1");
        return found;
    }
};

TEST_F(LookCheckTest, FindsEachKindOfFaultAndNoneInWidgetsLaidOutWell) {
    // The keys are compared as whole lists: an extra fault, a missing one or another order fails
    // the case, and an empty list demands that nothing is found.
    const struct {
        const char* what;
        std::function<void(pf::Object&)> build;
        std::vector<std::string> faults;
    } cases[] = {
        {"two texts on each other",
         [](pf::Object& c) {
             Text(c, "A", "Gems", At({0.5f, 0.5f}, {0, 0}, {200, 40}), 24);
             Text(c, "B", "Coins", At({0.5f, 0.5f}, {10, 4}, {200, 40}), 24);
         },
         {"overlaps texts Probe/A"}},
        {"a text on a button of another widget",
         [](pf::Object& c) {
             TextButton(c, "playButton", "Play", At({0.5f, 0.5f}, {0, 0}, {200, 60}));
             // The button reaches 30 pixels to each side of its middle and the price's box runs
             // from 0 to 40, so they share 30. As a child of the canvas the price is not part of
             // the button.
             Text(c, "Price", "100 coins", At({0.5f, 0.5f}, {0, 20}, {200, 40}), 24);
         },
         {"overlaps controls Probe/Price"}},
        {"a word too long for its box, and lines too many",
         [](pf::Object& c) {
             Text(c, "Long", "Unbreakable", At({0.5f, 0.5f}, {0, 0}, {40, 30}), 24);
             Text(c, "Wrapped", "Low oxygen!", At({0.5f, 0.5f}, {0, 200}, {90, 30}), 24);
         },
         {"fit Probe/Long", "fit Probe/Wrapped"}},
        {"a text past the left edge, and one on a bubble past the right edge",
         [](pf::Object& c) {
             Text(c, "Cut", "Cannot", At({0, 0.5f}, {-130, 0}, {200, 40}), 24);
             // The bubble hangs 40 pixels past the edge while its inset word stays in view. The
             // word is the bubble's only text, so the bubble is its holder and the key names the
             // backing.
             auto& bubble = Frame(c, "Bubble", "ui/bubble", At({1, 0.5f}, {40, 100}, {200, 60}));
             Text(bubble.object(), "Words", "Hello", Fill(8), 20);
         },
         {"cut Probe/Cut", "cut backing Probe/Bubble"}},
        {"a card that lets presses through to a button under it; a hand pointing at one",
         [](pf::Object& c) {
             TextButton(c, "underButton", "Go", At({0.5f, 0.5f}, {0, 0}, {120, 60}));
             auto& card = Frame(c, "Card", "ui/panel", At({0.5f, 0.5f}, {0, 0}, {300, 300}));
             // The card lets presses through but still counts as a cover, because a text lies
             // below it. The hand further down holds neither text nor control, so it adds no key.
             card.raycastTarget = false;
             Text(card.object(), "Words", "Look", Row(1, -40, 40, 16), 20, deep);
             IconButton(c, "pointedButton", "ui/close", At({0.5f, 0}, {0, 60}, {60, 60}));
             Picture(c, "Hand", "tutorial/hand", At({0.5f, 0}, {10, 70}, {50, 50})).raycastTarget = false;
         },
         {"press Probe/Card"}},
        {"a button half beneath a card that takes no presses for it",
         [](pf::Object& c) {
             // The card ends 150 pixels from its middle, right where the button's middle lies, so
             // 30 of the button's 60 pixels are covered. One key is for its label, the other for
             // the button.
             TextButton(c, "halfButton", "Go", At({0.5f, 0.5f}, {0, -150}, {120, 60}));
             Frame(c, "Card", "ui/panel", At({0.5f, 0.5f}, {0, 0}, {300, 300}));
         },
         {"covered Probe/halfButton/Text Probe/Card", "beneath Probe/Card"}},
        {"a button lit over the shade of a card it is no part of",
         [](pf::Object& c) {
             auto& card = ShadedCard(c, "Offer", "Offer", {300, 300});
             TextButton(card, "takeButton", "Take", At({0.5f, 0}, {0, 40}, {200, 60}));
             TextButton(c, "shopButton", "Shop", At({0.5f, 0}, {0, 40}, {120, 60}));
         },
         {"over Probe/Offer"}},
        {"a card up with a stick and a button beside it that still take presses; rows inside it",
         [](pf::Object& c) {
             auto& card = Frame(c, "Card", "ui/panel", At({0.5f, 0.5f}, {0, 0}, {260, 520})).object();
             Text(card, "Words", "Play a run", Row(1, -40, 40, 16), 20, deep);
             TextButton(card, "playButton", "Play", At({0.5f, 0}, {0, 40}, {200, 60}));
             // Both controls stand clear of the card and share one key, which names the card.
             // playButton is a child of the card, so it may take presses.
             IconButton(c, "stickButton", "ui/joystick_base", At({0, 0}, {4, 20}, {80, 80}));
             IconButton(c, "spinButton", "ui/button_round", At({1, 0}, {-4, 20}, {60, 60}));
         },
         {"beside Probe/Card"}},
        {"a card up and a prompt's hand pointing at a button beside it",
         [](pf::Object& c) {
             auto& card = Frame(c, "Card", "ui/panel", At({0.5f, 0.5f}, {0, 0}, {260, 520})).object();
             Text(card, "Words", "Tap the shop", Row(1, -40, 40, 16), 20, deep);
             IconButton(c, "shopButton", "ui/button_round", At({1, 0}, {-4, 20}, {60, 60}));
             // The 50 pixel hand lies within the 60 pixel button, and being pointed at excuses a
             // button beside a card.
             Picture(c, "Hand", "tutorial/hand", At({1, 0}, {-10, 30}, {50, 50})).raycastTarget = false;
         },
         {}},
        {"an icon on its own text's first letters; a price squeezed into its pill's rounded end",
         [](pf::Object& c) {
             auto& pill = Frame(c, "Pill", "ui/panel_dark", At({0.5f, 0.5f}, {0, 0}, {160, 40})).object();
             Picture(pill, "Icon", "items/depth_meter", At({0, 0.5f}, {4, 0}, {30, 30}));
             // The icon spans 4 to 34 pixels from the pill's left and the text's box starts at 22,
             // so they share 12 pixels.
             Text(pill, "Depth", "12.5m", {{0, 0}, {1, 1}, {0, 0.5f}, {22, 0}, {-30, 0}}, 18, cream,
                  pf::HAlign::Left);
             auto& price = Frame(c, "Price", "ui/panel_dark", At({0.5f, 0.5f}, {0, 120}, {80, 40})).object();
             Text(price, "Amount", "240.0K", Fill(2), 20);
         },
         {"own picture Probe/Pill/Depth Probe/Pill/Icon", "ends Probe/Price/Amount"}},
        {"an icon beside its text and a price with room in its pill",
         [](pf::Object& c) {
             auto& pill = Frame(c, "Pill", "ui/panel_dark", At({0.5f, 0.5f}, {0, 0}, {160, 40})).object();
             Picture(pill, "Icon", "items/depth_meter", At({0, 0.5f}, {4, 0}, {30, 30}));
             // Starting at 40 leaves 6 pixels after the icon's end at 34. The price below differs
             // from the squeezed one in its pill's width, 140 instead of 80.
             Text(pill, "Depth", "12.5m", {{0, 0}, {1, 1}, {0, 0.5f}, {40, 0}, {-48, 0}}, 18, cream,
                  pf::HAlign::Left);
             auto& price = Frame(c, "Price", "ui/panel_dark", At({0.5f, 0.5f}, {0, 120}, {140, 40})).object();
             Text(price, "Amount", "240.0K", Fill(2), 20);
         },
         {}},
        {"a card with its own words and button over the screen, each in its place",
         [](pf::Object& c) {
             TextButton(c, "hiddenButton", "Under", At({0.5f, 0.5f}, {0, 0}, {120, 60}));
             Text(c, "HiddenA", "Gems", At({0.5f, 0.5f}, {0, 200}, {200, 40}), 24);
             // This is the overlap of the first case again, 200 pixels from the middle. The card
             // ends at 150, so it is the shade that must keep the pair from being reported.
             Text(c, "HiddenB", "Coins", At({0.5f, 0.5f}, {10, 204}, {200, 40}), 24);
             auto& card = ShadedCard(c, "Card", "Title", {300, 300});
             Text(card, "Body", "Some words", Row(1, -120, 40, 16), 20, deep);
             TextButton(card, "okButton", "OK", At({0.5f, 0}, {0, 40}, {200, 60}));
         },
         {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FaultsOf(c.build), c.faults) << c.what;
}

} // namespace
} // namespace delvari::testing
