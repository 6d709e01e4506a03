#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "session/ground/BrkRect.h"
#include "session/ground/BrkShape.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace delvari {

/// One mask pixel: the alpha is the solidity, the colour stays as built.
struct BrkPixel {
    std::uint8_t r = 255, g = 255, b = 255, a = 0;
    friend bool operator==(const BrkPixel&, const BrkPixel&) = default;
};

/// Rock that can be cut: an alpha mask over its object. Stamps cut the mask; once a frame, after all
/// frame handlers, the changed rectangle is announced, and the colliders and the splitter follow.
class BrkDestructible : public pf::Component {
public:
    static constexpr std::uint8_t solidAlpha = 128;
    enum class Pixels { Smooth, PixelatedBinary };

    pf::Event<> OnRebuilt;
    pf::Event<const BrkRect&> OnModified;
    pf::Event<> OnSplitStart;
    pf::Event<const std::vector<BrkDestructible*>&> OnSplitEnd;

    float overrideSharpness = 0;
    float paintMultiplier = 1;
    int solidRange = 0;
    Pixels pixels = Pixels::Smooth;
    bool indestructible = false;
    bool ready = false;
    std::vector<BrkPixel> alphaData; ///< Row by row from the bottom row.
    int alphaWidth = 0, alphaHeight = 0;
    int alphaCount = -1; ///< Solid pixels, or -1 when stale.
    pf::Vec2 alphaOffset{0}, alphaScale{0};
    BrkRect AlphaModified;

    /// Copies this one's object for a piece that breaks off, or returns null; set by the scene.
    static std::function<BrkDestructible*(BrkDestructible& source)> copyForSplit;

    bool Solid(int x, int y) const { return alphaData[Index(x, y)].a >= solidAlpha; }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * alphaWidth + x; }
    bool HasMask() const {
        return ready && alphaWidth > 0 && alphaHeight > 0 && alphaScale.x != 0 && alphaScale.y != 0;
    }
    int AlphaCount();
    /// Where a pixel's centre lies in the object's space.
    pf::Vec2 PixelToLocal(pf::Vec2 pixel) const;

    void Paint(const pf::Affine& stamp, const BrkShape* shape, pf::Color color);
    /// The whole mask was replaced: upload it and rebuild everything that follows it.
    void NotifyRebuilt();
    /// A new mask of `width` x `height` over `scale` local units from `offset`, all `fill`.
    void SetMask(int width, int height, pf::Vec2 offset, pf::Vec2 scale, BrkPixel fill);
    /// The frame's changes, once: the drawing, then the colliders and the splitter.
    void Flush();

    // --- the split protocol
    void SplitBegin();
    BrkDestructible* SplitNext(bool isFirst);
    void SplitEnd();
    /// Takes the other's mask size and placement (not its pixels), before a subset of it is given.
    void TakeGeometryOf(const BrkDestructible& other);
    /// Keeps only `data`, a `rect` of the old mask, where it was.
    void SubsetAlphaWith(std::vector<BrkPixel> data, const BrkRect& rect, int count);

    void OnEnable() override;
    void OnDisable() override;
    /// Every enabled destructible, in the order they were enabled.
    static const std::vector<BrkDestructible*>& All() { return enabled_; }

protected:
    /// The drawing's copy of the mask follows: only `changed`, or all of it.
    virtual void UploadMask(const BrkRect& /*changed*/) {}
    virtual void UploadWholeMask() {}

private:
    pf::Affine WorldToMask() const;
    pf::Routine FlushAfterEveryFrame();
    std::vector<BrkDestructible*> splitResults_;
    pf::RoutineHandle flushing_;
    static std::vector<BrkDestructible*> enabled_;
    static const bool classState_;
};

/// Cuts every destructible whose object's layer is in the mask.
struct BrkStamp {
    static pf::Affine CalculateMatrix(pf::Vec2 position, pf::Vec2 size, float angle);
    static void All(pf::World& world, const pf::Affine& stamp, const BrkShape* shape, pf::Color color,
                    std::uint32_t layerMask);
};

} // namespace delvari
