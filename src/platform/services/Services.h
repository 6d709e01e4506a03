#pragma once
#include "platform/core/Log.h"
#include "platform/services/Ads.h"
#include "platform/services/Analytics.h"
#include "platform/services/ServiceQueue.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pf {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() const = 0;
};

/// Opens addresses in the system's browser or mail program. Only http, https and mailto addresses are
/// opened; anything else is refused and logged.
class Links {
public:
    explicit Links(Log& log) : log_(&log) {}
    virtual ~Links() = default;
    bool OpenUrl(const std::string& url);
    /// A new mail with the subject and body filled in.
    bool OpenMail(const std::string& to, const std::string& subject, const std::string& body);

protected:
    virtual bool Launch(const std::string& url) = 0;

private:
    Log* log_;
};

class Haptics {
public:
    virtual ~Haptics() = default;
    /// A short, light tap; nothing where there is nothing to vibrate.
    virtual void LightImpact() = 0;
};

/// The machine the game runs on, for the settings page and bug reports.
struct DeviceFacts {
    std::string platform; ///< "Linux", "Android", ...
    std::string model;
    std::string os; ///< The system's name and release.
    int memoryMb = 0;
    int cpuCount = 0;
    int screenWidth = 0, screenHeight = 0; ///< The display's pixels; 0 when there is none.
    std::string kind;                      ///< "Handheld" or "Desktop".
    /// All of it on one line.
    std::string Describe() const;
};

class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    virtual DeviceFacts Read() const = 0;
};

/// The game's own version and the frame rate it aims at.
class AppInfo {
public:
    static constexpr int MinFrameRate = 15, MaxFrameRate = 240;
    /// The project's version, as built.
    static std::string version();
    int targetFrameRate() const { return targetFrameRate_; }
    /// Held to [MinFrameRate, MaxFrameRate].
    void SetTargetFrameRate(int framesPerSecond);

private:
    int targetFrameRate_ = 60;
};

/// What the recording services saw.
struct ServiceRecord {
    std::vector<std::string> openedUrls;
    std::string clipboard;
    int lightImpacts = 0;
    /// The haptics since the driver last took them, in order, as runs of one kind ("light" for a light
    /// impact) and how many came in a row: an hour of play keeps one run.
    std::vector<std::pair<std::string, int>> haptics;
};

/// The device's services, for real over SDL or recorded for tests and the headless driver.
struct Services {
private:
    Log ownLog_;
    std::unique_ptr<ServiceRecord> record_;

public:
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<Links> links;
    std::unique_ptr<Haptics> haptics;
    std::unique_ptr<DeviceInfo> device;
    AppInfo app;
    /// Where the answers of the ads and analytics arrive; delivered once a frame.
    ServiceQueue queue;
    std::unique_ptr<AdService> ads;
    std::unique_ptr<AnalyticsService> analytics;

    /// Refused links are logged to `log`, or to standard error without one. The ads and analytics keep
    /// their files in `data`.
    static std::unique_ptr<Services> Real(Log* log = nullptr, const std::filesystem::path& data = {});
    static std::unique_ptr<Services> Recording(Log* log = nullptr, const std::filesystem::path& data = {});
    /// The analytics' events file in a data folder.
    static std::filesystem::path AnalyticsFile(const std::filesystem::path& data);

    /// What the recording services saw; null for the real ones.
    ServiceRecord* record() const { return record_.get(); }

    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

private:
    Log& LogOr(Log* log) { return log ? *log : ownLog_; }
    /// Nothing of the ads or analytics can be reached from here: both run on the device.
    void AddLocalServices(const std::filesystem::path& data);
};

} // namespace pf
