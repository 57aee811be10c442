/*
 * Formats a version as text, from given numbers or from the build's own constants.
 */
#include "ProgramVersion.h"

#include "vqBuildConfig.h"

QString ProgramVersionText(int major, int minor, int revision)
{
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(revision, 2, 10, QLatin1Char('0'));
}

QString ProgramVersionText() { return ProgramVersionText(VQ_VERSION_MAJOR, VQ_VERSION_MINOR, VQ_VERSION_PATCH); }
