// The LK-DMIS reader: column-aligned reports with datum lines that carry a material-condition
// bonus ("(M=0.05)"), point tables that are passed over, and point lines ("X VALUE IS ...")
// that add coordinate axes to the feature.
#include "clsAddRemoveFiles.h"

#include "ColumnReaders.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basTemplate.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsSampleNew.h"

#include <cmath>

using ar::Label;

// Reads up to three "X VALUE IS" style pairs from one line and adds one axis, named "X VALUE" and
// so on, for each that has a number. The labels are looked for in the order X, Y, Z.
bool clsAddRemoveFiles::AR_ParseAxisLKDmisHD(const QString& line, clsFeature& feature)
{
    return vq::Trap(Label("AR_ParseAxisLKDmisHD"), false, [&] {
        const QString upper = line.toUpper();
        const QString sampleID = StagedSample()->SampleID();
        qsizetype from = 0;
        for (const char* label : {"X VALUE IS", "Y VALUE IS", "Z VALUE IS"}) {
            const QLatin1String l(label);
            const qsizetype at = upper.indexOf(l, from);
            if (at < 0)
                continue;
            const QString after = line.mid(at + l.size());
            const QStringList w = after.split(u' ', Qt::SkipEmptyParts);
            if (w.isEmpty())
                break;
            const QString value = w.first();
            // The search goes on behind this value, even when it is not a number and adds no axis.
            from = line.indexOf(value, at + l.size()) + value.size();
            if (col::IsNumber(value)) {
                auto axis = std::make_shared<clsAxis>();
                axis->setAxisInfo(2, QString(label).left(7));
                axis->setAxisInfo(13, 0);
                auto actual = std::make_shared<clsActual>();
                actual->setActualInfo(0, value);
                axis->ActualAdd(actual, sampleID, false);
                feature.AxisAdd(axis, feature.AxisIDGetNext());
            }
            if (w.size() == 1)
                break;
        }
        return true;
    });
}

// Moves a datum's bonus out of the tolerance: with 0.25 in field 4, "(M=0.05)" leaves 0.2 there
// and adds 0.05 to the actual's bonus, so their sum stays the same. Every check comes before the
// first write, so a false result leaves the axis unchanged.
bool clsAddRemoveFiles::AR_ParseAxisLKDmisDatumBonus(const QString& line, clsFeature& feature)
{
    return vq::Trap(Label("AR_ParseAxisLKDmisDatumBonus"), false, [&] {
        std::shared_ptr<clsAxis> axis;
        // The loop does not stop at a match, so the last axis with field 27 set receives the
        // bonus.
        for (const QString& id : feature.AxisKeys())
            if (const std::shared_ptr<clsAxis> a = feature.Axis(id); a && a->AxisInfo(27).ToBool())
                axis = a;
        if (!axis)
            return false;
        const qsizetype open = line.indexOf(QLatin1String("(M="), 0, Qt::CaseInsensitive);
        if (open < 0)
            return false;
        const qsizetype close = line.indexOf(u')', open + 3);
        double amount = 0, plus = 0;
        if (close < 0 || !ar::ReportNumber(line.mid(open + 3, close - open - 3), amount))
            return false;
        const QString sampleID = StagedSample()->SampleID();
        // An amount larger than the tolerance is refused, since it would leave a negative one.
        if (!ar::ReportNumber(axis->AxisInfo(4).ToString(), plus) || amount > plus || !axis->ActualExists(sampleID))
            return false;
        const std::shared_ptr<clsActual> actual = axis->Actual(sampleID);
        axis->setAxisInfo(4, std::round((plus - amount) * 1e12) / 1e12);
        double bonus = 0;
        // Only a first bonus raises the count in field 6. A later datum line adds to the sum: 0.05
        // and then 0.02 give 0.07.
        if (ar::IsBlank(actual->ActualInfo(3)))
            axis->setAxisInfo(6, axis->AxisInfo(6).ToDouble() + 1);
        else
            ar::ReportNumber(actual->ActualInfo(3).ToString(), bonus);
        actual->setActualInfo(3, std::round((bonus + amount) * 1e12) / 1e12);
        // The GD&T text is rebuilt now because its zone depends on the reduced tolerance; the
        // match ID is renewed after all the changes.
        AR_ParseAxisGDTInfo(*axis, false);
        axis->setAxisInfo(0, DIAXMatchIDCreate(axis));
        return true;
    });
}

// Closes and fills blocks line by line, and tracks with pointTable whether the current text
// belongs to a point table whose lines are not collected.
bool clsAddRemoveFiles::AR_DSAddLKDmis()
{
    return vq::Trap(Label("AR_DSAddLKDmis"), false, [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        const bool ranges = t.CMHeaderRangeUse == 1;
        const long start = columnReadStart();
        if (start == 0)
            return false;
        const QString& marker = t.LKDmisPointTableMarker.TextUpper;

        ar::Block block;
        QString previousID;
        bool pointTable = false;
        long cursor = start;
        QString line = AR_LineCurrent(cursor);
        bool last = false;
        while (!last) {
            long axisKind = 0, axisIndex = -1;
            long kind = columnLineType(line, cursor, axisKind, axisIndex, true);
            if (kind == LT_Axis) {
                block.pending = false;
            } else if (kind == LT_MeasHeader) {
                // With the template's own column ranges in use, the header line is not parsed.
                if (!ranges)
                    AR_ParseMeasHeader(line, false);
                if (block.axes)
                    block.pending = true;
            } else if (kind == LT_FeatureDivider) {
                if (block.axes || !(block.marks.characteristic || block.marks.feature) || !line.trimmed().isEmpty())
                    block.pending = true;
                else
                    kind = LT_BlankLine;
            } else if (kind == LT_Text && line.trimmed().toUpper().startsWith(QLatin1String("DATUM"))) {
                AR_ParseAxisLKDmisDatumBonus(line, *block.feature);
                kind = LT_SkipLine;
            } else if (kind == LT_Text && block.axes) {
                block.pending = true;
            } else if (kind == LT_EOFMarker) {
                block.pending = true;
                last = true;
            }
            const bool ignored = kind == LT_PageDivider || kind == LT_StripChars || kind == LT_SkipLine;
            if (!ignored && block.pending) {
                columnBlockAdd(block, previousID);
            }

            bool gather = !last && kind != LT_StripChars;
            // A blank line ends a point table, as does an axis line below.
            if (line.trimmed().isEmpty())
                pointTable = false;
            if (kind == LT_Axis) {
                AR_ParseAxisSL(line, *block.feature, axisKind, axisIndex, QString());
                block.axes = true;
                block.pending = true;
                pointTable = false;
            } else if (kind == LT_Text) {
                const QString upper = line.trimmed().toUpper();
                if (!marker.trimmed().isEmpty() && upper.startsWith(marker.trimmed())) {
                    pointTable = true;
                } else if (pointTable) {
                    const QStringList w = upper.split(u' ', Qt::SkipEmptyParts);
                    bool numeric = !w.isEmpty();
                    for (const QString& word : w)
                        numeric = numeric && col::IsNumber(word);
                    // The table lasts while every word is a number. "1 2.5 3" stays in it, while
                    // "POINT 4" ends it and is then handled in the same pass as ordinary text.
                    pointTable = numeric;
                }
                if (pointTable) {
                    gather = false;
                } else if (QString(upper).remove(u' ').startsWith(QLatin1String("XVALUE"))) {
                    // This path does not set block.axes, so text after a point line does not close
                    // the block by that alone.
                    AR_ParseAxisLKDmisHD(line, *block.feature);
                } else {
                    gather = columnTextLine(line, block, true, false) && gather;
                }
            }
            if (gather)
                block.collect(line);
            if (!last)
                line = AR_LineDown(cursor);
        }
        return true;
    });
}
