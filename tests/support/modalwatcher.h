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
    };

    // Called for each input dialog; return the text to type, or a null QString to cancel.
    std::function<QString(const QString &label)> answerInput = [](const QString &) { return QString(); };

    ModalWatcher()
    {
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, &ModalWatcher::poll);
        timer.start();
    }

    QList<Seen> seen;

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
            seen.append({QStringLiteral("message"), box->windowTitle(), box->text(), box->informativeText()});
            box->accept();
        } else if (auto *input = qobject_cast<QInputDialog *>(modal)) {
            seen.append({QStringLiteral("input"), input->windowTitle(), input->labelText(), QString()});
            const QString answer = answerInput(input->labelText());
            if (answer.isNull()) {
                input->reject();
            } else {
                input->setTextValue(answer);
                input->accept();
            }
        } else {
            modal->close();
        }
    }

    QTimer timer;
    QPointer<QWidget> handled;
};
