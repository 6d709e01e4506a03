#pragma once
#include "platform/core/Component.h"

namespace pf {
class Image;
class Label;
} // namespace pf

namespace delvari {

/// Keeps a background snug behind a text whose length changes.
class DynamicTextBackground : public pf::Component {
public:
    PF_NEEDS(myText, backgroundImage)
    pf::Ref<pf::Label> myText;
    pf::Ref<pf::Image> backgroundImage;
    pf::Vec2 padding{0, 0};

    void Update() override;
};

} // namespace delvari
