// The tutorial's state lives with its handler (session/tutorial/TutorialHandler.cpp).
#include "session/pickaxe/TutorialGate.h"
