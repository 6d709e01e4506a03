/*
 * Holds the behaviour common to real and recorded services, and the recorded set itself. An
 * address passes the check in `OpenUrl` before the subclass's `Launch` sees it, whether it goes to
 * the system or into a `ServiceRecord`. Ads and analytics are the same local ones in both bundles;
 * they share the bundle's queue, which `ServiceHub` empties once per frame.
 */
#include "platform/services/Services.h"

#include "platform/services/ServiceHub.h"
#include "platform/services/Url.h"

#include <algorithm>

#ifndef DELVARI_VERSION
#error "DELVARI_VERSION names the project's version; the build sets it"
#endif

namespace pf {

bool Links::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        // A refused address may hold control characters, so `{:?}` prints it quoted and escaped;
        // the warning below comes after the check has ruled those out.
        log_->Warning("Refused to open {:?}: only http, https and mailto addresses are opened", url);
        return false;
    }
    if (Launch(url)) return true;
    log_->Warning("Could not open {}", url);
    return false;
}

// Escaping turns spaces and line breaks in the subject and body into %XX, so they pass the check
// in `OpenUrl`; a space in `to` is escaped as well.
bool Links::OpenMail(const std::string& to, const std::string& subject, const std::string& body) {
    return OpenUrl(MailtoUrl(to, subject, body));
}

std::string DeviceFacts::Describe() const {
    return fmt::format("{} {}, {}, {} MB, {} CPUs, {}x{}", platform, model, os, memoryMb, cpuCount,
                       screenWidth, screenHeight);
}

std::string AppInfo::version() { return DELVARI_VERSION; }

void AppInfo::SetTargetFrameRate(int framesPerSecond) {
    // Out-of-range rates are moved to the nearest bound: 10 becomes 15 and 1000 becomes 240.
    targetFrameRate_ = std::clamp(framesPerSecond, MinFrameRate, MaxFrameRate);
}

void ServiceHub::OnInput(World&) { services_->queue.Deliver(); }

Services::Services() = default;
Services::~Services() = default;

std::filesystem::path Services::AnalyticsFile(const std::filesystem::path& data) {
    return data / "analytics.jsonl";
}

// Both services are given this bundle's `queue`, which is declared before them and therefore
// destroyed after them.
void Services::AddLocalServices(const std::filesystem::path& data) {
    // Without a data folder nothing is kept on disk.
    ads = std::make_unique<LocalAds>(queue, data.empty() ? data : data / "ad_consent.txt");
    // An empty folder is passed on as it is, since joining it with a file name would give a
    // relative path in the working directory.
    analytics = std::make_unique<LocalAnalytics>(queue, data.empty() ? data : AnalyticsFile(data));
}

namespace {

class RecordingClipboard final : public Clipboard {
public:
    explicit RecordingClipboard(ServiceRecord& record) : record_(&record) {}
    void SetText(const std::string& text) override { record_->clipboard = text; }
    std::string GetText() const override { return record_->clipboard; }

private:
    ServiceRecord* record_;
};

class RecordingLinks final : public Links {
public:
    RecordingLinks(Log& log, ServiceRecord& record) : Links(log), record_(&record) {}

protected:
    // Reports success without opening anything, so `OpenUrl` returns true for every address that
    // passes its check.
    bool Launch(const std::string& url) override {
        record_->openedUrls.push_back(url);
        return true;
    }

private:
    ServiceRecord* record_;
};

class RecordingHaptics final : public Haptics {
public:
    explicit RecordingHaptics(ServiceRecord& record) : record_(&record) {}
    void LightImpact() override {
        ++record_->lightImpacts;
        auto& runs = record_->haptics;
        // A new run starts at 0 because the line below counts this tap: three taps leave one
        // entry, {"light", 3}. Once the list is emptied the next tap opens a new run, while
        // `lightImpacts` keeps the total.
        if (runs.empty() || runs.back().first != "light") runs.emplace_back("light", 0);
        ++runs.back().second;
    }

private:
    ServiceRecord* record_;
};

/// A fixed machine, so that what tests and the driver show does not depend on where they run.
class FixedDevice final : public DeviceInfo {
public:
    DeviceFacts Read() const override {
        // The values follow the field order of `DeviceFacts`, so `Describe` gives "Headless
        // Recording, None, 4096 MB, 4 CPUs, 432x936".
        return {"Headless", "Recording", "None", 4096, 4, 432, 936, "Desktop"};
    }
};

} // namespace

std::unique_ptr<Services> Services::Recording(Log* log, const std::filesystem::path& data) {
    auto services = std::make_unique<Services>();
    services->record_ = std::make_unique<ServiceRecord>();
    // The record sits on the heap and is declared ahead of the services that point to it, so it
    // outlives them.
    ServiceRecord& record = *services->record_;
    services->clipboard = std::make_unique<RecordingClipboard>(record);
    services->links = std::make_unique<RecordingLinks>(services->LogOr(log), record);
    services->haptics = std::make_unique<RecordingHaptics>(record);
    services->device = std::make_unique<FixedDevice>();
    services->AddLocalServices(data);
    return services;
}

} // namespace pf
