/*
 * Runs the count-ups of both counters through one routine. A table of member pointers per counter
 * tells it which label, shown value, scale, handle and progress source to use. Each frame it reads
 * the flight's progress and sets number and size from it; at the end it writes the exact target
 * and clears the flight's tallies.
 */
#include "platform/ui/Label.h"
#include "session/coins/UITextUpdater.h"
#include "session/dive/SessionHandler.h"
#include "session/pickups/GemDetector.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace delvari {

// The entries must follow the order of the struct's fields. The address of this table also marks
// the banked counter, the only one with a running flag.
const UITextUpdater::Counter UITextUpdater::secured{
    &UITextUpdater::coinText,     &UITextUpdater::addedCoinsText, &UITextUpdater::currentCoins,
    &UITextUpdater::initialScale, &UITextUpdater::securedCountUp, &UITextUpdater::SecuredProgress,
    &UITextUpdater::FinishSecured};
const UITextUpdater::Counter UITextUpdater::pocket{
    &UITextUpdater::pocketCoinText,     &UITextUpdater::addedCoinsText_pocketCoin,
    &UITextUpdater::currentPocketCoins, &UITextUpdater::initialScale_pocketCoins,
    &UITextUpdater::pocketCountUp,      &UITextUpdater::PocketProgress,
    &UITextUpdater::FinishPocket};

void UITextUpdater::Write(const Counter& counter, int value) {
    (this->*counter.text)->SetText(FormatCoinText(value));
    // The stored number is where the next count-up starts.
    this->*counter.shown = value;
}

void UITextUpdater::ScaleText(const Counter& counter, float p) {
    auto& text = this->*counter.text;
    const float x0 = (this->*counter.initialScale).x;
    // Only the resting x is read, and the result applies to every axis. From 1 to a text scale of
    // 1.2, half the progress gives 1.1.
    text->object().localScale = pf::Vec3(x0 + (textScale - x0) * p);
}

void UITextUpdater::StopCountUp(const Counter& counter) {
    // Stopping leaves the flight's tallies alone, so a following count-up goes on from the
    // progress already made.
    StopRoutine(this->*counter.handle);
    if (&counter == &secured) animatingTweenedSecuredCoins = false;
    if (auto& text = this->*counter.text) text->object().localScale = this->*counter.initialScale;
}

void UITextUpdater::StartCountUp(const Counter& counter, int target) {
    this->*counter.handle = StartRoutine(CountUp(counter, target));
}

// The counter reference stays valid across the waits because both tables are static.
pf::Routine UITextUpdater::CountUp(const Counter& counter, int target) {
    const int start = this->*counter.shown;
    // A double holds every int exactly, which a float would not for large balances.
    const double rise = static_cast<double>(target) - start;
    if (&counter == &secured) animatingTweenedSecuredCoins = true;
    // A target below the shown number gives "+0", not a negative gain.
    const double shownRise = std::clamp<double>(rise, 0, std::numeric_limits<int>::max());
    ShowAgain(this->*counter.added, "+" + FormatCoinText(static_cast<int>(shownRise)));
    // The number climbs coin by coin in step with the arrivals, whatever was credited at once.
    for (float p = (this->*counter.progress)(); p < 1; p = (this->*counter.progress)()) {
        p = std::clamp(p, 0.0f, 1.0f);
        // From 100 to 150 with half the coins arrived, this shows 125.
        Write(counter, static_cast<int>(std::nearbyint(start + rise * p)));
        ScaleText(counter, p);
        co_await pf::NextFrame();
    }
    // The loop ends without writing at full progress, so the exact target and the resting size are
    // set here.
    Write(counter, target);
    if (auto& text = this->*counter.text) text->object().localScale = this->*counter.initialScale;
    (this->*counter.finish)();
}

float UITextUpdater::SecuredProgress() {
    _sessionHandler->collectingCoinsFromPocketToCoins = false;
    // With no flight there is nothing to wait for: the count-up ends at once.
    if (animationProgress_totalCoinsToSpawn <= 0) return 1;
    // With 3 of 12 coins arrived this is 0.25.
    return animationProgress_coinsFinishedTweening / animationProgress_totalCoinsToSpawn;
}

float UITextUpdater::PocketProgress() {
    // The total only tells whether a flight is on; the share itself is read ready-made.
    if (GemDetector::totalNumberOfCoinsAcrossAllInstances <= 0) return 1;
    return GemDetector::scaleIncrement;
}

void UITextUpdater::FinishSecured() {
    animatingTweenedSecuredCoins = false;
    // A total of 0 makes the next count-up end at once unless a new flight has set it.
    animationProgress_totalCoinsToSpawn = 0;
    animationProgress_coinsFinishedTweening = 0;
    _sessionHandler->collectingCoinsFromPocketToCoins = false;
}

void UITextUpdater::FinishPocket() {
    // These tallies are static, so clearing them clears the flight for all gem detectors together.
    GemDetector::scaleIncrement = 0;
    GemDetector::coinsReachedTheirDestination = 0;
    GemDetector::totalNumberOfCoinsAcrossAllInstances = 0;
    _gemDetector->finishedAnimatingTweenedPocketCoins = true;
}

} // namespace delvari
