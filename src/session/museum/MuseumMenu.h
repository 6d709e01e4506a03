#pragma once
#include "platform/core/Component.h"

namespace pf {
class ScrollView;
}

namespace delvari {

class MuseumManager;

/// Opens and closes the museum's panel: it eases in at the top of its tiles and eases out again.
class MuseumMenu : public pf::Component {
public:
    pf::Ref<pf::Object> panel_Museum;
    pf::Ref<pf::Object> card; ///< The part of the panel that grows in and shrinks away.
    pf::Ref<pf::ScrollView> tiles;
    pf::Ref<MuseumManager> museum;

    static constexpr float closeSeconds = 0.18f;
    static constexpr float closedScale = 0.6f;

    bool IsOpen() const;
    /// Shows the panel and takes the new-item marker away: the player sees what is new now.
    void Open();
    /// Eases the card out, then hides the panel.
    void Close();

private:
    bool closing_ = false;
};

} // namespace delvari
