/*
 * Appends events to a local file, one JSON object a line. Initialize must succeed through the
 * queue before StartDataCollection works, and until collection starts RecordEvent drops what it is
 * given. MakeRoom runs before each append and throws out the oldest lines when the new one would
 * pass limitBytes.
 */
#include "platform/services/Analytics.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <fstream>

namespace pf {

LocalAnalytics::LocalAnalytics(ServiceQueue& queue, std::filesystem::path file)
    : queue_(&queue), file_(std::move(file)), self_(std::make_shared<LocalAnalytics*>(this)) {}

void LocalAnalytics::Initialize(std::function<void(const ServiceError&)> done) {
    // The outcome is settled at the request, so later changes to faults do not alter a queued
    // answer.
    const bool fail = faults.initializations > 0;
    if (fail) --faults.initializations;
    std::weak_ptr<LocalAnalytics*> self = self_;
    queue_->Post([self, fail, done = std::move(done)] {
        auto service = self.lock();
        if (!service) return;
        if (!fail) (*service)->initialized_ = true;
        done(fail ? "the game services could not be reached" : "");
    });
}

ServiceError LocalAnalytics::StartDataCollection() {
    if (!initialized_) return "the services are not started";
    collecting_ = true;
    return "";
}

ServiceError LocalAnalytics::StopDataCollection() {
    collecting_ = false;
    return "";
}

ServiceError LocalAnalytics::RequestDataDeletion() {
    std::error_code error;
    // Removing a file that does not exist is no error, so deletion succeeds when nothing was
    // recorded.
    std::filesystem::remove(file_, error);
    return error ? error.message() : "";
}

ServiceError LocalAnalytics::RecordEvent(const std::string& name,
                                         const std::vector<EventParameter>& parameters) {
    // Not collecting is a normal state and not a failure, hence the empty error.
    if (!collecting_) return "";
    if (faults.writes || file_.empty()) return "the events file cannot be written";
    nlohmann::json event{{"event", name}};
    // Whole numbers are cast so that 3 is written as 3 and not 3.0. A parameter called "event"
    // would replace the event's name.
    for (const auto& p : parameters)
        if (p.integer)
            event[p.name] = static_cast<std::int64_t>(p.value);
        else
            event[p.name] = p.value;
    // dump escapes newlines inside strings, which keeps each event on the single line MakeRoom
    // counts on.
    const std::string line = event.dump() + "\n";
    MakeRoom(line.size());
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line;
    return out ? "" : "the events file cannot be written";
}

void LocalAnalytics::MakeRoom(std::uintmax_t line) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    // The size cannot be read before the first event, as there is no file, and then there is
    // nothing to trim.
    if (error || size + line <= limitBytes) return;
    std::deque<std::string> kept;
    std::uintmax_t keptBytes = 0;
    {
        // The block closes the reader before the same file is truncated below.
        std::ifstream in(file_, std::ios::binary);
        for (std::string text; std::getline(in, text);) {
            kept.push_back(std::move(text));
            keptBytes += kept.back().size() + 1;
            // Trimming goes down to half the limit so that not every later event rewrites the
            // file. With a limit of 1000 and lines of 100 bytes, a full file keeps 4 lines, and
            // after the new one 5 more fit.
            while (!kept.empty() && keptBytes + line > limitBytes / 2) {
                keptBytes -= kept.front().size() + 1;
                kept.pop_front();
            }
        }
    }
    std::ofstream out(file_, std::ios::trunc | std::ios::binary);
    for (const auto& text : kept)
        out << text << '\n';
}

} // namespace pf
