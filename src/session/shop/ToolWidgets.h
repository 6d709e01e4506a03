#pragma once
#include "platform/core/Component.h"

namespace pf {
class Label;
}

namespace delvari {

class StatisticsHandler;

/// The depth meter's text: how far right of the start the pickaxe is, in metres.
class tools_depthUpdater : public pf::Component {
public:
    pf::Ref<pf::Object> pickaxe;
    pf::Ref<pf::Label> text;

    void Update() override;
};

/// The hit counter's text: every counted pickaxe hit of the game.
class tools_hitsUpdater : public pf::Component {
public:
    pf::Ref<StatisticsHandler> statistics;
    pf::Ref<pf::Label> text;

    void Update() override;
};

} // namespace delvari
