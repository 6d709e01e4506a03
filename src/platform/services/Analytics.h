#pragma once
#include "platform/services/Ads.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace pf {

/// One named value of an analytics event.
struct EventParameter {
    std::string name;
    double value = 0;
    bool integer = false;
};

/// The game-services and analytics service.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    /// Starts the services; `done` comes in a later frame, with an error when they could not start.
    virtual void Initialize(std::function<void(const ServiceError&)> done) = 0;
    virtual bool initialized() const = 0;
    virtual ServiceError StartDataCollection() = 0;
    virtual ServiceError StopDataCollection() = 0;
    virtual bool collecting() const = 0;
    /// Removes what was collected.
    virtual ServiceError RequestDataDeletion() = 0;
    /// Kept only while collection is on.
    virtual ServiceError RecordEvent(const std::string& name,
                                     const std::vector<EventParameter>& parameters) = 0;
};

/// The service as it runs on the device alone: each event is one line of JSON appended to a file of the
/// data folder, which never grows past its limit, and nothing leaves the device.
class LocalAnalytics final : public AnalyticsService {
public:
    static constexpr std::uintmax_t defaultLimit = std::uintmax_t{64} * 1024;
    struct Faults {
        int initializations = 0; ///< The next this many starts fail.
        bool writes = false;
    };
    Faults faults;
    std::uintmax_t limitBytes = defaultLimit;

    LocalAnalytics(ServiceQueue& queue, std::filesystem::path file);
    const std::filesystem::path& file() const { return file_; }

    void Initialize(std::function<void(const ServiceError&)> done) override;
    bool initialized() const override { return initialized_; }
    ServiceError StartDataCollection() override;
    ServiceError StopDataCollection() override;
    bool collecting() const override { return collecting_; }
    ServiceError RequestDataDeletion() override;
    ServiceError RecordEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;

private:
    /// Drops the oldest lines until the file and `line` fit in half the limit.
    void MakeRoom(std::uintmax_t line);

    ServiceQueue* queue_;
    std::filesystem::path file_;
    bool initialized_ = false, starting_ = false, collecting_ = false;
    std::shared_ptr<LocalAnalytics*> self_;
};

} // namespace pf
