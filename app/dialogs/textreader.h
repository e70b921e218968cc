#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class ReadingView;

// Shows one of the person's texts whole, however long: the tables and the
// reports show the beginning of a text too long to lay out at once, and this
// window shows all of it, part by part, each part small enough to lay out at
// once. Like the rest of the viewer it allows neither selection nor copying.
class TextReader : public QDialog
{
    Q_OBJECT

public:
    // The most characters one part shows.
    static constexpr qsizetype PART_CHARACTERS = 10000;

    TextReader(const QString &title, const QString &text, QWidget *parent = nullptr);

    [[nodiscard]] int partCount() const { return int(parts.size()); }
    [[nodiscard]] int currentPart() const { return current; }
    [[nodiscard]] QString partText(int part) const;
    void showPart(int part);

private:
    struct Part {
        qsizetype start;
        qsizetype length;
    };

    QString whole;
    QList<Part> parts;
    int current = -1;
    QLabel *partLabel = nullptr;
    ReadingView *view = nullptr;
    QPushButton *previousButton = nullptr;
    QPushButton *nextButton = nullptr;
};
