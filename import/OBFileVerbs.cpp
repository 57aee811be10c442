#include "OBFileVerbs.h"

#include "basMisc.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace {

// GNOME's file managers keep "copy" or "cut" and the URLs here; KDE's mark a cut with "1".
const QString kGnomeFiles = QStringLiteral("x-special/gnome-copied-files");
const QString kKdeCut = QStringLiteral("application/x-kde-cutselection");

bool copyFolder(const QString& source, const QString& target)
{
    if (!QDir().mkpath(target))
        return false;
    QDirIterator it(source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    bool all = true;
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString to = QDir(target).filePath(entry.fileName());
        all = (entry.isDir() && !entry.isSymLink() ? copyFolder(entry.filePath(), to) : QFile::copy(entry.filePath(), to))
              && all;
    }
    return all;
}

// The free place in the folder for an entry of that name; a folder's name keeps its dots.
QString freeTarget(const QString& folder, const QFileInfo& source)
{
    if (source.isDir())
        return MCFileNameFree(folder, source.fileName(), QString());
    const QString suffix = source.suffix();
    return suffix.isEmpty() ? MCFileNameFree(folder, source.fileName(), QString())
                            : MCFileNameFree(folder, source.completeBaseName(), QLatin1Char('.') + suffix);
}

} // namespace

std::unique_ptr<QMimeData> OB_ClipboardFilesMake(const QStringList& paths, bool cut)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    QByteArray gnome = cut ? "cut" : "copy";
    for (const QString& path : paths) {
        const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
        urls << url;
        gnome += '\n' + url.toEncoded();
    }
    data->setUrls(urls);
    data->setData(kGnomeFiles, gnome);
    data->setData(kKdeCut, cut ? "1" : "0");
    return data;
}

QStringList OB_ClipboardFiles(const QMimeData* data, bool* cut)
{
    if (cut)
        *cut = false;
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    if (cut)
        *cut = data->data(kGnomeFiles).startsWith("cut\n") || data->data(kKdeCut) == "1";
    return files;
}

QStringList OB_FilesPaste(const QStringList& sources, const QString& folder, bool move, QStringList* failed)
{
    QStringList pasted;
    const QString into = QDir(folder).canonicalPath();
    for (const QString& path : sources) {
        const QFileInfo source(path);
        const QString from = source.canonicalFilePath();
        // A folder cannot hold itself: pasting it into itself or below would never end.
        const bool inside = source.isDir() && (into == from || into.startsWith(from + QLatin1Char('/')));
        if (from.isEmpty() || into.isEmpty() || inside) {
            if (failed)
                *failed << path;
            continue;
        }
        if (move && QFileInfo(from).absolutePath() == into) {
            pasted << from; // cut and pasted where it is: it stays
            continue;
        }
        const QString target = freeTarget(into, source);
        const bool folderCopy = source.isDir() && !source.isSymLink();
        auto copy = [&] { return folderCopy ? copyFolder(from, target) : QFile::copy(from, target); };
        bool done = false;
        if (!move)
            done = copy();
        else // across volumes a move is a copy, and the source goes only when all of it arrived
            done = QFile::rename(from, target)
                   || (copy() && (folderCopy ? QDir(from).removeRecursively() : QFile::remove(from)));
        if (done)
            pasted << target;
        else if (failed)
            *failed << path;
    }
    return pasted;
}
