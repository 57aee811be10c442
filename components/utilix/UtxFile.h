#pragma once
// The file objects Utilix hands out (FilGet, FilList): a file of the file system with the
// properties callers read, and the file collection of a folder.

#include "Variant.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

class UtxFile : public vq::Object {
public:
    explicit UtxFile(const QString& path);

    QString Name() const { return m_name; }        // the name with its extension
    QString Path() const { return m_path; }        // the full path
    QString ParentFolder() const { return m_parent; }
    double Size() const { return m_size; }         // bytes, when the object was made
    QDateTime DateLastModified() const { return m_modified; }
    QDateTime DateCreated() const { return m_created; }

private:
    QString m_name;
    QString m_path;
    QString m_parent;
    double m_size = 0;
    QDateTime m_modified;
    QDateTime m_created;
};
using UtxFileRef = std::shared_ptr<UtxFile>;

// The files of one folder (no subfolders), in name order ignoring case as the Windows file
// system lists them.
class UtxFiles : public vq::Object {
public:
    explicit UtxFiles(const QString& folder);

    long Count() const { return static_cast<long>(m_files.size()); }
    // The file of that name (ignoring case), nullptr when the folder has none.
    UtxFileRef Item(const QString& name) const;
    const std::vector<UtxFileRef>& Files() const { return m_files; }
    auto begin() const { return m_files.begin(); }
    auto end() const { return m_files.end(); }

private:
    std::vector<UtxFileRef> m_files;
};
using UtxFilesRef = std::shared_ptr<UtxFiles>;
