// clsUtilix: texts.

#include "clsUtilix.h"

#include "clsUtilixMember.h"

namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isAsciiAlnum(QChar c) { return isAsciiDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// Step one of StrCTLCharactersReplace: "{[n]part}" becomes "{" + part repeated n times + "}",
// where part is "{...}" up to the first "}" of "}}" when a "{" follows the "]".
QString expandRepeatGroup(const QString& s)
{
    const qsizetype open = s.indexOf(QLatin1String("{["));
    if (open < 0)
        return s;
    const qsizetype close = s.indexOf(u']', open + 2);
    if (close < 0)
        return s;
    const double count = vq::LeadingNumber(s.mid(open + 2, close - open - 2).trimmed());
    if (count > 32767)
        vq::Raise(vq::errOverflow);
    QString part;
    if (close + 1 < s.size() && s[close + 1] == u'{') {
        const qsizetype end = s.indexOf(QLatin1String("}}"), close + 1);
        if (end >= 0)
            part = s.mid(close + 1, end - close);
    } else {
        const qsizetype end = s.indexOf(u'}', close + 1);
        if (end >= 0)
            part = s.mid(close + 1, end - close - 1);
    }
    if (part.isEmpty())
        return s;
    const int times = count > 0 ? static_cast<int>(vq::RoundBankers(count)) : 0;
    return s.left(open + 1) + part.repeated(times) + u'}';
}

} // namespace

QString clsUtilix::StrCTLCharactersReplace(const QString& strString)
{
    if (!m_unlocked)
        return QString();
    // On an error the text comes back as it was.
    return MemberUnlocked("StrCTLCharactersReplace", strString, [&]() -> QString {
        QString s = expandRepeatGroup(strString);
        if (s.size() <= 2)
            return s;
        static const struct { const char* word; const char* text; } words[] = {
            {"{space}", " "}, {"{cr}", "\r"}, {"{lf}", "\n"}, {"{crlf}", "\r\n"}, {"{tab}", "\t"},
            {"{blankline}", ""}, {"{crcrlf}", "\r\r\n"}, {"{comma}", ","}, {"{lk-lf}", "\f"},
        };
        const QString before = s;
        for (const auto& w : words)
            s.replace(QLatin1String(w.word), QLatin1String(w.text), Qt::CaseInsensitive);
        if (s != before)
            s.remove(u'{').remove(u'}');
        return s;
    });
}

QString clsUtilix::FormatGetWord(const QString& strWord)
{
    return Member("FormatGetWord", QString(), [&]() -> QString {
        qsizetype start = 0;
        while (start < strWord.size() && !isAsciiAlnum(strWord[start]))
            ++start;
        QString word = strWord.mid(start);
        // Trailing punctuation goes, except the ")" that close a "(" of the word: those stay
        // wherever they stand in the trailing run ("f(x.)" gives "f(x)", not "f(x.").
        qsizetype end = word.size();
        while (end > 0 && !isAsciiAlnum(word[end - 1]))
            --end;
        const qsizetype closing = strWord.contains(u'(') ? word.mid(end).count(u')') : 0;
        word = word.left(end) + QString(closing, u')');
        return word.isEmpty() ? strWord : word;
    });
}

QString clsUtilix::StrGetFirstWord(const QString& strString)
{
    return Member("StrGetFirstWord", QString(), [&]() -> QString {
        const qsizetype blank = strString.indexOf(u' ');
        return blank < 0 ? strString : strString.left(blank);
    });
}

vq::Variant clsUtilix::StrNumberGet(const QString& strString, bool bolReturnNumber)
{
    return Member("StrNumberGet", vq::Variant(), [&]() -> vq::Variant {
        QString run;
        bool point = false;
        for (const QChar c : strString) {
            const bool numberChar = c == u'-' || c == u'.' || isAsciiDigit(c);
            if (!numberChar) {
                if (run.isEmpty())
                    continue;
                break;
            }
            if (c == u'.') {
                if (point)
                    break;
                point = true;
            }
            run += c;
        }
        if (bolReturnNumber)
            return vq::LeadingNumber(run);
        if (run.endsWith(u'-') || run.endsWith(u'.'))
            run.chop(1);
        return run;
    });
}

bool clsUtilix::StrNumeric(const QString& strString)
{
    return Member("StrNumeric", false, [&] { return strString.isEmpty() || vq::Variant(strString).IsNumeric(); });
}

QString clsUtilix::strLineCurrent(const QString& strString, std::int32_t& lngStartPos)
{
    return Member("strLineCurrent", QString(), [&]() -> QString {
        if (lngStartPos <= 0 || lngStartPos > strString.size()) {
            lngStartPos = 0;
            return QString();
        }
        const QString crlf = QStringLiteral("\r\n");
        // A line feed at the position belongs to the line its CR ends.
        const qsizetype limit = lngStartPos - (strString[lngStartPos - 1] == u'\n' ? 2 : 1);
        const qsizetype breakBefore = limit >= 2 ? strString.lastIndexOf(crlf, limit - 2) : -1;
        const qsizetype start = breakBefore >= 0 ? breakBefore + 2 : 0;
        lngStartPos = static_cast<std::int32_t>(start + 1);
        const qsizetype next = strString.indexOf(crlf, start);
        return next < 0 ? strString.mid(start) : strString.mid(start, next - start);
    });
}
