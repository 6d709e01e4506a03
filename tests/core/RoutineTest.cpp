/*
 * Tests routines, handles, start order and suspended stages in a world that is stepped by hand.
 * The fixture owns the clock, the world and the event list, and its components write into that
 * list as their handlers run. The routines report through pointers to variables of the test, which
 * lets it look at their progress between frames. Each frame is a sixtieth of a second, so waits in
 * seconds turn into exact frame counts.
 */
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace pf;

namespace {

struct Recorder : Component {
    // Null until Make sets it, and Awake already writes through it.
    std::vector<std::string>* events = nullptr;
    std::string id;
    void Awake() override { events->push_back(id + ".Awake"); }
    void Start() override { events->push_back(id + ".Start"); }
    void Update() override { events->push_back(id + ".Update"); }
    void LateUpdate() override { events->push_back(id + ".Late"); }
};

struct Fixture : ::testing::Test {
    ManualClock clock{WallTime{}};
    World world{clock, 7};
    std::vector<std::string> events;

    Recorder& Make(const std::string& id, Object* parent = nullptr) {
        Recorder* r = nullptr;
        // Build holds back waking until the lambda has returned. Both fields must be set by then,
        // because Awake uses them.
        world.Build([&] {
            auto& o = world.Create(id, parent);
            r = &o.Add<Recorder>();
            r->events = &events;
            r->id = id;
        });
        return *r;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Frame(1.0f / 60);
    }
};

Routine CountFrames(int* counter, int frames) {
    for (int i = 0; i < frames; ++i) {
        // Counts before it waits: the first count falls in the call that starts the routine, and
        // the routine ends one frame after its last count.
        ++*counter;
        co_await NextFrame();
    }
}

Routine Outer(std::vector<std::string>* log, int* counter) {
    log->push_back("outer begins");
    co_await CountFrames(counter, 3);
    log->push_back("outer ends");
}

// Takes pointers because the routine lives on after this call returns and must see later changes
// to the flag.
Routine WaitFor(bool* flag, bool* passed) {
    co_await WaitUntil([flag] { return *flag; });
    *passed = true;
}

Routine AfterSeconds(double s, bool* passed) {
    co_await Seconds(s);
    *passed = true;
}

Routine FailAfterAFrame() {
    // Waits first, so that the exception comes while the world is resuming the routine and not
    // inside StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("no rock here");
}

Routine AwaitFailing(std::vector<std::string>* log) {
    log->push_back("parent begins");
    co_await FailAfterAFrame();
    log->push_back("parent goes on");
}

} // namespace

TEST_F(Fixture, ANestedRoutineThatFailsFailsTheRoutineAwaitingIt) {
    std::vector<Log::Line> lines;
    world.log.sink = [&](const Log::Line& line) { lines.push_back(line); };
    auto& r = Make("a");
    std::vector<std::string> steps;
    r.StartRoutine(AwaitFailing(&steps));
    // The child fails in the first frame; the other two give the parent time to go on if it
    // wrongly could.
    Frames(3);
    EXPECT_EQ(steps, std::vector<std::string>{"parent begins"}) << "the parent went on as if the child ended";
    ASSERT_EQ(lines.size(), 1u) << "one report, by the outermost routine";
    EXPECT_NE(lines[0].text.find("no rock here"), std::string::npos);
}

TEST_F(Fixture, HandlersRunInCreationOrderAndStartComesFirst) {
    Make("a");
    Make("b");
    Frames(2);
    // Awake is written by Make itself, before any frame. In the first frame all Starts come before
    // any Update, and all Updates before any LateUpdate; the second frame has no Start.
    EXPECT_EQ(events,
              (std::vector<std::string>{"a.Awake", "b.Awake", "a.Start", "b.Start", "a.Update", "b.Update",
                                        "a.Late", "b.Late", "a.Update", "b.Update", "a.Late", "b.Late"}));
}

TEST_F(Fixture, HandlesReadEmptyOnceTheObjectIsGone) {
    auto& r = Make("a");
    Ref<Object> object(&r.object());
    // Points at the component, not the object, and must also turn empty when the object is
    // destroyed.
    Ref<Recorder> component(&r);
    world.Destroy(&r.object());
    EXPECT_TRUE(object) << "destruction waits for the end of the frame";
    Frames(1);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    // The slot is reused by a new object; the old handle must not see it.
    auto& other = Make("b");
    EXPECT_FALSE(object);
    EXPECT_TRUE(Ref<Object>(&other.object()));
}

TEST_F(Fixture, NestedRoutinesRunTheirFirstStepAtOnceAndTheOuterGoesOnWhenTheyEnd) {
    auto& r = Make("a");
    std::vector<std::string> log;
    int counter = 0;
    auto handle = r.StartRoutine(Outer(&log, &counter));
    EXPECT_EQ(counter, 1);
    EXPECT_EQ(log, std::vector<std::string>{"outer begins"});
    // The counter goes from 1 to 3 in these two frames, but the inner routine is still in its last
    // wait. The next frame ends it, and the outer one goes on in that same frame.
    Frames(2);
    EXPECT_EQ(counter, 3);
    EXPECT_TRUE(world.RoutineRunning(handle));
    Frames(1);
    EXPECT_EQ(log.back(), "outer ends");
    EXPECT_FALSE(world.RoutineRunning(handle));
}

TEST_F(Fixture, StoppingAnOuterRoutineStopsItsNestedOne) {
    auto& r = Make("a");
    std::vector<std::string> log;
    int counter = 0;
    auto handle = r.StartRoutine(Outer(&log, &counter));
    Frames(1);
    r.StopRoutine(handle);
    Frames(5);
    // One count at the start and one in the single frame before the stop. The log keeps only
    // "outer begins", so the outer routine did not run on to its end either.
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Fixture, RoutinesDieWithTheirOwnerAndWhenItsObjectIsHidden) {
    auto& a = Make("a");
    auto& b = Make("b");
    int ca = 0, cb = 0;
    a.StartRoutine(CountFrames(&ca, 100));
    b.StartRoutine(CountFrames(&cb, 100));
    // Destruction takes effect at the end of the frame, so this routine still gets one more step.
    // Hiding the other object ends its routine at once, leaving the count at 1.
    world.Destroy(&a.object());
    b.object().SetActive(false);
    Frames(3);
    EXPECT_EQ(ca, 2) << "the owner lives to the end of the frame";
    EXPECT_EQ(cb, 1);
    // The routines are gone and not merely paused; with 100 frames to count, neither could have
    // finished by itself.
    EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(Fixture, WaitUntilGoesOnAtOnceWhenTrueAndSecondsCountStageTime) {
    auto& r = Make("a");
    bool flag = true, passed = false;
    r.StartRoutine(WaitFor(&flag, &passed));
    EXPECT_TRUE(passed);
    flag = false;
    passed = false;
    r.StartRoutine(WaitFor(&flag, &passed));
    Frames(2);
    EXPECT_FALSE(passed);
    flag = true;
    Frames(1);
    EXPECT_TRUE(passed);

    bool done = false;
    r.StartRoutine(AfterSeconds(0.5, &done));
    // Half a second is 30 frames, so the wait must still hold after 29 and be over with the next
    // one.
    Frames(29);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(Fixture, ASuspendedStageStandsStillAndStartsItsComponentsWhenItFirstRuns) {
    auto& root = world.Create("stage");
    auto& stage = world.CreateStage("classic", root);
    stage.SetSuspended(true);
    auto& r = Make("inside", &root);
    bool done = false;
    r.StartRoutine(AfterSeconds(0.1, &done));
    const Ref<Object> doomed = &world.Create("doomed", &root);
    world.Destroy(doomed.get(), 0.1f);
    // Half a second, five times as long as both delays of 0.1, so either would have run out if the
    // stage's time had moved on.
    Frames(30);
    EXPECT_EQ(events, std::vector<std::string>{"inside.Awake"});
    EXPECT_FALSE(done);
    EXPECT_TRUE(doomed) << "a delayed destruction waits with its stage";
    EXPECT_EQ(world.FindByName("inside"), nullptr) << "lookups pass over a suspended stage";
    stage.SetSuspended(false);
    // 0.1 seconds is six frames; the seventh leaves room for rounding and for the destruction at
    // the end of a frame.
    Frames(7);
    EXPECT_TRUE(done);
    EXPECT_FALSE(doomed);
    // Second in the list, right after the Awake from before the suspension, so no Update came
    // ahead of Start.
    EXPECT_EQ(events[1], "inside.Start");
}
