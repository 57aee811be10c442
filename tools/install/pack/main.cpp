// vqupdatepack <program folder> <kit folder> <Install program>: makes the update package of
// an installed program folder (the build's update-package target runs it).
#include "basUpdatePackage.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: vqupdatepack <program folder> <kit folder> <Install program>\n");
        return 2;
    }
    QString error;
    if (!UPPackageMake(args[1], args[2], args[3], error)) {
        std::fprintf(stderr, "vqupdatepack: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
