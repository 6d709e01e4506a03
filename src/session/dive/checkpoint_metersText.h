#pragma once
#include "platform/core/Component.h"

namespace delvari {

class WorldText;

/// The checkpoint's sign: how many metres in it stands, read from its parent's x.
class checkpoint_metersText : public pf::Component {
public:
    PF_NEEDS(metersText)
    pf::Ref<WorldText> metersText;

    void Update() override;
};

} // namespace delvari
