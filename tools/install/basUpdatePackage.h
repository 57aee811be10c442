#pragma once
// Makes an update package from an installed program folder: the kit folder receives Install
// and "Velquor Update" laid out as the update-file table reads it, with its manifest.

#include <QString>

// Fills `kitFolder` (its "Velquor Update" is made anew) from `programFolder` and copies
// `installProgram` beside it as "Install". False with `error` set on failure.
bool UPPackageMake(const QString& programFolder, const QString& kitFolder, const QString& installProgram,
                   QString& error);
