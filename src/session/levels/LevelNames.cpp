/*
 * Keeps the titles in level order and looks them up by level, with one fallback for a level
 * outside the table, below it as well as above.
 */
#include "session/levels/LevelHandler.h"

namespace delvari {

// The position is the level, so an inserted title shifts all later ones. A shorter list would
// still build, leaving empty titles at the end.
const std::array<std::string, LevelHandler::titledLevels> LevelHandler::levelNames{
    "Newbie",      "Beginner",     "Learner",     "Student",     "Practitioner", "Apprentice", "Grappler",
    "Handler",     "Player",       "Struggler",   "Novice",      "Rookie",       "Graduate",   "Adept",
    "Skilled",     "Talented",     "Proficient",  "Handy",       "Experienced",  "Expert",     "Professional",
    "Specialist",  "Senior",       "Veteran",     "Advanced",    "Master",       "Maestro",    "Prodigy",
    "Whiz",        "Hotshot",      "Star",        "Wizard",      "Guru",         "Ace",        "Genius",
    "Connoisseur", "Elite",        "Virtuoso",    "Trailblazer", "Pioneer",      "Champion",   "Maven",
    "Leader",      "Guide",        "Captain",     "Commander",   "Chief",        "Sovereign",  "Mastermind",
    "Overlord",    "Grandmaster",  "Titan",       "Legend",      "Luminary",     "Phenom",     "Paramount",
    "Supreme",     "Unparalleled", "Unstoppable", "Invincible"};

// Level 1 reads index 0, "Newbie", and level 60 reads index 59, "Invincible"; 0 and 61 both get
// the fallback.
const std::string& LevelHandler::LevelTitle(int level) {
    // Static, so that the returned reference outlives the call.
    static const std::string untitled = untitledLevelName;
    return level >= 1 && level <= titledLevels ? levelNames[static_cast<std::size_t>(level - 1)] : untitled;
}

} // namespace delvari
