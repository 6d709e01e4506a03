#pragma once
#include "platform/core/Component.h"

namespace delvari {

/// Places the classic run's gems and chests in its ground.
class GemSpawning : public pf::Component {
public:
    int currentCaveID = 1; ///< The classic cave number, 1 ("Dirt") to 14 ("Obsidian").
};

} // namespace delvari
