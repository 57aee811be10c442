// The Open DMIS reader: column-aligned reports with a bonus written after the BONUS header text
// up to a "]", "Eval Feat" lines that name the evaluated feature, numeric continuation lines,
// and features of one name appended to one another.
#include "clsAddRemoveFiles.h"

#include "ColumnReaders.h"
#include "RuntimeError.h"
#include "basTemplate.h"
#include "clsSampleNew.h"

using ar::Label;

namespace {

// The line cut before the bonus text, trimmed, without a trailing "[".
QString beforeBonus(const QString& line, qsizetype at)
{
    // "0.1 [BONUS 0.05]" cut at the bonus word leaves "0.1 [", and from that "0.1".
    QString head = line.left(at).trimmed();
    if (head.endsWith(u'['))
        head.chop(1);
    return head.trimmed();
}

} // namespace

// Consecutive axis lines gather in one block. Another line closes it, unless it is a page divider,
// stripped characters or a skipped line, and what follows goes into a fresh block. At the end of
// the text the loop makes one more pass just to close what is open.
bool clsAddRemoveFiles::AR_DSAddOpenDmis()
{
    return vq::Trap(Label("AR_DSAddOpenDmis"), false, [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        const bool ranges = t.CMHeaderRangeUse == 1;
        const long start = columnReadStart();
        if (start == 0)
            return false;
        const QString& bonusWord = t.MeasurementHeaders[5].TextUpper;
        const bool stamps = t.VirtualDmisRemoveTimeDateStamps == 1;

        ar::Block block;
        QString previousID, bonus, previousName;
        // carried keeps a bonus from a text line for the next axis line; continuation lets a text
        // line that starts with a number count as an axis until the block closes.
        bool carried = false, continuation = false, first = true;
        long cursor = start;
        QString line = AR_LineCurrent(cursor);
        bool last = false;
        while (!last) {
            long axisKind = 0, axisIndex = -1;
            long kind = columnLineType(line, cursor, axisKind, axisIndex, true);
            if (kind == LT_Axis) {
                const QString upper = line.toUpper();
                // The line becomes text but stays in this branch, so its bonus and the "Eval Feat
                // =" prefix are still cut off. What follows the prefix is then read as text, after
                // any block with axes has been closed.
                if (upper.contains(QLatin1String("EVAL FEAT")))
                    kind = LT_Text;
                const qsizetype at = bonusWord.isEmpty() ? -1 : upper.indexOf(bonusWord);
                if (at >= 0) {
                    const QString after = line.mid(at + bonusWord.size());
                    const qsizetype close = after.indexOf(u']');
                    // From "POS 0.1 [BONUS 0.05] 0.2" the bonus takes 0.05 and the line goes on as
                    // "POS 0.1 0.2". Without a "]" everything after the bonus word is the bonus.
                    bonus = (close < 0 ? after : after.left(close)).trimmed();
                    const QString tail = close < 0 ? QString() : col::RightTrimmed(after.mid(close + 1));
                    line = beforeBonus(line, at) + tail;
                    carried = false;
                } else if (!carried) {
                    bonus.clear();
                } else {
                    // A carried bonus serves one axis line; the next one without a bonus of its
                    // own clears it.
                    carried = false;
                }
                const qsizetype eval = line.indexOf(QLatin1String("Eval Feat ="));
                if (eval >= 0)
                    line = line.mid(eval + 11).trimmed();
                continuation = true;
            } else if (kind == LT_Text) {
                const qsizetype at = bonusWord.isEmpty() ? -1 : line.toUpper().indexOf(bonusWord);
                if (at >= 0) {
                    const QString after = line.mid(at + bonusWord.size());
                    const qsizetype close = after.indexOf(u']');
                    bonus = (close < 0 ? after : after.left(close)).trimmed();
                    // Only a bonus closed by "]" is kept for the next axis line.
                    carried = close >= 0;
                    line = beforeBonus(line, at);
                }
                const QStringList w = line.split(u' ', Qt::SkipEmptyParts);
                if (continuation && !w.isEmpty() && col::IsNumber(w.first()))
                    kind = LT_Axis;
            }

            if (kind == LT_Axis) {
                block.pending = false;
            } else if (kind == LT_MeasHeader || kind == LT_Text) {
                // With CMHeaderRangeUse at 1 header lines are not parsed for columns, though they
                // still close a block that has axes.
                if (kind == LT_MeasHeader && !ranges)
                    AR_ParseMeasHeader(line, false);
                if (block.axes)
                    block.pending = true;
            } else if (kind == LT_FeatureDivider) {
                // A blank divider between a feature or characteristic heading and its first axis
                // must not close the block, or the heading would be cut off from its axes, so it
                // counts as a blank line.
                if (block.axes || !(block.marks.characteristic || block.marks.feature) || !line.trimmed().isEmpty())
                    block.pending = true;
                else
                    kind = LT_BlankLine;
            } else if (kind == LT_EOFMarker) {
                block.pending = true;
                last = true;
            }
            const bool ignored = kind == LT_PageDivider || kind == LT_StripChars || kind == LT_SkipLine;
            if (!ignored && block.pending) {
                if (block.axes) {
                    QString name = block.feature->FeatureInfo(2).ToString();
                    // With field 3 above 1 the name is split at its line breaks and only the last
                    // part is compared.
                    if (block.feature->FeatureInfo(3).ToDouble() > 1)
                        name = name.split(ar::kCrLf).last();
                    const std::shared_ptr<clsFeature> previous =
                        previousID.isEmpty() ? nullptr : StagedSample()->Feature(previousID);
                    const QString characteristic = block.feature->FeatureInfo(11).ToString();
                    // A feature of the same name with another characteristic is a feature of its
                    // own: its axes are kept, not dropped.
                    if (!first && name == previousName && previous &&
                        (characteristic.isEmpty() || characteristic == previous->FeatureInfo(11).ToString())) {
                        // previousID is left alone, so a third feature of that name joins the same
                        // one.
                        AR_DSFeatureAdd(block.feature, previousID, block.marks.characteristic, true);
                    } else {
                        previousName = name;
                        previousID = AR_DSFeatureAdd(block.feature, previousID, block.marks.characteristic, false);
                    }
                    first = false;
                } else {
                    ar::BlockWithoutAxes(*this, block.marks.section, previousID, block.collected, true);
                }
                columnBlockReset(block);
                // From here a text line starting with a number is plain text again, until the next
                // axis line.
                continuation = false;
            }

            bool gather = !last && kind != LT_StripChars;
            if (kind == LT_Axis) {
                AR_ParseAxisSL(line, *block.feature, axisKind, axisIndex, bonus);
                block.axes = true;
                block.pending = true;
            } else if (kind == LT_Text) {
                QString text = col::LeftTrimmed(line);
                gather = columnTextLine(text, block, false, stamps) && gather;
            }
            if (gather)
                block.collect(line);
            if (!last)
                line = AR_LineDown(cursor);
        }
        return true;
    });
}
