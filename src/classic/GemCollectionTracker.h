#pragma once
#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace delvari::classic {

/// The run's gem bag: how many of each gem picture were collected since the run started.
class GemCollectionTracker : public pf::Component {
public:
    struct Entry {
        std::string sprite; ///< The gem's picture; the bag's key.
        int rarity = 1;     ///< Of the first such gem.
        int count = 1;
    };

    static GemCollectionTracker* I;

    void AddGem(const std::string& sprite, int rarity);
    void ClearRun() { _bag.clear(); }
    /// In the order their pictures first came.
    const std::vector<Entry>& AllEntries() const { return _bag; }

    void Awake() override { I = this; }
    void OnDestroy() override;

private:
    std::vector<Entry> _bag;
};

} // namespace delvari::classic
