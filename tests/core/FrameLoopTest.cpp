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
    world.Destroy(made[0]->Get<Tally>());
    world.Frame(1.0f / 60); // destroyed at the end of this frame
    events.clear();
    world.Create("e").Add<Ticker>();
    world.Frame(1.0f / 60);
    world.Pause(true);
    EXPECT_EQ(events, (std::vector<std::string>{"a.Update", "c.Update", "d.Update", "e.Update", "paused"}));
    ASSERT_NE(world.FindComponent<Tally>(), nullptr);
    EXPECT_EQ(world.FindComponent<Tally>()->value, 2) << "the first tally went, the second with its object";
}

} // namespace
