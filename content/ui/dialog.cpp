/*
 * Builds dialogs from a card with a header, a body, a status line and a row of buttons. FillCard
 * does this for both kinds, which differ in their root: the card itself, or for a modal dialog the
 * sheet around it, so that hiding the root also takes the dimming away. AddCloseButton comes
 * afterwards and needs the EscapeCloses that FillCard puts on the root.
 */
#include "content/ui/dialog.h"

using namespace Theme;

namespace UiKit {
namespace {

constexpr float kBadgeSize = 38;

Dialog FillCard(SceneObject& root, SceneObject& card, const LocalizedString& title, std::string_view icon) {
    root.SetActive(false);
    root.Add<EscapeCloses>();
    SceneObject& header = Row(card, "Header", kSpace);
    if (!icon.empty()) {
        UiImage& badge = Block(header, "Badge", Vec2(kBadgeSize), kAccent.WithAlpha(0.16f), kControlRadius);
        Icon(badge.Owner(), icon, kIconSize, kAccent);
    }
    Text& heading = Label(header, title, kTitle);
    heading.Owner().SetName("Title");
    // The title takes the spare width, so a close button added later lands at the far end.
    RectOf(heading).grow = 1;

    // Half a gap on each side of the status, so that one whole gap is left while it is empty.
    SceneObject& rest = Column(card, "Contents", kSpace / 2);
    SceneObject& body = Column(rest, "Body");
    Text& status = Paragraph(rest, {}, kCaption.In(kDanger));
    status.Owner().SetName("Status");
    status.alignment = Anchor::kCenter;
    // The button row is added last, which puts it below the status.
    return {root, header, heading, body, status, Row(rest, "Buttons")};
}

}  // namespace

Dialog AddDialog(SceneObject& parent, std::string name, const LocalizedString& title, std::string_view icon,
                 float width) {
    SceneObject& card = Card(parent, std::move(name), width);
    return FillCard(card, card, title, icon);
}

Dialog AddModalDialog(SceneObject& parent, std::string name, const LocalizedString& title, std::string_view icon,
                      float width) {
    SceneObject& sheet = Cover(parent, std::move(name));
    // Unlike a Block, this image keeps blocking pointers.
    sheet.Add<UiImage>().color = kScrim;
    return FillCard(sheet, Card(sheet, "Card", width), title, icon);
}

Button& AddCloseButton(const Dialog& dialog) {
    Button& button = IconButton(dialog.header, "Close", "close", Look::Secondary, kControlHeight);
    dialog.root.Get<EscapeCloses>()->closeButton = button;
    return button;
}

}  // namespace UiKit
