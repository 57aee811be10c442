// The MCosmos reader in its element layouts: an element line that begins with one to three
// whole numbers, then an axis-name line that also holds the values (in the last layout the
// axis name is a word of the element line), and perhaps a third line beginning with "Z".
#include "clsAddRemoveFiles.h"

#include "ColumnReaders.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basTemplate.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsSampleNew.h"

#include <algorithm>

using ar::Label;

namespace {

// A whole number that reads back as written ("12", not "12.0" or "012").
bool isWholeNumber(const QString& word)
{
    // The round trip also refuses "+3" and numbers too large for 64 bits, while "-3" passes.
    bool ok = false;
    const qlonglong n = word.toLongLong(&ok);
    return ok && QString::number(n) == word;
}

// Leading whole numbers of an element line in each layout (Output Format 1 to 4).
int leadingNumbers(long format) { return format == 1 ? 2 : format == 2 ? 3 : 1; }

} // namespace

// Looks ahead from the element line on copies of the cursor and leaves what it found in m_element:
// the value line, the third line and the cursor of the last line used. The reader clears m_element
// before each classification and then jumps to that cursor.
bool clsAddRemoveFiles::AR_LineIsAxisMComosType2and3(const QString& line, long& axisKind, long& axisIndex,
                                                     long cursor) const
{
    return vq::Trap(Label("AR_LineIsAxisMComosType2and3"), false, [&] {
        // The test reads the lines after the element line, so it needs to know where it stands.
        if (cursor <= 0)
            return false;
        const TemplateSettingsRecord& t = TemplateSettings();
        const long format = t.MCosmosOutputFormat;
        const QStringList all = col::Words(line.trimmed());
        if (all.size() < 5 || !isWholeNumber(all[0]))
            return false;
        QString rest = line.trimmed();
        // Takes off one number per round and tests the next. In format 2, "1 2 3 Circle ..."
        // becomes "2 3 Circle ...", then "3 Circle ..."; the last number goes after the loop.
        for (int n = 1; n < leadingNumbers(format); ++n) {
            rest = rest.mid(rest.indexOf(u' ')).trimmed();
            const QStringList w = col::Words(rest);
            if (w.isEmpty() || !isWholeNumber(w[0]))
                return false;
        }
        // The rest of the element line after its leading numbers.
        rest = rest.mid(rest.indexOf(u' ')).trimmed();

        // Skips blank lines and moves the given cursor along. At the end of the text the cursor is
        // 0 or less and the result is empty.
        const auto nextNonEmpty = [&](long& c) {
            QString next = AR_LineDown(c);
            while (c > 0 && next.trimmed().isEmpty())
                next = AR_LineDown(c);
            return c > 0 ? next : QString();
        };
        long after = cursor;
        const QString next = nextNonEmpty(after);
        QString nameText;
        // In format 4 the name is the third word of the element line. The added word stands in for
        // the values, so that the test for an empty rest further down does not refuse it.
        if (format == 4)
            nameText = all.size() >= 3 ? all[2] + QStringLiteral("    Axis") : QString();
        else
            nameText = next.trimmed();
        const QString upper = nameText.toUpper();

        const TemplateList& post = t.AxesPostDeliminator;
        bool found = false;
        // The first matching label wins, so the order of kinds and names matters.
        for (long k = 1; k <= 18 && !found; ++k) {
            const TemplateList& names = t.AxesList[static_cast<std::size_t>(k)].Names;
            for (long i = 0; i <= names.Upper && !found; ++i) {
                const QString& label = names.Items[static_cast<std::size_t>(i)].TextUpper;
                if (label.isEmpty() || !upper.startsWith(label))
                    continue;
                // A label must be followed by a listed delimiter, so with a space in the list "X
                // 10.0" matches "X" and "XY 10.0" does not. An empty list accepts any
                // continuation.
                bool postOk = post.Upper < 0;
                for (long p = 0; p <= post.Upper && !postOk; ++p)
                    postOk = QStringView(upper).mid(label.size()).startsWith(post.Items[static_cast<std::size_t>(p)].TextUpper);
                if (!postOk)
                    continue;
                found = true;
                // A name with nothing after it ends the test with false; the fallback for unnamed
                // elements is not tried.
                if (col::Words(upper.mid(label.size())).isEmpty())
                    return false;
                axisKind = k;
                axisIndex = i;
            }
        }
        if (found) {
            if (after > 0) {
                m_element.Consumed = after;
                m_element.ValueLine = next.trimmed();
                long third = after;
                const QString z = nextNonEmpty(third);
                // The third line is used up just when it begins with Z; otherwise Consumed stays
                // at the value line and the reader meets that line normally.
                if (third > 0 && z.trimmed().startsWith(u'Z', Qt::CaseInsensitive)) {
                    m_element.Consumed = third;
                    m_element.ThirdLine = z.trimmed();
                }
            }
            return true;
        }
        // An element with six or more further words but no known axis name is reported with kind 0
        // and index -1, which the reader turns into a skipped line. A following line of three or
        // four words is skipped with it.
        if (col::Words(rest).size() >= 6) {
            axisKind = 0;
            axisIndex = -1;
            if (after > 0 && (col::Words(next).size() == 3 || col::Words(next).size() == 4)) {
                m_element.Consumed = after;
                m_element.ValueLine = next.trimmed();
            }
            return true;
        }
        return false;
    });
}

// Reads the element line into the feature name and its axis, then applies the value and third
// lines that the line test left in m_element.
bool clsAddRemoveFiles::AR_ParseAxisMCosmos2and3(const QString& line, clsFeature& feature, long axisKind,
                                                 long axisIndex)
{
    return vq::Trap(Label("AR_ParseAxisMCosmos2and3"), false, [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        const long format = t.MCosmosOutputFormat;
        const QStringList w = col::Words(line);
        if (w.size() < 5)
            return false;

        // Finds the first column mapped as nominal. Without one the name stays empty.
        long nominal = 0;
        for (long c = 1; c <= 80 && nominal == 0; ++c)
            if (t.ColumnMap.Item(c) == 1)
                nominal = c;
        QString name;
        if (nominal > 0) {
            // A NOMINAL column within the first 8 columns starts the search at the line's start.
            const qsizetype from = std::max<long>(1, nominal - 8) - 1;
            // The name ends at the first double space from eight columns before the nominal: with
            // the nominal at 30 the search starts at column 22. If there is no such gap, the text
            // is cut at that point.
            const qsizetype gap = line.indexOf(QLatin1String("  "), from);
            name = (gap >= 0 ? line.left(gap) : line.left(from)).trimmed();
        }
        if (t.MCosmosMeasIDInFeat != 1) {
            // The words are removed in line order, each from the front of what is left: in format
            // 1 "12 3 Circle" becomes "3 Circle" and then "Circle".
            for (int n = 0; n < (format == 2 ? 3 : 2); ++n) {
                const qsizetype at = name.indexOf(w[n]);
                if (at >= 0)
                    name = name.remove(at, w[n].size()).trimmed();
            }
        }
        name = name.simplified();
        AR_ParseFeature(name, feature);

        long kind = axisKind, index = axisIndex;
        AR_ParseAxisSL(line, feature, kind, index, QString());
        const QStringList keys = feature.AxisKeys();
        const std::shared_ptr<clsAxis> axis = keys.isEmpty() ? nullptr : feature.Axis(keys.back());
        // Format 2 keeps the first word of the element line in 30 and format 4 the second; the
        // other formats leave the field alone.
        if (axis && format == 2)
            axis->setAxisInfo(30, w[0]);
        else if (axis && format == 4)
            axis->setAxisInfo(30, w[1]);

        const QString sampleID = StagedSample()->SampleID();
        const auto basicLine = [&](const QString& text, int basicIndex) {
            const std::shared_ptr<clsAxis> basic = MCosmosBasicAxisIDs.size() > basicIndex
                                                       ? feature.Axis(MCosmosBasicAxisIDs.at(basicIndex))
                                                       : nullptr;
            const QStringList v = col::Words(text);
            // An empty text still has work to do: a basic axis that got no nominal is removed.
            if (text.trimmed().isEmpty()) {
                if (basic && ar::IsBlank(basic->AxisInfo(3)))
                    feature.AxisRemove(MCosmosBasicAxisIDs.at(basicIndex));
                return;
            }
            // Guards the word positions used below, which count back up to three words from the
            // end; format 4 counts from the front and can do with two.
            if (v.size() < (format == 4 ? 2 : 3) || !axis)
                return;
            // For "Y 10.000 10.012 0.012" the basic axis gets 10.000 as nominal and 10.012 as
            // measured value. Other axes take the word before the last as the value in 5 without
            // its sign, so -0.1 is kept as 0.1.
            if (axis->AxisInfo(11).ToDouble() == 13 && basic) {
                const QString measured = format == 4 ? (v.size() >= 3 ? v[2] : QString()) : v[v.size() - 2];
                const QString nominalWord = format == 4 ? v[1] : v[v.size() - 3];
                if (col::IsNumber(measured))
                    col::ActualFor(*basic, sampleID)->setActualInfo(0, measured);
                if (col::IsNumber(nominalWord))
                    basic->setAxisInfo(3, nominalWord);
            } else if (col::IsNumber(v[v.size() - 2])) {
                axis->setAxisInfo(5, ar::SignRemoved(v[v.size() - 2]));
            }
        };
        basicLine(m_element.ValueLine, 1);
        // Called even when there is no third line, because the empty text is what removes the
        // unfilled basic axis.
        basicLine(m_element.ThirdLine, 2);
        return true;
    });
}

// Gathers consecutive elements into one block until another significant line or the end of the
// text closes it. With MCosmosAxisAsFeat set, each further element closes the block before it.
bool clsAddRemoveFiles::AR_DSAddMCosmosType2and3()
{
    return vq::Trap(Label("AR_DSAddMCosmosType2and3"), false, [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        const bool ranges = t.CMHeaderRangeUse == 1;
        const long start = columnReadStart();
        if (start == 0)
            return false;
        const bool axisAsFeat = t.MCosmosAxisAsFeat == 1;

        ar::Block block;
        QString previousID;
        long cursor = start;
        QString line = AR_LineCurrent(cursor);
        bool last = false;
        while (!last) {
            // Both are cleared before the line is classified, since the test fills m_element and
            // leaves fields it has no value for as they are. Old entries would give this element
            // the lines or basic axes of the one before.
            m_element.Clear();
            MCosmosBasicAxisIDs.clear();
            long axisKind = 0, axisIndex = -1;
            long kind = columnLineType(line, cursor, axisKind, axisIndex, true);
            if (kind == LT_Axis) {
                // Takes back the mark set after the previous element, so that its axis and this
                // one stay in the same block.
                block.pending = false;
                // Jumps over the lines the element has used up; line itself still holds the
                // element line, which is parsed below.
                if (m_element.Consumed > 0)
                    cursor = m_element.Consumed;
                if (axisKind == 0 && axisIndex == -1)
                    kind = LT_SkipLine;
                else if (axisAsFeat && block.axes)
                    block.pending = true;
            } else if (kind == LT_MeasHeader || kind == LT_Text) {
                if (kind == LT_MeasHeader && !ranges)
                    AR_ParseMeasHeader(line, false);
                if (block.axes)
                    block.pending = true;
            } else if (kind == LT_FeatureDivider) {
                if ((block.marks.characteristic || block.marks.feature) && !block.axes && line.trimmed().isEmpty())
                    kind = LT_BlankLine;
                else if (axisAsFeat)
                    block.pending = true;
            } else if (kind == LT_EOFMarker) {
                block.pending = true;
                last = true;
            }
            const bool ignored = kind == LT_PageDivider || kind == LT_StripChars || kind == LT_SkipLine;
            // Written out before the current line is read, so that this line starts the new block.
            if (!ignored && block.pending) {
                columnBlockAdd(block, previousID);
            }

            bool gather = !last && !ignored && kind != LT_MeasHeader && kind != LT_FeatureDivider &&
                          !AR_LineIsPageDivider(line);
            if (kind == LT_Axis) {
                AR_ParseAxisMCosmos2and3(line, *block.feature, axisKind, axisIndex);
                block.axes = true;
                // Marks the block as complete for now: the next line that is neither an element
                // nor ignored writes it out.
                block.pending = true;
            } else if (kind == LT_Text) {
                gather = columnTextLine(line.trimmed(), block, false, false) && gather;
            }
            if (gather)
                block.collect(line);
            // The cursor may have been moved ahead above, so this continues after the element's
            // last line.
            if (!last)
                line = AR_LineDown(cursor);
        }
        return true;
    });
}
