/*
 * Runs the consent form and rewarded videos through an AdPresenter and reports results through the
 * ServiceQueue, not from inside the request. Callbacks can outlive what they refer to, so LocalAds
 * gives out weak pointers to self_, and a Video shares a flag that its destructor clears. A
 * presenter must be set before forms or videos can be shown; without one the request ends in an
 * error.
 */
#include "platform/services/Ads.h"

#include <fstream>

namespace pf {
namespace {

constexpr const char* GrantedText = "granted";
constexpr const char* DeniedText = "denied";

// A missing file, an empty one or any other word counts as Unknown, so the player is asked again.
AdConsent ReadConsent(const std::filesystem::path& file) {
    if (file.empty()) return AdConsent::Unknown;
    std::ifstream in(file);
    std::string word;
    in >> word;
    if (word == GrantedText) return AdConsent::Granted;
    if (word == DeniedText) return AdConsent::Denied;
    return AdConsent::Unknown;
}

} // namespace

/// A video of the game's own, played by the presenter.
class LocalAds::Video final : public RewardedAd {
public:
    Video(ServiceQueue& queue, std::weak_ptr<LocalAds*> service)
        : queue_(&queue), service_(std::move(service)) {}

    bool CanShowAd() const override { return ready_; }
    void Destroy() override { ready_ = false; }
    void Show(std::function<void()> onReward) override {
        if (!ready_) return;
        // A showing uses the video up, even one that then fails to open.
        ready_ = false;
        auto service = service_.lock();
        AdPresenter* presenter = service ? (*service)->presenter_ : nullptr;
        // A service that is gone leaves the presenter null, so the right side is reached only with
        // a live service.
        if (!presenter || (*service)->faults.open) {
            Post([](Video& v) {
                if (v.onFailedToOpen)
                    v.onFailedToOpen(v.service_.expired() ? "the service is gone"
                                                          : "the video could not be shown");
            });
            return;
        }
        // The flag is captured by value because the video may be gone when the presenter answers,
        // and then its members must not be touched.
        presenter->ShowVideo([this, alive = alive_, onReward = std::move(onReward)](bool earned) {
            if (!*alive) return;
            // Posted ahead of onClosed, to come before it. The flag is tested again when the call
            // runs, as the video can go in between.
            if (earned)
                queue_->Post([alive, onReward] {
                    if (*alive && onReward) onReward();
                });
            Post([](Video& v) {
                if (v.onClosed) v.onClosed();
            });
        });
    }
    ~Video() override { *alive_ = false; }

private:
    // The handlers are looked up when the queued call runs, so one set after Show is still found.
    template <class F> void Post(F call) {
        queue_->Post([this, alive = alive_, call] {
            if (*alive) call(*this);
        });
    }

    ServiceQueue* queue_;
    std::weak_ptr<LocalAds*> service_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool ready_ = true;
};

// file_ is declared before consent_ and so is ready when ReadConsent uses it.
LocalAds::LocalAds(ServiceQueue& queue, std::filesystem::path consentFile)
    : queue_(&queue), file_(std::move(consentFile)), consent_(ReadConsent(file_)),
      self_(std::make_shared<LocalAds*>(this)) {}

void LocalAds::RequestConsentInfoUpdate(std::function<void(const ServiceError&)> done) {
    ServiceError error = faults.consentUpdate ? "the consent information could not be updated" : "";
    queue_->Post([done = std::move(done), error] { done(error); });
}

void LocalAds::LoadAndShowConsentFormIfRequired(std::function<void(const ServiceError&)> dismissed) {
    // With faults.forms set, even a known answer goes on to ShowForm, which reports the error.
    if (consent_ != AdConsent::Unknown && !faults.forms) {
        queue_->Post([dismissed = std::move(dismissed)] { dismissed(""); });
        return;
    }
    ShowForm(std::move(dismissed));
}

void LocalAds::ShowPrivacyOptionsForm(std::function<void(const ServiceError&)> dismissed) {
    ShowForm(std::move(dismissed));
}

void LocalAds::ShowForm(std::function<void(const ServiceError&)> dismissed) {
    if (faults.forms || !presenter_) {
        ServiceError error =
            faults.forms ? "the form could not be loaded" : "there is no screen to show the form on";
        queue_->Post([dismissed = std::move(dismissed), error] { dismissed(error); });
        return;
    }
    std::weak_ptr<LocalAds*> self = self_;
    // The answer is stored before dismissed is queued, so consent() is already up to date when the
    // caller hears of it. If the service has gone, the answer is dropped.
    presenter_->ShowConsentForm(consent_, [self, dismissed = std::move(dismissed)](AdConsent answer) {
        auto service = self.lock();
        if (!service) return;
        (*service)->Store(answer);
        (*service)->queue_->Post([dismissed] { dismissed(""); });
    });
}

void LocalAds::Store(AdConsent answer) {
    // Unknown is no choice and leaves the earlier answer and its file as they were.
    if (answer == AdConsent::Unknown) return;
    consent_ = answer;
    if (file_.empty()) return; // kept for this run only
    std::ofstream out(file_, std::ios::trunc);
    out << (answer == AdConsent::Granted ? GrantedText : DeniedText) << '\n';
}

void LocalAds::Initialize(std::function<void()> done) { queue_->Post(std::move(done)); }

void LocalAds::LoadRewardedAd(const std::string&,
                              std::function<void(std::shared_ptr<RewardedAd>, const ServiceError&)> loaded) {
    if (faults.loads > 0) {
        --faults.loads;
        queue_->Post([loaded = std::move(loaded)] { loaded(nullptr, "no video is available"); });
        return;
    }
    auto video = std::make_shared<Video>(*queue_, self_);
    // The queued call shares ownership and keeps the video alive until it is handed over.
    queue_->Post([loaded = std::move(loaded), video] { loaded(video, ""); });
}

} // namespace pf
