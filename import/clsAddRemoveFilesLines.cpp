// The report line engine: cursor moves over the report text and the classification of a line
// by the markers, keyword lists and column headers of the loaded template.
#include "clsAddRemoveFiles.h"

#include "DataNumber.h"
#include "ImportInternal.h"
#include "RuntimeError.h"
#include "basTemplate.h"
#include "clsSampleNew.h"

using ar::Label;

namespace {

// The cursor arithmetic below relies on this break being two characters long: adding 2 to the
// start of a break gives the first character of the next line. A lone CR or LF does not end a line
// here, which is why crlfLineEnds rewrites the text when a report is loaded.
const QString kCrLf = QStringLiteral("\r\n");

// The start of the last CR LF that begins at or before pos; -1 when none (or pos < 0).
qsizetype lastCrLf(const QString& text, qsizetype pos)
{
    // The guard is needed because lastIndexOf counts a negative start from the end of the string,
    // so -1 would search the whole text instead of finding nothing.
    return pos < 0 ? -1 : text.lastIndexOf(kCrLf, pos);
}

// The line starts with one entry of the list (AR_LineMatch on the stored lengths).
bool matchesAny(const QString& upper, const TemplateList& list)
{
    // Upper is the last valid index, not a count, so an empty list has -1 and the loop is skipped.
    for (long i = 0; i <= list.Upper; ++i) {
        const TemplateMarker& m = list.Items[static_cast<std::size_t>(i)];
        if (clsAddRemoveFiles::AR_LineMatch(upper, m.TextUpper, m.Length))
            return true;
    }
    return false;
}

long softwareType() { return TemplateSettings().SoftwareType; }

bool typeIn(long type, std::initializer_list<long> types)
{
    for (long t : types)
        if (t == type)
            return true;
    return false;
}

} // namespace

// ---- cursor --------------------------------------------------------------------------------

QString clsAddRemoveFiles::AR_LineCurrent(long& cursor) const
{
    // The cursor is a one-based position that may point anywhere in a line, its break included. On
    // return it points at the first character of that line, or is 0 when there is no line. An
    // empty line also yields an empty string, so callers have to test the cursor and not the text.
    return vq::Trap(Label("AR_LineCurrent"), QString(), [&] {
        const qsizetype length = m_text.size();
        if (cursor <= 0 || cursor > length) {
            cursor = 0;
            return QString();
        }
        const qsizetype at = cursor - 1;
        // On an LF the search must start two characters back, or it would find the break the
        // cursor stands in and return the following line. With "AB", CR LF, "CD" and cursor 4 (the
        // LF), back is 1, no earlier break is found, and the result is "AB" with cursor 1.
        const qsizetype back = m_text.at(at) == u'\n' ? at - 2 : at - 1;
        const qsizetype before = lastCrLf(m_text, back);
        const qsizetype start = before < 0 ? 0 : before + 2;
        qsizetype end = m_text.indexOf(kCrLf, start);
        // The last line may have no break behind it and then runs to the end of the text.
        if (end < 0)
            end = length;
        cursor = static_cast<long>(start) + 1;
        return m_text.mid(start, end - start);
    });
}

QString clsAddRemoveFiles::AR_LineDown(long& cursor) const
{
    // Uses the same cursor rules as AR_LineCurrent and returns the line below. The start may be
    // any position in a line, since the next break is searched from there.
    return vq::Trap(Label("AR_LineDown"), QString(), [&] {
        const qsizetype length = m_text.size();
        if (cursor <= 0 || cursor > length) {
            cursor = 0;
            return QString();
        }
        const qsizetype at = cursor - 1;
        qsizetype next;
        // A cursor on a CR is either at an empty line or at the end of a filled one. In both cases
        // the next line starts two characters on, and from an LF just one.
        if (m_text.at(at) == u'\r') {
            next = at + 2;
        } else if (m_text.at(at) == u'\n') {
            next = at + 1;
        } else {
            const qsizetype br = m_text.indexOf(kCrLf, at);
            if (br < 0) {
                cursor = 0;
                return QString();
            }
            next = br + 2;
        }
        // A break that ends the text does not open a further empty line. For "A" plus CR LF, next
        // is 3 and so is the length, so the cursor becomes 0 and a loop over the lines ends.
        if (next >= length) {
            cursor = 0;
            return QString();
        }
        qsizetype end = m_text.indexOf(kCrLf, next);
        if (end < 0)
            end = length;
        cursor = static_cast<long>(next) + 1;
        return m_text.mid(next, end - next);
    });
}

QString clsAddRemoveFiles::AR_LineUp(long& cursor, long& count) const
{
    // Moves up count lines and returns the text from there down to the line directly above the old
    // one. With lines A, B, C and the cursor in C, count 1 gives "B" and count 2 gives "A", CR LF,
    // "B".
    return vq::Trap(Label("AR_LineUp"), QString(), [&] {
        // An out-of-range count becomes 1 in the caller's variable too, because count is passed by
        // reference. A request for 120 lines therefore moves up one line, not 99.
        if (count < 1 || count > 99)
            count = 1;
        // A break above the cursor's line takes two characters, so positions 1 and 2 cannot have a
        // line above them.
        if (cursor <= 2 || cursor > m_text.size()) {
            cursor = 0;
            return QString();
        }
        // The break that ends the line above the cursor's line.
        const qsizetype aboveEnd = lastCrLf(m_text, cursor - 1 - 2);
        if (aboveEnd < 0) {
            cursor = 0;
            return QString();
        }
        qsizetype start = aboveEnd + 2;
        // start - 2 is where the break directly above start begins, so the break before that one
        // begins at start - 4 at the latest. Asking for more lines than exist stops at the first
        // line instead of failing.
        for (long n = 0; n < count; ++n) {
            const qsizetype before = lastCrLf(m_text, start - 2 - 2);
            start = before < 0 ? 0 : before + 2;
            if (before < 0)
                break;
        }
        cursor = static_cast<long>(start) + 1;
        return m_text.mid(start, aboveEnd - start);
    });
}

// ---- single tests --------------------------------------------------------------------------

bool clsAddRemoveFiles::AR_LineMatch(const QString& line, const QString& keyword, long length)
{
    // The comparison is case-sensitive, so callers pass both sides in upper case. Surrounding
    // blanks are ignored on both sides.
    const QString l = line.trimmed();
    const QString k = keyword.trimmed();
    // An empty keyword matches just an empty line. Without this test it would be a prefix of every
    // line.
    if (l.isEmpty() || k.isEmpty())
        return l.isEmpty() && k.isEmpty();
    // A length of -1 means the whole keyword. For keyword "DIM" and length 3, "DIM 12" matches.
    // With length 5 the line's first five characters are compared with "DIM", so just a line that
    // reads exactly "DIM" matches. A length shorter than the keyword cannot match.
    const long n = length == -1 ? static_cast<long>(k.size()) : length;
    // The test for n >= 0 matters because left() returns the whole string for a negative count.
    return n >= 0 && l.left(n) == k;
}

QString clsAddRemoveFiles::withoutInfoDelimiters(const QString& upper) const
{
    // The removal ignores case, so it also works on lines that are not in upper case, as in
    // AR_DSMeasStart. It edits in place and therefore runs on a copy.
    const QString& d = TemplateSettings().InfoDelimiters.TextUpper;
    return d.isEmpty() ? upper : QString(upper).remove(d, Qt::CaseInsensitive);
}

bool clsAddRemoveFiles::isBOMMarkerUpper(const QString& upper) const
{
    return matchesAny(upper, TemplateSettings().MSBOMMarkers);
}

bool clsAddRemoveFiles::isSkipLineUpper(const QString& upper) const
{
    // For these two types a delimiter in front of a keyword would keep it from matching at the
    // line start, so delimiters are taken out first. The set of types differs from test to test,
    // so check each one when a type is added.
    const long type = softwareType();
    return matchesAny(type == 13 || type == 30 ? withoutInfoDelimiters(upper) : upper, TemplateSettings().SkipLines);
}

bool clsAddRemoveFiles::isFeatureDividerUpper(const QString& upper) const
{
    const long type = softwareType();
    return matchesAny(typeIn(type, {26, 29, 30}) ? withoutInfoDelimiters(upper) : upper,
                      TemplateSettings().FeatureDividers);
}

bool clsAddRemoveFiles::isPageDividerUpper(const QString& upper) const
{
    const TemplateList& list = TemplateSettings().PageDividers;
    for (long i = 0; i <= list.Upper; ++i) {
        const TemplateMarker& m = list.Items[static_cast<std::size_t>(i)];
        // This entry is a pattern, not literal text: the word PAGE followed by a digit, anywhere
        // in the line, with blanks between them ignored. The other entries are compared at the
        // line start.
        if (m.TextUpper == QLatin1String("{PAGE#}")) {
            if (!upper.contains(QLatin1String("PAGE")))
                continue;
            const QString packed = QString(upper).remove(u' ');
            // Each PAGE is tried in turn, because the first may not be the one with the number.
            // "PAGE OF PAGE 3" packs to "PAGEOFPAGE3": the first PAGE is followed by O, the second
            // by 3, so the line is a divider.
            for (qsizetype at = packed.indexOf(QLatin1String("PAGE")); at >= 0;
                 at = packed.indexOf(QLatin1String("PAGE"), at + 1))
                if (at + 4 < packed.size() && packed.at(at + 4).isDigit())
                    return true;
        } else if (AR_LineMatch(upper, m.TextUpper, m.Length)) {
            return true;
        }
    }
    return false;
}

bool clsAddRemoveFiles::isEndOfFileUpper(const QString& upper) const
{
    const TemplateList& list = TemplateSettings().EOFMarker;
    for (long i = 0; i <= list.Upper; ++i) {
        const TemplateMarker& m = list.Items[static_cast<std::size_t>(i)];
        const QString& k = m.TextUpper;
        // A marker in braces is searched for anywhere in the line: "{END OF DATA}" matches "***
        // END OF DATA ***". The size test keeps "{}" out, since its empty inside would be found in
        // every line. If this test fails, the marker is still tried literally at the line start.
        if (k.size() > 2 && k.startsWith(u'{') && k.endsWith(u'}') && upper.contains(k.mid(1, k.size() - 2)))
            return true;
        if (AR_LineMatch(upper, k, m.Length))
            return true;
    }
    return false;
}

bool clsAddRemoveFiles::isStripCharsUpper(const QString& upper) const
{
    // A blank line has to be excluded, because nothing is left of it after any removal and it
    // would pass as a strip line. AR_LineType asks this before it asks for a blank line.
    if (upper.trimmed().isEmpty())
        return false;
    const TemplateList& list = TemplateSettings().StripLineChars;
    for (long i = 0; i <= list.Upper; ++i) {
        const QString& c = list.Items[static_cast<std::size_t>(i)].TextUpper;
        // The line qualifies when it consists of repeats of one entry and blanks. With the entry
        // "-", "---- ----" qualifies. "-=-" does not, even if "=" is a separate entry, since
        // entries are not combined.
        if (!c.isEmpty() && QString(upper).remove(c).trimmed().isEmpty())
            return true;
    }
    return false;
}

bool clsAddRemoveFiles::isBlankUpper(const QString& upper) const
{
    // For these types a line is blank when it holds nothing but delimiters. There is no trimming,
    // so a space left between two delimiters makes the line count as filled.
    if (typeIn(softwareType(), {13, 26, 29, 30}))
        return withoutInfoDelimiters(upper).isEmpty();
    return upper.trimmed().isEmpty();
}

bool clsAddRemoveFiles::isMeasHeaderUpper(const QString& upper) const
{
    if (upper.trimmed().isEmpty())
        return false;
    const TemplateSettingsRecord& t = TemplateSettings();
    const long type = t.SoftwareType;
    bool header = false;
    if (type == 10) {
        // Tarus: a number that reaches into characters 33 to 36 after 29 blank characters.
        if (!upper.left(29).trimmed().isEmpty())
            return false;
        // p and last are one-based columns. Limiting last to the line length keeps the character
        // access below inside the string.
        const qsizetype last = std::min<qsizetype>(35, upper.size());
        for (qsizetype p = 30; p <= last; ++p) {
            // Just the start of a word is tested. Column 30 needs no look at its left neighbour,
            // since the first 29 columns are known to be blank.
            if (upper.at(p - 1) == u' ' || (p > 30 && upper.at(p - 2) != u' '))
                continue;
            // The zero-based index of the blank equals the one-based column of the word's last
            // character. With "12.345" starting in column 30, end is 35, which lies within 33 to
            // 36, and the six characters are tested as a number.
            qsizetype end = upper.indexOf(u' ', p - 1);
            if (end < 0)
                end = upper.size();
            if (end >= 33 && end <= 36 && DataNumber::IsNumeric(upper.mid(p - 1, end - p + 1)))
                return true;
        }
        return false;
    }
    header = matchesAny(type == 30 ? withoutInfoDelimiters(upper) : upper, t.MeasHeadMarkers);
    // If no marker matches, these types are also recognised by column headings found anywhere in
    // the line: 1 with 4, or 6 with 3 or 4. One heading alone is not enough, as it could occur in
    // ordinary text.
    if (!header && typeIn(type, {0, 2, 3, 5, 6, 7, 9, 11, 12, 13, 14, 22, 24, 26, 29})) {
        const auto has = [&](std::size_t h) {
            const QString& w = t.MeasurementHeaders[h].TextUpper;
            // An unset heading must not count, because contains() is true for an empty string.
            return !w.isEmpty() && upper.contains(w);
        };
        header = (has(1) && has(4)) || (has(6) && (has(3) || has(4)));
        // Type 2 also accepts a line that consists of heading 4 and nothing else.
        if (!header && type == 2 && !t.MeasurementHeaders[4].TextUpper.isEmpty())
            header = upper.trimmed() == t.MeasurementHeaders[4].TextUpper;
    }
    return header;
}

// This and the following wrappers convert the line to upper case for the matching "Upper" test,
// which expects that from its caller. AR_LineType calls those tests directly so that the
// conversion is done once per line.
bool clsAddRemoveFiles::AR_LineIsBOMMarker(const QString& line) const
{
    return vq::Trap(Label("AR_LineIsBOMMarker"), false, [&] { return isBOMMarkerUpper(line.toUpper()); });
}
bool clsAddRemoveFiles::AR_LineIsSkipLine(const QString& line) const
{
    return vq::Trap(Label("AR_LineIsSkipLine"), false, [&] { return isSkipLineUpper(line.toUpper()); });
}
bool clsAddRemoveFiles::AR_LineIsFeatureDivider(const QString& line) const
{
    return vq::Trap(Label("AR_LineIsFeatureDivider"), false, [&] { return isFeatureDividerUpper(line.toUpper()); });
}
bool clsAddRemoveFiles::AR_LineIsPageDivider(const QString& line) const
{
    return vq::Trap(Label("AR_LineIsPageDivider"), false, [&] { return isPageDividerUpper(line.toUpper()); });
}
bool clsAddRemoveFiles::AR_LineIsEndOfFileMarker(const QString& line) const
{
    return vq::Trap(Label("AR_LineIsEndOfFileMarker"), false, [&] { return isEndOfFileUpper(line.toUpper()); });
}
bool clsAddRemoveFiles::AR_LineIsSLChar(const QString& line) const
{
    return vq::Trap(Label("AR_LineIsSLChar"), false, [&] { return isStripCharsUpper(line.toUpper()); });
}
bool clsAddRemoveFiles::AR_LineIsBlankLine(const QString& line) const
{
    return vq::Trap(Label("AR_LineIsBlankLine"), false, [&] { return isBlankUpper(line.toUpper()); });
}
bool clsAddRemoveFiles::AR_LineIsMeasHeader(const QString& line) const
{
    return vq::Trap(Label("AR_LineIsMeasHeader"), false, [&] { return isMeasHeaderUpper(line.toUpper()); });
}

// ---- axis lines ------------------------------------------------------------------------------

bool clsAddRemoveFiles::AR_LineIsAxis(const QString& line, long& axisKind, long& axisIndex, long cursor) const
{
    return vq::Trap(Label("AR_LineIsAxis"), false, [&] {
        if (line.trimmed().isEmpty())
            return false;
        const TemplateSettingsRecord& t = TemplateSettings();
        // The readers with an axis-line test of their own.
        switch (t.SoftwareType) {
        case 1:
            return AR_LineIsAxisGeomeasure(line);
        case 3:
            // Format 0 has no detector of its own and goes on to the label search in isAxisUpper.
            if (t.MCosmosOutputFormat != 0)
                return AR_LineIsAxisMComosType2and3(line, axisKind, axisIndex, cursor);
            break;
        case 10:
            return AR_LineIsAxisTarus(line);
        case 22:
            return AR_LineIsAxisPolyworks(line, axisKind, axisIndex);
        case 24:
            // The result goes through members, so it outlives this call. The caller's kind and
            // index are set just when an axis line is reported.
            if (!AR_LineIsAxisMetrosoftQuartis(line, m_quartisKind, m_quartisIndex))
                return false;
            axisKind = m_quartisKind;
            axisIndex = m_quartisIndex;
            return true;
        default:
            break;
        }
        // Trimming changes the outcome, not just the look: isAxisUpper compares labels with the
        // line start or with column numbers, and leading blanks shift both.
        const QString l = t.AxesTrimLine == 1 ? line.trimmed() : line;
        return isAxisUpper(l.toUpper(), axisKind, axisIndex);
    });
}

// Finds which of the 18 label lists has a label in this line. Kind is the list number from 1 and
// index the position in that list; kind 0 with index -1 marks a line accepted without a label. For
// types handled by the label search, both outputs stay untouched when nothing is found.
bool clsAddRemoveFiles::isAxisUpper(const QString& upper, long& axisKind, long& axisIndex) const
{
    const TemplateSettingsRecord& t = TemplateSettings();
    const long type = t.SoftwareType;
    if (typeIn(type, {4, 15, 19, 20, 21, 25, 26, 29}))
        return AR_LineIsAxisCSV(upper, axisKind, axisIndex);
    if (type == 16)
        return AR_LineIsAxisQC5000(upper, axisKind, axisIndex);
    if (type == 18)
        return AR_LineIsAxisMicroVU(upper, axisKind, axisIndex);
    if (type == 13)
        return AR_LineIsAxisPowerInspect(upper, axisKind, axisIndex);
    if (type == 30)
        return AR_LineIsAxisMCosmosXLS(upper, axisKind, axisIndex);
    // A CMM Manager profile header counts as an axis line of a Virtual Dmis report.
    if (type == 5 && upper.trimmed().startsWith(QLatin1String("PROFILE")) && isMeasHeaderUpper(upper.trimmed())) {
        axisKind = 0;
        axisIndex = -1;
        return true;
    }
    // The readers with a detector of their own (and MCosmos in its table formats) bring it with
    // them; until a reader is there its lines are not axis lines.
    if (typeIn(type, {1, 10, 22, 24}) ||
        (type == 3 && t.MCosmosOutputFormat != 0))
        return false;

    const TemplateList& post = t.AxesPostDeliminator;
    // Checks what follows the label, so that a short label does not match the start of a longer
    // word. With label "X" and a blank as delimiter, "X 1.5" passes and "XPOS" fails. An empty
    // delimiter list sets no condition.
    const auto postOk = [&](qsizetype after) {
        if (post.Upper < 0)
            return true;
        for (long p = 0; p <= post.Upper; ++p) {
            const QString& d = post.Items[static_cast<std::size_t>(p)].TextUpper;
            if (QStringView(upper).mid(after, d.size()) == d)
                return true;
        }
        return false;
    };
    // In range mode a label may stand anywhere, provided it touches a column mapped to 0.
    // Otherwise it has to open the line, and just for the types listed next; a type outside that
    // list then finds no label.
    const bool rangeMode = t.CMHeaderRangeUse == 1;
    const bool lineStart = typeIn(type, {0, 2, 5, 6, 7, 9, 11, 12, 14, 17, 23, 28});
    bool found = false;
    long kind = 0, index = -1;
    // The first hit ends both loops, so list order decides between labels that begin alike.
    // Without delimiters, "X" listed ahead of "XY" also takes the lines of "XY".
    for (long k = 1; k <= 18 && !found; ++k) {
        const TemplateList& names = t.AxesList[static_cast<std::size_t>(k)].Names;
        for (long i = 0; i <= names.Upper && !found; ++i) {
            const QString& label = names.Items[static_cast<std::size_t>(i)].TextUpper;
            if (label.isEmpty())
                continue;
            if (rangeMode) {
                // The search moves on by one character, so a later occurrence can still qualify
                // when an earlier one has the wrong delimiter or column.
                for (qsizetype at = upper.indexOf(label); at >= 0 && !found; at = upper.indexOf(label, at + 1)) {
                    if (!postOk(at + label.size()))
                        continue;
                    // Column numbers are one-based and the range includes the column just behind
                    // the label. A three-letter label at index 4 is checked in columns 5 to 8, and
                    // one column mapped to 0 is enough.
                    for (qsizetype p = at + 1; p <= at + label.size() + 1; ++p)
                        if (t.ColumnMap.Item(static_cast<long>(p)) == 0) {
                            found = true;
                            break;
                        }
                }
            } else if (lineStart) {
                found = upper.startsWith(label) && postOk(label.size());
            }
            if (found) {
                kind = k;
                index = i;
            }
        }
    }
    // For this type a label is not sufficient: unless it is RESULT or VARIABLE, the line must also
    // begin with a digit. "12 DIAMETER" can pass, while a text line that merely contains the word
    // is dropped.
    if (found && type == 3 && t.MCosmosOutputFormat == 0) {
        const QString label = t.AxesList[static_cast<std::size_t>(kind)].Names.Items[static_cast<std::size_t>(index)].TextUpper;
        const QString trimmed = upper.trimmed();
        if (label != QLatin1String("RESULT") && label != QLatin1String("VARIABLE") &&
            !(trimmed.size() > 0 && trimmed.at(0).isDigit()))
            found = false;
    }
    // This phrase makes a type 14 line an axis line without a label, hence kind 0 and index -1.
    if (!found && type == 14 && upper.contains(QLatin1String("EVAL FEAT"))) {
        axisKind = 0;
        axisIndex = -1;
        return true;
    }
    if (found) {
        axisKind = kind;
        axisIndex = index;
    }
    return found;
}

// Unlike the line test, this compares the whole trimmed text with each label, so "X" is found but
// "X 1.5" is not. Column map and delimiters play no part, and the outputs change just on a hit.
bool clsAddRemoveFiles::AR_StringIsAxis(const QString& text, long& axisKind, long& axisIndex) const
{
    return vq::Trap(Label("AR_StringIsAxis"), false, [&] {
        const QString upper = text.trimmed().toUpper();
        const TemplateSettingsRecord& t = TemplateSettings();
        for (long k = 1; k <= 18; ++k) {
            const TemplateList& names = t.AxesList[static_cast<std::size_t>(k)].Names;
            for (long i = 0; i <= names.Upper; ++i)
                if (!upper.isEmpty() && names.Items[static_cast<std::size_t>(i)].TextUpper == upper) {
                    axisKind = k;
                    axisIndex = i;
                    return true;
                }
        }
        return false;
    });
}

// ---- classification ----------------------------------------------------------------------------

long clsAddRemoveFiles::AR_LineType(const QString& line, bool startSearch, long& axisKind, long& axisIndex,
                                    long cursor)
{
    // The kinds are tested in a fixed order and the first match wins. The page divider state lives
    // in members, so outside a start search the lines have to be passed once each and in report
    // order.
    return vq::Trap(Label("AR_LineType"), static_cast<long>(LT_None), [&]() -> long {
        const QString upper = line.toUpper();
        // While looking for the start of the data, two kinds matter. This branch returns before
        // the page divider state is touched, so AR_DSMeasStart can scan the text without
        // disturbing a later read.
        if (startSearch) {
            if (isBOMMarkerUpper(upper))
                return LT_BOMMarker;
            return AR_LineIsAxis(line, axisKind, axisIndex, cursor) ? LT_Axis : LT_None;
        }
        // A page divider covers a block of lines. With PageDividersLines at 3, the divider itself
        // counts as 1, the next two lines are reported as dividers whatever they contain, and the
        // fourth clears the state and is classified normally.
        if (m_pageDivider) {
            if (m_pageDividerCount < TemplateSettings().PageDividersLines) {
                ++m_pageDividerCount;
                return LT_PageDivider;
            }
            m_pageDivider = false;
            m_pageDividerCount = 0;
        }
        // An end marker is tested ahead of the skip lines, so a skip entry that also fits cannot
        // hide the end of the report.
        if (isEndOfFileUpper(upper))
            return LT_EOFMarker;
        if (isSkipLineUpper(upper))
            return LT_SkipLine;
        if (isPageDividerUpper(upper)) {
            m_pageDivider = true;
            m_pageDividerCount = 1;
            return LT_PageDivider;
        }
        if (isStripCharsUpper(upper))
            return LT_StripChars;
        if (isFeatureDividerUpper(upper))
            return LT_FeatureDivider;
        if (isBlankUpper(upper))
            return LT_BlankLine;
        // The header test must come before the axis test: isAxisUpper accepts a PROFILE header of
        // type 5 as an axis, and the order decides that it is reported as a header here.
        if (isMeasHeaderUpper(upper))
            return LT_MeasHeader;
        if (AR_LineIsAxis(line, axisKind, axisIndex, cursor))
            return LT_Axis;
        return LT_Text;
    });
}

// Works on a line of the report head. The caller's line is edited when strip is set, so a caller
// that still needs the original has to keep a copy, as AR_DSTPAnalyze does.
long clsAddRemoveFiles::AR_LineTypeText(QString& line, bool strip) const
{
    return vq::Trap(Label("AR_LineTypeText"), static_cast<long>(TL_None), [&]() -> long {
        if (line.trimmed().isEmpty())
            return TL_None;
        const QString upper = line.toUpper();
        long none = TL_None;
        for (const LineMarker& m : TemplateSettings().LineMarkers) {
            if (m.TextUpper.trimmed().isEmpty())
                continue;
            // A {NONE} entry supplies the kind for lines that no other marker fits. It is
            // remembered rather than returned at once, because a real marker may follow in the
            // table.
            if (m.TextUpper == QLatin1String("{NONE}")) {
                if (none == TL_None)
                    none = m.Kind;
                continue;
            }
            // The first fitting marker decides, so a longer marker must be listed ahead of a
            // shorter one that is its beginning.
            if (!AR_LineMatch(upper, m.TextUpper, m.Length))
                continue;
            if (strip) {
                const qsizetype at = line.indexOf(m.TextUpper);
                if (at >= 0)
                    line.remove(at, m.TextUpper.size());
                line = line.trimmed();
            }
            return m.Kind;
        }
        return none;
    });
}

QStringList clsAddRemoveFiles::AR_StringSplit(const QString& text, const QString& delimiter, long limit, long& compare,
                                              long removeCommas, long removeDots)
{
    return vq::Trap(Label("AR_StringSplit"), QStringList(), [&] {
        // Blank text gives an empty list, not a list with one empty part. An empty delimiter gives
        // the text back as a single part, quotes included.
        if (text.trimmed().isEmpty() || delimiter.isEmpty())
            return text.trimmed().isEmpty() ? QStringList() : QStringList{text};
        static const QString placeholder = QStringLiteral("#!#!#");
        QString marked;
        marked.reserve(text.size());
        bool quoted = false;
        for (QChar c : text) {
            if (c == u'"')
                quoted = !quoted;
            // A one-character delimiter inside quotes is hidden behind the placeholder so that
            // split() does not cut there. Splitting "A,B",2 at the comma thus gives the parts A,B
            // and 2. Longer delimiters get no such protection.
            if (quoted && delimiter.size() == 1 && c == delimiter.at(0))
                marked += placeholder;
            else
                marked += c;
        }
        const Qt::CaseSensitivity cs = compare == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive;
        QStringList parts = marked.split(delimiter, Qt::KeepEmptyParts, cs);
        // The surplus is joined again into the last part, so no text is lost: A;B;C with limit 2
        // gives A and B;C. A limit of 0 or less means no limit.
        if (limit > 0 && parts.size() > limit) {
            const QStringList rest = parts.mid(limit - 1);
            parts = parts.mid(0, limit - 1);
            parts << rest.join(delimiter);
        }
        for (QString& p : parts) {
            // The delimiter is put back before commas and dots are removed, so a quoted "1,234"
            // split at commas becomes 1234 when removeCommas is 1.
            p.replace(placeholder, delimiter);
            if (removeCommas == 1)
                p.remove(u',');
            if (removeDots == 1)
                p.remove(u'.');
            p.remove(u'"');
        }
        return parts;
    });
}

// Returns 0 when the line has no usable bracket item, 1 when it has items, and 2 when at least one
// item has the ME marker at the start of its second field.
long clsAddRemoveFiles::AR_LineBPItemType(QString& line, bool strip) const
{
    return vq::Trap(Label("AR_LineBPItemType"), 0L, [&]() -> long {
        const TemplateSettingsRecord& t = TemplateSettings();
        const QString& open = t.BPMarkers[0].TextUpper;
        if (line.trimmed().isEmpty() || open.isEmpty())
            return 0;
        // Text in front of the opening marker is ignored. If the marker is missing, part stays the
        // whole line and the test below returns 0.
        const qsizetype at = line.toUpper().indexOf(open);
        const QString part = at > 0 ? line.mid(at) : line;
        if (!part.toUpper().startsWith(open))
            return 0;
        const QString& word = t.BPMarkers[1].TextUpper;
        const QString& close = t.BPMarkers[2].TextUpper;
        const QString& separator = t.BPMarkers[3].TextUpper;
        long result = 0;
        QStringList collected;
        for (const QString& raw : part.split(u'[', Qt::SkipEmptyParts)) {
            const QString piece = raw.trimmed();
            if (piece.isEmpty() || !piece.toUpper().startsWith(word))
                continue;
            const QStringList fields = separator.isEmpty() ? QStringList{piece}
                                                           : piece.split(separator, Qt::KeepEmptyParts, Qt::CaseInsensitive);
            const bool me = fields.size() > 1 && !t.MEMarker.TextUpper.isEmpty() &&
                            fields[1].trimmed().toUpper().startsWith(t.MEMarker.TextUpper);
            // Once an item has raised the result to 2, a later plain item cannot lower it.
            result = me ? 2 : std::max(result, 1L);
            QString entry = line;
            // The item is cut at the closing marker. With "]" as close and ";" as separator,
            // "[BP;ME1] [BP;2]" becomes the two entries "BP;ME1" and "BP;2", provided the item
            // word is "BP".
            if (strip && !close.isEmpty()) {
                const qsizetype end = piece.toUpper().indexOf(close);
                entry = (end < 0 ? piece : piece.left(end)).trimmed();
            }
            collected << entry;
        }
        // Several items come back in one string, separated by CR LF, and replace the caller's
        // line. Without strip the line is left as it was.
        if (result > 0 && strip)
            line = collected.join(kCrLf);
        return result;
    });
}

bool clsAddRemoveFiles::AR_ParsePCDmisDescriptionClean(QString& line) const
{
    // Removes the quotes and turns a delimiter inside them into "~", so that a later split keeps
    // the quoted text together. With a comma as delimiter, "A,B",1 becomes A~B,1.
    return vq::TrapOk(Label("AR_ParsePCDmisDescriptionClean"), [&] {
        if (!line.contains(u'"'))
            return;
        const QString& d = TemplateSettings().InfoDelimiters.TextUpper;
        QString out;
        bool quoted = false;
        QString inside;
        for (QChar c : line) {
            if (c == u'"') {
                if (quoted)
                    out += d.isEmpty() ? inside : QString(inside).replace(d, QStringLiteral("~"), Qt::CaseInsensitive);
                inside.clear();
                quoted = !quoted;
                continue;
            }
            (quoted ? inside : out) += c;
        }
        // Text behind an unclosed quote is kept and its delimiters stay as they are, since it was
        // not shown to be one field.
        out += inside;
        line = out;
    });
}

// ---- measurement start and report head ----------------------------------------------------------

long clsAddRemoveFiles::AR_DSMeasStart(long cursor)
{
    // Returns the position where the measurement data starts, or 0 if none is found. It first
    // searches down for an anchor line, then moves up from there as the template says, because the
    // feature's heading lines stand above its first axis line.
    return vq::Trap(Label("AR_DSMeasStart"), 0L, [&]() -> long {
        const TemplateSettingsRecord& t = TemplateSettings();
        const long type = t.SoftwareType;
        long c = cursor;
        QString line = AR_LineCurrent(c);
        long kind = LT_None, axisKind = 0, axisIndex = -1;
        while (c > 0) {
            // For this type the header line itself is the start. Kind stays LT_None, so the moves
            // upward below do not apply.
            if (type == 24) {
                if (AR_LineIsMeasHeader(line))
                    break;
            } else {
                kind = AR_LineType(line, true, axisKind, axisIndex, c);
                if (kind == LT_Axis || kind == LT_BOMMarker)
                    break;
            }
            line = AR_LineDown(c);
            if (type == 26)
                AR_ParsePCDmisDescriptionClean(line);
            else if (type == 30)
                line = withoutInfoDelimiters(line);
        }
        if (c <= 0)
            return 0;
        long start = c;
        if (kind == LT_Axis) {
            if (t.MSFindType >= 0 && t.MSFindType <= 2) {
                const long wanted = std::max<long>(1, t.MSBomOccurences);
                long found = 0;
                long up = c;
                while (true) {
                    long one = 1;
                    const QString above = AR_LineUp(up, one);
                    // Reaching the top without enough hits makes the whole text measurement data.
                    // This also ends the loop, since AR_LineUp sets the cursor to 0 above the
                    // first line.
                    if (up <= 0)
                        return 1L;
                    const QString upper = above.toUpper();
                    const bool hit = t.MSFindType == 0   ? isFeatureDividerUpper(upper)
                                     : t.MSFindType == 1 ? isBlankUpper(upper)
                                                         : matchesAny(upper, t.MSFindText);
                    if (hit && ++found >= wanted) {
                        // The line that was found belongs to what lies above; the data begins in
                        // the line below it.
                        long below = up;
                        AR_LineDown(below);
                        return below > 0 ? below : c;
                    }
                }
            }
            if (t.MSFindType == 3 && t.MSGoUp > 0) {
                // A copy is passed because AR_LineUp may change the count it is given. A result of
                // 0 means there is no line above, so the start becomes 1.
                long n = t.MSGoUp;
                AR_LineUp(start, n);
                return start > 0 ? start : 1L;
            }
        } else if (kind == LT_BOMMarker && t.MSBOMAdjust == 1 && t.MSBOMGo > 0 && start > 1) {
            long n = t.MSBOMGoLines;
            AR_LineUp(start, n);
            return start > 0 ? start : 1L;
        }
        return start;
    });
}

long clsAddRemoveFiles::AR_DSTPGetInfo()
{
    return vq::Trap(Label("AR_DSTPGetInfo"), 0L, [&]() -> long {
        // The steps depend on each other: the start bounds the report head, and the sample ID must
        // be set before the head is read into the staged sample. Without a start or an ID the
        // result is 0 and a warning is recorded.
        const long start = AR_DSMeasStart(1);
        if (start == 0) {
            AR_MsgWarning(QStringLiteral("No measurement data found."));
            return 0;
        }
        const QString id = AR_SMGetID();
        if (id.isEmpty()) {
            AR_MsgWarning(QStringLiteral("No sample id found."));
            return 0;
        }
        StagedSample()->setSampleID(id);
        const TemplateSettingsRecord& t = TemplateSettings();
        if (t.RIExtractInfo == 1)
            AR_RIExtract(1, t.RISearchEntireDoc == 1 ? 0 : start - 1, t.RIExtractInfoKeyNames == 1);
        // start is the first character of the data, so start - 1 is the last one of the head. If
        // the data begins at 1, the end is 0 and the analysis reads no line.
        AR_DSTPAnalyze(1, start - 1);
        return start;
    });
}

bool clsAddRemoveFiles::AR_DSTPAnalyze(long start, long end)
{
    return vq::TrapOk(Label("AR_DSTPAnalyze"), [&] {
        long c = start;
        QString line = AR_LineCurrent(c);
        while (c > 0 && c <= end) {
            // AR_LineTypeText strips text in place, while the header test further down needs the
            // line as it stood in the report.
            const QString original = line;
            QString text = line;
            const long kind = AR_LineTypeText(text, true);
            if (kind == TL_MEAxis) {
                AR_ParseMEAxis(text, false);
            } else if (kind == TL_Note) {
                AR_ParseNote(text);
            } else if (kind == TL_SectionNote) {
                AR_ParseSectionNote(text);
            } else if (kind == TL_SectionTitle) {
                AR_ParseSectionTitle(text);
            } else {
                // The item test rewrites its argument, so it gets a copy. Just a result of 2 is
                // used here; a line with plain items goes on to the header test.
                QString balloon = text;
                if ((kind == TL_Characteristic || kind == TL_Feature) && AR_LineBPItemType(balloon, true) == 2)
                    AR_ParseMEAxis(balloon, true);
                else if (AR_LineIsMeasHeader(original))
                    AR_ParseMeasHeader(original, false);
            }
            line = AR_LineDown(c);
        }
    });
}
