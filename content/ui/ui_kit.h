#pragma once

// The widget kit. Each function adds a themed child to `parent` and returns what game code will want a link to:
//
//     const UiKit::Dialog dialog = UiKit::AddDialog(hud.dialog, "Bank Dialog", "bank.title", "account_balance");
//     panel.total = UiKit::ValueRow(dialog.body, "bank.total", Theme::kPrice);
//     panel.collect = UiKit::TextButton(dialog.buttons, "bank.collect", UiKit::Look::Primary);
//
// Whatever is given no size takes that of its content. Outside a row, column or grid it is centred in its parent;
// `RectOf(widget).Place(...)` puts it elsewhere. An object made from a string key is named after the key.

#include "content/ui/containers.h"     // IWYU pragma: export
#include "content/ui/controls.h"       // IWYU pragma: export
#include "content/ui/dialog.h"         // IWYU pragma: export
#include "content/ui/labels.h"         // IWYU pragma: export
#include "content/ui/world_widgets.h"  // IWYU pragma: export
