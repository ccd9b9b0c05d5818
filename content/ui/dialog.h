#pragma once

#include "content/ui/controls.h"

namespace UiKit {

/// The parts of a dialog. It is built hidden, and Escape closes it.
struct Dialog {
    /// What to show and hide.
    SceneObject& root;
    /// The row that holds the icon and the title.
    SceneObject& header;
    /// With an empty key, the game writes it.
    Text& title;
    /// A column.
    SceneObject& body;
    /// Says why something failed. It takes no room while its text is empty.
    Text& status;
    /// A row.
    SceneObject& buttons;
};

Dialog AddDialog(SceneObject& parent, std::string name, const LocalizedString& title, std::string_view icon = {},
                 float width = Theme::kDialogWidth);
/// A dialog in the middle of a dimmed sheet that covers `parent` and keeps pointers from what is behind.
Dialog AddModalDialog(SceneObject& parent, std::string name, const LocalizedString& title, std::string_view icon = {},
                      float width = Theme::kDialogWidth);
/// A cross at the end of the header. It does nothing until it is given a listener.
Button& AddCloseButton(const Dialog& dialog);

}  // namespace UiKit
