#pragma once
#include "platform/core/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace delvari {

class SkinHandler;

} // namespace delvari

namespace delvari::classic {

/// Lays the classic run's 10-unit ground chunks ahead of its pickaxe, switches far ones off and on, and
/// destroys those left far behind.
class GroundManager : public pf::Component {
public:
    PF_NEEDS(skinHandler, pickaxe)
    pf::Ref<SkinHandler> skinHandler;
    pf::Ref<pf::Object> pickaxe;
    std::string prefab_ground_starting, prefab_ground_normal;
    float groundLength = 10;
    float deactivateDistance = 40;
    float reactivateDistance = 35;
    float destroyDistanceLeft = 60;
    float lastDistanceInstantiated = 0;
    std::vector<pf::Ref<pf::Object>> activeGrounds;
    /// Dresses a chunk in a cave skin ("Cave_" plus the cave's short name); set by the scene.
    std::function<void(pf::Object& chunk, const std::string& skin)> applyCaveSkin;

    static constexpr float chunkY = -1.06f;

    void ClearGrounds();
    void SpawnFirstGround();
    /// The chunks already laid take the cave skin now chosen: the ground behind the menu shows the cave
    /// the next run goes into.
    void Redress();

    void Update() override;

private:
    pf::Object* Place(const std::string& prefab, float x);
};

} // namespace delvari::classic
