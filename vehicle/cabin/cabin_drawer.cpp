/*
 * Shows one page of the drawer's card at a time and registers the drawer and its pages by name.
 */
#include "vehicle/cabin/cabin_drawer.h"

#include "engine/ui/button.h"

// Goes through the whole list, so an index outside it, such as -1, hides every page and clears
// every mark.
void Zolt_CabinDrawer::ShowPage(int index) {
    for (int i = 0; i < std::ssize(pages); ++i) {
        pages[i].mark->SetActive(i == index);
        pages[i].content->SetActive(i == index);
    }
}

void Zolt_CabinDrawer::Page::Describe(TypeBuilder<Page>& type) {
    type.Field("tab", &Page::tab).Field("mark", &Page::mark).Field("content", &Page::content);
}

void Zolt_CabinDrawer::Describe(TypeBuilder<Zolt_CabinDrawer>& type) {
    using Self = Zolt_CabinDrawer;
    type.Field("openButton", &Self::openButton)
        .Field("card", &Self::card)
        .Field("pages", &Self::pages)
        .Property("IsOpen", &Self::IsOpen)
        .Method("Toggle", &Self::Toggle)
        .Method("ShowPage", &Self::ShowPage);
}
