#pragma once
// Program versions as the updater compares and shows them: major, minor, revision.

#include "ProgramFileVersion.h"

#include <QString>

using UpdateVersion = vq::ProgramFileVersion;

// -1, 0 or 1 as `a` is older than, the same as or newer than `b`: major, then minor, then
// revision, each as a number.
int UPVersionCompare(const UpdateVersion& a, const UpdateVersion& b);

// major + "." + minor + "." + the revision as (at least) two digits: 5.1.07.
QString UPVersionText(const UpdateVersion& version);
