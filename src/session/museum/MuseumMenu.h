#pragma once
#include "session/hud/CardMenu.h"

namespace pf {
class ScrollView;
}

namespace delvari {

class MuseumManager;

/// The museum's panel: it opens at the top of its tiles and takes the new-item marker away, since the
/// player sees what is new now.
class MuseumMenu : public CardMenu {
public:
    PF_NEEDS_TOO(CardMenu, tiles, museum)
    pf::Ref<pf::ScrollView> tiles;
    pf::Ref<MuseumManager> museum;

protected:
    void Opened() override;
};

} // namespace delvari
