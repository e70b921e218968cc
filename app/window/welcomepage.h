#pragma once

#include <QWidget>

class QPixmap;
class QPushButton;

// What the window shows while no file is open: the program's name, what it
// opens and what it needs, the button that opens a file, the hint that a
// file can be dropped, and the notice on what the data is.
class WelcomePage : public QWidget
{
    Q_OBJECT

public:
    explicit WelcomePage(const QPixmap &icon, QWidget *parent = nullptr);

    [[nodiscard]] QPushButton *openButton() const { return openFileButton; }

private:
    QPushButton *openFileButton = nullptr;
};
