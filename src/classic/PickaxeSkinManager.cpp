/*
 * Holds the skin list and carries each change through to the sprites, the shop rows and the save.
 * Awake notes the prices set in the scene, TakeSavedSkins may replace the list with the saved one,
 * and Start puts the noted prices back before it dresses the pickaxe. Buying ends in equipping,
 * and both save.
 */
#include "classic/PickaxeSkinManager.h"

#include "classic/FileAccess.h"
#include "classic/GameManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace delvari::classic {

void PickaxeSkinManager::Awake() {
    // Has to happen before TakeSavedSkins, which overwrites the prices with the saved ones.
    for (const Skin& skin : skins)
        editorPrices[skin.name] = skin.price;
}

void PickaxeSkinManager::Start() {
    RefreshPrices();
    // Ownership comes before EquipSkin, which refuses a skin that is not owned.
    for (Skin& skin : skins)
        if (skin.type != SkinType::Regular) skin.isBought = true;
    UpdateSkinUI();
    EquipSkin(equippedSkin);
}

PickaxeSkinManager::Skin* PickaxeSkinManager::Find(const std::string& skinName) {
    auto found = std::find_if(skins.begin(), skins.end(), [&](const Skin& s) { return s.name == skinName; });
    return found == skins.end() ? nullptr : &*found;
}

int PickaxeSkinManager::GetSkinPrice(const std::string& skinName) const {
    auto found = std::find_if(skins.begin(), skins.end(), [&](const Skin& s) { return s.name == skinName; });
    return found == skins.end() ? 0 : found->price;
}

void PickaxeSkinManager::RefreshPrices() {
    // A skin without a noted price, such as one only the save names, keeps its own.
    for (Skin& skin : skins)
        if (auto price = editorPrices.find(skin.name); price != editorPrices.end())
            skin.price = price->second;
}

void PickaxeSkinManager::UpdateSkinUI() {
    for (Skin& skin : skins) {
        // The default skin's lock and equip button are left as the scene has them.
        if (skin.name != "Default") {
            if (skin.lockButton) skin.lockButton->object().SetActive(!skin.isBought);
            if (skin.equipButton) skin.equipButton->SetActive(skin.isBought);
        }
        if (!skin.isBought && skin.skinPriceTag)
            skin.skinPriceTag->SetText(GameManager::FormatCoinText(skin.price));
        if (!skin.equip_description) continue;
        const bool worn = skin.name == equippedSkin;
        skin.equip_description->SetText(worn ? "EQUIPPED" : "Tap to equip");
        if (auto* parent = skin.equip_description->object().parent())
            if (auto* image = parent->Get<pf::Image>()) image->color = worn ? equippedTint : unequippedTint;
    }
}

void PickaxeSkinManager::EquipSkin(const std::string& skinName) {
    Skin* skin = Find(skinName);
    // An unknown or unowned name changes nothing: the worn skin stays and nothing is saved.
    if (!skin || !skin->isBought) return;
    equippedSkin = skinName;
    pickaxeSpriteRenderer->sprite = skin->skinSprite;
    pickaxeSpriteRenderer_menu->sprite = skin->skinSprite;
    sessionPickaxeSpriteRenderer->sprite = skin->skinSprite;
    UpdateSkinUI();
    Save();
}

void PickaxeSkinManager::BuySkin(const std::string& skinName) {
    Skin* skin = Find(skinName);
    if (!skin || skin->isBought) return;
    if (skin->type == SkinType::Regular) {
        // Coins equal to the price are enough: 500 coins for a price of 500 leave 0. Skins of the
        // other types cost nothing here.
        if (GameManager::coins < skin->price) return;
        GameManager::coins -= skin->price;
    }
    // Must be set before EquipSkin, which would otherwise turn the new skin down.
    skin->isBought = true;
    if (skin->lockButton) skin->lockButton->object().SetActive(false);
    if (skin->equipButton) skin->equipButton->SetActive(true);
    EquipSkin(skinName);
    UpdateSkinUI();
    Save();
}

void PickaxeSkinManager::Save() { fileAccess->SaveGlobalGameData(); }

std::vector<PickaxeSkinManager::SavedSkin> PickaxeSkinManager::SavedSkins() const {
    std::vector<SavedSkin> saved;
    for (const Skin& s : skins)
        saved.push_back({s.name, s.isBought, s.price, static_cast<int>(s.type), s.skinSprite});
    return saved;
}

// Builds the new list aside, because Find still needs the old one for the row references. Scene
// skins the save does not name drop out, and pointers into the old list are no longer valid
// afterwards. Neither the rows nor the worn sprite are refreshed here.
void PickaxeSkinManager::TakeSavedSkins(const std::vector<SavedSkin>& saved) {
    std::vector<Skin> taken;
    for (const SavedSkin& s : saved) {
        Skin skin;
        if (const Skin* scene = Find(s.name)) skin = *scene;
        skin.name = s.name;
        skin.isBought = s.isBought;
        skin.price = s.price;
        // Clamped before the cast so that a number outside the enum cannot get in: 7 becomes 2,
        // Expansion.
        skin.type = static_cast<SkinType>(std::clamp(s.type, 0, 2));
        // The scene's sprite wins; the saved one serves only where the scene gives none.
        if (skin.skinSprite.empty()) skin.skinSprite = s.skinSprite;
        taken.push_back(std::move(skin));
    }
    skins = std::move(taken);
}

} // namespace delvari::classic
