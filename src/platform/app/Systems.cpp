/*
 * Gives a world its engine systems in one fixed order, and registers the image color with Tint
 * during static initialization.
 */
#include "platform/app/Systems.h"

#include "platform/animation/Animator.h"
#include "platform/animation/Tint.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"

namespace pf {

namespace {
// Animations fade interface pictures too; the interface knows nothing of animation.
const bool imagesTinted = (Tint::Register<Image>(&Image::color), true);
} // namespace

// Naming imagesTinted here marks the constant as used; its work is the registration its
// initializer does.
void AddEngineSystems(World& world, Art& art, Font& font, const std::filesystem::path& assets, bool silent) {
    (void)imagesTinted;
    world.AddSystem(std::make_unique<Input>());
    world.AddSystem(std::make_unique<UiSystem>(world));
    world.AddSystem(std::make_unique<Physics>());
    world.AddSystem(std::make_unique<Tweens>());
    world.AddSystem(std::make_unique<Animators>());
    // Clips come from the audio folder under the assets, and the world's own log is passed by
    // address.
    world.AddSystem(std::make_unique<Audio>(assets / "audio", silent, &world.log));
    world.AddSystem(std::make_unique<Renderer>(world, art, font));
}

} // namespace pf
