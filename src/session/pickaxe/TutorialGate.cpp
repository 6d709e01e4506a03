#include "session/pickaxe/TutorialGate.h"

#include "platform/core/ClassState.h"

namespace delvari {

int TutorialGate::tut_currentStep = TutorialGate::finishedStep;
bool TutorialGate::tut_blockMoving = false;

namespace {
const bool classState = pf::ClassState::Register([] {
    TutorialGate::tut_currentStep = TutorialGate::finishedStep;
    TutorialGate::tut_blockMoving = false;
});
} // namespace

} // namespace delvari
