/*
 * Turns RTF bytes into plain Unicode text and recognises such documents by their first characters.
 * A single pass sorts the input into group braces, control items and plain bytes. Plain bytes
 * gather in a buffer and are decoded together by the current code page, while characters named by
 * control words go straight to the output. The buffer must therefore be flushed before such text
 * is added, before the code page changes and at each group border, or the text would come out in
 * the wrong order or the wrong characters.
 */
#include "RtfText.h"

#include "TextCodec1252.h"

#include <QStringDecoder>

#include <memory>
#include <vector>

namespace vq {

namespace {

// Groups whose content is never shown, even without the \* mark.
bool isHiddenDestination(const QByteArray& word)
{
    // Names must match exactly, case included. A field's instruction (fldinst) is hidden while its
    // result is not listed, so the shown value of a field is kept.
    static const QByteArray hidden[] = {
        "fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "headerl", "headerr",
        "headerf", "footer", "footerl", "footerr", "footerf", "object", "filetbl", "revtbl",
        "listtable", "listoverridetable", "rsidtbl", "xmlnstbl", "themedata", "colorschememapping",
        "latentstyles", "datastore", "fldinst", "bkmkstart", "bkmkend",
    };
    for (const QByteArray& h : hidden)
        if (word == h)
            return true;
    return false;
}

// ICU names of the code pages \ansicpg may name; 1252 is decoded by the platform codec.
QByteArray codePageName(int cp)
{
    // The listed pages have names that do not follow the "windows-" pattern; others do, so 1251
    // becomes "windows-1251".
    switch (cp) {
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 65001: return "UTF-8";
    default: return "windows-" + QByteArray::number(cp);
    }
}

// Good for one Read: position, code page and output are not reset. It keeps a reference to the
// input, so the bytes must outlive the reader.
class RtfReader {
public:
    explicit RtfReader(const QByteArray& rtf) : m_in(rtf) {}

    QString Read()
    {
        while (m_pos < m_in.size()) {
            const char c = m_in[m_pos++];
            if (c == '{') {
                openGroup();
            } else if (c == '}') {
                if (!closeGroup())
                    break; // the document's outermost group has ended
            } else if (c == '\\') {
                // Raw line breaks in the source are layout and not text, so the next branch leaves
                // them out.
                controlItem();
            } else if (c != '\r' && c != '\n') {
                byte(static_cast<unsigned char>(c));
            }
        }
        flushBytes();
        return m_out;
    }

private:
    // The state that a closing brace undoes. A new group starts with a copy of its parent's, so
    // groups nested in a hidden one are hidden too.
    struct Group {
        bool hidden = false;
        int uc = 1; // fallback characters after \uN
    };

    void openGroup()
    {
        flushBytes();
        m_stack.push_back(m_group);
        m_skipFallback = 0;
    }

    // False ends the reading: either the outermost group closed or a brace had no partner. In
    // "{\rtf1 {a}b}" the first closing brace leaves one group open and returns true, the second
    // returns false.
    bool closeGroup()
    {
        flushBytes();
        m_skipFallback = 0;
        if (m_stack.empty())
            return false;
        m_group = m_stack.back();
        m_stack.pop_back();
        return !m_stack.empty();
    }

    // A fallback character of \uN is due: swallow whatever item comes next.
    bool swallowFallback()
    {
        if (m_skipFallback <= 0)
            return false;
        --m_skipFallback;
        return true;
    }

    void byte(unsigned char b)
    {
        // The fallback count comes first, so a due fallback is used up even in a hidden group.
        if (swallowFallback() || m_group.hidden)
            return;
        // Bytes are gathered because in pages such as 932 one character may take two, which arrive
        // as separate items.
        m_bytes.append(static_cast<char>(b));
    }

    void text(const QString& s)
    {
        if (m_group.hidden)
            return;
        flushBytes();
        m_out += s;
    }

    void flushBytes()
    {
        if (m_bytes.isEmpty())
            return;
        QStringDecoder* decoder = m_codePage == 1252 ? nullptr : decoderFor(m_codePage);
        m_out += decoder ? decoder->decode(m_bytes) : DecodeAnsi(m_bytes);
        m_bytes.clear();
    }

    // Bytes are flushed at every group, and making a decoder looks the code page up by name:
    // one decoder per code page, made on first use (nullptr when the code page is unknown).
    QStringDecoder* decoderFor(int codePage)
    {
        // An invalid decoder is kept as well, so an unknown page is looked up once and then falls
        // back to DecodeAnsi at each flush.
        if (!m_decoder || codePage != m_decoderPage) {
            m_decoderPage = codePage;
            m_decoder = std::make_unique<QStringDecoder>(codePageName(codePage).constData(),
                                                         QStringDecoder::Flag::Stateless);
        }
        return m_decoder->isValid() ? m_decoder.get() : nullptr;
    }

    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    void controlItem()
    {
        // The position is just past the backslash; one that ends the input is ignored.
        if (m_pos >= m_in.size())
            return;
        const char c = m_in[m_pos];
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            controlWord();
            return;
        }
        ++m_pos;
        switch (c) {
        case '\\': case '{': case '}':
            if (!swallowFallback())
                text(QString(QLatin1Char(c)));
            break;
        case '\'': {
            const int hi = m_pos < m_in.size() ? hexValue(m_in[m_pos]) : -1;
            const int lo = m_pos + 1 < m_in.size() ? hexValue(m_in[m_pos + 1]) : -1;
            // With a bad or missing digit just the mark itself is dropped, and what follows is
            // read as ordinary input.
            if (hi < 0 || lo < 0)
                break;
            m_pos += 2;
            // For example \'e9 gives 14 * 16 + 9 = 233. It goes through byte(), so it can serve as
            // a fallback or as half of a two-byte character.
            byte(static_cast<unsigned char>(hi * 16 + lo));
            break;
        }
        case '*':
            m_group.hidden = true;
            break;
        case '~':
            if (!swallowFallback())
                text(QString(QChar(0x00A0)));
            break;
        case '_':
            if (!swallowFallback())
                text(QStringLiteral("-"));
            break;
        case '\r': case '\n': // a backslash before a raw line break is \par
            if (!swallowFallback())
                text(QStringLiteral("\r\n"));
            break;
        default: // \- optional hyphen, \: index entry, \| formula: nothing to show
            swallowFallback();
            break;
        }
    }

    void controlWord()
    {
        QByteArray word;
        while (m_pos < m_in.size() && word.size() < 32) {
            const char c = m_in[m_pos];
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
                break;
            word.append(c);
            ++m_pos;
        }
        bool hasParam = false;
        bool negative = false;
        long long param = 0;
        if (m_pos < m_in.size() && m_in[m_pos] == '-') {
            negative = true;
            ++m_pos;
        }
        while (m_pos < m_in.size() && m_in[m_pos] >= '0' && m_in[m_pos] <= '9') {
            // Further digits are read but dropped, so the value stays below 1000000000 and fits an
            // int.
            if (param < 100000000)
                param = param * 10 + (m_in[m_pos] - '0');
            hasParam = true;
            ++m_pos;
        }
        if (negative)
            param = -param;
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos; // the delimiter belongs to the word

        if (word == "bin") { // binary data is never text, hidden or not
            // The data may hold braces and backslashes, so it is jumped over before anything can
            // parse it. A negative length counts as 0 and one too long stops at the end of the
            // input.
            m_pos = std::min<qsizetype>(m_in.size(), m_pos + std::max<long long>(0, param));
            return;
        }
        if (word == "uc") {
            m_group.uc = hasParam ? static_cast<int>(std::max<long long>(0, param)) : 1;
            return;
        }
        if (word == "ansicpg") {
            flushBytes();
            m_codePage = static_cast<int>(param);
            return;
        }
        // Tested before the fallback check: swallowing such a word would let the group's content
        // through as text.
        if (isHiddenDestination(word)) {
            m_group.hidden = true;
            return;
        }
        if (swallowFallback())
            return;
        if (word == "u") {
            // RTF writes units above 32767 as negative numbers: -10179 becomes 55357 (0xD83D),
            // half of a surrogate pair. The halves are appended as they come and form one
            // character in the output.
            const int unit = static_cast<int>(param < 0 ? param + 65536 : param) & 0xFFFF;
            text(QString(QChar(static_cast<char16_t>(unit))));
            m_skipFallback = m_group.uc;
            return;
        }
        static const struct { const char* word; const char16_t* text; } words[] = {
            {"par", u"\r\n"}, {"line", u"\r\n"}, {"row", u"\r\n"}, {"sect", u"\r\n"}, {"page", u"\r\n"},
            {"tab", u"\t"}, {"cell", u"\t"}, {"emdash", u"\u2014"}, {"endash", u"\u2013"},
            {"emspace", u"\u2003"}, {"enspace", u"\u2002"}, {"bullet", u"\u2022"},
            {"lquote", u"\u2018"}, {"rquote", u"\u2019"}, {"ldblquote", u"\u201C"}, {"rdblquote", u"\u201D"},
        };
        // Whole words are compared, so \pard does not count as \par. Words not in the table, such
        // as formatting, leave no text.
        for (const auto& w : words) {
            if (word == w.word) {
                text(QString::fromUtf16(w.text));
                return;
            }
        }
    }

    const QByteArray& m_in;
    qsizetype m_pos = 0;
    std::vector<Group> m_stack;
    Group m_group;
    int m_skipFallback = 0;
    int m_codePage = 1252;
    int m_decoderPage = 0;
    std::unique_ptr<QStringDecoder> m_decoder;
    QByteArray m_bytes; // code-page bytes not yet decoded
    QString m_out;
};

} // namespace

bool IsRtfDocument(const QByteArray& bytes)
{
    qsizetype i = 0;
    // Leading white space is allowed. Empty or blank input leaves nothing to compare and gives
    // false.
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return bytes.mid(i, 5) == "{\\rtf";
}

QString RtfToText(const QByteArray& rtf) { return RtfReader(rtf).Read(); }

} // namespace vq
