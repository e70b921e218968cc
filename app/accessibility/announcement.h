#pragma once

class QWidget;

// Says a widget that has the keyboard once more, with its name and
// description as they are now (a count, a part, a new order): screen readers
// speak a move of the focus, not a changed name or description, so the
// widget comes back to assistive technology as a new object that takes it.
void announceFocused(QWidget *widget);
