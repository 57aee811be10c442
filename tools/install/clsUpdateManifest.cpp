/*
 * Writes and checks the list that ties an update package to its exact contents. Write walks the
 * folder and records its plain files; Read parses the list into m_entries, with m_index mapping a
 * path to its position there; Verify calls Read and then compares folder and list in both
 * directions. Each of these starts by clearing the shared entries, index and error text, so one
 * object describes one package at a time. After a false return the entries may be incomplete and
 * must not be used.
 */
#include "clsUpdateManifest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>

#include <sys/stat.h>

namespace {

// The first line must equal this exactly, so a manifest saved with CR LF line ends is refused as
// damaged.
const char kHeader[] = "VelquorUpdateManifest 1";

// lstat of a path: never follows a link.
bool linkStat(const QString& path, struct stat& st)
{
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

} // namespace

QString clsUpdateManifest::FileName() { return QStringLiteral("MANIFEST"); }

// Returns false in every case, so a caller can store the user's message and leave in one
// statement.
bool clsUpdateManifest::fail(const QString& reason, const QString& path)
{
    m_error = QStringLiteral("Update refused, ") + reason + QStringLiteral(": ") + path;
    return false;
}

bool clsUpdateManifest::PathIsSafe(const QString& path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\')))
        return false;
    // A trailing "/" or a "//" shows up here as an empty part. Parts are compared whole, so a name
    // such as "a..b" passes.
    for (const QString& part : path.split(QLatin1Char('/')))
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return true;
}

// The empty result for an unreadable file cannot match a listed hash, since Read insists on 64
// characters; Verify therefore reports such a file as changed.
QByteArray clsUpdateManifest::FileSha256(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return hash.result().toHex();
}

// The pointer leads into m_entries and holds only until the next Read, Verify or Write on this
// object.
const UpdateManifestEntry* clsUpdateManifest::Find(const QString& path) const
{
    const auto it = m_index.constFind(path);
    return it == m_index.constEnd() ? nullptr : &m_entries[*it];
}

bool clsUpdateManifest::Read(const QString& packageFolder)
{
    m_entries.clear();
    m_index.clear();
    m_error.clear();
    const QString manifest = QDir(packageFolder).filePath(FileName());
    struct stat st {};
    if (!linkStat(manifest, st) || !S_ISREG(st.st_mode))
        return fail(QStringLiteral("manifest not found"), manifest);
    QFile file(manifest);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("manifest not readable"), manifest);
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.isEmpty() || lines.first() != kHeader)
        return fail(QStringLiteral("manifest damaged"), manifest);
    for (int n = 1; n < lines.size(); ++n) {
        // The newline that ends the last entry leaves an empty element after the split.
        if (lines[n].isEmpty())
            continue;
        const QList<QByteArray> fields = lines[n].split('\t');
        // Both flags stay false unless the line has exactly four fields, so the one test below
        // covers a wrong count as well as bad numbers. The mode is read as octal: "0755" gives
        // 493.
        bool modeOk = false, sizeOk = false;
        UpdateManifestEntry e;
        if (fields.size() == 4) {
            e.Mode = fields[0].toInt(&modeOk, 8);
            e.Size = fields[1].toLongLong(&sizeOk);
            e.Sha256 = fields[2];
            e.Path = QString::fromUtf8(fields[3]);
        }
        if (!modeOk || !sizeOk || e.Size < 0 || e.Sha256.size() != 64)
            return fail(QStringLiteral("manifest damaged (line %1)").arg(n + 1), manifest);
        // The manifest may not list itself, because its text cannot contain its own hash.
        if (!PathIsSafe(e.Path) || e.Path == FileName())
            return fail(QStringLiteral("unsafe path in manifest"), e.Path);
        if (m_index.contains(e.Path))
            return fail(QStringLiteral("manifest damaged (line %1)").arg(n + 1), manifest);
        m_index.insert(e.Path, m_entries.size());
        m_entries.append(e);
    }
    return true;
}

bool clsUpdateManifest::Verify(const QString& packageFolder)
{
    if (!Read(packageFolder))
        return false;
    const QDir root(packageFolder);
    struct stat st {};
    if (!linkStat(packageFolder, st) || !S_ISDIR(st.st_mode))
        return fail(QStringLiteral("package folder not found"), packageFolder);
    // Everything in the folder first: a link anywhere (also to a folder) or an unlisted file refuses.
    QDirIterator it(packageFolder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // The iterator reports links but does not enter linked folders, so the walk stays inside the
    // package. Folders have no manifest lines, so an extra empty one is accepted.
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = root.relativeFilePath(path);
        if (!linkStat(path, st))
            return fail(QStringLiteral("unreadable file"), rel);
        if (S_ISLNK(st.st_mode))
            return fail(QStringLiteral("symbolic link"), rel);
        if (S_ISDIR(st.st_mode))
            continue;
        if (!S_ISREG(st.st_mode))
            return fail(QStringLiteral("not a plain file"), rel);
        if (rel != FileName() && !m_index.contains(rel))
            return fail(QStringLiteral("file not in manifest"), rel);
    }
    for (const UpdateManifestEntry& e : m_entries) {
        const QString path = root.filePath(e.Path);
        if (!linkStat(path, st))
            return fail(QStringLiteral("missing file"), e.Path);
        if (!S_ISREG(st.st_mode))
            return fail(QStringLiteral("not a plain file"), e.Path);
        // The size is compared first, so a file of the wrong length is refused without being
        // hashed.
        if (st.st_size != e.Size || FileSha256(path) != e.Sha256)
            return fail(QStringLiteral("changed file"), e.Path);
        // The mask includes the setuid, setgid and sticky bits, so a change in those is refused
        // too.
        if (int(st.st_mode & 07777) != e.Mode)
            return fail(QStringLiteral("changed file mode"), e.Path);
    }
    return true;
}

bool clsUpdateManifest::Write(const QString& packageFolder)
{
    m_entries.clear();
    m_index.clear();
    m_error.clear();
    const QDir root(packageFolder);
    QStringList paths;
    QDirIterator it(packageFolder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = root.relativeFilePath(path);
        struct stat st {};
        if (!linkStat(path, st) || S_ISLNK(st.st_mode))
            return fail(QStringLiteral("symbolic link"), rel);
        if (S_ISREG(st.st_mode) && rel != FileName())
            paths << rel;
    }
    // Directory order is not fixed; sorting makes the same files give the same manifest text.
    paths.sort();
    QByteArray text = QByteArray(kHeader) + '\n';
    for (const QString& rel : paths) {
        struct stat st {};
        linkStat(root.filePath(rel), st);
        UpdateManifestEntry e{rel, qint64(st.st_size), FileSha256(root.filePath(rel)), int(st.st_mode & 07777)};
        if (e.Sha256.isEmpty() || !PathIsSafe(rel))
            return fail(QStringLiteral("unreadable file"), rel);
        // The mode is padded to four octal digits, so 644 is written as "0644".
        text += QByteArray::number(e.Mode, 8).rightJustified(4, '0') + '\t' + QByteArray::number(e.Size) + '\t' +
                e.Sha256 + '\t' + rel.toUtf8() + '\n';
        m_index.insert(rel, m_entries.size());
        m_entries.append(e);
    }
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves an earlier manifest as it was.
    QSaveFile out(root.filePath(FileName()));
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit())
        return fail(QStringLiteral("manifest not written"), root.filePath(FileName()));
    return true;
}
