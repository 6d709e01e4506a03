#pragma once
#include "save/LoadingState.h"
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
    /// Reads the newest pair of main files written together: the global file (and from it the current cave,
    /// unless this is a cave change) and the current cave's file (see `ReadNewestPair`).
    void Read(SaveFileHandler& hub, bool caveChange);
    /// Hands the values that loading state `state` restores to their components.
    void Apply(LoadingState state, SaveFileHandler& hub, bool caveChange) const;

    const SessionSnapshot& values() const { return values_; }
    /// Whether the key was in its file.
    bool Has(const std::string& key) const { return present_.contains(key); }
    /// How long ago the current cave was last saved; zero for a cave never saved.
    std::chrono::nanoseconds timeSinceLastCaveVisit{0};

private:
    void ApplyCave(LoadingState state, SaveFileHandler& hub) const;
    void ApplyPlayer(LoadingState state, SaveFileHandler& hub) const;
    void ApplyPickaxe(LoadingState state, SaveFileHandler& hub) const;
    void ApplyFeatures(LoadingState state, SaveFileHandler& hub, bool caveChange) const;
    void ApplyMissions(const SaveParts& parts) const;
    void ApplySettings(const SaveParts& parts) const;
    void ApplyBonuses(LoadingState state, const SaveParts& parts) const;
    void ApplyCaves(LoadingState state, const SaveParts& parts) const;

    SessionSnapshot values_;
    std::set<std::string, std::less<>> present_;
};

} // namespace delvari
