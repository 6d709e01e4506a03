#pragma once
#include "platform/core/Component.h"

#include <memory>
#include <set>
#include <string>

namespace pf {
class FileSystem;
class Storage;
} // namespace pf

namespace delvari::classic {

class GemSpawning;
class PickaxeSkinManager;

/// The classic run's own save file: its coins, upgrade levels, skins, cave and first-time flag. Read as
/// the scene is built, written at every run start and game over, skin purchase and equip, pause and quit.
class FileAccess : public pf::Component {
public:
    static constexpr const char* SaveFile = "Delvari.save";

    PF_NEEDS(pickaxeSkinManager, gemSpawning)

    pf::Ref<PickaxeSkinManager> pickaxeSkinManager;
    pf::Ref<GemSpawning> gemSpawning;
    /// The classic caves bought, by their flag key: kept in this file too, so that a purchase writes its
    /// flag in the same write as the coins that paid for it.
    std::set<std::string> boughtCaves;

    void LoadGlobalGameData();
    void LoadOperation();
    /// Writes every key, then the backup. False when the file itself could not be written.
    bool SaveGlobalGameData();

    FileAccess();
    ~FileAccess() override;

    void Awake() override { LoadGlobalGameData(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SaveGlobalGameData(); }

    /// Reads a file with the fallback every classic file shares: a file that cannot be read is set aside
    /// under another name, its backup is put in its place and read once more; a file that is missing
    /// while its backup is there is brought back from the backup the same way. With no backup, or a
    /// backup that cannot be read either, `fresh` starts the game anew. False when it started fresh.
    template <class Read, class Fresh>
    static bool ReadWithBackup(const pf::Storage& storage, pf::Log& log, const std::string& file, Read read,
                               Fresh fresh);

    /// The classic files' own access to the data folder, apart from the session's saves, which may be
    /// writing on another thread.
    const pf::Storage& storage() const;
    /// Puts the classic files on another disk (a failing one, in tests).
    void UseFileSystem(std::shared_ptr<pf::FileSystem> fileSystem);

private:
    mutable std::unique_ptr<pf::Storage> storage_;
};

} // namespace delvari::classic
