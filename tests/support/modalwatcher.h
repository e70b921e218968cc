#pragma once

// Answers the modal dialogs that the window opens, the way a person would:
// a timer looks for the active modal widget, records what it showed and hands
// it to a handler that fills it in or dismisses it.

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class ModalWatcher : public QObject
{
public:
    // What a dialog showed: the message box text or the input dialog label.
    struct Seen {
        QString kind; // "message" or "input"
        QString title;
        QString text;
        QString informative;
        bool waitCursor; // an override cursor was still set while it showed
    };

    // Typed into the input dialogs one after the other; a null entry, or
    // running out of answers, cancels the dialog.
    QStringList answers;
    // Given every other modal dialog first; one it takes (true) is left to
    // it, any other is closed.
    std::function<bool(QWidget *)> other;

    ModalWatcher()
    {
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, &ModalWatcher::poll);
        timer.start();
    }

    QList<Seen> seen;

    // What the dialogs showed, in order: "input: <label>" or "message: <text>".
    QStringList log() const
    {
        QStringList out;
        for (const Seen &s : seen)
            out << s.kind + QStringLiteral(": ") + s.text;
        return out;
    }

    QStringList texts() const
    {
        QStringList out;
        for (const Seen &s : seen)
            out << s.text;
        return out;
    }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == handled)
            return;
        handled = modal;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            seen.append({QStringLiteral("message"), box->windowTitle(), box->text(), box->informativeText(),
                         QApplication::overrideCursor() != nullptr});
            box->accept();
        } else if (auto *input = qobject_cast<QInputDialog *>(modal)) {
            seen.append({QStringLiteral("input"), input->windowTitle(), input->labelText(), QString(),
                         QApplication::overrideCursor() != nullptr});
            const QString answer = answers.isEmpty() ? QString() : answers.takeFirst();
            if (answer.isNull()) {
                input->reject();
            } else {
                input->setTextValue(answer);
                input->accept();
            }
        } else if (!other || !other(modal)) {
            modal->close();
        }
    }

    QTimer timer;
    QPointer<QWidget> handled;
};
