/*
 * Finds the mounted volume that holds a path and reports its root, kind, readiness and free space.
 * DriveOf climbs to the nearest existing folder, asks QStorageInfo about it and lets kindOf sort
 * the volume by file system type and device. Each early return leaves the defaults in place, so
 * callers see exists = false and kind unknown.
 */
#include "basDriveInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace kestrin {

namespace {

// The nearest folder of `path` (itself included) that exists.
QString existingAncestor(QString path)
{
    path = QDir::cleanPath(path);
    while (!QFileInfo::exists(path)) {
        // With /mnt/usb present, "/mnt/usb/a/b.txt" climbs to "/mnt/usb/a" and then "/mnt/usb". A
        // path that is its own parent ends the climb, so the loop cannot run forever.
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            return {};
        path = parent;
    }
    return path;
}

// Whether the block device behind a volume says it is removable (USB sticks, card readers).
bool removableDevice(const QByteArray& device)
{
    if (!device.startsWith("/dev/"))
        return false;
    // The sysfs entry is a symbolic link; its resolved path is needed so that the parent folder
    // below is the disk. It is empty when the device has no entry.
    QString sys = QFileInfo(QStringLiteral("/sys/class/block/") + QFileInfo(QString::fromLocal8Bit(device)).fileName())
                      .canonicalFilePath();
    if (sys.isEmpty())
        return false;
    // The removable flag belongs to the whole disk, so for a partition such as sdb1 the parent
    // folder, sdb, is read.
    if (QFileInfo::exists(sys + QStringLiteral("/partition")))
        sys = QFileInfo(sys).path();
    QFile flag(sys + QStringLiteral("/removable"));
    return flag.open(QIODevice::ReadOnly) && flag.read(1) == "1";
}

// The file system type is tested before the removable flag, so a disc in an external drive counts
// as CD-ROM. Whatever matches nothing is fixed.
DriveKind kindOf(const QStorageInfo& volume)
{
    static const QList<QByteArray> remote = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "sshfs", "fuse.sshfs",
                                             "afs", "ceph", "glusterfs", "davfs", "fuse.davfs2", "9p"};
    static const QList<QByteArray> optical = {"iso9660", "udf"};
    const QByteArray type = volume.fileSystemType();
    if (remote.contains(type))
        return dkRemote;
    if (optical.contains(type) || volume.device().startsWith("/dev/sr"))
        return dkCDRom;
    if (removableDevice(volume.device()))
        return dkRemovable;
    return dkFixed;
}

} // namespace

DriveInfo DriveOf(const QString& path)
{
    DriveInfo info;
    if (!path.startsWith(u'/'))
        return info;
    const QString folder = existingAncestor(path);
    if (folder.isEmpty())
        return info;
    const QStorageInfo volume(folder);
    if (!volume.isValid())
        return info;
    info.exists = true;
    info.rootPath = volume.rootPath();
    info.kind = kindOf(volume);
    info.ready = volume.isReady();
    // Free space stays 0 for a volume that is not ready.
    if (info.ready)
        info.freeSpace = static_cast<double>(volume.bytesAvailable());
    return info;
}

} // namespace kestrin
