#pragma once
#include "caves/hazards/CaveHazard.h"

#include <utility>

namespace delvari {

/// Boulders, icicles and shower gems fall from above the screen; bees fly in from the right. Each goes
/// straight on at its own speed until it is a fifth of the view beyond the screen.
class FallingHazard : public CaveHazard {
public:
    void Update() override;
    void Keep(SavedHazard& saved) const override;
    void Take(const SavedHazard& saved) override;

protected:
    /// A new one (not a restored one) takes a size of 0.7 to 1.3 times its template's and a speed, and plays
    /// its sound.
    void SetUp();
    /// The kind's own speed field.
    virtual const float& Speed() const = 0;
    float& Speed() { return const_cast<float&>(std::as_const(*this).Speed()); }
    virtual bool FliesLeft() const { return false; }
};

class caveEvent_boulder : public FallingHazard {
public:
    float fallSpeed = 1.5f;
    void InitializeBoulder();
    void Initialize() override { InitializeBoulder(); }

protected:
    const float& Speed() const override { return fallSpeed; }
};

class caveEvent_icycle : public FallingHazard {
public:
    float fallSpeed = 1.5f;
    void InitializeIcycle();
    void Initialize() override { InitializeIcycle(); }

protected:
    const float& Speed() const override { return fallSpeed; }
};

class caveEvent_bee : public FallingHazard {
public:
    float moveSpeed = 1.5f;
    void InitializeBee();
    void Initialize() override { InitializeBee(); }

protected:
    const float& Speed() const override { return moveSpeed; }
    bool FliesLeft() const override { return true; }
};

/// Half of them are bad: those hurt and cannot be taken; the good ones are worth coins.
class caveEvent_showerGem : public FallingHazard {
public:
    static constexpr int coinValue = 100; ///< What a good one pays.
    float fallSpeed = 1.5f;
    bool isBad = false;
    std::string goodShowerGem, badShowerGem; ///< The two looks, by picture.
    void InitializeShowerGem();
    void Initialize() override;
    void Keep(SavedHazard& saved) const override;
    void Take(const SavedHazard& saved) override;
    void Start() override;

protected:
    const float& Speed() const override { return fallSpeed; }
};

/// The cloud and the sandstorm drift left, wandering up and down towards a new height now and then, and
/// shrink away when their time is up.
class DriftingHazard : public CaveHazard {
public:
    float lifetime;
    float speed;
    void UpdateRandomYMovement();
    void Update() override;
    void Keep(SavedHazard& saved) const override { saved.lifetime = lifetime; }
    void Take(const SavedHazard& saved) override { lifetime = saved.lifetime; }

protected:
    DriftingHazard(float lifetime, float speed, int retargetFrames, float yLimit, float shrinkRate)
        : lifetime(lifetime), speed(speed), retargetFrames_(retargetFrames), yLimit_(yLimit),
          shrinkRate_(shrinkRate) {}

private:
    pf::Vec3 direction{-1, 0, 0};
    bool isDying = false;
    int cyclesPassed = 0;
    float randomYMovement = 0;
    int retargetFrames_;
    float yLimit_, shrinkRate_;
};

class caveEvent_cloud : public DriftingHazard {
public:
    caveEvent_cloud() : DriftingHazard(45, 0.12f, 180, 1, 0.14f) {}
};

class CaveEvent_Sandstorm : public DriftingHazard {
public:
    CaveEvent_Sandstorm() : DriftingHazard(35, 0.32f, 80, 2, 0.4f) {}
};

/// Sits where it was put; it blows up when the pickaxe touches it, and fizzles when left far behind.
class caveEvent_miniTNT : public CaveHazard {
public:
    void ExplosionHappening();
    void Update() override;

private:
    void Fizzle();
};

/// A crystal that pulses for five minutes, then shrinks away.
class caveEvent_toxicCrystal : public CaveHazard {
public:
    float scaleAmplitude = 0.25f;
    float scaleFrequency = 1;
    void Start() override;
    void Update() override;

private:
    pf::Ref<pf::Object> childTransform;
    pf::Vec3 originalScale{1};
    float phaseOffset = 0;
    float lifetime = 0;
};

} // namespace delvari
