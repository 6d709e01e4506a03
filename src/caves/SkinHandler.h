#pragma once
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Component.h"

#include <map>
#include <string>
#include <vector>

namespace delvari {

/// The cave looks: the rock that fills the ground, the wall that the tunnels show, and the bits that fly
/// off a hit. Each is found by name ("Cave_", "Background_" or "Rockbit_" and a cave's short name) and
/// is a picture.
class SkinHandler : public pf::Component {
public:
    static constexpr const char* tag = "skinHandler";
    static constexpr const char* wallTag = "caveBackground"; ///< Objects that show the background.

    struct RockbitSkin {
        std::string name, material;
    };
    struct CaveSkin {
        std::string name, shape;
    };
    struct Background {
        std::string name, background_img;
    };

    std::map<std::string, std::string> rockbitSkins, caveSkins, backgrounds;
    std::string currentRockbitSkin, currentCaveSkin, currentBackground; ///< The pictures worn now.
    std::vector<RockbitSkin> rockbitSkinsList;
    std::vector<CaveSkin> caveSkinsList; ///< One a cave; its length is the number of caves.
    std::vector<Background> backgroundsList;

    /// The picture of a look by name, or "" (with a warning) when there is none.
    std::string GetRockbitSkinByName(const std::string& name) const;
    std::string GetCaveSkinByName(const std::string& name) const;
    std::string GetBackgroundImageByName(const std::string& name) const;
    /// Makes a look current; an unknown name keeps the current one. The background shows at once; a new
    /// rock or rock bit shows on the ground and the hits made from now on.
    void SetCurrentRockbitSkin(const std::string& name);
    void SetCurrentCaveSkin(const std::string& name);
    void SetCurrentBackground(const std::string& name);
    /// The scene's skin handler, found by its tag, for what is built after it; throws if the scene has none.
    static SkinHandler& Of(const pf::World& world);

    void Awake() override;

private:
    void BuildLookups();
    void ShowBackground();
};

/// On a rock-bit effect: takes the cave's current rock-bit picture when the effect starts.
class AssignCurrentRockbitMaterial : public pf::Component {
public:
    PF_NEEDS(skins, bits)
    pf::Ref<SkinHandler> skins;
    pf::Ref<pf::ParticleSystem> bits;

    void Awake() override;
};

} // namespace delvari
