/*
 * Forwards the report pages' requests to the installed hooks and answers with a simple fallback
 * where a hook is unset.
 */
#include "ReportServices.h"

EAServiceHooks& EAServices() { return vq::HookTableNamed<EAServiceHooks>("EAServices"); }

QString EADataFieldGet(long controlType, const QString& dataField, const QString& caption,
                       const QStringList* sampleIds, bool* isPath)
{
    // Cleared before the hook runs, so the caller reads false unless the hook sets it, and also on
    // the fallback path.
    if (isPath)
        *isPath = false;
    if (EAServices().DataFieldGet)
        return EAServices().DataFieldGet(controlType, dataField, caption, sampleIds, isPath);
    return EADataFieldCaption(controlType, dataField, caption);
}

QString EADataFieldCaption(long controlType, const QString& dataField, const QString& caption)
{
    const QString field = dataField.trimmed();
    if (!field.isEmpty() && field.compare(QStringLiteral("[None]"), Qt::CaseInsensitive) != 0)
        return QString();
    if (controlType == 16)
        return caption;
    // replace() changes the string in place, hence the copy: "A~B" becomes A, CR LF, B.
    return QString(caption).replace(u'~', QStringLiteral("\r\n"));
}

QString EADataFieldShortPath(const QString& path, double heightTwips, double widthTwips)
{
    if (EAServices().DataFieldShortPath)
        return EAServices().DataFieldShortPath(path, heightTwips, widthTwips);
    return path;
}

bool EAGridColumn(long columnID, long& width, QString& title)
{
    // Reset first, so a hook that sets neither output still leaves them defined.
    width = 0;
    title.clear();
    if (EAServices().GridColumn)
        return EAServices().GridColumn(columnID, width, title);
    width = 1000;
    return true;
}
