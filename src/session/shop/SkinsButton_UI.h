#pragma once
#include "platform/core/Component.h"

namespace delvari {

class SaveFileHandler;
class TNTHandler;

/// Shows the skins, TNT and classic shortcuts only after the tutorial, with no TNT about and no save
/// running.
class SkinsButton_UI : public pf::Component {
public:
    PF_NEEDS(tntComponent, fileAccess, skinsButton_UI, tntButton_UI, classicButton_UI)
    pf::Ref<TNTHandler> tntComponent;
    pf::Ref<SaveFileHandler> fileAccess;
    pf::Ref<pf::Object> skinsButton_UI, tntButton_UI;
    pf::Ref<pf::Object> classicButton_UI; ///< The way to the classic run, gated the same way.

    void Update() override;
};

} // namespace delvari
