#pragma once
#include "caves/hazards/CaveHazard.h"

#include <string>

namespace delvari {

/// A shot of light that flies straight along its up axis; it fades at the home base, whose walls hold
/// it, and after six seconds in any case.
class caveEvent_laser_laserInstance : public pf::Component {
public:
    float speed = 5;
    static constexpr float lifetime = 6;
    static constexpr float homeBaseReach = 3; ///< World units around the home base that no shot enters.
    PF_NEEDS(homeBase)
    /// The mine's home base, also while a classic run keeps the mine's stage suspended.
    pf::Ref<pf::Object> homeBase;
    void Start() override;
    void Update() override;
};

/// Fires its template's shot from a local point, at the firing object's angle plus `turn` degrees, beside
/// the firing object.
void FireLaser(pf::Component& from, const std::string& laserPrefab, pf::Vec3 localPoint, float turn);

/// A turning gem that fires four shots in a cross every 3 to 5.5 s, 201 volleys at most. The pickaxe
/// disarms it with a touch.
class caveEvent_laser : public CaveHazard {
public:
    std::string laserPrefab = "laserShot";
    int lasersShot = 0;
    static constexpr int mostVolleys = 200;
    void ScaleDownAndDisable();
    void Start() override;
    void Update() override;

private:
    float timer = 0;
    float rotationSpeed = 8;
    float spawnLaserEveryXSeconds = 4;
};

/// A turning gem with sweeping beams; it lives five minutes unless the pickaxe disarms it first.
class caveEvent_radialLaser : public CaveHazard {
public:
    float lifetime = 0;
    static constexpr float longestLife = 300;
    void ScaleDownAndDisable();
    void Start() override;
    void Update() override;

private:
    float rotationSpeed = 11;
};

/// Grows in, then roams the screen bouncing off its edges and fires four diagonal shots every 5 s
/// until its lifetime is over.
class caveEvent_alienOrb : public CaveHazard {
public:
    float lifetime = 35;
    float speed = 5;
    float defaultScale = 1;
    float laserTimer = 0;
    std::string laserPrefab = "laserShot";
    void PickRandomDirection();
    void MoveObject();
    void CheckBounds();
    pf::Routine ScaleUp();
    pf::Routine ScaleDownAndDestroy();
    void Start() override;
    void Update() override;
    void Keep(SavedHazard& saved) const override { saved.lifetime = lifetime; }
    void Take(const SavedHazard& saved) override { lifetime = saved.lifetime; }
    bool scaledUp() const { return scaledUp_; }
    pf::Vec2 direction() const { return movementDirection; }

private:
    float timeAlive = 0;
    pf::Vec2 movementDirection{0};
    bool scaledUp_ = false;
    float spawnLaserEveryXSeconds = 5;
};

/// A turning shard that aims one shot at the pickaxe every 15 to 20 s, 201 shots at most.
class caveEvent_shard : public CaveHazard {
public:
    PF_NEEDS_TOO(CaveHazard, pickaxe)
    pf::Ref<pf::Object> pickaxe; ///< The classic run's, which the shots aim at.
    std::string laserPrefab = "laserShot";
    static constexpr int mostShots = 200;
    void ScaleDownAndDisable();
    void Start() override;
    void Update() override;
    int lasersSpawned() const { return lasersSpawned_; }

private:
    float timer = 0;
    float rotationSpeed = 6;
    float spawnLaserEveryXSeconds = 15;
    int lasersSpawned_ = 0;
};

} // namespace delvari
