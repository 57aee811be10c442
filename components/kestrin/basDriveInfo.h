#pragma once
// The "drive" of a path as the error dialog needs it: on Linux the mounted volume that holds
// the path (its mount point plays the part of the drive's root).

#include <QString>

namespace kestrin {

// Windows drive kinds: 0 unknown, 1 removable, 2 fixed, 3 remote, 4 CD-ROM.
enum DriveKind { dkUnknown = 0, dkRemovable = 1, dkFixed = 2, dkRemote = 3, dkCDRom = 4 };

struct DriveInfo {
    bool exists = false;     // the path names a mounted volume
    QString rootPath;        // its mount point
    DriveKind kind = dkUnknown;
    bool ready = false;
    double freeSpace = 0;    // bytes available to the user
};

// The volume of an absolute path (through its nearest existing folder); an empty or relative
// path, or one in Windows drive-letter form, has none.
DriveInfo DriveOf(const QString& path);

} // namespace kestrin
