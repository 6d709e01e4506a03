#pragma once
#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace pf {
class Button;
class Label;
} // namespace pf

namespace delvari::classic {

class FileAccess;

/// The classic cave buttons: one unlocked flag a cave in the default file, locked caves sold for classic
/// coins, and each cave's locked and unlocked buttons.
class CaveUnlocking : public pf::Component {
public:
    struct Cave {
        std::string caveName;
        int price = 0;
        pf::Ref<pf::Button> lockedButton;
        pf::Ref<pf::Button> unlockedButton;
        pf::Ref<pf::Label> priceLabel;
        bool isUnlocked = false;
        std::string SaveKey() const { return "caveUnlocked_" + caveName; }
    };

    std::vector<Cave> caves;
    /// The failure and the success panels of a purchase.
    pf::Ref<pf::Object> panel_failScreen, panel_successScreen;
    pf::Ref<pf::Label> failText; ///< The failure panel's reason.
    static constexpr const char* shortOfCoins = "Not enough coins";
    static constexpr const char* notSaved = "Could not save.\nPlease try again.";
    pf::Ref<FileAccess> fileAccess; ///< Its access to the data folder holds the default file too.

    void DeclareNeeds(pf::Needs& needs) const override {
        needs("fileAccess, panel_failScreen, panel_successScreen, failText", fileAccess, panel_failScreen,
              panel_successScreen, failText);
        for (const Cave& cave : caves)
            needs("caves[].lockedButton, caves[].unlockedButton, caves[].priceLabel", cave.lockedButton,
                  cave.unlockedButton, cave.priceLabel);
    }

    void TryUnlockingCave(int caveIndex);
    void RefreshCaveUI();

    void Awake() override;

private:
    void LoadFlags();
    /// A run goes into no cave that is still locked.
    void KeepCurrentCaveOpen();
    /// Writes the purchase of `cave`; false when nothing could be written.
    bool Keep(const Cave& cave);
    /// The failure panel, saying why the purchase was refused.
    void Refuse(const char* why);
};

} // namespace delvari::classic
