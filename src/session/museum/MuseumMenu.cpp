#include "session/museum/MuseumMenu.h"

#include "platform/ui/ScrollView.h"
#include "session/museum/MuseumManager.h"

namespace delvari {

void MuseumMenu::Opened() {
    if (tiles) tiles->ScrollToStart();
    if (museum && museum->NewItemNotification) museum->NewItemNotification->SetActive(false);
}

} // namespace delvari
