#pragma once
#include "session/ground/BrkDestructible.h"

#include <cstdint>
#include <string>

namespace pf {
class MaskedGround;
}

namespace delvari {

/// Rock drawn where its mask is solid: a tiling picture with a smooth cut edge and a dark rim, on a
/// child "Rock" laid over the mask.
class BrkDestructibleRenderer : public BrkDestructible {
public:
    std::string rock;       ///< The tiling picture.
    float tileSize = 2;     ///< World units between repeats of the picture.
    int pixelsPerUnit = 10; ///< Mask pixels a world unit.
    int sortOrder = 0;

    pf::MaskedGround* ground() const;
    /// Takes another's look and mask settings (not its mask).
    void CopyLook(const BrkDestructibleRenderer& other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void UploadMask(const BrkRect& changed) override;
    void UploadWholeMask() override;

private:
    void Write(const BrkRect& rect);

    pf::Ref<pf::MaskedGround> ground_;
};

} // namespace delvari
