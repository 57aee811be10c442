/*
 * Gives tests their own folders and files, a record of reported errors, saved widget pictures and
 * a folder that refuses writes. The sandbox path comes from VQ_TEST_SANDBOX, which has to be set
 * before a folder is asked for. FolderLock changes a folder on construction and reverts that on
 * destruction, so it must go out of scope before the folder is cleaned up.
 */
#include "TestSupport.h"

#include "RuntimeError.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vqtest {

// Works only while a test is running, since Google Test has no current test info otherwise.
QString TestFolder()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString folder =
        QDir(SandboxFolder()).filePath(QString("%1.%2").arg(info->test_suite_name(), info->name()));
    QDir().mkpath(folder);
    return folder;
}

// The sink keeps a reference to `into`, so the list must outlive it or the sink be removed first.
void ErrorSinkRecord(QStringList& into, bool labelsOnly)
{
    vq::SetErrorSink([&into, labelsOnly](long number, const QString& description, const QString& label) {
        into << (labelsOnly ? label : QString("%1|%2|%3").arg(label).arg(number).arg(description));
    });
}


QString SandboxFolder() { return qEnvironmentVariable("VQ_TEST_SANDBOX"); }

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

// A file that cannot be opened reads the same as an empty one.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString ImageSave(const QImage& image, const QString& name)
{
    // Test programs live in the build folder's "tests" folder.
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../grabs"));
    QDir().mkpath(folder);
    const QString path = QDir(folder).absoluteFilePath(name + QStringLiteral(".png"));
    image.save(path, "PNG");
    return path;
}

QString GrabSave(QWidget* widget, const QString& name) { return ImageSave(widget->grab().toImage(), name); }

FolderLock::FolderLock(const QString& folder) : m_dir(QFile::encodeName(folder))
{
    m_locked = ::geteuid() == 0 ? immutable(true) : ::chmod(m_dir.constData(), 0555) == 0;
}

FolderLock::~FolderLock()
{
    if (m_locked && ::geteuid() == 0)
        immutable(false);
    else if (m_locked)
        ::chmod(m_dir.constData(), 0755);
}

bool FolderLock::immutable(bool on)
{
    const int fd = ::open(m_dir.constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    // The current flags are read first so that only the immutable bit changes. If reading fails,
    // `ok` stops the second call from writing flags that were never fetched.
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

} // namespace vqtest
