/*
 * Turns the names of cave looks into pictures and keeps the one in use for rock, rock bits and
 * background. The scene's lists are copied into maps once, in `Awake`, and the getters and setters
 * search those maps, so names are not found before that. A background is pushed to the wall
 * objects as soon as it is set, while the other two are only stored for other code to read.
 */
#include "caves/SkinHandler.h"

#include "platform/animation/ParticleSystem.h"
#include "platform/core/World.h"
#include "platform/render/MaskedGround.h"

#include <stdexcept>

namespace delvari {
namespace {

// A miss gives an empty string, which `Select` reads as "keep what is there".
std::string FindLook(const pf::Component& owner, const std::map<std::string, std::string>& looks,
                     const std::string& name, const char* what) {
    if (auto it = looks.find(name); it != looks.end()) return it->second;
    owner.log().Warning("{}{} not found!", what, name);
    return {};
}

// With an unknown name such as "Cave_X", the lookup warns and returns "", and the current picture
// stays. An entry listed with an empty picture has the same effect, but without a warning.
void Select(std::string& current, std::string found) {
    if (!found.empty()) current = std::move(found);
}

} // namespace

void SkinHandler::BuildLookups() {
    // If a name is listed twice, the later entry replaces the earlier one.
    for (const auto& skin : rockbitSkinsList)
        rockbitSkins[skin.name] = skin.material;
    for (const auto& skin : caveSkinsList)
        caveSkins[skin.name] = skin.shape;
    for (const auto& skin : backgroundsList)
        backgrounds[skin.name] = skin.background_img;
}

void SkinHandler::Awake() {
    BuildLookups();
    // The defaults need the maps built above. They fill only empty fields, so a look that is
    // already set survives.
    if (currentRockbitSkin.empty()) currentRockbitSkin = GetRockbitSkinByName("Rockbit_Dirt");
    if (currentCaveSkin.empty()) currentCaveSkin = GetCaveSkinByName("Cave_Dirt");
    if (currentBackground.empty()) currentBackground = GetBackgroundImageByName("Background_Dirt");
    ShowBackground();
}

std::string SkinHandler::GetRockbitSkinByName(const std::string& name) const {
    return FindLook(*this, rockbitSkins, name, "Rockbit skin with name ");
}
std::string SkinHandler::GetCaveSkinByName(const std::string& name) const {
    return FindLook(*this, caveSkins, name, "Cave skin with name ");
}
std::string SkinHandler::GetBackgroundImageByName(const std::string& name) const {
    return FindLook(*this, backgrounds, name, "Background with name ");
}

void SkinHandler::SetCurrentRockbitSkin(const std::string& name) {
    Select(currentRockbitSkin, GetRockbitSkinByName(name));
}
void SkinHandler::SetCurrentCaveSkin(const std::string& name) {
    Select(currentCaveSkin, GetCaveSkinByName(name));
}
void SkinHandler::SetCurrentBackground(const std::string& name) {
    Select(currentBackground, GetBackgroundImageByName(name));
    ShowBackground();
}

void SkinHandler::ShowBackground() {
    if (currentBackground.empty()) return;
    // Walls are searched for on each call, so none are cached across level changes; a wall created
    // later keeps its own picture until the next call. Tagged objects without a `MaskedGround` are
    // passed over.
    for (pf::Object* wall : world().FindAllWithTag(wallTag))
        if (auto* picture = wall->Get<pf::MaskedGround>()) picture->rock = currentBackground;
}

SkinHandler& SkinHandler::Of(const pf::World& world) {
    pf::Object* holder = world.FindWithTag(tag);
    // A missing holder and a holder without the component both end in the exception, so callers
    // need no null check.
    if (auto* skins = holder ? holder->Get<SkinHandler>() : nullptr) return *skins;
    throw std::logic_error("The scene has no skin handler tagged " + std::string(tag));
}

void AssignCurrentRockbitMaterial::Awake() {
    // Before the first cave is dressed the effect keeps the picture it was built with.
    if (!skins->currentRockbitSkin.empty()) bits->sprite = skins->currentRockbitSkin;
}

} // namespace delvari
