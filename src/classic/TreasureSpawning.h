#pragma once
#include "platform/core/Component.h"

#include <limits>
#include <string>
#include <vector>

namespace pf {
class Label;
}

namespace delvari::classic {

/// Keeps one treasure chest a fixed distance ahead of the classic pickaxe, with a label of how far it is.
class TreasureSpawning : public pf::Component {
public:
    void DeclareNeeds(pf::Needs& needs) const override {
        needs("treasureParent, distanceText", treasureParent, distanceText);
        needs.Worded(pickaxe, "TreasureSpawning: assign Pickaxe Transform.");
    }
    pf::Ref<pf::Object> pickaxe;
    pf::Ref<pf::Object> treasureParent;
    pf::Ref<pf::Label> distanceText;
    std::vector<std::string> treasurePrefabs; ///< Chests tagged "Treasure", each with a trigger.
    float firstDepth = 30;
    float depthStep = 60;
    float xOffset = 2;
    float displayOffset = 0;

    void ResetTreasureHunt();
    void SpawnTreasure();
    void UpdateDistanceLabel();
    /// The chest now placed, if any.
    pf::Object* currentTreasureObject() const { return currentTreasure.get(); }
    /// Lets the chest go, so that placing the next one does not take it: a picked-up chest finishes its pop.
    void ReleaseTreasure(const pf::Object& chest);

    void Start() override;
    void LateUpdate() override { UpdateDistanceLabel(); }

private:
    static constexpr int nothingWritten = std::numeric_limits<int>::min();
    pf::Ref<pf::Object> currentTreasure;
    float nextTreasureX = 0;
    int lastDisplayValue = nothingWritten;
};

} // namespace delvari::classic
