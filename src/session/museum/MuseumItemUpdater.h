#pragma once
#include "platform/core/Component.h"

#include <string>

namespace pf {
class Image;
class Label;
} // namespace pf

namespace delvari {

class MuseumManager;

/// One tile of the museum, named like its item: a black silhouette with a question mark until the item
/// is found, then the item in colour with its count. It reads the counts when it first starts and then
/// follows the pickups itself.
class MuseumItemUpdater : public pf::Component {
public:
    /// A pickup of `gemType`: the tile of that exact name counts it and shows it found.
    void ItemCollected(const std::string& gemType);

    int itemCount() const { return itemCount_; }
    bool found() const;

    PF_NEEDS(museumHandler)
    pf::Ref<MuseumManager> museumHandler; ///< Its counts; set by the museum as it builds the tile.

    void Start() override;

private:
    void FindChildren();
    void ActivateChildObjects();
    void DeactivateChildObjects();
    void ShowFound();
    void ShowNotFound();

    pf::Ref<pf::Object> textChild, sliderChild, signAmountChild, amountChild, rarityTextChild, signSlider,
        questionMark, extraImage;
    pf::Ref<pf::Label> amountText;
    pf::Ref<pf::Image> imageComponent;
    pf::Ref<pf::Image> imageComponent_extraImage; ///< Only on a tile with an "ExtraImage" child.
    int itemCount_ = 0;
    pf::Color initialColor, initialColor_extraImage;
};

} // namespace delvari
