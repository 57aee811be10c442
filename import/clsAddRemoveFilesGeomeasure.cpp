// The Geomeasure reader: a measurement-header line names the feature and its axis, and the
// value lines that follow hold words that join a header text and a value ("MEAS=12.01").
#include "clsAddRemoveFiles.h"

#include "ColumnReaders.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basDataInterfaceGDT.h"
#include "basDataInterfaceMerge.h"
#include "basTemplate.h"
#include "basVelquor.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsSampleNew.h"
#include "clsUtilix.h"

#include <cmath>

using ar::Label;

namespace {

// Value lines and the closing of a block both use this axis, even after variable axes have joined
// the feature. The result is null when there is none.
std::shared_ptr<clsAxis> firstAxis(const clsFeature& feature)
{
    const QStringList keys = feature.AxisKeys();
    return keys.isEmpty() ? nullptr : feature.Axis(keys.front());
}

// Without the shared utility object the result is empty, which the caller treats as no number
// found.
QString numberIn(const QString& text)
{
    return gUtilix ? gUtilix->StrNumberGet(text, false).ToString() : QString();
}

} // namespace

// A line counts as an axis line when it contains, anywhere and in any case, the text of header 1
// or 4 or one of the unused words. AR_ParseAxisGeoMeasure then takes nothing from words that match
// no header.
bool clsAddRemoveFiles::AR_LineIsAxisGeomeasure(const QString& line) const
{
    return vq::Trap(Label("AR_LineIsAxisGeomeasure"), false, [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        const QString upper = line.toUpper();
        for (std::size_t h : {1u, 4u}) {
            const QString& w = t.MeasurementHeaders[h].TextUpper;
            if (!w.isEmpty() && upper.contains(w))
                return true;
        }
        const TemplateList& unused = t.GeomeasureAxisUnused;
        // Upper is the last valid index and not a count, so the loop includes it.
        for (long i = 0; i <= unused.Upper; ++i) {
            const QString& w = unused.Items[static_cast<std::size_t>(i)].TextUpper;
            if (!w.isEmpty() && upper.contains(w))
                return true;
        }
        return false;
    });
}

// The first matching marker wins and gives the width of the name column, which
// AR_ParseAxisGeoMeasureVariable needs to cut the line. On no match, length is left as the caller
// set it.
bool clsAddRemoveFiles::AR_LineIsGeoMeasAxisVariable(const QString& line, long& length) const
{
    return vq::Trap(Label("AR_LineIsGeoMeasAxisVariable"), false, [&] {
        const TemplateList& list = TemplateSettings().GeomeasureVariableAxis;
        const QString upper = line.toUpper();
        for (long i = 0; i <= list.Upper; ++i) {
            const TemplateMarker& m = list.Items[static_cast<std::size_t>(i)];
            if (!m.TextUpper.trimmed().isEmpty() && AR_LineMatch(upper, m.TextUpper, -1)) {
                length = m.Length;
                return true;
            }
        }
        return false;
    });
}

// Adds the axis that the following value lines fill, and rewrites line into the feature text. It
// must run after the previous block has been closed, or the axis would land in the old feature.
bool clsAddRemoveFiles::AR_ParseMeasHeaderGeomeasure(QString& line, clsFeature& feature)
{
    return vq::Trap(Label("AR_ParseMeasHeaderGeomeasure"), false, [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        // An empty line is read as a default header, so the feature still gets an axis, named
        // "AX".
        const QString source = line.isEmpty() ? QStringLiteral("TOLA: AX ") : line;
        const QStringList w = source.split(u' ', Qt::SkipEmptyParts);
        QStringList parts;
        // Only the first four words can be kept, each by its own template flag. With flags 1, 1,
        // 0, 1, "TOLA: P1 OF 7" becomes "TOLA:  P1  7".
        for (int n = 0; n < 4 && n < w.size(); ++n)
            if (t.GeomeasureFeatureInclude[static_cast<std::size_t>(n)].trimmed() == QLatin1String("1"))
                parts << w[n];
        const QString name = w.size() >= 2 ? w[1] : QStringLiteral("AX");
        long kind = 0;
        // There is no early exit, so a name found in several lists takes the highest list number;
        // a name in none stays 0.
        for (long k = 1; k <= 18; ++k) {
            const TemplateList& names = t.AxesList[static_cast<std::size_t>(k)].Names;
            for (long i = 0; i <= names.Upper; ++i)
                if (names.Items[static_cast<std::size_t>(i)].TextUpper == name)
                    kind = k;
        }
        auto axis = std::make_shared<clsAxis>();
        axis->setAxisInfo(2, name);
        axis->setAxisInfo(11, kind);
        AR_ParseAxisBonusApplicable(axis, name);
        feature.AxisAdd(axis, feature.AxisIDGetNext());
        line = parts.join(QStringLiteral("  "));
        return true;
    });
}

// Matches each word against the headers in index order and stores what follows the first matching
// prefix: with the header "MEAS=", the word "MEAS=12.01" stores 12.01. Returns false when no
// header line has created an axis yet.
bool clsAddRemoveFiles::AR_ParseAxisGeoMeasure(const QString& line, clsFeature& feature)
{
    return vq::Trap(Label("AR_ParseAxisGeoMeasure"), false, [&] {
        const std::shared_ptr<clsAxis> axis = firstAxis(feature);
        if (!axis)
            return false;
        const TemplateSettingsRecord& t = TemplateSettings();
        const QString sampleID = StagedSample()->SampleID();
        const QString nomBonus = t.GeomeasureAxisNomBonus.toUpper();
        for (const QString& word : line.toUpper().split(u' ', Qt::SkipEmptyParts)) {
            for (long h = 0; h <= 8; ++h) {
                const ColumnHeader& header = t.MeasurementHeaders[static_cast<std::size_t>(h)];
                if (header.TextUpper.isEmpty())
                    continue;
                if (word.startsWith(header.TextUpper)) {
                    QString value = word.mid(header.TextUpper.size());
                    // A header with nothing joined to it stores no value, so an earlier one is not
                    // blanked.
                    if (value.isEmpty())
                        break;
                    if (header.IsAxisValue) {
                        // The value of header 3 is stored without its sign.
                        if (h == 3)
                            value = ar::SignRemoved(value);
                        axis->setAxisInfo(header.InfoIndex, value);
                    } else {
                        const std::shared_ptr<clsActual> actual = col::ActualFor(*axis, sampleID);
                        // Tested before the value is stored, so a bonus already present in field 3
                        // is not counted again.
                        if (h == 5 && ar::IsBlank(actual->ActualInfo(3)))
                            axis->setAxisInfo(6, axis->AxisInfo(6).ToDouble() + 1);
                        actual->setActualInfo(header.InfoIndex, value);
                    }
                    break;
                }
                // This word carries the tolerance including bonus, while field 3 holds the
                // tolerance alone: 0.25 against 0.2 gives a bonus of 0.05. The check sits inside
                // the header loop, so it goes before headers that come later in the order.
                if (!nomBonus.isEmpty() && word.startsWith(nomBonus)) {
                    const QString rest = word.mid(nomBonus.size());
                    double total = 0, nominal = 0;
                    if (!rest.isEmpty() && ar::ReportNumber(rest, total) &&
                        ar::ReportNumber(axis->AxisInfo(3).ToString(), nominal) && total - nominal > 0) {
                        const std::shared_ptr<clsActual> actual = col::ActualFor(*axis, sampleID);
                        if (ar::IsBlank(actual->ActualInfo(3)))
                            axis->setAxisInfo(6, axis->AxisInfo(6).ToDouble() + 1);
                        actual->setActualInfo(3, std::round((total - nominal) * 1e12) / 1e12);
                    }
                    // Field 3 held a tolerance and not a nominal, so it moves to field 4 whether
                    // or not a bonus was found. It must be copied before it is blanked, and after
                    // the bonus was computed from it.
                    axis->setAxisInfo(4, axis->AxisInfo(3));
                    axis->setAxisInfo(5, vq::Variant());
                    axis->setAxisInfo(3, vq::Variant());
                    break;
                }
            }
        }
        return true;
    });
}

// Cuts a fixed-width name, then takes the nominal before "=" and the measured value after it. With
// length 6, "ANG X  45.0 = 44.98" gives the name "ANG X", nominal 45.0 and actual 44.98. Without
// "=" the axis has a name only.
bool clsAddRemoveFiles::AR_ParseAxisGeoMeasureVariable(const QString& line, clsFeature& feature, long length)
{
    return vq::Trap(Label("AR_ParseAxisGeoMeasureVariable"), false, [&] {
        if (length <= 0)
            return false;
        QString name = line.left(length).trimmed();
        if (name.isEmpty())
            name = QStringLiteral("AX VR");
        auto axis = std::make_shared<clsAxis>();
        axis->setAxisInfo(2, name);
        // The search starts after the name column, so an "=" within the name does not split the
        // line.
        const qsizetype equals = line.indexOf(u'=', length);
        if (equals >= 0) {
            const QString nominal = numberIn(line.mid(length, equals - length));
            const QString measured = numberIn(line.mid(equals + 1));
            if (!nominal.isEmpty())
                axis->setAxisInfo(3, nominal);
            if (!measured.isEmpty())
                col::ActualFor(*axis, StagedSample()->SampleID())->setActualInfo(0, measured);
        }
        AR_ParseAxisBonusApplicable(axis, name);
        feature.AxisAdd(axis, feature.AxisIDGetNext());
        return true;
    });
}

// Reads line by line: classifies the line, closes the open block if the line ends it, then parses
// the line into the block now open. block.pending marks a block that the next fitting line may
// close, and block.axes tells that value lines have filled an axis.
bool clsAddRemoveFiles::AR_DSAddGeomeasure()
{
    return vq::Trap(Label("AR_DSAddGeomeasure"), false, [&] {
        const long start = columnReadStart();
        if (start == 0)
            return false;
        const QString sampleID = StagedSample()->SampleID();
        ar::Block block;
        QString previousID;
        long cursor = start;
        QString line = AR_LineCurrent(cursor);
        bool last = false;
        while (!last) {
            long axisKind = 0, axisIndex = -1;
            long kind = columnLineType(line, cursor, axisKind, axisIndex, false);
            long variableLength = 0;
            bool variable = false;
            if (kind == LT_Axis) {
                block.pending = false;
            } else if (kind == LT_MeasHeader) {
                // A header closes the block only once values have been read; until then it still
                // belongs to the same feature.
                if (block.axes)
                    block.pending = true;
            } else if (kind == LT_FeatureDivider) {
                // A blank divider after a feature or characteristic mark, but before any axis, is
                // treated as a plain blank line so that the mark is not cut off from its values.
                if (block.axes || !(block.marks.characteristic || block.marks.feature) || !line.trimmed().isEmpty())
                    block.pending = true;
                else
                    kind = LT_BlankLine;
            } else if (kind == LT_Text && block.axes) {
                // Text after values normally starts the next feature, but a variable-axis line
                // extends the current one and so keeps the block open.
                if (AR_LineIsGeoMeasAxisVariable(line, variableLength)) {
                    variable = true;
                    kind = LT_Axis;
                    block.pending = false;
                } else {
                    block.pending = true;
                }
            } else if (kind == LT_EOFMarker) {
                block.pending = true;
                last = true;
            }
            // Page breaks and skipped lines do not close a block even when it is pending, so a
            // feature may run across pages.
            const bool ignored = kind == LT_PageDivider || kind == LT_StripChars || kind == LT_SkipLine;
            if (!ignored && block.pending) {
                if (block.axes) {
                    if (const std::shared_ptr<clsAxis> axis = firstAxis(*block.feature)) {
                        // The axis is finished before its match ID is made, and both are done
                        // before the block is handed on.
                        columnAxisFinish(axis, *block.feature, axis->AxisInfo(2).ToString());
                        axis->setAxisInfo(0, DIAXMatchIDCreate(axis));
                    }
                }
                columnBlockAdd(block, previousID);
            }

            const bool gather = !last && kind != LT_StripChars;
            // The header parser rewrites this copy, while the line itself is collected as it was
            // read.
            QString text = line;
            if (kind == LT_MeasHeader) {
                AR_ParseMeasHeaderGeomeasure(text, *block.feature);
                // From here the rewritten header goes through the same path as ordinary feature
                // text.
                kind = LT_Text;
            }
            bool collect = gather;
            if (kind == LT_Axis) {
                if (variable)
                    AR_ParseAxisGeoMeasureVariable(line, *block.feature, variableLength);
                else
                    AR_ParseAxisGeoMeasure(line, *block.feature);
                // Value lines without a header line before them have no axis to fill.
                block.axes = block.feature->AxisCount(false) > 0;
                // The next line closes the block unless it is another axis line, which resets the
                // flag, or an ignored one.
                block.pending = true;
            } else if (kind == LT_Text) {
                collect = columnTextLine(text, block, false, false) && gather;
            }
            if (collect)
                block.collect(line);
            if (!last)
                line = AR_LineDown(cursor);
        }
        return true;
    });
}
