#pragma once

#include "platform/windows/WindowAction.h"

#include <QString>

// Runs a window's command the way a volunteer (or an accessibility client)
// would, from the table of its commands (WindowAction::of):
//   for (WindowAction *command : WindowAction::of(window))
//       for (WindowAction::Way way : command->ways())
//           runBy(*command, way);
// Click: the button, the tab, or the menu's title then its item; AccessKey:
// Alt and the letter, or the menu opened by a click then the item's letter;
// Shortcut: its key sequence; Return: the button focused, or the menu
// opened and the item made active; Trigger: click(), trigger() or the tab
// made current by a call; for a list's or combo box's choice, the line next
// to the current one clicked (from the combo's open list), reached by an
// arrow key, by its first letter typed (a combo box) or made current by a
// call; Timeout: the timer's next tick waited for (the timer started if it
// stands). Returns without settling, as the key or click
// returns: a test settles before it looks.
void runBy(WindowAction &command, WindowAction::Way way);

// "Click", "AccessKey", ... for a test's messages.
QString wayName(WindowAction::Way way);
