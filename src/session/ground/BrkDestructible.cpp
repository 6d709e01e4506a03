/*
 * Holds the alpha mask of cuttable ground and orders how changes to it reach the drawing and the
 * listeners. Paint changes alpha and gathers the touched rectangle; a routine that runs while the
 * component is enabled calls Flush at each frame's end, which uploads that rectangle and announces
 * it once. A replaced mask goes through NotifyRebuilt instead, which sends it whole and at once. A
 * split runs SplitBegin, SplitNext for each piece, then SplitEnd; a copied piece needs
 * TakeGeometryOf before SubsetAlphaWith.
 */
#include "session/ground/BrkDestructible.h"

#include "platform/core/ClassState.h"
#include "platform/core/World.h"
#include "session/ground/BrkSplitPiece.h"

#include <algorithm>
#include <cmath>

namespace delvari {

std::function<BrkDestructible*(BrkDestructible&)> BrkDestructible::copyForSplit;
std::vector<BrkDestructible*> BrkDestructible::enabled_;
const bool BrkDestructible::classState_ = pf::ClassState::Register([] {
    copyForSplit = nullptr;
    enabled_.clear();
});

void BrkDestructible::OnEnable() {
    enabled_.push_back(this);
    flushing_ = StartRoutine(FlushAfterEveryFrame());
}

void BrkDestructible::OnDisable() {
    // The list holds raw pointers, so a component has to leave it here; erasing keeps the others
    // in enabling order.
    std::erase(enabled_, this);
    // Without this, enabling again would leave two flush routines running on one mask.
    StopRoutine(flushing_);
}

pf::Routine BrkDestructible::FlushAfterEveryFrame() {
    // After every frame handler, so that all stamps of a frame make one notification.
    for (;;) {
        co_await pf::EndOfFrame();
        Flush();
    }
}

int BrkDestructible::AlphaCount() {
    if (alphaCount < 0)
        alphaCount = static_cast<int>(std::count_if(alphaData.begin(), alphaData.end(),
                                                    [](const BrkPixel& p) { return p.a >= solidAlpha; }));
    return alphaCount;
}

pf::Vec2 BrkDestructible::PixelToLocal(pf::Vec2 pixel) const {
    // The half moves from a pixel's corner to its centre: with offset 0, scale 10 and width 100,
    // pixel 0 lies at 0.05 and pixel 99 at 9.95.
    return alphaOffset + alphaScale * ((pixel + 0.5f) / pf::Vec2(alphaWidth, alphaHeight));
}

pf::Affine BrkDestructible::WorldToMask() const {
    // Mask space runs 0..1 over the mask; local = offset + scale * mask.
    pf::Affine maskToLocal{glm::mat2(alphaScale.x, 0, 0, alphaScale.y), {alphaOffset.x, alphaOffset.y, 0}};
    return (object().WorldAffine() * maskToLocal).Inverse();
}

void BrkDestructible::Paint(const pf::Affine& stamp, const BrkShape* shape, pf::Color color) {
    // HasMask also rules out a zero scale, for which WorldToMask would have no inverse.
    if (indestructible || !HasMask() || !shape || shape->width <= 0 || shape->height <= 0) return;
    // Takes the stamp's unit square straight into mask space, so one inverse later leads from a
    // pixel back to the shape.
    const pf::Affine m = WorldToMask() * stamp;
    alphaCount = -1;
    pf::Vec2 lo(1e30f), hi(-1e30f);
    // A turned stamp is not aligned with the mask, so all four corners are needed to bound it.
    for (pf::Vec2 corner : {pf::Vec2(0, 0), pf::Vec2(1, 0), pf::Vec2(0, 1), pf::Vec2(1, 1)}) {
        pf::Vec3 p = m.Apply({corner.x, corner.y, 0});
        lo = glm::min(lo, pf::Vec2(p.x * alphaWidth, p.y * alphaHeight));
        hi = glm::max(hi, pf::Vec2(p.x * alphaWidth, p.y * alphaHeight));
    }
    BrkRect rect =
        BrkRect::Of(std::max(0, int(std::floor(lo.x))), std::min(alphaWidth, int(std::ceil(hi.x))),
                    std::max(0, int(std::floor(lo.y))), std::min(alphaHeight, int(std::ceil(hi.y))));
    if (rect.Empty()) return;
    const pf::Affine inverse = m.Inverse();
    const float strength = color.a * paintMultiplier;
    for (int y = rect.MinY; y < rect.MaxY; ++y)
        for (int x = rect.MinX; x < rect.MaxX; ++x) {
            pf::Vec3 uv = inverse.Apply({(x + 0.5f) / alphaWidth, (y + 0.5f) / alphaHeight, 0});
            // The rectangle around a turned stamp also holds pixels the stamp does not cover.
            if (uv.x < 0 || uv.x >= 1 || uv.y < 0 || uv.y >= 1) continue;
            BrkPixel& pixel = alphaData[Index(x, y)];
            const int texel = shape->At(int(uv.x * shape->width), int(uv.y * shape->height));
            int amount = static_cast<int>(texel / 255.0f * strength * 255);
            // The nearer a pixel is to full alpha, the less it loses: with solidRange 20, alpha
            // 245 takes half the amount and alpha 255 none.
            if (solidRange >= 1)
                amount = static_cast<int>(amount * std::min(1.0f, (255 - pixel.a) / float(solidRange)));
            int alpha = std::max(pixel.a - std::clamp(amount, 0, 255), 0);
            // Snaps both ways: 200 cut by 50 leaves 150 and returns to 255, so weak cuts do not
            // add up; cut by 100 it leaves 100 and drops to 0.
            if (pixels == Pixels::PixelatedBinary) alpha = alpha >= solidAlpha ? 255 : 0;
            pixel.a = static_cast<std::uint8_t>(alpha);
        }
    AlphaModified.Add(rect);
}

void BrkDestructible::SetMask(int width, int height, pf::Vec2 offset, pf::Vec2 scale, BrkPixel fill) {
    alphaWidth = std::max(width, 0);
    alphaHeight = std::max(height, 0);
    alphaData.assign(static_cast<std::size_t>(alphaWidth) * alphaHeight, fill);
    alphaOffset = offset;
    alphaScale = scale;
    alphaCount = -1;
    ready = true;
}

// The gathered rectangle is dropped because the whole mask has just been sent and the rectangle
// may be measured in the old size. Listeners run last, when the upload is done and the count is
// marked stale.
void BrkDestructible::NotifyRebuilt() {
    if (ready) UploadWholeMask();
    AlphaModified.Clear();
    alphaCount = -1;
    OnRebuilt();
}

void BrkDestructible::Flush() {
    if (!ready || !AlphaModified.set) return;
    const BrkRect changed = AlphaModified;
    // Cleared before the listeners run, so that a cut made by one of them is kept for the next
    // flush.
    AlphaModified.Clear();
    UploadMask(changed);
    OnModified(changed);
}

void BrkDestructible::SplitBegin() {
    splitResults_.clear();
    OnSplitStart();
}

// The first piece reuses this object and the later ones are copies. Null means no copy could be
// had; such a piece is left out of the results, and the caller has to check for it.
BrkDestructible* BrkDestructible::SplitNext(bool isFirst) {
    BrkDestructible* target = this;
    if (!isFirst) {
        target = copyForSplit ? copyForSplit(*this) : nullptr;
        if (target) BrkSplitPiece::Prepare(*target, *this);
    }
    if (target) splitResults_.push_back(target);
    return target;
}

void BrkDestructible::SplitEnd() { OnSplitEnd(splitResults_); }

void BrkDestructible::TakeGeometryOf(const BrkDestructible& other) {
    alphaWidth = other.alphaWidth;
    alphaHeight = other.alphaHeight;
    alphaOffset = other.alphaOffset;
    alphaScale = other.alphaScale;
    ready = other.ready;
}

void BrkDestructible::SubsetAlphaWith(std::vector<BrkPixel> data, const BrkRect& rect, int count) {
    // Uses the old size and scale, so it must come before they are overwritten. With 100 pixels
    // over 10 units a pixel is 0.1: a rect from 20 to 50 moves the offset by 2 and leaves a scale
    // of 3.
    const pf::Vec2 pixel = alphaScale / pf::Vec2(std::max(alphaWidth, 1), std::max(alphaHeight, 1));
    alphaOffset += pf::Vec2(rect.MinX, rect.MinY) * pixel;
    alphaScale = pf::Vec2(rect.Width(), rect.Height()) * pixel;
    alphaWidth = rect.Width();
    alphaHeight = rect.Height();
    alphaData = std::move(data);
    alphaCount = count;
    NotifyRebuilt();
    // NotifyRebuilt has marked the count stale; putting the known one back saves a scan of the
    // mask.
    alphaCount = count;
}

pf::Affine BrkStamp::CalculateMatrix(pf::Vec2 position, pf::Vec2 size, float angle) {
    // Translate, rotate, scale, then centre the unit square on the position.
    pf::Affine placed = pf::Affine::Make({position.x, position.y, 0}, angle, size);
    return placed * pf::Affine{glm::mat2(1.0f), {-0.5f, -0.5f, 0}};
}

void BrkStamp::All(pf::World& world, const pf::Affine& stamp, const BrkShape* shape, pf::Color color,
                   std::uint32_t layerMask) {
    // A cut may split pieces off, which enables new destructibles: paint a copy of the list.
    std::vector<pf::Ref<BrkDestructible>> targets(BrkDestructible::All().begin(),
                                                  BrkDestructible::All().end());
    for (auto& d : targets)
        if (d && &d->world() == &world && !d->stage().suspended() && (layerMask >> d->object().layer & 1u))
            d->Paint(stamp, shape, color);
}

} // namespace delvari
