#include "basErrorControl.h"

#include "SpecialFolders.h"
#include "TextCodec1252.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <dlfcn.h>
#include <mutex>

namespace kestrin {

namespace {

std::mutex logMutex;   // the error relay may be used from a worker thread
QString logPath;       // set by EC_Initialize

const QString kLogName = QStringLiteral("ErrorLog.txt");
const QString kOldName = QStringLiteral("ErrorLog.old");

// Applies `edit` to the unquoted runs of a date/time format, leaving 'literal' text alone.
template <typename Edit>
QString editUnquoted(const QString& format, Edit edit)
{
    QString out;
    QString run;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'') {
            if (!quoted) {
                out += edit(run);
                run.clear();
            }
            quoted = !quoted;
            out += c;
        } else if (quoted) {
            out += c;
        } else {
            run += c;
        }
    }
    return out + edit(run);
}

// Short date with a four-digit year: the log is read across years.
QString shortDateFormat(const QLocale& locale)
{
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    return editUnquoted(locale.dateFormat(QLocale::ShortFormat),
                        [](QString run) { return run.replace(twoDigitYear, QStringLiteral("yyyy")); });
}

// Long time (with seconds) without the time-zone name that Qt's long format carries.
QString longTimeFormat(const QLocale& locale)
{
    static const QRegularExpression timeZone(QStringLiteral("\\s*t+"));
    return editUnquoted(locale.timeFormat(QLocale::LongFormat), [](QString run) {
               return run.remove(timeZone);
           }).trimmed();
}

} // namespace

QString EC_LibraryFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&EC_LibraryFolder), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return QDir::currentPath();
}

QString EC_PublicDataFolder()
{
    QString folder;
    try {
        folder = vq::PublicDocumentsFolder();
    } catch (...) {
        EC_LogWrite(QStringLiteral("EC_PublicDataFolder"));
        folder.clear();
    }
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = EC_LibraryFolder();
    return folder;
}

void EC_Initialize()
{
    const QString folder = EC_PublicDataFolder();
    QString path;
    bool rotateFailed = false;
    {
        std::lock_guard lock(logMutex);
        logPath = path = QDir(folder).filePath(kLogName);
        const QFileInfo log(path);
        if (log.exists() && log.size() > kLogLimit) {
            const QString old = QDir(folder).filePath(kOldName);
            if (QFileInfo::exists(old))
                QFile::remove(old);
            rotateFailed = !QFile::rename(path, old);
        }
    }
    if (rotateFailed)
        EC_LogWrite(QStringLiteral("EC_Initialize"));
}

QString EC_LogPath()
{
    std::lock_guard lock(logMutex);
    return logPath;
}

QString EC_LogTimeStamp()
{
    const QLocale locale; // the user's locale unless the program set another default
    const QDateTime now = QDateTime::currentDateTime();
    return locale.toString(now.date(), shortDateFormat(locale)) + QStringLiteral("  ")
        + locale.toString(now.time(), longTimeFormat(locale));
}

bool EC_LogWrite(const QString& text)
{
    try {
        const QByteArray line = vq::EncodeAnsi(EC_LogTimeStamp() + QStringLiteral("  ") + text) + "\r\n";
        std::lock_guard lock(logMutex);
        if (logPath.isEmpty())
            return false;
        // Append mode creates a missing log and never overwrites lines another object wrote;
        // one unbuffered write keeps the line whole.
        QFile file(logPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        return file.write(line) == line.size();
    } catch (...) {
        return false;
    }
}

} // namespace kestrin
