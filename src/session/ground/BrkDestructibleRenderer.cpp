#include "session/ground/BrkDestructibleRenderer.h"

#include "platform/core/World.h"
#include "platform/render/MaskedGround.h"

namespace delvari {
namespace {

constexpr int largestPartialUpload = 1000; ///< Pixels; a larger change sends the whole mask.

std::uint32_t Pack(const BrkPixel& p) {
    return std::uint32_t(p.r) | std::uint32_t(p.g) << 8 | std::uint32_t(p.b) << 16 | std::uint32_t(p.a) << 24;
}

} // namespace

pf::MaskedGround* BrkDestructibleRenderer::ground() const { return ground_.get(); }

void BrkDestructibleRenderer::Awake() {
    auto& child = world().Create("Rock", &object());
    ground_ = &child.Add<pf::MaskedGround>();
    ground_->rock = rock;
    ground_->tileSize = tileSize;
    ground_->sortOrder = sortOrder;
}

void BrkDestructibleRenderer::CopyLook(const BrkDestructibleRenderer& other) {
    rock = other.rock;
    tileSize = other.tileSize;
    pixelsPerUnit = other.pixelsPerUnit;
    sortOrder = other.sortOrder;
    overrideSharpness = other.overrideSharpness;
    paintMultiplier = other.paintMultiplier;
    solidRange = other.solidRange;
    pixels = other.pixels;
    indestructible = other.indestructible;
}

void BrkDestructibleRenderer::UploadWholeMask() {
    // A mask set before the rock wakes has no drawing yet: waking draws it.
    if (!ground_) return;
    // An empty mask draws nothing.
    ground_->SetEnabled(HasMask());
    if (!HasMask()) return;
    ground_->object().localPosition = pf::Vec3(alphaOffset, 0);
    ground_->size = alphaScale;
    if (ground_->mask().width() != alphaWidth || ground_->mask().height() != alphaHeight)
        ground_->SetMaskSize(alphaWidth, alphaHeight, pf::GroundMask::Empty);
    Write(BrkRect::Of(0, alphaWidth, 0, alphaHeight));
}

void BrkDestructibleRenderer::UploadMask(const BrkRect& changed) {
    if (!ground_ || !HasMask()) return;
    if (changed.Width() * changed.Height() > largestPartialUpload)
        Write(BrkRect::Of(0, alphaWidth, 0, alphaHeight));
    else
        Write(changed);
}

void BrkDestructibleRenderer::OnEnable() {
    BrkDestructible::OnEnable();
    if (ready) UploadWholeMask();
}

void BrkDestructibleRenderer::OnDisable() {
    BrkDestructible::OnDisable();
    // Rock out of play (a chunk far behind) keeps its own mask for the save, but not the drawing's copy.
    if (ground_) ground_->SetMaskSize(1, 1, pf::GroundMask::Empty);
}

void BrkDestructibleRenderer::Write(const BrkRect& rect) {
    // One buffer for every chunk: the drawing's rows run from the top, the mask's from the bottom.
    static std::vector<std::uint32_t> rows;
    rows.resize(static_cast<std::size_t>(rect.Width()) * rect.Height());
    for (int row = 0; row < rect.Height(); ++row) {
        const int y = rect.MaxY - 1 - row;
        for (int x = rect.MinX; x < rect.MaxX; ++x)
            rows[static_cast<std::size_t>(row) * rect.Width() + (x - rect.MinX)] =
                Pack(alphaData[Index(x, y)]);
    }
    ground_->mask().Write(rect.MinX, alphaHeight - rect.MaxY, rect.Width(), rect.Height(), rows);
}

} // namespace delvari
