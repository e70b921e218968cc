/*
 * Builds the page-switching key sequences and the wheel modifier's name from Qt's key bindings,
 * asking the platform theme at run time instead of the build target.
 */
#include "app/window/pagekeys.h"

#include <QString>

bool macKeyboardScheme()
{
    // Only the macOS scheme binds the preferences to Command+Comma; the
    // scheme itself is the platform theme's and not public.
    return QKeySequence::keyBindings(QKeySequence::Preferences).contains(QKeySequence(Qt::CTRL | Qt::Key_Comma));
}

QKeySequence nextPageKey()
{
    // On macOS Qt::CTRL stands for Command and Qt::META for Control, so the swap keeps the
    // physical Control key.
    return QKeySequence(macKeyboardScheme() ? Qt::META | Qt::Key_Tab : Qt::CTRL | Qt::Key_Tab);
}

QKeySequence previousPageKey()
{
    return QKeySequence(macKeyboardScheme() ? Qt::META | Qt::SHIFT | Qt::Key_Tab : Qt::CTRL | Qt::SHIFT | Qt::Key_Tab);
}

QList<QKeySequence> pageKeys(int step)
{
    // The program's own key stays first in the list; a step of 0 counts as previous.
    QList<QKeySequence> keys{step > 0 ? nextPageKey() : previousPageKey()};
    const QKeySequence systemSwitcher(Qt::CTRL | Qt::Key_Tab);
    const QKeySequence systemSwitcherBack(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab);
    for (const QKeySequence &key :
         QKeySequence::keyBindings(step > 0 ? QKeySequence::NextChild : QKeySequence::PreviousChild)) {
        if (macKeyboardScheme() && (key == systemSwitcher || key == systemSwitcherBack))
            continue;
        if (!keys.contains(key))
            keys.append(key);
    }
    return keys;
}

QString wheelModifierName()
{
    QString name = QKeySequence(Qt::CTRL).toString(QKeySequence::NativeText);
    // A lone modifier may come out as "Ctrl+", which becomes "Ctrl"; "⌘" has no plus and stays
    // whole.
    if (name.endsWith(QLatin1Char('+')))
        name.chop(1);
    return name;
}
