#pragma once

class QWidget;

// Says a widget that has the keyboard once more, with its name and
// description as they are now (a count, a part, a new order): screen readers
// speak a move of the focus, not a changed name or description, so the
// widget comes back to assistive technology as a new object that takes it.
void announceFocused(QWidget *widget);

// Says the widget that has the keyboard in the dialog each time the dialog's
// window becomes active. A dialog that opens while another window is still
// closing (the open dialog after Return) gets the keyboard before its
// window is active, and screen readers drop a focus in a window that is not.
void announceWhenActive(QWidget *dialog);
