// The session's music: the game tracks in a shuffled round and the menu loop that takes over in menus.
#include "platform/audio/AudioSource.h"
#include "scene/session/SessionScene.h"
#include "session/hud/MenuScreenActivationDetector.h"
#include "session/levels/LevelHandler.h"
#include "session/settings/music_mainMusicHandler.h"

namespace delvari {
namespace {

/// Our scores for the mine, each a minute or more.
const std::vector<std::string> gameTracks = {"cave", "echoes", "glimmer"};
constexpr const char* menuLoop = "menu";

pf::AudioSource& MusicSource(pf::World& world, pf::Object& parent, const std::string& name, bool looping) {
    auto& source = world.Create(name, &parent).Add<pf::AudioSource>();
    source.group = pf::AudioGroup::Music;
    source.loop = looping;
    return source;
}

/// Holds a music source while its object shows: the level-up panel's fanfare stands alone, and the panel's
/// end lets the mine's track go on.
struct HoldMusicWhileShown : pf::Component {
    pf::Ref<pf::AudioSource> music;
    void OnEnable() override { music->SetPaused(true); }
};

} // namespace

void BuildSessionMusic(SessionScene& scene) {
    auto& holder = scene.world->Create("Music", scene.root);
    auto& player = holder.Add<music_mainMusicHandler>();
    player.musicTracks = gameTracks;
    player.menuMusicClip = menuLoop;
    // The tracks follow one another by the player's own watch; the menu loop streams and comes round.
    player.mainMusicSource = &MusicSource(*scene.world, holder, "MainMusic", false);
    player.menuMusicSource = &MusicSource(*scene.world, holder, "MenuMusic", true);
}

void WireSessionMusic(SessionScene& scene) {
    auto& player = TheOne<music_mainMusicHandler>(*scene.world);
    player.menuScreen = scene.menus;
    scene.levels->inGameMusic_audioSource = player.mainMusicSource;
    scene.levels->levelUp_Panel->Add<HoldMusicWhileShown>().music = player.mainMusicSource;
}

} // namespace delvari
