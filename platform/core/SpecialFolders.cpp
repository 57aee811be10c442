/*
 * Maps CSIDL numbers to Linux folders and manages a private temporary folder for each process.
 * PrivateTempFolder makes the folder on demand and caches its path; PrivateTempFolderClear deletes
 * this process's folders and those of dead processes, then empties the cache. Both hold the mutex
 * in TempState and derive their paths from base(), so the environment must not change between them
 * if the clean-up is to find what was made. Clearing belongs before the first use, because it also
 * deletes the folder currently handed out.
 */
#include "SpecialFolders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <fcntl.h>

namespace vq {

namespace {

QString standard(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location);
}

QString placeOf(int csidl)
{
    switch (csidl) {
    case CSIDL_DESKTOP:
    case CSIDL_DESKTOPDIRECTORY:
    case CSIDL_COMMON_DESKTOPDIRECTORY: return standard(QStandardPaths::DesktopLocation);
    case CSIDL_PERSONAL:
    case CSIDL_COMMON_DOCUMENTS: return standard(QStandardPaths::DocumentsLocation);
    case CSIDL_MYMUSIC: return standard(QStandardPaths::MusicLocation);
    case CSIDL_MYVIDEO: return standard(QStandardPaths::MoviesLocation);
    case CSIDL_MYPICTURES: return standard(QStandardPaths::PicturesLocation);
    case CSIDL_FONTS: return standard(QStandardPaths::FontsLocation);
    case CSIDL_APPDATA:
    case CSIDL_LOCAL_APPDATA: return standard(QStandardPaths::AppDataLocation);
    case CSIDL_PROGRAMS:
    case CSIDL_STARTMENU: return standard(QStandardPaths::ApplicationsLocation);
    case CSIDL_STARTUP: return standard(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
    case CSIDL_INTERNET_CACHE: return standard(QStandardPaths::GenericCacheLocation);
    case CSIDL_PROFILE: return standard(QStandardPaths::HomeLocation);
    default: return QString();
    }
}

// ---- the private temporary folder --------------------------------------------------------

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// Makes `path` (mode 0700) or accepts an existing one, but only a real folder owned by us;
// group and other rights are taken away. Works on the opened folder, so a link swapped in
// after the check cannot redirect the change.
bool ensurePrivateDir(const QString& path)
{
    const QByteArray p = native(path);
    // EEXIST is no failure here: the existing entry still has to pass the checks on the opened
    // folder below.
    if (::mkdir(p.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    // O_NOFOLLOW makes the open fail when the last path component is a link, and O_DIRECTORY when
    // it is not a folder.
    const int fd = ::open(p.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
    // Only rights of group and others trigger the change: 0755 & 077 is 055, so the mode becomes
    // 0700, while 0700 & 077 is 0 and is left alone.
    if (ok && (st.st_mode & 077))
        ok = ::fchmod(fd, 0700) == 0;
    ::close(fd);
    return ok;
}

// A real folder (not a link) owned by us.
bool ownedDir(const QString& path)
{
    struct stat st {};
    return ::lstat(native(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

QString base()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A relative runtime path, or one that is a link or belongs to another user, is passed over in
    // favour of the temporary folder.
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && ownedDir(runtime))
        return QDir::cleanPath(runtime);
    return QDir::cleanPath(QDir::tempPath());
}

QString userTag() { return QStringLiteral("velquor-%1").arg(::geteuid()); }

QString sharedParent() { return base() + u'/' + userTag(); }

// Prefix of the fallback folders: "velquor-<uid>-<pid>-".
QString fallbackPrefix(long pid) { return QStringLiteral("%1-%2-").arg(userTag()).arg(pid); }

QString makeFallback()
{
    // mkdtemp overwrites the six X characters in this buffer and makes the folder with mode 0700,
    // so the final name is read back from tmpl.
    QByteArray tmpl = native(base() + u'/' + fallbackPrefix(::getpid()) + QStringLiteral("XXXXXX"));
    return ::mkdtemp(tmpl.data()) ? QFile::decodeName(tmpl) : QString();
}

QString makePrivateFolder()
{
    const QString parent = sharedParent();
    const QString own = parent + u'/' + QString::number(::getpid());
    if (ensurePrivateDir(parent) && ensurePrivateDir(own))
        return own;
    return makeFallback();
}

bool processRunning(long pid)
{
    static const bool haveProc = QFile::exists(QStringLiteral("/proc/self"));
    if (haveProc)
        return QFile::exists(QStringLiteral("/proc/%1").arg(pid));
    // Signal 0 only tests for existence; EPERM means that the process exists but belongs to
    // another user. A pid reused by another program counts as running too, so its folder stays.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Deletes a folder with everything in it; links are removed, never followed; read-only
// folders are opened up first so their files can go.
bool removeTree(const std::filesystem::path& root)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(root, ec);
    if (ec)
        return ec == std::errc::no_such_file_or_directory;
    if (fs::is_directory(st)) {
        // Entries can be removed only from a folder that its owner may write and search, so a
        // folder of mode 0500 is raised to 0700 first.
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
        // Results for the entries are not collected: one that could not be deleted leaves this
        // folder non-empty, and the remove below then fails.
        for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
            removeTree(it->path());
    }
    fs::remove(root, ec);
    // ec is tested for the result of remove before symlink_status overwrites it.
    return !ec && !fs::exists(fs::symlink_status(root, ec));
}

// The pid a folder name stands for, or -1.
long pidOf(const QString& name)
{
    bool ok = false;
    const long pid = name.toLong(&ok);
    // Converting back rejects other spellings of a number: "0042" parses as 42 but differs from
    // "42", so it gives -1 and the folder is not taken for one of ours.
    return ok && pid > 0 && name == QString::number(pid) ? pid : -1;
}

struct TempState {
    std::mutex mutex;
    QString path;
};
TempState& tempState()
{
    static TempState s;
    return s;
}

} // namespace

QString SpecialFolderPath(int csidl, bool create)
{
    const QString path = QDir::cleanPath(placeOf(csidl));
    if (path.isEmpty() || path == u'.')
        return QString();
    if (create && !QDir().mkpath(path))
        return QString();
    return path;
}

QString PublicDocumentsFolder()
{
    const QString docs = SpecialFolderPath(CSIDL_PERSONAL);
    if (docs.isEmpty())
        return QString();
    const QString path = docs + QStringLiteral("/Velquor 5");
    return QDir().mkpath(path) ? path : QString();
}

QString PrivateTempFolder()
{
    TempState& s = tempState();
    std::lock_guard lock(s.mutex);
    // The cached folder is checked on each call, since something else may have deleted it; the
    // path can therefore differ from the one returned earlier. After a failure the cache is empty
    // and the next call tries again.
    if (s.path.isEmpty() || !ownedDir(s.path))
        s.path = makePrivateFolder();
    return s.path;
}

bool PrivateTempFolderClear()
{
    TempState& s = tempState();
    std::lock_guard lock(s.mutex);
    bool ok = true;
    const long self = ::getpid();
    // This process's own pid counts as stale, which also catches a folder left by an earlier
    // process with the same number. The -1 that pidOf gives for foreign names is never stale.
    const auto stale = [&](long pid) { return pid == self || (pid > 0 && !processRunning(pid)); };

    // "<base>/velquor-<uid>/<pid>": only when the parent is our own real folder.
    const QString parent = sharedParent();
    if (ownedDir(parent)) {
        const QStringList names = QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QString& name : names)
            if (stale(pidOf(name)))
                ok = removeTree(native(parent + u'/' + name).constData()) && ok;
    }
    // Fallback folders "<base>/velquor-<uid>-<pid>-XXXXXX" that are ours.
    const QString root = base();
    // The closing hyphen keeps user 100 from matching the folders of user 1000.
    const QString tag = userTag() + u'-';
    const QStringList names = QDir(root).entryList({tag + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        // "velquor-1000-4321-a1B2c3" without its 13-character tag leaves "4321" and "a1B2c3":
        // exactly two parts, the second as long as the mkdtemp suffix. Names of another shape are
        // left alone.
        const QStringList parts = name.mid(tag.size()).split(u'-');
        if (parts.size() != 2 || parts[1].size() != 6 || !ownedDir(root + u'/' + name))
            continue;
        if (stale(pidOf(parts[0])))
            ok = removeTree(native(root + u'/' + name).constData()) && ok;
    }
    s.path.clear();
    return ok;
}

} // namespace vq
