#pragma once
// Command buttons under the keyboard, as on the desktop the program was made
// for, in every window of the program:
// - Enter (Return or the keypad's Enter) presses the push button that has the
//   focus. It reaches the button before any key filter of its window, so a
//   window whose Enter moves on from field to field still has its buttons
//   pressed by it. A push button that toggles (a check box in a button's
//   dress) is not ticked by Enter.
// - The control that has the focus shows it once the keyboard has moved the
//   focus in its window (Tab, Enter moving on to the next field, an access
//   key): the style draws focus only in such a window, and Qt marks a window
//   so for the Tab key alone.
// - A focused button shows a dotted focus frame inside it. The Fusion style
//   marks a focused button only by the coloured outline it also gives the
//   default button, so a window with a default button showed two alike.

namespace platform {

// Installs the application-wide key filter and the style that draws the
// focus frame; once, later calls do nothing.
void installKeyboardButtons();

} // namespace platform
