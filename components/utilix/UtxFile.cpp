#include "UtxFile.h"

#include <QDir>
#include <QFileInfo>

UtxFile::UtxFile(const QString& path)
{
    const QFileInfo info(path);
    m_name = info.fileName();
    m_path = info.absoluteFilePath();
    m_parent = info.absolutePath();
    m_size = static_cast<double>(info.size());
    m_modified = info.lastModified();
    m_created = info.birthTime().isValid() ? info.birthTime() : info.metadataChangeTime();
}

UtxFiles::UtxFiles(const QString& folder)
{
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System,
                                                    QDir::Name | QDir::IgnoreCase);
    m_files.reserve(entries.size());
    for (const QFileInfo& e : entries)
        m_files.push_back(std::make_shared<UtxFile>(e.absoluteFilePath()));
}

UtxFileRef UtxFiles::Item(const QString& name) const
{
    for (const UtxFileRef& f : m_files)
        if (f->Name().compare(name, Qt::CaseInsensitive) == 0)
            return f;
    return nullptr;
}
