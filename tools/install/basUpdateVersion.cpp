/*
 * Orders and prints program versions by their numbers alone, so 5.1.10 is newer than 5.1.9 and
 * revision 7 prints as 07; neither function looks at Valid.
 */
#include "basUpdateVersion.h"

int UPVersionCompare(const UpdateVersion& a, const UpdateVersion& b)
{
    const long pa[3] = {a.Major, a.Minor, a.Revision};
    const long pb[3] = {b.Major, b.Minor, b.Revision};
    for (int i = 0; i < 3; ++i)
        if (pa[i] != pb[i])
            return pa[i] < pb[i] ? -1 : 1;
    return 0;
}

QString UPVersionText(const UpdateVersion& version)
{
    return QStringLiteral("%1.%2.%3").arg(version.Major).arg(version.Minor).arg(version.Revision, 2, 10, QLatin1Char('0'));
}
