#pragma once
// Command buttons under the keyboard, as on the desktop the program was made
// for, in every window of the program:
// - Enter (Return or the keypad's Enter) presses the push button that has the
//   focus. It reaches the button before any key filter of its window, so a
//   window whose Enter moves on from field to field still has its buttons
//   pressed by it, unless the window lets Enter move on from its buttons too
//   (letEnterMoveOnFromButtons). A push button that toggles (a check box in a
//   button's dress) is not ticked by Enter. The space bar and the mouse press
//   buttons in every window.
// - The control that has the focus shows it once the keyboard has moved the
//   focus in its window (Tab, Enter moving on to the next field, an access
//   key): the style draws focus only in such a window, and Qt marks a window
//   so for the Tab key alone.
// - A focused button shows a dotted focus frame inside it. The Fusion style
//   marks a focused button only by the coloured outline it also gives the
//   default button, so a window with a default button showed two alike.

class QWidget;

namespace platform {

// Installs the application-wide key filter and the style that draws the
// focus frame; once, later calls do nothing.
void installKeyboardButtons();

// In `window`, Enter on a focused button does not press it but goes on to
// the window's own key handling, which moves the focus to the next control,
// as it does from every other control of that window.
void letEnterMoveOnFromButtons(QWidget& window);

} // namespace platform
