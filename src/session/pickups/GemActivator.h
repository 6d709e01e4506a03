#pragma once
#include "platform/core/Component.h"

namespace delvari {

/// Shows a question mark in place of the gem until the pickaxe comes close, and keeps the gem shown until
/// the pickaxe is a little farther away again.
class GemActivator : public pf::Component {
public:
    static constexpr float defaultEnterRadius = 2.1f, defaultExitRadius = 2.8f;
    static float enterRadius; ///< Within it a hidden gem shows.
    static float exitRadius;  ///< Beyond it a shown gem hides.

    PF_NEEDS(spriteQuestionMark, spriteGem)
    pf::Ref<pf::Object> spriteQuestionMark;
    pf::Ref<pf::Object> spriteGem;
    pf::Ref<pf::Object> pickaxeT; ///< Its own loop's pickaxe, found at creation.
    bool gemVisible = false;

    void Awake() override;
    void Update() override;

private:
    bool PickaxeWithin(float radius) const;
    void Apply();
};

} // namespace delvari
