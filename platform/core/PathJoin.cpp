/*
 * Trims slashes on both sides of the seam before joining, so "/a//" and "//b" give "/a/b".
 */
#include "PathJoin.h"

namespace vq {

QString PathJoin(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    QString f = folder;
    while (f.size() > 1 && f.endsWith(u'/'))
        f.chop(1);
    QString n = name;
    while (n.startsWith(u'/'))
        n.remove(0, 1);
    return f == QLatin1String("/") ? f + n : f + u'/' + n;
}

} // namespace vq
