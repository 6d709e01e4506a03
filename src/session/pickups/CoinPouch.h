#pragma once
#include "platform/core/Component.h"

namespace pf {
class Camera;
class RectTransform;
} // namespace pf

namespace delvari {

/// Keeps a point of the world on an element of the interface, so that flying coins can aim at it.
class CoinPouch : public pf::Component {
public:
    PF_NEEDS(target, camera)
    pf::Ref<pf::RectTransform> target;
    pf::Ref<pf::Camera> camera;

    void LateUpdate() override;
};

} // namespace delvari
