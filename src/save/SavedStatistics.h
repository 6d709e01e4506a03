#pragma once
#include <string>
#include <variant>
#include <vector>

namespace delvari {

class StatisticsHandler;

/// Where a statistics counter lives: a field of the scene's handler, or one that outlives it.
template <class T> struct StatisticField {
    T StatisticsHandler::*member = nullptr;
    T* shared = nullptr;
    /// The live counter; null for a handler's field when there is no handler.
    T* In(StatisticsHandler* handler) const {
        if (shared) return shared;
        return handler ? &(handler->*member) : nullptr;
    }
};

/// A statistics counter's value as saved. The alternatives follow those of `StatisticKey::field`.
using StatisticValue = std::variant<int, float, std::vector<int>, std::vector<float>>;

/// One saved statistics counter.
struct StatisticKey {
    const char* name;
    std::variant<StatisticField<int>, StatisticField<float>, StatisticField<std::vector<int>>,
                 StatisticField<std::vector<float>>>
        field;
    bool perCave = false; ///< A list of one entry a cave.
    bool restored = true; ///< Read back by a load; the loading time is measured anew instead.
};

/// Every saved statistics counter, in the order a save writes them.
const std::vector<StatisticKey>& StatisticKeys();

/// The counters of a game that has none saved: the per-cave lists hold one 0 a cave, the rest 0.
std::vector<StatisticValue> FreshStatistics(int caves);
/// The live counters, in the table's order; the handler's own fields are left fresh without a handler.
std::vector<StatisticValue> CopyStatistics(StatisticsHandler* handler, int caves);
/// Puts the saved counters back; `saved(i)` tells whether counter i was in the file. A per-cave list the
/// file lacks starts again at one 0 a cave; any other counter it lacks keeps its value.
template <class Saved>
void RestoreStatistics(const std::vector<StatisticValue>& values, Saved saved, StatisticsHandler* handler,
                       int caves) {
    const auto& keys = StatisticKeys();
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        if (!keys[i].restored) continue;
        std::visit(
            [&](const auto& field) {
                using T = std::remove_pointer_t<decltype(field.In(handler))>;
                T* live = field.In(handler);
                if (!live) return;
                if (saved(i))
                    *live = std::get<T>(values[i]);
                else if (keys[i].perCave)
                    *live = std::get<T>(FreshStatistics(caves)[i]);
            },
            keys[i].field);
    }
}

} // namespace delvari
