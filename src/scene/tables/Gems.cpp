/*
 * Builds what the pickaxe can collect and registers each kind with the world as a named template,
 * made on demand. Gems, cluster coins and the final gem all start from Pickup, which gives them
 * worth, a trigger and a sound; their own builders then add pictures and particles. A cluster is a
 * plain parent of separate coins, and the flying coin is a picture without worth or trigger.
 * RegisterGemTemplates returns the names it registered, sorted by use, so a name drawn from those
 * lists can be created directly. Rarity counts from 1, the tables from 0.
 */
#include "scene/tables/Gems.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/physics/Colliders.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/Particles.h"
#include "scene/Theme.h"
#include "session/coins/HudMotions.h"
#include "session/pickups/GemActivator.h"
#include "session/pickups/GemFoundAnimation.h"
#include "session/pickups/GemValueContainer.h"

#include <array>

namespace delvari {
namespace {

// The name is the template's key as well as the object's name, so it must be unique, and changing
// it changes what a saved record has to say.
struct GemKind {
    const char* name;
    const char* art;
};

/// Three gems a rarity, from "Common" to "Supreme".
constexpr std::array<std::array<GemKind, 3>, 8> gemsByRarity = {{
    {{{"Amber", "amber"}, {"Jasper", "jasper"}, {"Agate", "agate"}}},
    {{{"Garnet", "garnet"}, {"Citrine", "citrine"}, {"Peridot", "peridot"}}},
    {{{"Amethyst", "amethyst"}, {"Topaz", "topaz"}, {"Aquamarine", "aquamarine"}}},
    {{{"Opal", "opal"}, {"Tourmaline", "tourmaline"}, {"Jade", "jade"}}},
    {{{"Sapphire", "sapphire"}, {"Ruby", "ruby"}, {"Emerald", "emerald"}}},
    {{{"Alexandrite", "alexandrite"}, {"Tanzanite", "tanzanite"}, {"Spinel", "spinel"}}},
    {{{"Star Sapphire", "star_sapphire"}, {"Black Opal", "black_opal"}, {"Red Beryl", "red_beryl"}}},
    {{{"Diamond", "diamond"}, {"Painite", "painite"}, {"Starheart", "starheart"}}},
}};
// Indexed like gemsByRarity, by rarity minus one; a new rarity needs an entry in both.
constexpr std::array<std::int64_t, 8> valueByRarity = {800, 1500, 2500, 4000, 7000, 12000, 25000, 60000};
constexpr std::int64_t clusterCoinValue = 50;
constexpr std::int64_t finalGemValue = 300000;

constexpr const char* clusterCoin = "Coin";
constexpr const char* flyingCoin = "FlyingCoin";
constexpr const char* finalGem = "Final Gem";
/// Coin places of each cluster around its centre; the third is the tutorial's, a short row.
const std::array<std::vector<pf::Vec2>, 3> clusterLayouts = {{
    {{-0.3f, 0}, {0.3f, 0}, {0, 0.45f}},
    {{-0.35f, -0.2f}, {0.35f, -0.2f}, {0, 0.25f}, {-0.35f, 0.6f}, {0.35f, 0.6f}},
    {{-0.6f, 0}, {0, 0}, {0.6f, 0}},
}};

constexpr float gemSize = 0.62f;
constexpr float coinSize = 0.42f;
// The radii nearly fill the pictures: 0.3 against half of 0.62 for a gem, 0.22 against half of
// 0.42 for a coin.
constexpr float pickupRadius = 0.3f, coinRadius = 0.22f;
// The other layers are counted from this one: the final gem's glow at 3, pickups at 4, their
// sparkle at 5, confetti at 6 and the party's glints at 7. The flying coin, at 40, is above them
// all.
constexpr int pickupOrder = 4;
constexpr float finalGemSize = 1.5f, finalGemRadius = 0.6f;
constexpr float flyingCoinSize = 0.9f;
constexpr int flyingCoinOrder = 40;

pf::SpriteRenderer& Picture(pf::Object& parent, const std::string& name, const std::string& art, float size,
                            int order) {
    auto& o = parent.world().Create(name, &parent);
    auto& sprite = o.Add<pf::SpriteRenderer>();
    sprite.sprite = art;
    sprite.size = {size, size};
    sprite.sortOrder = order;
    return sprite;
}

/// What every pickup has: its worth, the trigger the pickaxe touches, its collect sound and animation.
pf::Object& Pickup(pf::World& world, pf::Object* parent, const std::string& name, int rarity,
                   std::int64_t value, float radius, const char* sound) {
    // The trigger is a child of its own, so BuildFinalGem can tag it apart from the pickup; that
    // function finds it by the name "Trigger".
    auto& pickup = world.Create(name, parent);
    pickup.SetTag("Gem");
    auto& worth = pickup.Add<GemValueContainer>();
    worth._rarityPool = rarity;
    worth._value = value;
    worth._size = 1;
    auto& found = pickup.Add<GemFoundAnimation>();
    auto& trigger = world.Create("Trigger", &pickup);
    trigger.Add<pf::CircleCollider>(radius).SetTrigger(true);
    found.sound = &world.Create("AudioPlayer", &pickup).Add<pf::AudioSource>();
    found.sound->clip = sound;
    return pickup;
}

/// Rarer gems glint more often.
void AddSparkle(pf::Object& gem, int rarity) {
    // The rate goes from 0.95 at rarity 1 to 4.8 at rarity 8, and the largest glint from 0.12 to
    // 0.26.
    const auto more = static_cast<float>(rarity);
    AddGlint(gem, {.sprite = "gems/sparkle",
                   .rate = 0.4f + 0.55f * more,
                   .radius = gemSize * 0.45f,
                   .lifetime = {0.35f, 0.7f},
                   .speed = {0, 0.1f},
                   .startSize = {0.1f, 0.1f + 0.02f * more},
                   .spin = {-90, 90},
                   .from = theme::white,
                   .to = theme::gold.WithAlpha(0),
                   .sortOrder = pickupOrder + 1});
}

pf::Object& BuildGem(pf::World& world, pf::Object* parent, const GemKind& kind, int rarity) {
    auto& gem = Pickup(world, parent, kind.name, rarity, GemValue(rarity), pickupRadius, "gem");
    // An empty holder for the picture and its sparkle, so GemActivator gets one object for the
    // whole look of the gem and another for the question mark.
    auto& sprite = world.Create("Sprite", &gem);
    Picture(sprite, "Picture", std::string("gems/") + kind.art, gemSize, pickupOrder);
    AddSparkle(sprite, rarity);
    auto& hidden = Picture(gem, "QuestionMark", "gems/hidden", gemSize, pickupOrder);
    auto& reveal = gem.Add<GemActivator>();
    reveal.spriteGem = &sprite;
    reveal.spriteQuestionMark = &hidden.object();
    return gem;
}

pf::Object& BuildClusterCoin(pf::World& world, pf::Object* parent) {
    // Rarity 1 here does not set the price: the coin is worth 50, not the 800 of GemValue(1).
    auto& coin = Pickup(world, parent, clusterCoin, 1, clusterCoinValue, coinRadius, "coin");
    auto& sprite = world.Create("Sprite", &coin);
    // The spin goes on the picture, which has no children, so the trigger beside it does not turn.
    Picture(sprite, "Picture", "world/coin", coinSize, pickupOrder).object().Add<coinAnimation_spinYAxis>();
    return coin;
}

pf::Object& BuildCluster(pf::World& world, pf::Object* parent, const std::string& name,
                         const std::vector<pf::Vec2>& layout) {
    auto& cluster = world.Create(name, parent);
    for (pf::Vec2 at : layout)
        BuildClusterCoin(world, &cluster).localPosition = {at.x, at.y, 0};
    return cluster;
}

pf::Object& BuildFlyingCoin(pf::World& world, pf::Object* parent) {
    auto& coin = world.Create(flyingCoin, parent);
    coin.SetTag("tweenedCoin");
    auto& sprite = coin.Add<pf::SpriteRenderer>();
    sprite.sprite = "world/coin";
    sprite.size = {flyingCoinSize, flyingCoinSize};
    sprite.sortOrder = flyingCoinOrder;
    // Starts at a tenth of its size, 0.09 across instead of 0.9.
    coin.localScale = pf::Vec3(0.1f);
    return coin;
}

/// Confetti in the gem palette bursting from the prize, over a slowly turning glow.
void BuildParty(pf::World& world, pf::Object& gem) {
    auto& party = world.Create("Party", &gem);
    auto& glow = Picture(party, "Glow", "potions/super_aura", finalGemSize * 2.2f, pickupOrder - 1);
    glow.color = theme::gold.WithAlpha(0.8f);
    glow.object().Add<forceField_constantRotation>();
    AddSpecks(party, {.sprite = "potions/spark",
                      .rate = 40,
                      .radius = 0.2f,
                      .lifetime = {0.9f, 1.6f},
                      .speed = {1.5f, 3.5f},
                      .startSize = {0.14f, 0.26f},
                      .endSize = {0.05f, 0.1f},
                      .spin = {-360, 360},
                      .from = theme::gold,
                      .to = theme::red.WithAlpha(0),
                      .sortOrder = pickupOrder + 2});
    AddGlint(world.Create("Sparkle", &party), {.sprite = "gems/sparkle",
                                               .rate = 14,
                                               .radius = finalGemSize * 0.5f,
                                               .lifetime = {0.4f, 0.8f},
                                               .startSize = {0.25f, 0.4f},
                                               .from = theme::white,
                                               .to = theme::teal.WithAlpha(0),
                                               .sortOrder = pickupOrder + 3});
    party.SetActive(false);
}

/// Not tagged like a gem: its own trigger, tagged "finalGem", starts the party. Its first child is the
/// picture, its second the party.
pf::Object& BuildFinalGem(pf::World& world, pf::Object* parent) {
    auto& gem = Pickup(world, parent, finalGem, 8, finalGemValue, finalGemRadius, "levelup");
    gem.SetTag("FinalGem"); // not a gem: its own trigger starts the party
    gem.Find("Trigger")->SetTag("finalGem");
    auto& sprite = world.Create("Sprite", &gem);
    Picture(sprite, "Picture", "gems/final_gem", finalGemSize, pickupOrder);
    AddSparkle(sprite, 8);
    BuildParty(world, gem);
    // Picture first, party second.
    sprite.SetSiblingIndex(0);
    // Pickup has already added Trigger and AudioPlayer, so both nodes have to be moved forward.
    // The picture must go first: that gives Sprite, Trigger, AudioPlayer, Party, and this move
    // then puts the party second. The other way round, the picture would push the party to third.
    gem.Find("Party")->SetSiblingIndex(1);
    return gem;
}

} // namespace

std::int64_t GemValue(int rarity) {
    // Rarity 1 gives 800 and 8 gives 60000; 0, 9 or a negative number gives 0 instead of reading
    // outside the table.
    if (rarity < 1 || rarity > static_cast<int>(valueByRarity.size())) return 0;
    return valueByRarity[static_cast<std::size_t>(rarity - 1)];
}

GemTemplates RegisterGemTemplates(pf::World& world) {
    GemTemplates made;
    for (std::size_t pool = 0; pool < gemsByRarity.size(); ++pool) {
        auto& names = made.pools.emplace_back();
        for (const GemKind& kind : gemsByRarity[pool]) {
            const int rarity = static_cast<int>(pool) + 1;
            // The builder runs long after this loop, so it copies the kind and the rarity.
            world.RegisterTemplate(kind.name,
                                   [kind, rarity](pf::World& w, pf::Object* parent) -> pf::Object& {
                                       return BuildGem(w, parent, kind, rarity);
                                   });
            names.emplace_back(kind.name);
            made.all.emplace_back(kind.name);
        }
    }
    world.RegisterTemplate(clusterCoin, BuildClusterCoin);
    // Single coins go into `all`, but the clusters and the flying coin do not. The final gem is in
    // `all` but in no pool, so a draw from the pools cannot produce it.
    made.all.emplace_back(clusterCoin);
    for (std::size_t i = 0; i < clusterLayouts.size(); ++i) {
        const std::string name = "CoinCluster" + std::to_string(i + 1);
        // The name is local to the loop and is copied; the layout can be held by reference because
        // clusterLayouts lives as long as the program.
        world.RegisterTemplate(
            name, [name, &layout = clusterLayouts[i]](pf::World& w, pf::Object* parent) -> pf::Object& {
                return BuildCluster(w, parent, name, layout);
            });
        made.clusters.push_back(name);
    }
    world.RegisterTemplate(flyingCoin, BuildFlyingCoin);
    made.flyingCoin = flyingCoin;
    world.RegisterTemplate(finalGem, BuildFinalGem);
    made.all.emplace_back(finalGem);
    made.finalGem = finalGem;
    return made;
}

} // namespace delvari
