#pragma once
// Private-profile INI files with the Windows semantics the settings store relies on:
// sections and keys match ignoring case, blanks around keys and values are dropped on
// reading (and one pair of enclosing quotes), writes keep every other section and key in
// their order, a missing file or key gives the caller's default. Files are Windows-1252
// with CR LF (a UTF-8/UTF-16 byte-order mark is honoured on reading). No length limits.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace vq {

// One INI file held in memory: load once, read and change many keys, save once.
class IniFile {
public:
    struct Entry { QString key; QString value; };
    struct Section { QString name; std::vector<Entry> entries; };

    IniFile() = default;
    explicit IniFile(QString path) : m_path(std::move(path)) {}

    // Reads the file; a missing file is an empty document and not an error.
    // Returns false only when an existing file cannot be read.
    bool Load();
    // Writes the whole document (through a temporary file renamed over the target).
    // Returns false when the write fails; the file on disk is then unchanged.
    bool Save() const;

    const QString& Path() const { return m_path; }
    void SetPath(const QString& path) { m_path = path; }

    bool HasSection(const QString& section) const;
    bool HasKey(const QString& section, const QString& key) const;
    QString Value(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    void SetValue(const QString& section, const QString& key, const QString& value);
    void RemoveKey(const QString& section, const QString& key);
    void RemoveSection(const QString& section);
    QStringList SectionNames() const;
    QStringList Keys(const QString& section) const;
    // The section's lines as "key=value", in file order (comment lines excluded).
    QStringList SectionLines(const QString& section) const;
    // Replace the whole section with these "key=value" lines.
    void SetSectionLines(const QString& section, const QStringList& lines);

    const std::vector<Section>& Sections() const { return m_sections; }

private:
    Section* find(const QString& section);
    const Section* find(const QString& section) const;
    QString m_path;
    std::vector<Section> m_sections;
};

// The Windows-style calls, each reading or writing the file on disk.
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& path);
// Empty `key` as null: removes the whole section. `removeKey` removes the key.
bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& path);
bool DeletePrivateProfileKey(const QString& section, const QString& key, const QString& path);
bool DeletePrivateProfileSection(const QString& section, const QString& path);
QStringList GetPrivateProfileSection(const QString& section, const QString& path);
bool WritePrivateProfileSection(const QString& section, const QStringList& lines, const QString& path);
QStringList GetPrivateProfileSectionNames(const QString& path);

} // namespace vq
