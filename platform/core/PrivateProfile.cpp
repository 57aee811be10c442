/*
 * Reads and rewrites INI files, keeping the bytes of untouched lines as long as the encoding stays
 * the same. Load detects the encoding and splits the bytes into lines, addLine sorts them into
 * sections and entries, comments included, and ToBytes joins them again. Look-ups use case-folded
 * position tables that are built on first use and must be invalidated when positions shift. The
 * free functions at the end share one cache of parsed documents, guarded by a mutex; a cached
 * document is reused only while the file's stat data match, and a change is saved within the same
 * call.
 */
#include "PrivateProfile.h"

#include "RuntimeError.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <mutex>
#include <sys/stat.h>

namespace vq {

namespace {

// Line breaks do not count as blanks, so trimming leaves them in place and the name checks below
// can still refuse a name that ends in one.
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f'; }

// Only ASCII blanks are dropped: a no-break space or other text stays part of the value.
QStringView trimBlanks(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    // Stopping at b makes text of blanks alone come out as an empty view.
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.sliced(b, e - b);
}

// The form in which names are compared. Stored names were trimmed when parsed or added, so the
// tables only case-fold them, while a name asked for is trimmed here as well.
QString fold(QStringView name) { return trimBlanks(name).toString().toCaseFolded(); }

bool hasLineBreak(QStringView s) { return s.contains(u'\r') || s.contains(u'\n'); }

// A "]" would end the header early: the section "a]b" would be written as "[a]b]" and read back as
// "a".
bool validSection(QStringView name)
{
    const QStringView t = trimBlanks(name);
    return !t.isEmpty() && !t.contains(u']') && !hasLineBreak(t);
}

// Refuses keys that would not read back as themselves: "a=b" with value 1 would be written "a=b=1"
// and parsed as key "a", a leading ";" would make the line a comment, and a leading "[" could make
// it a header.
bool validKey(QStringView key)
{
    const QStringView t = trimBlanks(key);
    return !t.isEmpty() && !t.contains(u'=') && !hasLineBreak(t) && !t.startsWith(u';') && !t.startsWith(u'[');
}

// A null key checks the section name alone, as SetSectionLines needs.
void requireNames(const QString& section, const QString* key)
{
    if (!validSection(section) || (key && !validKey(*key)))
        Raise(errInvalidCall);
}

QString oneLine(const QString& value)
{
    if (!hasLineBreak(value))
        return value;
    QString v = value;
    // CR LF goes first so that it becomes one space; replaced singly, its two characters would
    // leave two.
    v.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    v.replace(u'\r', u' ');
    v.replace(u'\n', u' ');
    return v;
}

// Removes one pair of quotes at most. Blanks inside the pair survive, and a value that is a single
// quote character stays as it is.
QString unquote(const QString& value)
{
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
        return value.mid(1, value.size() - 2);
    return value;
}

// Comment also stands for blank lines and for lines that begin with "=": whatever is kept in the
// file but cannot be looked up.
enum class LineKind { Comment, Header, Key };

// Classifies one line; fills the section name or the key entry.
LineKind parseLine(const QString& line, QString* sectionName, IniFile::Entry* entry)
{
    const QStringView t = trimBlanks(line);
    if (t.isEmpty() || t.startsWith(u';'))
        return LineKind::Comment;
    // Text after the "]" is ignored, so "[ Main ] x" opens section "Main". Without a "]" the line
    // falls through and is read as a key: "[abc=1" gives the key "[abc".
    if (t.startsWith(u'[')) {
        const qsizetype close = t.indexOf(u']');
        if (close > 0) {
            *sectionName = trimBlanks(t.sliced(1, close - 1)).toString();
            return LineKind::Header;
        }
    }
    const qsizetype eq = t.indexOf(u'=');
    if (eq == 0)
        return LineKind::Comment; // no key name: nothing can find it
    // The line is kept as read, so an entry nobody changes is written back with its own spacing.
    entry->line = line;
    // A line without "=" is a key with an empty value; noEquals lets SectionLines return it
    // without adding the sign.
    if (eq < 0) {
        entry->key = t.toString();
        entry->noEquals = true;
    } else {
        // The first "=" splits the line, so "a=b=c" gives key "a" and value "b=c".
        entry->key = trimBlanks(t.first(eq)).toString();
        entry->value = trimBlanks(t.sliced(eq + 1)).toString();
    }
    return LineKind::Key;
}

IniFile::Entry commentEntry(const QString& line)
{
    IniFile::Entry e;
    e.line = line;
    e.comment = true;
    return e;
}

// Where a new key goes: after the last key of the section, else after its last non-blank
// line, so blank lines that separate it from the next section stay at its end.
std::size_t insertPosition(const std::vector<IniFile::Entry>& entries)
{
    // With the entries "a=1", "; note" and a blank line this returns 1, right behind "a=1". With
    // only "; note" and the blank line, the second loop returns 1, between the two.
    for (std::size_t i = entries.size(); i > 0; --i)
        if (!entries[i - 1].comment)
            return i;
    for (std::size_t i = entries.size(); i > 0; --i)
        if (!trimBlanks(entries[i - 1].line).isEmpty())
            return i;
    return 0;
}

} // namespace

// ---- look-up ---------------------------------------------------------------------------

void IniFile::invalidate() const
{
    // Both tables hold positions in m_sections, so this must run whenever sections are added,
    // removed or replaced. It leaves m_keyIndex empty until sectionIndex sizes it again.
    m_indexed = false;
    m_sectionIndex.clear();
    m_keyIndex.clear();
}

std::ptrdiff_t IniFile::sectionIndex(const QString& section) const
{
    if (!m_indexed) {
        m_sectionIndex.clear();
        m_sectionIndex.reserve(static_cast<qsizetype>(m_sections.size()));
        for (std::size_t i = 0; i < m_sections.size(); ++i)
        {
            // The first of several sections with the same name wins. Later ones stay in the file,
            // but look-ups by name do not reach them.
            const QString k = m_sections[i].name.toCaseFolded();
            if (!m_sectionIndex.contains(k))
                m_sectionIndex.insert(k, i);
        }
        // One key table per section, at the section's own position; entryIndex fills each when it
        // is first needed.
        m_keyIndex.assign(m_sections.size(), KeyIndex{});
        m_indexed = true;
    }
    const auto it = m_sectionIndex.constFind(fold(section));
    return it == m_sectionIndex.constEnd() ? -1 : static_cast<std::ptrdiff_t>(*it);
}

std::ptrdiff_t IniFile::entryIndex(std::size_t sectionPos, const QString& key) const
{
    // sectionPos must come from a sectionIndex call made after the last invalidate, otherwise
    // m_keyIndex may have no element there.
    KeyIndex& index = m_keyIndex[sectionPos];
    if (!index.valid) {
        const auto& entries = m_sections[sectionPos].entries;
        index.keys.clear();
        index.keys.reserve(static_cast<qsizetype>(entries.size()));
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (!entries[i].comment) {
                // As with sections, the first of several equal keys wins. The stored number is the
                // position among all entries, comments counted, so it can index the entries
                // directly.
                const QString k = entries[i].key.toCaseFolded();
                if (!index.keys.contains(k))
                    index.keys.insert(k, i);
            }
        index.valid = true;
    }
    const auto it = index.keys.constFind(fold(key));
    return it == index.keys.constEnd() ? -1 : static_cast<std::ptrdiff_t>(*it);
}

const IniFile::Section* IniFile::find(const QString& section) const
{
    const auto i = sectionIndex(section);
    return i < 0 ? nullptr : &m_sections[static_cast<std::size_t>(i)];
}

IniFile::Section* IniFile::find(const QString& section)
{
    // as_const selects the const overload; without it the function would call itself. Removing
    // const again is allowed because this object is not const here.
    return const_cast<Section*>(std::as_const(*this).find(section));
}

const IniFile::Entry* IniFile::findEntry(const QString& section, const QString& key) const
{
    const auto s = sectionIndex(section);
    if (s < 0)
        return nullptr;
    const auto e = entryIndex(static_cast<std::size_t>(s), key);
    return e < 0 ? nullptr : &m_sections[static_cast<std::size_t>(s)].entries[static_cast<std::size_t>(e)];
}

IniFile::Entry* IniFile::findEntry(const QString& section, const QString& key)
{
    return const_cast<Entry*>(std::as_const(*this).findEntry(section, key));
}

bool IniFile::HasSection(const QString& section) const { return find(section) != nullptr; }

bool IniFile::HasKey(const QString& section, const QString& key) const { return findEntry(section, key) != nullptr; }

QString IniFile::Value(const QString& section, const QString& key, const QString& defaultValue) const
{
    // A value set in memory reads back as the file would give it after a reload.
    const Entry* e = findEntry(section, key);
    // Blanks go before the quotes: a value set as ` "x" ` would otherwise not start with a quote
    // and would keep both of them.
    return e ? unquote(trimBlanks(e->value).toString()) : defaultValue;
}

QStringList IniFile::SectionNames() const
{
    // Names that differ only in case are listed once, in the spelling met first: "[Main]" followed
    // by "[MAIN]" gives "Main".
    QStringList out;
    QHash<QString, bool> seen;
    for (const Section& s : m_sections)
        if (!seen.contains(s.name.toCaseFolded())) {
            seen.insert(s.name.toCaseFolded(), true);
            out.push_back(s.name);
        }
    return out;
}

QStringList IniFile::Keys(const QString& section) const
{
    // Repeated keys are listed as often as they occur, although Value reaches only the first.
    QStringList out;
    if (const Section* s = find(section))
        for (const Entry& e : s->entries)
            if (!e.comment)
                out.push_back(e.key);
    return out;
}

QStringList IniFile::SectionLines(const QString& section) const
{
    // Lines are rebuilt from their trimmed parts, so `a = "1"` comes back as `a="1"`: the blanks
    // around the sign go, the quotes stay.
    QStringList out;
    if (const Section* s = find(section))
        for (const Entry& e : s->entries)
            if (!e.comment)
                out.push_back(e.noEquals ? e.key : e.key + u'=' + e.value);
    return out;
}

// ---- changes ---------------------------------------------------------------------------

IniFile::Section& IniFile::addSection(const QString& name)
{
    // The header line is left empty, which makes bytesIn build "[name]" from the name. The
    // returned reference holds only until m_sections changes again.
    m_sections.push_back(Section{trimBlanks(name).toString(), {}, {}, {}});
    invalidate();
    return m_sections.back();
}

void IniFile::SetValue(const QString& section, const QString& key, const QString& value)
{
    requireNames(section, &key);
    const QString text = oneLine(value);
    if (Entry* e = findEntry(section, key)) {
        // An equal value leaves the document unmodified, so no save follows. A key without "="
        // does count as a change even for an empty value, and turns into "key=".
        if (e->value == text && !e->noEquals)
            return;
        e->value = text;
        e->noEquals = false;
        // With the old line and its bytes gone, bytesIn writes the entry from key and value. The
        // key keeps the spelling it has in the file.
        e->line.clear();
        e->raw.clear();
        m_modified = true;
        return;
    }
    auto sPos = sectionIndex(section);
    Section& s = sPos < 0 ? addSection(section) : m_sections[static_cast<std::size_t>(sPos)];
    Entry entry;
    entry.key = trimBlanks(key).toString();
    entry.value = text;
    // A new key goes into the first section of that name, the one look-ups find.
    const std::size_t at = insertPosition(s.entries);
    s.entries.insert(s.entries.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
    // The insertion shifts later entries, so this section's key table is stale; the section table
    // still holds. For a new section addSection has emptied m_keyIndex, and there is no element to
    // mark.
    if (sPos >= 0)
        m_keyIndex[static_cast<std::size_t>(sPos)].valid = false;
    m_modified = true;
}

void IniFile::RemoveKey(const QString& section, const QString& key)
{
    const auto sPos = sectionIndex(section);
    if (sPos < 0)
        return;
    const QString k = fold(key);
    auto& entries = m_sections[static_cast<std::size_t>(sPos)].entries;
    // Every entry with the key is removed, not just the first; otherwise a second "a=2" would come
    // into view once "a=1" was gone.
    const auto removed = std::erase_if(entries, [&](const Entry& e) { return !e.comment && e.key.toCaseFolded() == k; });
    if (removed) {
        m_keyIndex[static_cast<std::size_t>(sPos)].valid = false;
        m_modified = true;
    }
}

void IniFile::RemoveSection(const QString& section)
{
    const QString name = fold(section);
    // Takes out all sections of the name, together with the comments and blank lines below their
    // headers, since those are stored as entries.
    if (std::erase_if(m_sections, [&](const Section& s) { return s.name.toCaseFolded() == name; })) {
        invalidate();
        m_modified = true;
    }
}

void IniFile::SetSectionLines(const QString& section, const QStringList& lines)
{
    requireNames(section, nullptr);
    // The new entries are collected before the document is touched, so a refused line leaves the
    // section as it was.
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(lines.size()));
    for (const QString& raw : lines) {
        const QString line = oneLine(raw);
        QString header;
        Entry e;
        switch (parseLine(line, &header, &e)) {
        case LineKind::Header: Raise(errInvalidCall); // would start a new section
        case LineKind::Comment: entries.push_back(commentEntry(line)); break;
        case LineKind::Key: entries.push_back(std::move(e)); break;
        }
    }
    auto sPos = sectionIndex(section);
    Section& s = sPos < 0 ? addSection(section) : m_sections[static_cast<std::size_t>(sPos)];
    // Replaces everything below the header, comments included. The header of an existing section
    // keeps its line and bytes.
    s.entries = std::move(entries);
    invalidate();
    m_modified = true;
}

// ---- file ------------------------------------------------------------------------------

void IniFile::addLine(const QString& line, QByteArray raw)
{
    QString header;
    Entry entry;
    switch (parseLine(line, &header, &entry)) {
    case LineKind::Header:
        // Each header opens its own section even when the name occurred before, so the order of
        // the file is kept for writing.
        m_sections.push_back(Section{header, {}, line, std::move(raw)});
        return;
    case LineKind::Key:
        if (!m_sections.empty()) {
            entry.raw = std::move(raw);
            m_sections.back().entries.push_back(std::move(entry));
            return;
        }
        break; // a key before any section is kept but never found
    case LineKind::Comment: break;
    }
    // Lines before the first header go to m_leading, later ones to the section they stand in, so a
    // rewrite puts them back in place.
    Entry comment = commentEntry(line);
    comment.raw = std::move(raw);
    (m_sections.empty() ? m_leading : m_sections.back().entries).push_back(std::move(comment));
}

void IniFile::Parse(const QString& text)
{
    m_sections.clear();
    m_leading.clear();
    m_tail.clear();
    invalidate();
    m_modified = false;
    const QChar* p = text.constData();
    const QChar* end = p + text.size();
    while (p < end) {
        const QChar* eol = p;
        while (eol < end && *eol != u'\r' && *eol != u'\n')
            ++eol;
        const QString line(p, eol - p);
        p = eol;
        // The p++ steps over the line end whichever it is; the rest only joins an LF to a CR
        // before it. A line end at the very end of the text starts no further empty line.
        if (p < end && *p++ == u'\r' && p < end && *p == u'\n')
            ++p; // CR LF
        addLine(line, QByteArray());
    }
}

namespace {

qsizetype unitSize(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE ? 2 : 1;
}

// These lengths must agree with the bytes of markOf: parseBytes skips the mark by this size and
// bytesIn writes it anew.
qsizetype markSize(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8Bom: return 3;
    case TextEncoding::Utf16LE: case TextEncoding::Utf16BE: return 2;
    case TextEncoding::Ansi: break;
    }
    return 0;
}

// The code unit at byte `at` (one byte, or two in the file's byte order).
char16_t unitAt(const QByteArray& bytes, qsizetype at, TextEncoding encoding)
{
    // The cast through unsigned char keeps bytes from 0x80 up from being sign-extended where char
    // is signed, which would spoil the combined unit.
    const auto b = [&](qsizetype i) { return static_cast<char16_t>(static_cast<unsigned char>(bytes[i])); };
    switch (encoding) {
    case TextEncoding::Utf16LE: return static_cast<char16_t>(b(at) | b(at + 1) << 8);
    case TextEncoding::Utf16BE: return static_cast<char16_t>(b(at) << 8 | b(at + 1));
    default: return b(at);
    }
}

QString decodeLine(QByteArrayView bytes, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8Bom: return QString::fromUtf8(bytes);
    case TextEncoding::Utf16LE: return QStringDecoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless)(bytes);
    case TextEncoding::Utf16BE: return QStringDecoder(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless)(bytes);
    case TextEncoding::Ansi: break;
    }
    return DecodeAnsi(bytes.toByteArray());
}

// One line's text in the encoding, without a mark.
QByteArray encodeLine(const QString& text, TextEncoding encoding, bool* lossless)
{
    switch (encoding) {
    case TextEncoding::Utf8Bom: return text.toUtf8();
    case TextEncoding::Utf16LE: return QStringEncoder(QStringEncoder::Utf16LE)(text);
    case TextEncoding::Utf16BE: return QStringEncoder(QStringEncoder::Utf16BE)(text);
    case TextEncoding::Ansi: break;
    }
    bool exact = true;
    QByteArray out = EncodeAnsi(text, &exact);
    // The flag is only ever cleared, so one variable can collect the result over a whole document.
    // The caller must start it at true.
    if (!exact)
        *lossless = false;
    return out;
}

QByteArray markOf(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8Bom: return QByteArray("\xEF\xBB\xBF");
    case TextEncoding::Utf16LE: return QByteArray("\xFF\xFE");
    case TextEncoding::Utf16BE: return QByteArray("\xFE\xFF");
    case TextEncoding::Ansi: break;
    }
    return QByteArray();
}

} // namespace

// Splits the bytes into lines at CR LF, LF or CR code units and keeps each line's bytes with
// its line end, so a rewrite gives back what it does not change exactly as it was.
void IniFile::parseBytes(const QByteArray& bytes)
{
    // Clears the earlier content, m_tail included, so it has to come before the tail is set below.
    Parse(QString());
    const qsizetype unit = unitSize(m_rawEncoding);
    qsizetype end = bytes.size();
    // A UTF-16 file with an odd length ends in half a unit. Of 7 bytes, 2 are the mark and 5
    // remain; the last one is put aside in m_tail and written back at the end.
    if ((end - markSize(m_rawEncoding)) % unit != 0) {
        m_tail = bytes.right(1);
        --end;
    }
    for (qsizetype pos = markSize(m_rawEncoding); pos < end;) {
        qsizetype eol = pos;
        // Comparing whole units matters in UTF-16: U+010A is stored little-endian as 0A 01, and a
        // search by bytes would take its first byte for a line end.
        while (eol < end && unitAt(bytes, eol, m_rawEncoding) != u'\r' && unitAt(bytes, eol, m_rawEncoding) != u'\n')
            eol += unit;
        qsizetype next = eol;
        if (next < end && unitAt(bytes, next, m_rawEncoding) == u'\r')
            next += unit;
        if (next < end && unitAt(bytes, next, m_rawEncoding) == u'\n' &&
            (next == eol || unitAt(bytes, eol, m_rawEncoding) == u'\r'))
            next += unit;
        // The text is decoded without the line end, while the raw bytes include it: "a=1" with CR
        // LF gives 3 characters of text and, in a one-byte encoding, 5 raw bytes.
        addLine(decodeLine(QByteArrayView(bytes).sliced(pos, eol - pos), m_rawEncoding), bytes.sliced(pos, next - pos));
        pos = next;
    }
}

bool IniFile::Load()
{
    // A missing file is an empty document and loads successfully; one that cannot be opened or
    // read gives an empty document and false. In these cases the encoding stays Ansi.
    m_encoding = m_rawEncoding = TextEncoding::Ansi;
    QFile file(m_path);
    if (!file.exists()) {
        Parse(QString());
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        Parse(QString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        Parse(QString());
        return false;
    }
    // Must be set before parseBytes, which takes the unit and mark sizes from m_rawEncoding.
    m_encoding = m_rawEncoding = DetectTextEncoding(bytes);
    parseBytes(bytes);
    return true;
}

// The document in one encoding: lines as read keep their bytes when the encoding is the one
// they were read in, every other line is encoded and ended by CR LF.
QByteArray IniFile::bytesIn(TextEncoding encoding, bool* lossless) const
{
    const bool keepRaw = encoding == m_rawEncoding;
    const QByteArray crlf = encodeLine(QStringLiteral("\r\n"), encoding, lossless);
    QByteArray out = markOf(encoding);
    bool open = false; // the last line written has no line end (the file's last line as read)
    const auto put = [&](const QString& text, const QByteArray& raw) {
        // Reached when the line before came from the end of a file without a final line end.
        // Adding "b=2" to a file holding just "[s]" and "a=1" thus puts CR LF after "a=1" first,
        // rather than joining the two.
        if (open)
            out += crlf;
        if (keepRaw && !raw.isEmpty()) {
            out += raw;
            const qsizetype unit = unitSize(encoding);
            // The last unit of crlf is the LF, so this covers lines ended by LF or CR LF, and the
            // second test those ended by CR alone.
            open = !(raw.endsWith(crlf.right(unit)) || raw.endsWith(encodeLine(QStringLiteral("\r"), encoding, lossless)));
        } else {
            out += encodeLine(text, encoding, lossless);
            out += crlf;
            open = false;
        }
    };
    for (const Entry& e : m_leading)
        put(e.line, e.raw);
    for (const Section& s : m_sections) {
        put(s.line.isEmpty() ? u'[' + s.name + u']' : s.line, s.raw);
        // The comment test is needed for blank lines: their text is empty too, and without it they
        // would be written as "=".
        for (const Entry& e : s.entries)
            put(!e.line.isEmpty() || e.comment ? e.line : e.key + u'=' + e.value, e.raw);
    }
    // The odd last byte belongs to the encoding it was read in and is left out of any other.
    return keepRaw ? out + m_tail : out;
}

QByteArray IniFile::ToBytes() const
{
    bool lossless = true;
    // First tries the document's own encoding; lossless turns false as soon as one line does not
    // fit.
    const QByteArray bytes = bytesIn(m_encoding, &lossless);
    if (lossless)
        return bytes;
    // Text Windows-1252 lacks: the whole file becomes UTF-8 with its mark.
    bool unused = true;
    // Where the file was read as Ansi, the kept bytes no longer match the target encoding, so
    // every line is encoded again from its text.
    return bytesIn(TextEncoding::Utf8Bom, &unused);
}

bool IniFile::Save() const
{
    const QByteArray bytes = ToBytes();
    if (!WriteFileReplacing(m_path, bytes))
        return false;
    // ToBytes may have switched to UTF-8, so the encoding is taken from the bytes written.
    // m_rawEncoding stays, because the kept bytes of each line are still in the old one. After a
    // failed write the document remains modified.
    m_encoding = DetectTextEncoding(bytes);
    m_modified = false;
    return true;
}

// ---- the Windows-style calls ------------------------------------------------------------

namespace {

// What identifies one state of a file on disk. The change time cannot be set back by a
// copy that keeps times, so a rewritten file is never mistaken for the cached one.
struct FileStamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
    timespec ctime{};
    bool operator==(const FileStamp& o) const
    {
        return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
               mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
    }
};

bool stampOf(const QString& path, FileStamp* out)
{
    struct stat st {};
    // Anything but a regular file, such as a folder, counts as having no stamp and is not read.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    *out = FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    return true;
}

// Maps absolute paths to parsed documents. Both entry points hold the one mutex for their whole
// run, file access included, so calls from several threads take turns, even for different files. A
// callback must not call back into the cache, since the mutex is not recursive.
class ProfileCache {
public:
    // Runs `read` on the parsed file (nullptr when it is missing or unreadable). The look-up
    // tables of a document are built lazily, so reading happens under the lock too.
    template <typename F> auto Read(const QString& path, F&& read)
    {
        std::lock_guard lock(m_mutex);
        const auto doc = current(path);
        return read(static_cast<const IniFile*>(doc.get()));
    }

    // Applies `change` to the file's document and saves it when it changed. A failed save
    // drops the document from the cache, so the next call reads the file as it is.
    template <typename F> bool Change(const QString& path, F&& change)
    {
        std::lock_guard lock(m_mutex);
        auto doc = current(path);
        // No document means that the file is missing or cannot be read; only a missing one may
        // start out empty.
        if (!doc) {
            if (QFileInfo::exists(path))
                return false; // exists but cannot be read: writing would lose its content
            doc = std::make_shared<IniFile>(path);
        }
        // A relative and an absolute spelling share one cache entry, so the document may still
        // carry the other spelling; the save goes to the path of this call.
        doc->SetPath(path);
        // This edits the cached document itself, not a copy, which is why a failed save has to
        // drop it.
        change(*doc);
        // Without a change nothing is written: the file keeps its times, and a missing file is not
        // created.
        if (!doc->Modified())
            return true;
        if (!doc->Save()) {
            m_files.remove(key(path));
            return false;
        }
        // Saving changes the file's stamp, so it is taken again; under the old one the next call
        // would parse the file anew.
        FileStamp stamp;
        if (stampOf(path, &stamp))
            store(path, stamp, std::move(doc));
        else
            m_files.remove(key(path));
        return true;
    }

private:
    struct Slot {
        FileStamp stamp;
        std::shared_ptr<IniFile> doc;
    };
    static constexpr qsizetype kMaxFiles = 32;

    static QString key(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

    std::shared_ptr<IniFile> current(const QString& path)
    {
        FileStamp stamp;
        if (!stampOf(path, &stamp)) {
            m_files.remove(key(path));
            return nullptr;
        }
        const QString k = key(path);
        const auto it = m_files.constFind(k);
        // Every field of the stamp must match, otherwise the file is loaded again and replaces the
        // entry.
        if (it != m_files.constEnd() && it->stamp == stamp)
            return it->doc;
        // Stamp first, then read: a change during the read shows as a new stamp next time.
        auto doc = std::make_shared<IniFile>(path);
        if (!doc->Load()) {
            m_files.remove(k);
            return nullptr;
        }
        store(path, stamp, doc);
        return doc;
    }

    void store(const QString& path, const FileStamp& stamp, std::shared_ptr<IniFile> doc)
    {
        const QString k = key(path);
        // When a 33rd file arrives the whole cache is emptied, which costs only a new parse of the
        // others. Replacing an entry already present never triggers this. Documents in use stay
        // alive through their shared_ptr.
        if (!m_files.contains(k) && m_files.size() >= kMaxFiles)
            m_files.clear();
        m_files.insert(k, Slot{stamp, std::move(doc)});
    }

    std::mutex m_mutex;
    QHash<QString, Slot> m_files;
};

ProfileCache& cache()
{
    // Created on first use; C++ makes this initialisation safe between threads.
    static ProfileCache c;
    return c;
}

QString label(const char* procedure) { return QStringLiteral("PrivateProfile: ") + QLatin1StringView(procedure); }

} // namespace

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& path)
{
    return Trap(label("GetPrivateProfileString"), defaultValue, [&] {
        if (path.isEmpty())
            return defaultValue;
        // A missing or unreadable file gives the default, just like a missing key.
        return cache().Read(path, [&](const IniFile* doc) { return doc ? doc->Value(section, key, defaultValue) : defaultValue; });
    });
}

bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& path)
{
    if (path.isEmpty() || !validSection(section))
        return false;
    // An empty key deletes the whole section and ignores the value. The section name is checked
    // before this, the key after it, because validKey would refuse the empty key.
    if (key.isEmpty())
        return DeletePrivateProfileSection(section, path);
    if (!validKey(key))
        return false;
    return Trap(label("WritePrivateProfileString"), false,
                [&] { return cache().Change(path, [&](IniFile& doc) { doc.SetValue(section, key, value); }); });
}

bool DeletePrivateProfileKey(const QString& section, const QString& key, const QString& path)
{
    if (path.isEmpty())
        return false;
    // With no file the key is already absent, so this is a success. Names are not checked here:
    // one that could not be written is simply not found.
    if (!QFileInfo::exists(path))
        return true;
    return Trap(label("DeletePrivateProfileKey"), false,
                [&] { return cache().Change(path, [&](IniFile& doc) { doc.RemoveKey(section, key); }); });
}

bool DeletePrivateProfileSection(const QString& section, const QString& path)
{
    if (path.isEmpty())
        return false;
    if (!QFileInfo::exists(path))
        return true;
    return Trap(label("DeletePrivateProfileSection"), false,
                [&] { return cache().Change(path, [&](IniFile& doc) { doc.RemoveSection(section); }); });
}

QStringList GetPrivateProfileSection(const QString& section, const QString& path)
{
    return Trap(label("GetPrivateProfileSection"), QStringList(), [&] {
        if (path.isEmpty())
            return QStringList();
        return cache().Read(path, [&](const IniFile* doc) { return doc ? doc->SectionLines(section) : QStringList(); });
    });
}

bool WritePrivateProfileSection(const QString& section, const QStringList& lines, const QString& path)
{
    if (path.isEmpty() || !validSection(section))
        return false;
    // A line that would read as a header refuses the whole call before the file is touched, so the
    // section is never replaced in part.
    for (const QString& line : lines) {
        QString header;
        IniFile::Entry unused;
        if (parseLine(line, &header, &unused) == LineKind::Header)
            return false;
    }
    return Trap(label("WritePrivateProfileSection"), false,
                [&] { return cache().Change(path, [&](IniFile& doc) { doc.SetSectionLines(section, lines); }); });
}

QStringList GetPrivateProfileSectionNames(const QString& path)
{
    return Trap(label("GetPrivateProfileSectionNames"), QStringList(), [&] {
        if (path.isEmpty())
            return QStringList();
        // A missing file and a file without sections both give an empty list.
        return cache().Read(path, [&](const IniFile* doc) { return doc ? doc->SectionNames() : QStringList(); });
    });
}

} // namespace vq
