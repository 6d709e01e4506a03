#pragma once
#include "session/tutorial/TutorialHandler.h"

namespace delvari {

/// The tutorial's class-level state as the pickaxe and the rest of the session read it.
using TutorialGate = TutorialHandler;

} // namespace delvari
