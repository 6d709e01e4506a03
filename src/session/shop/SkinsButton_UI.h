#pragma once
#include "platform/core/Component.h"

namespace delvari {

class TNTHandler;

/// Shows the skins and TNT shortcuts only after the tutorial, with no TNT about and no autosave running.
class SkinsButton_UI : public pf::Component {
public:
    pf::Ref<TNTHandler> tntComponent;
    pf::Ref<pf::Object> skinsButton_UI, tntButton_UI;

    void Update() override;
};

} // namespace delvari
