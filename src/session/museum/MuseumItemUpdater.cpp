/*
 * Draws one museum tile as a silhouette or in colour, depending on its count. Start caches the
 * children and the image colours, takes the count from museumHandler by the tile's object name,
 * and subscribes to gem pickups. From then on ItemCollected raises the tile's own copy of the
 * count without asking the museum again.
 */
#include "session/museum/MuseumItemUpdater.h"

#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "session/museum/MuseumManager.h"
#include "session/pickups/GemDetector.h"

#include <climits>

namespace delvari {
namespace {

constexpr pf::Color silhouette{0, 0, 0, 1};

} // namespace

void MuseumItemUpdater::Start() {
    FindChildren();
    // The colours must be saved before either Show method runs: ShowNotFound paints over them and
    // ShowFound restores what was saved here.
    initialColor = imageComponent->color;
    if (imageComponent_extraImage) initialColor_extraImage = imageComponent_extraImage->color;
    itemCount_ = museumHandler->CountOf(object().name);
    if (itemCount_ > 0)
        ShowFound();
    else
        ShowNotFound();
    // The listener outlives a destroyed tile harmlessly: its handle then points nowhere.
    GemDetector::OnGemFound.Add([self = pf::Ref<MuseumItemUpdater>(this)](const std::string& gemType) {
        if (self) self->ItemCollected(gemType);
    });
}

void MuseumItemUpdater::FindChildren() {
    textChild = object().Find("Text");
    sliderChild = object().Find("Slider");
    signAmountChild = object().Find("Sign_Amount");
    amountChild = object().Find("Amount");
    rarityTextChild = object().Find("RarityText");
    signSlider = object().Find("Sign_Slider");
    questionMark = object().Find("QuestionMark");
    extraImage = object().Find("ExtraImage");
    if (amountChild) amountText = amountChild->Get<pf::Label>();
    imageComponent = object().Get<pf::Image>();
    if (extraImage) imageComponent_extraImage = extraImage->Get<pf::Image>();
}

// Read from the question mark, not from the count, so it is false until Start has found that child
// and on a tile that has none.
bool MuseumItemUpdater::found() const { return questionMark && !questionMark->activeSelf(); }

void MuseumItemUpdater::ItemCollected(const std::string& gemType) {
    if (gemType != object().name) return;
    // The count stops at INT_MAX, because signed overflow is undefined behaviour.
    if (itemCount_ < INT_MAX) ++itemCount_;
    ShowFound();
}

void MuseumItemUpdater::ActivateChildObjects() {
    for (auto* child :
         {&textChild, &sliderChild, &signAmountChild, &amountChild, &rarityTextChild, &signSlider})
        pf::SetShown(*child, true);
    pf::SetShown(questionMark, false);
}

void MuseumItemUpdater::DeactivateChildObjects() {
    for (auto* child :
         {&textChild, &sliderChild, &signAmountChild, &amountChild, &rarityTextChild, &signSlider})
        pf::SetShown(*child, false);
    // The question mark is always switched opposite to the other six children, which is what
    // found() relies on.
    pf::SetShown(questionMark, true);
}

void MuseumItemUpdater::ShowFound() {
    ActivateChildObjects();
    imageComponent->color = initialColor;
    if (imageComponent_extraImage) imageComponent_extraImage->color = initialColor_extraImage;
    amountText->SetText(std::to_string(itemCount_));
}

void MuseumItemUpdater::ShowNotFound() {
    DeactivateChildObjects();
    imageComponent->color = silhouette;
    if (imageComponent_extraImage) imageComponent_extraImage->color = silhouette;
}

} // namespace delvari
