#pragma once
// Private-profile INI files with the Windows semantics the settings store relies on:
// sections and keys match ignoring case, blanks around keys and values are dropped on
// reading (and one pair of enclosing quotes), writes keep every other section and key in
// their order, a missing file or key gives the caller's default. Files are Windows-1252
// with CR LF (a UTF-8/UTF-16 byte-order mark is honoured on reading, and such a file is
// written back in its own encoding so nothing is lost; a file that must hold text the code
// page lacks becomes UTF-8 with a mark). A rewrite keeps the bytes of every line it does not
// change, line ends and stray bytes included. No length limits.
//
// Lines: "[name]" heads a section (text after the "]" is ignored); "key=value" is a key; a
// line beginning with ";" and a blank line are comments, kept in place and never matched;
// a line without "=" is a key with an empty value. Lines before the first section are kept
// and ignored. With duplicate sections or keys the first one counts.
//
// Names: a section name must be non-empty and hold no "]" or line break; a key must be
// non-empty, hold no "=" or line break and not begin with ";" or "[". Such names cannot be
// stored: IniFile's setters raise errInvalidCall (5), the free functions return false.
// Line breaks inside a value would split the line, so they are stored as one blank each.

#include "TextCodec1252.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace vq {

// One INI file held in memory: load once, read and change many keys, save once.
class IniFile {
public:
    // `value` is the text after "=" without surrounding blanks, quotes kept (Value() strips
    // one pair). `line` is the line as read, written back unchanged while the entry is
    // untouched; comment and blank lines have `comment` set and no key.
    struct Entry {
        QString key;
        QString value;
        QString line;
        bool comment = false;
        bool noEquals = false; // a key line without "="
        QByteArray raw;        // the line's bytes with its line end as read; empty once changed
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
        QString line; // the header line as read; "[name]" is written when empty
        QByteArray raw;
    };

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
    // The section's lines as "key=value", in file order (comment lines excluded; a key line
    // without "=" comes back as the key alone). Values keep their quotes.
    QStringList SectionLines(const QString& section) const;
    // Replace the whole section with these "key=value" lines.
    void SetSectionLines(const QString& section, const QStringList& lines);

    const std::vector<Section>& Sections() const { return m_sections; }

    // Whether a setter changed anything since the last Load or successful Save.
    bool Modified() const { return m_modified; }
    // The encoding Save writes: the file's own when it had a byte-order mark, else Windows-1252
    // (UTF-8 with a mark once a value holds text Windows-1252 lacks).
    TextEncoding Encoding() const { return m_encoding; }
    // The whole document as Save writes it.
    QByteArray ToBytes() const;
    // Replaces the document by the parsed text (lines ended by CR LF, LF or CR).
    void Parse(const QString& text);

private:
    struct KeyIndex {
        bool valid = false;
        QHash<QString, std::size_t> keys; // folded key -> entry position (first occurrence)
    };
    Section* find(const QString& section);
    const Section* find(const QString& section) const;
    const Entry* findEntry(const QString& section, const QString& key) const;
    Entry* findEntry(const QString& section, const QString& key);
    std::ptrdiff_t sectionIndex(const QString& section) const;
    std::ptrdiff_t entryIndex(std::size_t sectionPos, const QString& key) const;
    Section& addSection(const QString& name);
    void invalidate() const;
    void addLine(const QString& line, QByteArray raw);
    void parseBytes(const QByteArray& bytes);
    QByteArray bytesIn(TextEncoding encoding, bool* lossless) const;
    QString m_path;
    std::vector<Section> m_sections;
    std::vector<Entry> m_leading; // lines before the first section
    mutable TextEncoding m_encoding = TextEncoding::Ansi;
    TextEncoding m_rawEncoding = TextEncoding::Ansi; // the encoding of the lines' raw bytes
    QByteArray m_tail; // a last byte that completes no character (odd-length UTF-16), kept
    mutable bool m_modified = false;
    // Look-up tables, built on first use and dropped when sections are added or removed.
    mutable bool m_indexed = false;
    mutable QHash<QString, std::size_t> m_sectionIndex; // folded name -> first section
    mutable std::vector<KeyIndex> m_keyIndex;           // parallel to m_sections
};

// The Windows-style calls, each reading or writing the file on disk. The parsed file is kept
// in a small cache keyed by path and checked against the file's size, times and inode on
// every call, so reading many keys parses the file once; our own writes update the cache.
// Every write rewrites the whole file (temporary file renamed over it): to change many keys,
// use IniFile and save once. Writes return false when the file could not be written (the
// folder is missing or not writable, the file is read-only) and true when nothing needed
// changing. A missing file or key reads as the default.
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& path);
// Sets the key (a new key goes at the end of its section, a new section at the end of the
// file). An empty `key` removes the whole section with its keys, as the Windows call does
// with no key name; DeletePrivateProfileKey removes one key.
bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& path);
bool DeletePrivateProfileKey(const QString& section, const QString& key, const QString& path);
bool DeletePrivateProfileSection(const QString& section, const QString& path);
// The section's key lines ("key=value", file order); empty when missing.
QStringList GetPrivateProfileSection(const QString& section, const QString& path);
// Replaces the section's lines (creating it at the end when missing).
bool WritePrivateProfileSection(const QString& section, const QStringList& lines, const QString& path);
QStringList GetPrivateProfileSectionNames(const QString& path);

} // namespace vq
