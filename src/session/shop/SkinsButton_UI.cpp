/*
 * Works out one condition each frame and applies it to three shortcut buttons, so they appear and
 * vanish together.
 */
#include "session/shop/SkinsButton_UI.h"

#include "save/SaveFileHandler.h"
#include "session/tnt/TNTHandler.h"
#include "session/tutorial/TutorialHandler.h"

namespace delvari {

void SkinsButton_UI::Update() {
    // Placing a TNT hides the buttons just as an active one does.
    const bool tntAbout = tntComponent->placingTNT || tntComponent->active_TNT;
    const bool shown = TutorialHandler::tut_currentStep >= TutorialHandler::finishedStep && !tntAbout &&
                       !fileAccess->SaveInProgress();
    for (auto* button : {&skinsButton_UI, &tntButton_UI, &classicButton_UI})
        (*button)->SetActive(shown);
}

} // namespace delvari
