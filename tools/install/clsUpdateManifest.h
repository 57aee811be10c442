#pragma once
// The manifest of an update package: one line per file of the package folder with its mode,
// size, SHA-256 and path relative to the package folder. Install checks the whole package
// against it before anything in the program folder changes; the package maker writes it.
//
// File "MANIFEST" in the package folder: the line "VelquorUpdateManifest 1", then per file
// mode (octal) TAB size TAB sha256 (hex) TAB relative path ("/" between folders).

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

struct UpdateManifestEntry {
    QString Path;
    qint64 Size = 0;
    QByteArray Sha256; // hex, lower case
    int Mode = 0;      // permission bits
};

class clsUpdateManifest {
public:
    static QString FileName();

    // Reads the package folder's manifest; false with ErrorText set when it is missing or
    // damaged, or names a path that is absolute, empty or holds "." or "..".
    bool Read(const QString& packageFolder);
    // Checks the package folder against the manifest: every listed file present with its size,
    // hash and mode, no other file, no symbolic link, nothing but folders and plain files.
    // False with ErrorText set (a line for the user) on the first difference.
    bool Verify(const QString& packageFolder);

    // Lists every file under the package folder and writes the manifest; false on a link or
    // a file that cannot be read.
    bool Write(const QString& packageFolder);

    const QVector<UpdateManifestEntry>& Entries() const { return m_entries; }
    const UpdateManifestEntry* Find(const QString& path) const;
    QString ErrorText() const { return m_error; }

    // The file's SHA-256 in hex; empty when it cannot be read.
    static QByteArray FileSha256(const QString& path);
    // A relative path without "." or ".." parts, empty parts or a leading "/".
    static bool PathIsSafe(const QString& path);

private:
    bool fail(const QString& reason, const QString& path);
    QVector<UpdateManifestEntry> m_entries;
    QHash<QString, int> m_index;
    QString m_error;
};
