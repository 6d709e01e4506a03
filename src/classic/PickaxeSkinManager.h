#pragma once
#include "platform/core/Component.h"

#include <map>
#include <string>
#include <vector>

namespace pf {
class Button;
class Image;
class Label;
class SpriteRenderer;
} // namespace pf

namespace delvari::classic {

class FileAccess;

/// The pickaxe's skins: which are owned, which is worn, and each one's row in the skin shop. Regular skins
/// are bought with classic coins; the others are owned from the start.
class PickaxeSkinManager : public pf::Component {
public:
    enum class SkinType { Regular = 0, Premium = 1, Expansion = 2 };

    /// A skin the save names and the shop has no tile for keeps its row's references empty.
    struct Skin {
        std::string name;
        bool isBought = false;
        int price = 0;
        std::string skinSprite;
        pf::Ref<pf::Button> lockButton;
        pf::Ref<pf::Label> equip_description;
        pf::Ref<pf::Label> skinPriceTag;
        pf::Ref<pf::Object> equipButton;
        SkinType type = SkinType::Regular;
    };
    /// What the save file keeps of a skin; its row objects are the scene's, found again by name.
    struct SavedSkin {
        std::string name;
        bool isBought = false;
        int price = 0;
        int type = 0;
        std::string skinSprite;
        template <class Fields> void Describe(Fields& f) {
            f("name", name)("isBought", isBought)("price", price)("type", type)("skinSprite", skinSprite);
        }
    };

    static constexpr pf::Color equippedTint{0.2064198f, 0.6698113f, 0.2997417f, 1};
    static constexpr pf::Color unequippedTint{0.2075472f, 0.2075472f, 0.2075472f, 1};

    PF_NEEDS(fileAccess, pickaxeSpriteRenderer, pickaxeSpriteRenderer_menu, sessionPickaxeSpriteRenderer)
    pf::Ref<FileAccess> fileAccess;
    std::vector<Skin> skins;
    std::string equippedSkin = "Default";
    pf::Ref<pf::SpriteRenderer> pickaxeSpriteRenderer;
    pf::Ref<pf::Image> pickaxeSpriteRenderer_menu;
    /// The other loop's pickaxe, which wears the same skin.
    pf::Ref<pf::SpriteRenderer> sessionPickaxeSpriteRenderer;

    void EquipSkin(const std::string& skinName);
    void BuySkin(const std::string& skinName);
    int GetSkinPrice(const std::string& skinName) const;
    void UpdateSkinUI();
    void RefreshPrices();

    std::vector<SavedSkin> SavedSkins() const;
    /// The saved list in place of the scene's, each skin keeping its row in the shop.
    void TakeSavedSkins(const std::vector<SavedSkin>& saved);

    void Awake() override;
    void Start() override;

private:
    Skin* Find(const std::string& skinName);
    std::map<std::string, int> editorPrices;
    void Save();
};

} // namespace delvari::classic
