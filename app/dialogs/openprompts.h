#pragma once

#include <QString>

class QWidget;

// The questions and messages of opening a file, as screen readers hear
// them: the password dialog said whichever window it opens over, and a
// message's text said with the button that has the keyboard.

// The password typed, or a null string when cancelled.
[[nodiscard]] QString askPassword(QWidget *parent, const QString &prompt);

// The detail (which file, and why) shows below the text.
void warnAboutFile(QWidget *parent, const QString &text, const QString &detail = QString());
