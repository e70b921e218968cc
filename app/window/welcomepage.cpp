/*
 * Lays out the start page as one centred column: icon, heading, introduction, open button, drop
 * hint and notice. The constructor builds it all once; the page does not react to the button
 * itself but hands it out through openButton(), so its owner connects the click.
 */
#include "app/window/welcomepage.h"

#include "analysis/analysis.h"
#include "app/widgets/readablecolours.h"
#include "app/window/mainwindow.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

WelcomePage::WelcomePage(const QPixmap &icon, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("welcomePage"));
    auto *pageLayout = new QHBoxLayout(this);
    // Equal stretches on both sides share the spare width, which keeps the fixed column in the
    // middle: in a window 1020 wide, 200 is left on each side, less the layout's margins.
    pageLayout->addStretch(1);
    auto *column = new QWidget(this);
    column->setFixedWidth(620);
    pageLayout->addWidget(column);
    pageLayout->addStretch(1);

    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 24, 0, 16);
    // Spare height is split 2 to 3 between here and the stretch above the notice, so the main
    // block sits a little above the middle and the notice stays at the bottom. Of 100 spare
    // pixels, 40 go here and 60 there.
    layout->addStretch(2);

    auto *image = new QLabel(column);
    image->setPixmap(icon);
    image->setAlignment(Qt::AlignCenter);
    layout->addWidget(image);

    // Makes a wrapped, centred label owned by the column. Passing false for `enabled` gives the
    // secondary look through the disabled state, used for the hint and the notice.
    auto textLabel = [column](const QString &text, Qt::TextFormat format, bool enabled) {
        auto *label = new QLabel(text, column);
        label->setTextFormat(format);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Minimum makes the height hint a lower bound, so the layout does not squeeze the label
        // below it when the window gets low.
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        label->setEnabled(enabled);
        if (!enabled)
            keepSecondaryReadable(label);
        return label;
    };

    // The texts stay in the window's translation context, where they have
    // always been.
    const QString introduction =
        MainWindow::tr("Opens files that someone created for you in the Vindoro app (Data for "
                       "professionals). You need the password that the person gave you separately.\n\n"
                       "You can look at the data, but not change or save it.");
    const QString dropHint = MainWindow::tr("Or drag a .vindoro file into this window.");
    layout->addWidget(
        textLabel(QStringLiteral("<h1>%1</h1>").arg(MainWindow::tr("Vindoro Viewer")), Qt::RichText, true));
    layout->addWidget(textLabel(introduction, Qt::PlainText, true));

    layout->addSpacing(12);
    // Made without a parent; addLayout() below hands it to the column's layout, which then owns
    // it.
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    openFileButton = new QPushButton(MainWindow::tr("Open file..."), column);
    openFileButton->setDefault(true);
    openFileButton->setMinimumWidth(200);
    // The keyboard starts on the button; a screen reader reads its
    // description with it, so the page's texts are heard where nothing else
    // takes the keyboard.
    openFileButton->setAccessibleDescription(
        QStringList{introduction, dropHint, Analysis::disclaimer()}.join(QLatin1Char('\n')));
    buttonRow->addWidget(openFileButton);
    buttonRow->addStretch();
    layout->addLayout(buttonRow);

    layout->addWidget(textLabel(dropHint, Qt::PlainText, false));
    layout->addStretch(3);
    layout->addWidget(textLabel(Analysis::disclaimer(), Qt::PlainText, false));
}
