#include "app/dialogs/textreader.h"

#include "app/accessibility/announcement.h"
#include "app/pages/readingview.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

TextReader::TextReader(const QString &title, const QString &text, QWidget *parent)
    : QDialog(parent)
    , whole(text)
{
    setWindowTitle(title);
    resize(680, 560);

    // A part ends after the last space or line break of its last tenth, so
    // words stay whole where they can, and never inside a surrogate pair.
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = std::min(start + PART_CHARACTERS, text.size());
        if (end < text.size()) {
            const qsizetype earliest = end - PART_CHARACTERS / 10;
            qsizetype at = end;
            while (at > earliest && !text.at(at - 1).isSpace())
                --at;
            if (at > earliest)
                end = at;
            else if (text.at(end - 1).isHighSurrogate())
                --end;
        }
        parts.append({start, end - start});
        start = end;
    }
    if (parts.isEmpty())
        parts.append({0, 0});

    partLabel = new QLabel(this);
    view = new ReadingView(this);
    view->setObjectName(QStringLiteral("wholeText"));
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    previousButton = new QPushButton(tr("&Previous part"), this);
    nextButton = new QPushButton(tr("&Next part"), this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(previousButton, QDialogButtonBox::ActionRole);
    buttons->addButton(nextButton, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(previousButton, &QPushButton::clicked, this, [this] { showPart(current - 1); });
    connect(nextButton, &QPushButton::clicked, this, [this] { showPart(current + 1); });
    const bool several = parts.size() > 1;
    partLabel->setVisible(several);
    previousButton->setVisible(several);
    nextButton->setVisible(several);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(partLabel);
    layout->addWidget(view, 1);
    layout->addWidget(buttons);
    showPart(0);
    view->setFocus();
}

QString TextReader::partText(int part) const
{
    if (part < 0 || part >= parts.size())
        return {};
    return whole.mid(parts.at(part).start, parts.at(part).length);
}

void TextReader::showPart(int part)
{
    if (part < 0 || part >= parts.size() || part == current)
        return;
    current = part;
    view->setPlainText(partText(part));
    partLabel->setText(tr("Part %1 of %2").arg(QLocale().toString(part + 1), QLocale().toString(partCount())));
    // The text is named for its part, and a new part is said: the keyboard
    // goes to its text (a move a screen reader speaks), or, already there,
    // the text is said anew.
    view->setAccessibleName(partCount() > 1 ? tr("%1: %2").arg(windowTitle(), partLabel->text()) : windowTitle());
    if (isVisible()) {
        if (view->hasFocus())
            announceFocused(view);
        else
            view->setFocus(Qt::OtherFocusReason);
    }
    previousButton->setEnabled(part > 0);
    nextButton->setEnabled(part + 1 < partCount());
}
