#pragma once
#include "platform/core/Component.h"

namespace delvari {

/// Opens and closes the missions panel: its card eases in, and out again before the panel hides.
class MissionsMenu : public pf::Component {
public:
    pf::Ref<pf::Object> panel_Missions;
    pf::Ref<pf::Object> card;            ///< The part that grows in and shrinks away.
    pf::Ref<pf::Object> notify_missions; ///< Seen once the panel opens.

    static constexpr float closeSeconds = 0.18f;
    static constexpr float closedScale = 0.6f;

    bool IsOpen() const;
    void Open();
    void Close();

private:
    bool closing_ = false;
};

} // namespace delvari
