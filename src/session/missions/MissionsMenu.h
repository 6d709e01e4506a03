#pragma once
#include "session/hud/CardMenu.h"

namespace delvari {

/// The missions panel: opening it takes the new-missions marker away.
class MissionsMenu : public CardMenu {
public:
    PF_NEEDS_TOO(CardMenu, notify_missions)
    pf::Ref<pf::Object> notify_missions; ///< Seen once the panel opens.

protected:
    void Opened() override { notify_missions->SetActive(false); }
};

} // namespace delvari
