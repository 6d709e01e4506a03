#pragma once
#include "save/SaveKeys.h"
#include "save/SessionSnapshot.h"

#include <chrono>
#include <set>
#include <string>

namespace delvari {

class SaveFileHandler;
struct SaveParts;

/// The session values a load reads back from the main files: read once when the load starts, checked,
/// with a fresh game's defaults for what the files lack, then handed to the components state by state.
class SessionRestore {
public:
    /// Reads the global file (and from it the current cave, unless this is a cave change), then the current
    /// cave's file. A file that fails its checksum or its value checks is logged and set aside under
    /// another name, and its backup, the previous good save, is read instead, or else nothing.
    void Read(SaveFileHandler& hub, bool caveChange);
    /// Hands the values that loading state `state` restores to their components.
    void Apply(int state, SaveFileHandler& hub, bool caveChange) const;

    const SessionSnapshot& values() const { return values_; }
    /// Whether the key was in its file.
    bool Has(const std::string& key) const { return present_.contains(key); }
    /// How long ago the current cave was last saved; zero for a cave never saved.
    std::chrono::nanoseconds timeSinceLastCaveVisit{0};

private:
    /// Reads one side from `file`; a damaged file is set aside and its backup tried. False when neither
    /// could be read, the snapshot then holding the defaults.
    bool ReadFile(SaveFileHandler& hub, const std::string& file, SaveFileSide side);
    bool TryRead(SaveFileHandler& hub, const std::string& file, SaveFileSide side);
    void ApplyCave(int state, SaveFileHandler& hub) const;
    void ApplyPlayer(int state, SaveFileHandler& hub) const;
    void ApplyPickaxe(int state, SaveFileHandler& hub) const;
    void ApplyFeatures(int state, SaveFileHandler& hub, bool caveChange) const;
    void ApplyMissions(const SaveParts& parts) const;
    void ApplySettings(const SaveParts& parts) const;
    void ApplyBonuses(int state, const SaveParts& parts) const;
    void ApplyCaves(int state, const SaveParts& parts) const;

    SessionSnapshot values_;
    std::set<std::string, std::less<>> present_;
};

} // namespace delvari
