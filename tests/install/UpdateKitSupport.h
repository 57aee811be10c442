#pragma once
// Fixtures of the updater tests: a copy of the update package the build made, an older
// program folder to update, and a snapshot of a folder to prove it did not change.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <sys/stat.h>

namespace updatekit {

inline bool CopyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(path));
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else if (!QFile::copy(path, target))
            return false;
    }
    return true;
}

// A copy of the build's update package folder (Install and "Velquor Update") in `folder`.
inline QString Kit(const QString& folder)
{
    return CopyTree(QStringLiteral(VQ_UPDATE_KIT), folder) ? folder : QString();
}

inline QString Package(const QString& kit) { return QDir(kit).filePath("Velquor Update"); }

// A program file that carries the version mark only.
inline QByteArray ProgramFile(const char* version)
{
    return QByteArray("\x7f" "ELF old program ") + "VelquorFileVersion=" + version + '\0' + QByteArray(64, 'x');
}

// An installed program folder of version `version` with a few files the update replaces and
// one it does not know.
inline QString OldProgram(const QString& folder, const char* version = "4.9.3")
{
    vqtest::WriteFile(QDir(folder).filePath("Velquor"), ProgramFile(version));
    ::chmod(QFile::encodeName(QDir(folder).filePath("Velquor")).constData(), 0755);
    vqtest::WriteFile(QDir(folder).filePath("libvqcore.so"), "old core library");
    vqtest::WriteFile(QDir(folder).filePath("libKestrin.so"), "old Kestrin");
    vqtest::WriteFile(QDir(folder).filePath("Data/PPVL.ini"), "[Layout]\nedited=by the user\n");
    vqtest::WriteFile(QDir(folder).filePath("Data/Velquor.ini"), "[Main]\nVersion ID=4.9.3\n");
    QDir().mkpath(QDir(folder).filePath("Data/Default"));
    return folder;
}

// Adds a file to the package and its manifest line (hash worked out here).
inline bool AddToPackage(const QString& kit, const QString& rel, const QByteArray& bytes, int mode = 0644)
{
    const QString path = QDir(Package(kit)).filePath(rel);
    if (!vqtest::WriteFile(path, bytes) || ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) != 0)
        return false;
    // A file the built package already holds (the factory page layouts) is replaced, not listed twice.
    QFile manifest(QDir(Package(kit)).filePath("MANIFEST"));
    if (!manifest.open(QIODevice::ReadOnly))
        return false;
    QByteArray kept;
    for (const QByteArray& old : manifest.readAll().split('\n'))
        if (!old.isEmpty() && !old.endsWith('\t' + rel.toUtf8()))
            kept += old + '\n';
    manifest.close();
    if (!manifest.open(QIODevice::WriteOnly | QIODevice::Truncate) || manifest.write(kept) != kept.size())
        return false;
    const QByteArray line = QByteArray::number(mode, 8).rightJustified(4, '0') + '\t' +
                            QByteArray::number(bytes.size()) + '\t' +
                            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + '\t' + rel.toUtf8() +
                            '\n';
    return manifest.write(line) == line.size();
}

// Every path under `folder` with its kind, mode and bytes.
inline QMap<QString, QByteArray> Snapshot(const QString& folder)
{
    QMap<QString, QByteArray> all;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        ::lstat(QFile::encodeName(path).constData(), &st);
        QByteArray value = QByteArray::number(st.st_mode, 8) + ':';
        if (S_ISREG(st.st_mode))
            value += vqtest::ReadFile(path);
        all.insert(QDir(folder).relativeFilePath(path), value);
    }
    return all;
}

// A test with a copy of the build's package in "kit" and an older program folder "program".
class KitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QDir sandbox(vqtest::SandboxFolder());
        kit = Kit(sandbox.filePath("kit"));
        ASSERT_FALSE(kit.isEmpty());
        program = OldProgram(sandbox.filePath("program"));
    }
    QString pkg(const QString& rel) const { return QDir(Package(kit)).filePath(rel); }
    QString inProgram(const QString& rel) const { return QDir(program).filePath(rel); }
    QString kit, program;
};

} // namespace updatekit
