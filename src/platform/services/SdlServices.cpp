/*
 * Puts the clipboard, links, haptics and device interfaces on top of SDL and the system, and
 * bundles them in `Services::Real`. The haptics hold an open device and a subsystem from
 * construction to destruction; the clipboard, links and device facts keep no state between calls.
 * Missing hardware is no error here: without a rumble device a tap does nothing, and a fact that
 * cannot be read stays empty or zero.
 */
#include "platform/services/Services.h"

#include <SDL.h>

#include <fstream>
#if __has_include(<sys/utsname.h>)
#include <sys/utsname.h>
#endif

namespace pf {
namespace {

constexpr float LightStrength = 0.3f;
constexpr Uint32 LightMilliseconds = 15;

struct SdlFree {
    void operator()(char* text) const { SDL_free(text); }
};
struct HapticClose {
    void operator()(SDL_Haptic* haptic) const { SDL_HapticClose(haptic); }
};

class SdlClipboard final : public Clipboard {
public:
    void SetText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
    std::string GetText() const override {
        // SDL hands over a copy that must go back through `SDL_free`, so the pointer owns it until
        // the string is built.
        std::unique_ptr<char, SdlFree> text(SDL_GetClipboardText());
        return text ? std::string(text.get()) : std::string();
    }
};

class SdlLinks final : public Links {
public:
    using Links::Links;

protected:
    bool Launch(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }
};

/// The first rumble device, if the machine has one: phones do, most desktops do not.
class SdlHaptics final : public Haptics {
public:
    SdlHaptics() {
        // A failed start must not be matched by a quit later, which is what `subsystem_`
        // remembers.
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
        subsystem_ = true;
        if (SDL_NumHaptics() <= 0) return;
        device_.reset(SDL_HapticOpen(0));
        // A device without simple rumble is closed at once, so a non-null `device_` is ready to
        // play.
        if (device_ && SDL_HapticRumbleInit(device_.get()) != 0) device_.reset();
    }
    ~SdlHaptics() override {
        // Members are destroyed after this body, too late for the device: it has to close before
        // its subsystem quits.
        device_.reset();
        if (subsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    void LightImpact() override {
        if (device_) SDL_HapticRumblePlay(device_.get(), LightStrength, LightMilliseconds);
    }

private:
    std::unique_ptr<SDL_Haptic, HapticClose> device_;
    bool subsystem_ = false;
};

// A file that cannot be opened gives an empty string, which `Read` takes as an unknown model.
std::string FirstLine(const char* file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

class SdlDevice final : public DeviceInfo {
public:
    DeviceFacts Read() const override {
        DeviceFacts facts{SDL_GetPlatform(), FirstLine("/sys/devices/virtual/dmi/id/product_name"), "",
                          SDL_GetSystemRAM(), SDL_GetCPUCount()};
#if __has_include(<sys/utsname.h>)
        if (utsname name{}; uname(&name) == 0) {
            facts.os = std::string(name.sysname) + " " + name.release;
            // Without a product name the hardware name, such as "x86_64", stands in for the model.
            if (facts.model.empty()) facts.model = name.machine;
        }
#endif
        const std::string platform = facts.platform;
        facts.kind = platform == "Android" || platform == "iOS" ? "Handheld" : "Desktop";
        SDL_DisplayMode mode{};
        // With no video running the display cannot be asked, and the sizes stay 0.
        if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentDisplayMode(0, &mode) == 0) {
            facts.screenWidth = mode.w;
            facts.screenHeight = mode.h;
        }
        return facts;
    }
};

} // namespace

std::unique_ptr<Services> Services::Real(Log* log, const std::filesystem::path& data) {
    auto services = std::make_unique<Services>();
    services->clipboard = std::make_unique<SdlClipboard>();
    // The links may log to the bundle's own log, so the bundle has to exist first.
    services->links = std::make_unique<SdlLinks>(services->LogOr(log));
    services->haptics = std::make_unique<SdlHaptics>();
    services->device = std::make_unique<SdlDevice>();
    services->AddLocalServices(data);
    return services;
}

} // namespace pf
