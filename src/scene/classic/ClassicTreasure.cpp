// The banner of a found chest: the chest as it lay in the rock, and the button that opens it; once
// opened, the open chest and what it gave, until the last of its coins has landed.
#include "classic/GameManager.h"
#include "classic/GemDetecting.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scene/Theme.h"
#include "scene/classic/ClassicScene.h"

using delvari::classic::GameManager;
using delvari::classic::GemDetecting;

namespace delvari {
namespace {

constexpr pf::Vec2 bannerSize{276, 100};
constexpr float chestSize = 78, sideInset = 10;
constexpr float columnLeft = sideInset + chestSize + 6; ///< Where the title and what is under it begin.
constexpr float columnWidth = bannerSize.x - columnLeft - sideInset;
constexpr float coinSize = 30;

std::string OpenPicture(std::string closed) {
    const std::string shut = "_closed";
    if (const auto at = closed.rfind(shut); at != std::string::npos) closed.replace(at, shut.size(), "_open");
    return closed;
}

/// The banner's two faces: a found chest with its open button, and an opened one with its pay.
struct TreasureBanner : pf::Component {
    PF_NEEDS(detector, chest, open, reward, pay)
    pf::Ref<GemDetecting> detector;
    pf::Ref<pf::Image> chest;
    pf::Ref<pf::Object> open, reward;
    pf::Ref<pf::Label> pay;

    void OnEnable() override {
        if (!detector->lastChestPicture.empty()) chest->sprite = detector->lastChestPicture;
        open->SetActive(true);
        reward->SetActive(false);
    }
    void Opened() {
        chest->sprite = OpenPicture(chest->sprite);
        pay->SetText("+" +
                     GameManager::FormatCoinText(detector->TreasureShare() * detector->treasureCoinCount));
        open->SetActive(false);
        reward->SetActive(true);
        detector->OpenTreasure(detector->lastChestPosition);
    }
    /// A chest belongs to its run: when the run ends, its banner goes with it.
    void LateUpdate() override {
        if (!GameManager::ingame) object().SetActive(false);
    }
};

pf::Object& BuildReward(pf::Object& banner, TreasureBanner& face) {
    auto& o = theme::Node(banner, "Reward", theme::At({0, 0}, {columnLeft, 12}, {columnWidth, 48}));
    theme::Picture(o, "Coin", "icons/coin", theme::At({0, 0.5f}, {8, 0}, pf::Vec2(coinSize))).raycastTarget =
        false;
    face.pay = &theme::Text(o, "Pay", "", theme::At({0, 0.5f}, {8 + coinSize + 6, 0}, {columnWidth - 52, 40}),
                            26, theme::gold, pf::HAlign::Left);
    return o;
}

} // namespace

void BuildTreasureBanner(pf::Object& canvas, GemDetecting& detector, float top) {
    auto& frame =
        theme::Frame(canvas, "TreasurePanel", "ui/panel", theme::At({0.5f, 1}, {0, -top}, bannerSize));
    auto& o = frame.object();
    auto& face = o.Add<TreasureBanner>();
    face.detector = &detector;
    face.chest = &theme::Picture(o, "Chest", "treasure/wooden_chest_closed",
                                 theme::At({0, 0.5f}, {sideInset, 0}, pf::Vec2(chestSize)));
    face.chest->raycastTarget = false;
    theme::Text(o, "Title", "Treasure found!", theme::At({0, 1}, {columnLeft, -12}, {columnWidth, 30}), 20,
                theme::deep);
    auto& open = theme::TextButton(o, "openTreasureButton", "Open",
                                   theme::At({0, 0}, {columnLeft + 4, 12}, {columnWidth - 8, 48}));
    face.open = &open.object();
    face.reward = &BuildReward(o, face);
    open.onClick.Add([ref = pf::Ref<TreasureBanner>(&face)] { ref->Opened(); });
    theme::EaseInOnShow(o, 0.3f, 0.4f, "chest", ""); // the banner itself grows in
    o.SetActive(false);
    detector.treasurePanelRoot = &o;
}

} // namespace delvari
