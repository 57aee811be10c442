// Install [program folder]: copies the update package "Velquor Update" beside it into the
// program folder (the one given, else Install's own folder, else the one the user picks).
#include "clsUpdater.h"
#include "frmUpdater.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Install"));
    const QStringList args = QApplication::arguments();
    clsUpdater updater(QApplication::applicationDirPath());
    frmUpdater window(updater, args.size() > 1 ? args[1] : QString());
    window.show();
    return app.exec();
}
