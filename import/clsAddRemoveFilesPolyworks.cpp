// The Polyworks reader: column-aligned reports whose columns are at least two blanks apart; each
// characteristic line carries its own feature name, tolerance-zone size and item number, and
// consecutive lines of one feature are joined.
#include "clsAddRemoveFiles.h"

#include "ColumnReaders.h"
#include "RuntimeError.h"
#include "basTemplate.h"
#include "clsSampleNew.h"

using ar::Label;

// Tries the labels in order of axis kind 1 to 18 and takes the first that stands at the start of
// the line or after two blanks and is followed by an allowed delimiter. The two output values are
// written only on a match.
bool clsAddRemoveFiles::AR_LineIsAxisPolyworks(const QString& line, long& axisKind, long& axisIndex) const
{
    return vq::Trap(Label("AR_LineIsAxisPolyworks"), false, [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        if (line.trimmed().isEmpty())
            return false;
        // Without trimming, a single leading blank keeps a label from matching at the start of the
        // line.
        const QString upper = (t.AxesTrimLine == 1 ? line.trimmed() : line).toUpper();
        const TemplateList& post = t.AxesPostDeliminator;
        for (long k = 1; k <= 18; ++k) {
            const TemplateList& names = t.AxesList[static_cast<std::size_t>(k)].Names;
            for (long i = 0; i <= names.Upper; ++i) {
                const QString& label = names.Items[static_cast<std::size_t>(i)].TextUpper;
                if (label.isEmpty())
                    continue;
                // Two blanks are the column gap. In "HOLE 1   X  1.0" the label X is found from
                // position 7 and the candidate starts at 9; the X in "MAX" has no gap before it
                // and does not match.
                const qsizetype at = upper.indexOf(QLatin1String("  ") + label);
                const QStringView candidate = at >= 0 ? QStringView(upper).mid(at + 2) : QStringView(upper);
                if (!candidate.startsWith(label))
                    continue;
                // An empty delimiter list, with Upper below 0, accepts whatever follows the label.
                bool postOk = post.Upper < 0;
                for (long p = 0; p <= post.Upper && !postOk; ++p)
                    postOk = candidate.mid(label.size()).startsWith(post.Items[static_cast<std::size_t>(p)].TextUpper);
                if (!postOk)
                    continue;
                axisKind = k;
                axisIndex = i;
                return true;
            }
        }
        return false;
    });
}

// Closes a block at each axis line, then joins neighbouring blocks again by name, because the
// feature name is repeated from line to line.
bool clsAddRemoveFiles::AR_DSAddPolyWorks()
{
    return vq::Trap(Label("AR_DSAddPolyWorks"), false, [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        const bool ranges = t.CMHeaderRangeUse == 1;
        const long start = columnReadStart();
        if (start == 0)
            return false;

        ar::Block block;
        QString previousID;
        long cursor = start;
        QString line = AR_LineCurrent(cursor);
        bool last = false;
        while (!last) {
            long axisKind = 0, axisIndex = -1;
            long kind = columnLineType(line, cursor, axisKind, axisIndex, true);
            if (kind == LT_Axis || kind == LT_FeatureDivider) {
                block.pending = true;
            } else if (kind == LT_MeasHeader || kind == LT_Text) {
                if (kind == LT_MeasHeader && !ranges)
                    AR_ParseMeasHeader(line, false);
                // Text before the first axis belongs to the open block; text after an axis starts
                // the next one.
                if (block.axes)
                    block.pending = true;
            } else if (kind == LT_EOFMarker) {
                block.pending = true;
                last = true;
            }
            // Ignored lines do not close the block but leave pending set, so the closing happens
            // at the next line that counts.
            const bool ignored = kind == LT_PageDivider || kind == LT_StripChars || kind == LT_SkipLine;
            if (!ignored && block.pending) {
                if (block.axes) {
                    const std::shared_ptr<clsFeature> previous =
                        previousID.isEmpty() ? nullptr : StagedSample()->Feature(previousID);
                    const QString name = block.feature->FeatureInfo(2).ToString();
                    // Lines are joined when the name is not empty and both name and feature info
                    // 11 agree: "HOLE 1" with X and then "HOLE 1" with Y give one feature.
                    // previousID stays as it is, so a third such line joins too.
                    // PolyworksAxisAsFeature set to 1 keeps them apart.
                    if (t.PolyworksAxisAsFeature != 1 && previous && !name.isEmpty() &&
                        name == previous->FeatureInfo(2).ToString() &&
                        block.feature->FeatureInfo(11).ToString() == previous->FeatureInfo(11).ToString())
                        AR_DSFeatureAddPrevious(*block.feature, previousID);
                    else
                        previousID = AR_DSFeatureAdd(block.feature, previousID, block.marks.characteristic, false);
                } else {
                    ar::BlockWithoutAxes(*this, block.marks.section, previousID, block.collected, true);
                }
                // Runs after the block was stored or reported and before the current line is
                // parsed, so that line goes into an empty block.
                columnBlockReset(block);
            }

            bool gather = !last && kind != LT_SkipLine && kind != LT_StripChars && kind != LT_MeasHeader;
            if (kind == LT_Axis) {
                AR_ParseAxisSL(line, *block.feature, axisKind, axisIndex, QString());
                block.axes = true;
                block.pending = true;
            } else if (kind == LT_Text) {
                // The call stands first in the condition so that the line is parsed whatever
                // gather holds.
                gather = columnTextLine(line, block, true, false) && gather;
            }
            if (gather)
                block.collect(line);
            // After the end marker the cursor is not moved; the loop ends on last.
            if (!last)
                line = AR_LineDown(cursor);
        }
        return true;
    });
}
