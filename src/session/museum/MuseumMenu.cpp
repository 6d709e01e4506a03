/*
 * Resets the tile scroll on opening and hides the marker that MuseumManager shows.
 */
#include "session/museum/MuseumMenu.h"

#include "platform/ui/ScrollView.h"
#include "session/museum/MuseumManager.h"

namespace delvari {

void MuseumMenu::Opened() {
    tiles->ScrollToStart();
    if (museum->NewItemNotification) museum->NewItemNotification->SetActive(false);
}

} // namespace delvari
