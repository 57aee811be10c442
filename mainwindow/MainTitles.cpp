/*
 * Composes the main window's title from optional session and specification names, and picks the
 * PPAP tab's caption.
 */
#include "MainTitles.h"

#include "basVelquor.h"
#include "clsUtilix.h"

QString MainFormTitle(const QString& sessionFile, const QString& specName)
{
    QString caption;
    if (!sessionFile.isEmpty())
        caption += Utilix().FilName(sessionFile, true);
    if (!specName.isEmpty())
        caption += QStringLiteral(" [Spec: ") + specName + QStringLiteral("] ");
    // The separator needs something before it; with neither name the title is the bare program
    // name.
    if (!caption.isEmpty())
        caption += QStringLiteral(" - ");
    return caption + QStringLiteral("Velquor Dovrane");
}

QString MainTabOneCaption(bool specLoaded)
{
    return specLoaded ? QStringLiteral(" PPAP Specification ") : QStringLiteral(" PPAP ");
}
