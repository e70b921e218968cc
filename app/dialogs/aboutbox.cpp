/*
 * Builds a modal message box from translated texts, the version and the analysis disclaimer, and
 * returns once the user has closed it.
 */
#include "app/dialogs/aboutbox.h"

#include "analysis/analysis.h"
#include "app/config.h"
#include "app/window/mainwindow.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPixmap>

namespace {

// Gives the free function below a translation context: tr() needs a class to belong to, and the
// translations are looked up under this struct's name.
struct AboutBox {
    Q_DECLARE_TR_FUNCTIONS(AboutBox)
};

} // namespace

void showAboutBox(QWidget *parent)
{
    QMessageBox box(parent);
    box.setWindowTitle(AboutBox::tr("About Vindoro Viewer"));
    box.setIconPixmap(programIcon(64));
    box.setTextFormat(Qt::RichText);
    box.setText(QStringLiteral("<h3>%1 %2</h3>").arg(AboutBox::tr("Vindoro Viewer"), VIEWER_VERSION));
    box.setInformativeText(
        AboutBox::tr("Shows data that a person shared from the Vindoro app. The data can only be looked at: "
                     "it can't be changed, saved or printed, and it is removed from memory when the file "
                     "is closed. Nothing is sent over the internet.")
        + QStringLiteral("\n\n") + Analysis::disclaimer() + QStringLiteral("\n\n") + QStringLiteral(VIEWER_WEBSITE));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}
