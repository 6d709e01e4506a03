/*
 * Checks which components the world's frame loop calls, in what order, and how it reports
 * references left empty. Small components write what happens to them into file-level lists, and
 * the tests compare these lists with the expected sequence. The first test follows updates while
 * objects and components are destroyed and added. The second builds objects from a scene and a
 * template and compares the reports with the moment each component wakes. Both tests share the
 * events list, so each clears it before it starts.
 */
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace pf;

namespace {

std::vector<std::string> events;

/// Data only: the loop passes it over, lookups still find it.
struct Tally : Component {
    int value = 0;
};
struct Ticker : Component {
    void Update() override { events.push_back(object().name + ".Update"); }
};
/// Its handler comes from a base class between it and Component.
struct LateTicker : Ticker {};
struct Pauser : Component {
    void OnApplicationPause(bool paused) override { events.push_back(paused ? "paused" : "resumed"); }
};

// Checked at compile time: a component takes part once it has a handler, whether its own or
// inherited, and a pause handler counts as much as Update.
static_assert(!TakesFrames<Tally>());
static_assert(TakesFrames<Ticker>() && TakesFrames<LateTicker>() && TakesFrames<Pauser>());

TEST(FrameLoop, HandlersRunInCreationOrderAcrossDestroyedNeighboursAndDataComponentsStayFound) {
    events.clear();
    ManualClock clock{WallTime{}};
    World world{clock, 1};
    std::vector<Object*> made;
    for (const char* name : {"a", "b", "c", "d"}) {
        auto& o = world.Create(name);
        o.Add<Tally>().value = static_cast<int>(made.size());
        // The size is read before the object is added, so a and c get a Ticker, b and d a
        // LateTicker, and the tallies hold 0 to 3.
        if (made.size() % 2)
            o.Add<LateTicker>();
        else
            o.Add<Ticker>();
        made.push_back(&o);
    }
    world.Create("p").Add<Pauser>();
    world.Frame(1.0f / 60);
    EXPECT_EQ(events, (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "d.Update"}));

    world.Destroy(made[1]);
    // Removes just the component; object a keeps its Ticker and must still update.
    world.Destroy(made[0]->Get<Tally>());
    world.Frame(1.0f / 60); // destroyed at the end of this frame
    // Drops the events of the frame above, in which b still took part.
    events.clear();
    world.Create("e").Add<Ticker>();
    world.Frame(1.0f / 60);
    // Reaches the handler at once, without a frame, so "paused" comes last.
    world.Pause(true);
    EXPECT_EQ(events, (std::vector<std::string>{"a.Update", "c.Update", "d.Update", "e.Update", "paused"}));
    ASSERT_NE(world.FindComponent<Tally>(), nullptr);
    EXPECT_EQ(world.FindComponent<Tally>()->value, 2) << "the first tally went, the second with its object";
}

std::vector<std::string> reported;

/// Needs a tally, a list of tickers and a last ticker, whose absence it words itself; its optional tally
/// may stay empty.
struct Wired : Component {
    Ref<Tally> tally, optionalTally;
    std::vector<Ref<Ticker>> tickers;
    Ref<Ticker> last;
    void DeclareNeeds(Needs& needs) const override {
        // The names stand in the same order as the references after them, so each report can name
        // the right one. optionalTally is not passed and is therefore never reported.
        needs("tally, tickers", tally, tickers);
        needs.Worded(last, "Wired: give it a last ticker.");
    }
    // Records how many reports had come in by then, which ties the order of waking to the order of
    // reports.
    void Awake() override { events.push_back("awake after " + std::to_string(reported.size())); }
};

TEST(FrameLoop, AReferenceANewSceneOrTemplateLeftEmptyIsReportedBeforeItWakes) {
    events.clear();
    reported.clear();
    ManualClock clock{WallTime{}};
    World world{clock, 1};
    world.log.sink = [](const Log::Line& line) { reported.push_back(line.text); };
    world.RegisterScene("scene", [](World& w) {
        auto& root = w.Create("root");
        auto& wired = w.Create("wired", &root).Add<Wired>();
        wired.tally = &root.Add<Tally>();
        // One empty entry is enough for the whole list to be reported. The other references are
        // filled after Add, which works because waking waits until the scene is built.
        wired.tickers = {&root.Add<Ticker>(), nullptr};
        wired.last = wired.tickers.front();
    });
    world.RegisterTemplate("made", [](World& w, Object* parent) -> Object& {
        auto& o = w.Create("made", parent);
        // Leaves tally and last empty, which makes two reports: one in the standard wording and
        // one in its own.
        o.Add<Wired>().tickers = {&o.Add<Ticker>()};
        return o;
    });
    world.LoadScene("scene");
    world.Instantiate("made", {0, 0, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"awake after 1", "awake after 3"}))
        << "each report comes before its component wakes";
    EXPECT_EQ(reported,
              (std::vector<std::string>{"Wired on root/wired has no tickers", "Wired on made has no tally",
                                        "Wired: give it a last ticker."}));
    // Starting from the root also covers its child, where the Wired component sits. Without an
    // argument the whole world is checked: 1 here and 2 on the template's object.
    EXPECT_EQ(world.CheckNeeds(world.roots()[0]), 1u) << "one empty ticker in the scene's list";
    EXPECT_EQ(world.CheckNeeds(), 3u);
}

} // namespace
