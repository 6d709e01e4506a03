#pragma once
#include "platform/core/Component.h"

namespace delvari {

/// A menu panel whose card grows in when it opens, and shrinks away before the panel hides.
class CardMenu : public pf::Component {
public:
    PF_NEEDS(panel, card)
    pf::Ref<pf::Object> panel;
    pf::Ref<pf::Object> card; ///< The part of the panel that grows in and shrinks away.
    static constexpr float closeSeconds = 0.18f;
    static constexpr float closedScale = 0.6f;

    bool IsOpen() const;
    void Open();
    /// Eases the card out, then hides the panel.
    void Close();

protected:
    /// What the menu does each time it has just been shown.
    virtual void Opened() {}

private:
    bool closing_ = false;
};

} // namespace delvari
