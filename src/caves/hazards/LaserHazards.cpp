/*
 * Runs the hazards that turn, fire or sweep beams, and the shots they send out. An emitter adds up
 * frame time, fires when its interval has passed and ends through Shrink after enough volleys or
 * seconds. Shots are created under the firer's parent, so they do not turn or shrink with it, and
 * from then on they steer by their own rotation. `mustBeDestroyed` stops the turning and firing.
 */
#include "caves/hazards/LaserHazards.h"

#include "platform/core/World.h"
#include "platform/render/Camera.h"

#include <cmath>
#include <numbers>

namespace delvari {
namespace {

constexpr float shrinkRate = 0.4f; ///< Scale lost a second by a disarmed or spent hazard.
constexpr float growRate = 0.7f;   ///< Scale gained a second by a new orb.
constexpr float diagonalLimit = 0.8f;

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

/// The direction a rotation of `degrees` about z turns the up axis to.
pf::Vec2 UpOf(float degrees) { return {-std::sin(Radians(degrees)), std::cos(Radians(degrees))}; }

/// The rotation that turns the up axis to `direction`.
float RotationAlong(pf::Vec2 direction) {
    // The inverse of UpOf: direction (1, 0) gives -90 degrees, and UpOf(-90) gives (1, 0) back. A
    // zero direction gives 0, which points up.
    return std::atan2(-direction.x, direction.y) * 180 / std::numbers::pi_v<float>;
}

} // namespace

void FireLaser(pf::Component& from, const std::string& laserPrefab, pf::Vec3 localPoint, float turn) {
    // Beside its firer, where the pickaxe it may hit lives.
    from.world().Instantiate(laserPrefab, from.object().TransformPoint(localPoint),
                             from.object().rotation() + turn, from.object().parent());
}

// Schedules the end at birth; at speed 5 a shot covers at most about 30 units in its 6 seconds.
void caveEvent_laser_laserInstance::Start() { world().Destroy(&object(), lifetime); }

void caveEvent_laser_laserInstance::Update() {
    const pf::Vec2 up = UpOf(object().rotation());
    object().localPosition += pf::Vec3(up * speed * time().deltaTime, 0);
    // Hazards fly at another depth than the home base: only the distance across the screen counts.
    if (glm::distance(pf::Vec2(object().position()), pf::Vec2(homeBase->position())) <= homeBaseReach)
        world().Destroy(&object());
}

void caveEvent_laser::Start() {
    // Drawn once, so a gem keeps the same interval for its whole life.
    spawnLaserEveryXSeconds = random().Range(3.0f, 5.5f);
    lasersShot = 0;
}

void caveEvent_laser::Update() {
    if (!mustBeDestroyed) {
        timer += time().deltaTime;
        if (timer > spawnLaserEveryXSeconds) {
            timer = 0;
            ++lasersShot;
            // Point and turn belong together: UpOf(90) is (-1, 0), so the shot from (-1, 0, 0)
            // flies away from the gem. Changing one without the other would send shots across it.
            FireLaser(*this, laserPrefab, {0, 1, 0}, 0);
            FireLaser(*this, laserPrefab, {0, -1, 0}, 180);
            FireLaser(*this, laserPrefab, {-1, 0, 0}, 90);
            FireLaser(*this, laserPrefab, {1, 0, 0}, 270);
        }
        object().localRotation -= rotationSpeed * time().deltaTime;
    }
    // The test is "more than", so volley 201 is still fired and then ends the gem.
    if (lasersShot > mostVolleys && !mustBeDestroyed) ScaleDownAndDisable();
}

// Callers check `mustBeDestroyed` first; two shrinks running together would each take scale away
// and double the rate.
void caveEvent_laser::ScaleDownAndDisable() { StartRoutine(Shrink(shrinkRate, true)); }

void caveEvent_radialLaser::Start() {
    // Varies the preset speed by a fifth either way: 11 becomes 8.8 to 13.2.
    rotationSpeed = random().Range(0.8f * rotationSpeed, 1.2f * rotationSpeed);
    lifetime = 0;
}

void caveEvent_radialLaser::Update() {
    if (!mustBeDestroyed) object().localRotation -= rotationSpeed * time().deltaTime;
    lifetime += time().deltaTime;
    if (lifetime > longestLife && !mustBeDestroyed) ScaleDownAndDisable();
}

void caveEvent_radialLaser::ScaleDownAndDisable() {
    // Hides three children instead of one, as the beams hang beside the gem. The check lets Disarm
    // call this without testing the flag.
    if (!mustBeDestroyed) StartRoutine(Shrink(shrinkRate, true, 3));
}

void caveEvent_alienOrb::Start() {
    PickRandomDirection();
    // Must be read before the scale is set to 0, because ScaleUp grows towards it and the damage
    // test compares with it.
    defaultScale = object().localScale.x;
    object().localScale = pf::Vec3(0);
    StartRoutine(ScaleUp());
}

void caveEvent_alienOrb::PickRandomDirection() {
    pf::Vec2 d;
    // Redraws until neither part of the unit vector exceeds 0.8, which leaves both between 0.6 and
    // 0.8 in size, so the orb always crosses the screen at a slant. A zero draw becomes (1, 0) and
    // is rejected too.
    do {
        d = pf::Vec2(random().Range(-1.0f, 1.0f), random().Range(-1.0f, 1.0f));
        const float length = glm::length(d);
        d = length > 0 ? d / length : pf::Vec2(1, 0);
    } while (std::abs(d.x) > diagonalLimit || std::abs(d.y) > diagonalLimit);
    movementDirection = d;
}

pf::Routine caveEvent_alienOrb::ScaleUp() {
    while (object().localScale.x < defaultScale) {
        object().localScale += pf::Vec3(growRate * time().deltaTime);
        co_await pf::NextFrame();
    }
    // The last step may overshoot; the damage test needs the exact value.
    object().localScale = pf::Vec3(defaultScale);
    scaledUp_ = true;
}

// Passes false because Update has already raised the flag.
pf::Routine caveEvent_alienOrb::ScaleDownAndDestroy() { return Shrink(shrinkRate, false); }

void caveEvent_alienOrb::Update() {
    // Growing time is not counted, so the lifetime starts at full size.
    if (!scaledUp_ || mustBeDestroyed) return;
    timeAlive += time().deltaTime;
    if (timeAlive >= lifetime) {
        mustBeDestroyed = true;
        StartRoutine(ScaleDownAndDestroy());
        return;
    }
    laserTimer += time().deltaTime;
    if (laserTimer > spawnLaserEveryXSeconds) {
        laserTimer = 0;
        FireLaser(*this, laserPrefab, {0.2f, 0.2f, 0}, -45);
        FireLaser(*this, laserPrefab, {-0.2f, 0.2f, 0}, 45);
        FireLaser(*this, laserPrefab, {0.2f, -0.2f, 0}, -135);
        FireLaser(*this, laserPrefab, {-0.2f, -0.2f, 0}, 135);
    }
    MoveObject();
    CheckBounds();
}

void caveEvent_alienOrb::MoveObject() {
    object().localPosition += pf::Vec3(movementDirection * speed * time().deltaTime, 0);
}

// Sets the sign by the edge that was crossed instead of flipping it, so an orb still outside on
// the next frame is not turned outwards again. Pulling the position back to the edge keeps it in
// view.
void caveEvent_alienOrb::CheckBounds() {
    const pf::Vec3 low = view->ViewportToWorld({0, 0}), high = view->ViewportToWorld({1, 1});
    pf::Vec3 at = object().position();
    if (at.x > high.x) {
        movementDirection.x = -std::abs(movementDirection.x);
        at.x = high.x;
    } else if (at.x < low.x) {
        movementDirection.x = std::abs(movementDirection.x);
        at.x = low.x;
    }
    if (at.y > high.y) {
        movementDirection.y = -std::abs(movementDirection.y);
        at.y = high.y;
    } else if (at.y < low.y) {
        movementDirection.y = std::abs(movementDirection.y);
        at.y = low.y;
    }
    object().SetPosition(at);
}

void caveEvent_shard::Start() {
    spawnLaserEveryXSeconds = random().Range(15.0f, 20.0f);
    lasersSpawned_ = 0;
}

void caveEvent_shard::Update() {
    if (!mustBeDestroyed) {
        timer += time().deltaTime;
        if (timer > spawnLaserEveryXSeconds) {
            timer = 0;
            const pf::Vec2 gap = pf::Vec2(pickaxe->position()) - pf::Vec2(object().position());
            const float length = glm::length(gap);
            // A pickaxe at the same spot gives a zero aim instead of a division by zero, and the
            // shot then goes straight up. A gap of (3, 4) gives (0.6, 0.8) and about -37 degrees.
            const pf::Vec2 aim = length > 0.00001f ? gap / length : pf::Vec2(0);
            // FireLaser would add the shard's own rotation, but this angle is already absolute.
            world().Instantiate(laserPrefab, object().position(), RotationAlong(aim), object().parent());
            ++lasersSpawned_;
        }
        object().localRotation -= rotationSpeed * time().deltaTime;
    }
    if (lasersSpawned_ > mostShots && !mustBeDestroyed) ScaleDownAndDisable();
}

// As with the laser gem, the caller must have checked the flag.
void caveEvent_shard::ScaleDownAndDisable() { StartRoutine(Shrink(shrinkRate, true)); }

} // namespace delvari
