/*
 * Checks how CSIDL ids map to folders under the user's home, and how the per-process temporary
 * folder is made, refused and cleared. The temporary folder tests start with freshRuntime, which
 * points XDG_RUNTIME_DIR at an empty sandbox folder, then call PrivateTempFolder and
 * PrivateTempFolderClear. Those calls depend on process-wide state, the environment variable and
 * the folder remembered from earlier calls, so it must be reset before a test makes its first
 * call. Results are checked on disk by mode, link and content as well as by the returned path.
 */
#include "SpecialFolders.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vq;

namespace {

// Points XDG_RUNTIME_DIR at a new private folder so each test starts from nothing.
QString freshRuntime(const char* name)
{
    const QString dir = vqtest::SandboxFolder() + QStringLiteral("/rt-") + QLatin1StringView(name);
    // Removing the folder first drops what an earlier run left under the same name.
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    ::chmod(QFile::encodeName(dir).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir));
    PrivateTempFolderClear(); // forget the folder of an earlier test in this process
    return dir;
}

// The per-user part of the path, such as velquor-1000 for effective user id 1000.
QString tag() { return QStringLiteral("velquor-%1").arg(::geteuid()); }

// Permission bits of the path, or -1 when it can't be read, which equals no real mode.
int modeOf(const QString& path)
{
    // lstat looks at a link itself and not at its target. The mask drops the file type but keeps
    // the set-id and sticky bits, so a result of 0700 also shows that those are off.
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// The id of a process that has just ended.
long deadPid()
{
    // The child leaves through _exit, so it runs none of the test program's exit handlers and
    // flushes no copied buffers. Waiting for it matters: until it is reaped its id still counts as
    // an existing process.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

} // namespace

TEST(SpecialFolders, IdsMapToTheUsersFolders)
{
    // cleanPath drops a trailing slash from HOME, so that adding "/Documents" gives exactly one
    // separator.
    const QString home = QDir::cleanPath(qEnvironmentVariable("HOME"));
    EXPECT_EQ(SpecialFolderPath(CSIDL_PROFILE), home);
    EXPECT_EQ(SpecialFolderPath(CSIDL_PERSONAL), home + QStringLiteral("/Documents"));
    EXPECT_EQ(SpecialFolderPath(CSIDL_DESKTOPDIRECTORY), home + QStringLiteral("/Desktop"));
    EXPECT_EQ(SpecialFolderPath(CSIDL_FONTS), home + QStringLiteral("/.local/share/fonts"));
    EXPECT_TRUE(SpecialFolderPath(CSIDL_APPDATA).startsWith(home + QStringLiteral("/.local/share/")));
    // A Windows id with no counterpart here gives an empty string, the same answer as a number
    // that is no known id.
    EXPECT_EQ(SpecialFolderPath(CSIDL_WINDOWS), QString());
    EXPECT_EQ(SpecialFolderPath(0x7777), QString());

    // With true as the second argument the folder has to exist on return.
    const QString music = SpecialFolderPath(CSIDL_MYMUSIC, true);
    EXPECT_TRUE(QFileInfo(music).isDir());
    const QString pub = PublicDocumentsFolder();
    EXPECT_EQ(pub, home + QStringLiteral("/Documents/Velquor 5"));
    EXPECT_TRUE(QFileInfo(pub).isDir());
}

TEST(SpecialFolders, PrivateTempFolderIsOursAlone)
{
    const QString runtime = freshRuntime("own");
    const QString temp = PrivateTempFolder();
    // For user 1000 and process 4321 the path ends in /velquor-1000/4321.
    EXPECT_EQ(temp, runtime + u'/' + tag() + u'/' + QString::number(::getpid()));
    EXPECT_EQ(modeOf(temp), 0700);
    EXPECT_EQ(modeOf(runtime + u'/' + tag()), 0700);
    // A second call gives the same folder again, not a new one.
    EXPECT_EQ(PrivateTempFolder(), temp);

    // Deleted at start-up, made again on the next use.
    ASSERT_TRUE(vqtest::WriteFile(temp + QStringLiteral("/ImageBuffer.jpg"), "x"));
    // The folder holds a file at this point, so clearing has to remove contents too.
    ASSERT_TRUE(PrivateTempFolderClear());
    EXPECT_FALSE(QFileInfo::exists(temp));
    EXPECT_EQ(PrivateTempFolder(), temp);
    EXPECT_TRUE(QFileInfo(temp).isDir());
}

TEST(SpecialFolders, PrivateTempFolderRefusesALinkPlantedBySomeoneElse)
{
    const QString runtime = freshRuntime("link");
    const QString elsewhere = vqtest::SandboxFolder() + QStringLiteral("/elsewhere");
    QDir().mkpath(elsewhere);
    // The link takes the very name the per-user folder would have, and it leads to a real
    // directory, so a check that follows links would accept it.
    ASSERT_TRUE(QFile::link(elsewhere, runtime + u'/' + tag()));

    const QString temp = PrivateTempFolder();
    ASSERT_FALSE(temp.isEmpty());
    // Canonical paths resolve links, so this also catches a folder that was reached through the
    // planted one.
    EXPECT_FALSE(QFileInfo(temp).canonicalFilePath().startsWith(QFileInfo(elsewhere).canonicalFilePath()));
    // The fallback lies in a single level, user tag, process id and a further suffix joined by
    // hyphens. Only the part before the suffix can be predicted.
    EXPECT_TRUE(QFileInfo(temp).fileName().startsWith(tag() + u'-' + QString::number(::getpid()) + u'-'));
    EXPECT_EQ(modeOf(temp), 0700);
    EXPECT_TRUE(QDir(elsewhere).isEmpty());

    // The fallback folder is cleaned up like the regular one; the link and its target stay.
    ASSERT_TRUE(PrivateTempFolderClear());
    EXPECT_FALSE(QFileInfo::exists(temp));
    EXPECT_TRUE(QFileInfo(runtime + u'/' + tag()).isSymLink());
    EXPECT_TRUE(QFileInfo(elsewhere).isDir());
}

TEST(SpecialFolders, PrivateTempFolderRefusesAFolderOfAnotherUser)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a folder owned by someone else";
    const QString runtime = freshRuntime("owner");
    const QString planted = runtime + u'/' + tag();
    // The numbered subfolder looks like one left by a process. It is made before the owner changes
    // and must survive the clearing below.
    QDir().mkpath(planted + QStringLiteral("/12345"));
    ASSERT_EQ(::chown(QFile::encodeName(planted).constData(), 4242, 4242), 0);

    const QString temp = PrivateTempFolder();
    EXPECT_FALSE(temp.startsWith(planted + u'/'));
    EXPECT_TRUE(QFileInfo(temp).isDir());
    ASSERT_TRUE(PrivateTempFolderClear());
    EXPECT_TRUE(QFileInfo::exists(planted + QStringLiteral("/12345"))); // not ours: untouched
}

TEST(SpecialFolders, ClearLeavesRunningInstancesAlone)
{
    const QString runtime = freshRuntime("clear");
    const QString parent = runtime + u'/' + tag();
    const QString mine = PrivateTempFolder();
    // A numbered folder whose process has ended, which makes it a leftover to be removed.
    const QString dead = parent + u'/' + QString::number(deadPid());
    const QString running = parent + QStringLiteral("/1"); // pid 1 always runs
    const QString other = parent + QStringLiteral("/notes");
    // Same kind of leftover in the fallback form, which sits beside the per-user folder and not
    // inside it.
    const QString deadFallback = runtime + u'/' + tag() + u'-' + QString::number(deadPid()) + QStringLiteral("-a1B2c3");
    for (const QString& dir : {dead, running, other, deadFallback})
        ASSERT_TRUE(vqtest::WriteFile(dir + QStringLiteral("/f.txt"), "x"));
    // A read-only file inside a read-only folder still goes.
    ASSERT_TRUE(vqtest::WriteFile(mine + QStringLiteral("/sub/ro.txt"), "x"));
    ::chmod(QFile::encodeName(mine + QStringLiteral("/sub/ro.txt")).constData(), 0400);
    ::chmod(QFile::encodeName(mine + QStringLiteral("/sub")).constData(), 0500);

    // One call has to sort out all the folders: its own and the two of ended processes go, the
    // other two stay.
    ASSERT_TRUE(PrivateTempFolderClear());
    EXPECT_FALSE(QFileInfo::exists(mine));
    EXPECT_FALSE(QFileInfo::exists(dead));
    EXPECT_FALSE(QFileInfo::exists(deadFallback));
    EXPECT_TRUE(QFileInfo::exists(running + QStringLiteral("/f.txt")));
    // The name is not a process id, so the folder is left alone although it lies in the same
    // parent.
    EXPECT_TRUE(QFileInfo::exists(other + QStringLiteral("/f.txt")));
}
