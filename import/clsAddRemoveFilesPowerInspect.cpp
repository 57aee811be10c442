// PowerInspect reports: delimited rows in four layouts, told apart by the cell the axis name
// stands in: linear rows (cell 1 or 4, values in fixed cells), GD&T rows (cell 2, label/value
// pairs), position blocks (cell 5, then a "Feature" and a "Result" row) and the surface-point
// tables after a profile row.
#include "clsAddRemoveFiles.h"

#include "ImportInternal.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basDataInterfaceMerge.h"
#include "basTemplate.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsFeature.h"
#include "clsSampleNew.h"

#include <QRegularExpression>

#include <array>
#include <functional>
#include <cmath>

using ar::Label;

namespace {

// The order is shared with the template: these values index the measurement headers, the column
// map and the preset columns as well as the slot array, so a reordering would shift them all.
// S_Count must stay last, as it gives the size.
enum Slot { S_AX, S_Nominal, S_PlusTol, S_MinusTol, S_Meas, S_Bonus, S_Dev, S_Max, S_Min, S_Count };

// The header text is in upper case, so the cells compared with it have to be raised to upper case
// first.
QString headerText(long slot) { return TemplateSettings().MeasurementHeaders[static_cast<std::size_t>(slot)].TextUpper; }
// Words the template gives for special rows: 0 and 1 mark the two rows of a position block, 2 to 4
// are labels in the label/value rows.
QString marker(long n) { return TemplateSettings().PowerInspectCM[static_cast<std::size_t>(n)].TextUpper; }
// Removes colons and outer blanks, so " Tol: " compares as "TOL".
QString label(const QString& cell) { return QString(cell).remove(u':').trimmed().toUpper(); }

// upper is inclusive and also bounded by the size of the list. Empty entries are passed over,
// otherwise an empty cell would count as a listed word.
bool listedWord(const QString& word, const std::vector<KeywordEntry>& words, long upper)
{
    for (long i = 0; i <= upper && i < static_cast<long>(words.size()); ++i)
        if (!words[static_cast<std::size_t>(i)].TextUpper.isEmpty() && words[static_cast<std::size_t>(i)].TextUpper == word)
            return true;
    return false;
}

} // namespace

// Records for each known header the cell it stands in: a nominal header in cell 3 makes the later
// linear rows take their nominal from cell 3. The map is cleared first, so a new header row
// replaces the one before; if no header is recognised it stays empty and the preset columns are
// used.
bool clsAddRemoveFiles::AR_ParseMeasHeaderPowerInspect(const QString& row)
{
    return vq::TrapOk(Label("AR_ParseMeasHeaderPowerInspect"), [&] {
        TemplateColumnMap& map = TemplateSettings().ColumnMap;
        map.Clear();
        const QStringList cells = ar::InfoCells(row.toUpper());
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (cells[i].trimmed().isEmpty())
                continue;
            for (long h = 0; h < S_Count; ++h)
                if (cells[i] == headerText(h))
                    map.Add(h, static_cast<long>(i)); // a repeated header keeps its first cell
        }
    });
}

// Looks for an axis name in cells 1, 2, 4 and 5 and, besides the kind and index, leaves the cell
// in PowerInspectAxisCell, which later selects the row layout. Kinds are tried before cells, so a
// name of kind 1 in cell 5 wins over a name of kind 2 in cell 1.
bool clsAddRemoveFiles::AR_LineIsAxisPowerInspect(const QString& row, long& axisKind, long& axisIndex) const
{
    return vq::Trap(Label("AR_LineIsAxisPowerInspect"), false, [&] {
        const QStringList cells = ar::InfoCells(row.toUpper());
        const auto cell = [&](qsizetype i) { return i < cells.size() ? cells[i].trimmed() : QString(); };
        const std::array<long, 4> places{1, 2, 4, 5};
        const TemplateSettingsRecord& t = TemplateSettings();
        for (long kind = 1; kind <= 18; ++kind) {
            const TemplateList& names = t.AxesList[static_cast<std::size_t>(kind)].Names;
            for (long j = 0; j <= names.Upper; ++j) {
                const QString& n = names.Items[static_cast<std::size_t>(j)].TextUpper;
                if (n.isEmpty())
                    continue;
                for (long place : places)
                    if (cell(place) == n) {
                        // Kind 14 is the profile row, whose points use layout 0. Without a match
                        // the cell is left as it was, which lets an open position block keep its 5
                        // across the rows that follow.
                        PowerInspectAxisCell = kind == 14 ? 0 : place;
                        axisKind = kind;
                        axisIndex = j;
                        return true;
                    }
            }
        }
        return false;
    });
}

// Reads a row into text slots by layout, then builds an axis from them. With a pending ID it
// builds nothing and only adds the maximum to that axis. The returned ID is not empty when the row
// had a minimum, telling the caller to pass it back with the next table row.
QString clsAddRemoveFiles::AR_ParseAxisPowerInspect(const QString& row, clsFeature& feature, long axisKind,
                                                    long axisIndex, const QString& pendingID)
{
    return vq::Trap(Label("AR_ParseAxisPowerInspect"), QString(), [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        const ProgramState& ps = gProgramState();
        const QString sampleID = StagedSample()->SampleID();
        const QStringList cells = ar::InfoCells(row);
        // A cell beyond the end of a short row reads as empty, so the fixed positions below need
        // no length check.
        const auto cell = [&](qsizetype i) { return i >= 0 && i < cells.size() ? cells[i] : QString(); };
        std::array<QString, S_Count> slot;
        double total = 0;
        bool minFound = false, totalFound = false;
        // Layouts 0, 1, 2, 4 and 5 come from the cell of the axis name, 6 is set by the reader for
        // a position without a result row, and 7 stands for a pending axis.
        const long layout = pendingID.isEmpty() ? PowerInspectAxisCell : 7;
        switch (layout) {
        case 0:
            slot[S_MinusTol] = cell(5);
            slot[S_PlusTol] = cell(6);
            slot[S_Meas] = cell(13);
            break;
        case 1:
        case 4: {
            // The file's own header row takes precedence over the template's preset columns. A
            // column that is negative or beyond the row leaves its slot empty.
            const bool mapped = t.ColumnMap.Count() > 0;
            for (long k = 0; k < S_Count; ++k) {
                const long c = mapped ? t.ColumnMap.Item(k) : t.PowerInspectPresetColumns[static_cast<std::size_t>(k)];
                if (c >= 0 && c < cells.size())
                    slot[static_cast<std::size_t>(k)] = cells[c];
            }
            break;
        }
        case 2:
        case 5:
            // Stops one cell early because a label in the last cell has no value after it.
            for (qsizetype i = 0; i + 1 < cells.size(); ++i) {
                const QString l = label(cells[i]);
                if (l.isEmpty())
                    continue;
                if (l == headerText(S_Meas)) {
                    slot[S_Meas] = cells[i + 1];
                } else if (l == headerText(S_Min)) {
                    slot[S_Min] = cells[i + 1];
                    minFound = true;
                } else if (l == marker(2) || l == marker(4)) {
                    slot[S_PlusTol] = cells[i + 1];
                } else if (l == marker(3)) {
                    // The total tolerance is no slot of its own; it serves to work out the bonus
                    // below.
                    totalFound = ar::ReportNumber(cells[i + 1].trimmed(), total);
                }
            }
            break;
        case 6:
            // The search starts just after cell 5, where the axis name of a position row stands.
            // The first pass or reject word becomes the measured value.
            for (qsizetype i = 6; i < cells.size(); ++i) {
                const QString w = cells[i].trimmed().toUpper();
                if (listedWord(w, ps.OKKeywords, ps.OKKeywordCount) || listedWord(w, ps.RejectKeywords, ps.RejectKeywordCount)) {
                    slot[S_Meas] = w;
                    break;
                }
            }
            break;
        case 7:
            for (qsizetype i = 0; i + 1 < cells.size(); ++i)
                if (label(cells[i]) == headerText(S_Max)) {
                    slot[S_Max] = cells[i + 1];
                    break;
                }
            break;
        default:
            break;
        }
        double plus = 0;
        // The bonus is what the total exceeds the plus tolerance by, to three decimals: total 0.25
        // and plus 0.2 give "0.050". With equal values the slot stays empty and no bonus is
        // counted.
        if (totalFound && ar::ReportNumber(slot[S_PlusTol].trimmed(), plus) && total > plus)
            slot[S_Bonus] = QString::number(std::round((total - plus) * 1000.0) / 1000.0, 'f', 3);

        // Must return before the axis is built below, since this row completes an existing axis.
        // The maximum is stored before DIACTSetMMMeasWC is called, so that call finds it in place.
        if (layout == 7) {
            const std::shared_ptr<clsAxis> pending = feature.Axis(pendingID);
            if (pending) {
                ar::ActualFor(*pending, sampleID)->setActualInfo(1, slot[S_Max].trimmed());
                DIACTSetMMMeasWC(pending, sampleID);
            }
            return QString();
        }
        auto shared = std::make_shared<clsAxis>();
        clsAxis& axis = *shared;
        // Skips blank slots, so an empty cell writes nothing to the axis and no bonus is counted
        // for it.
        const auto put = [&](long which, const std::function<void(const QString&)>& set) {
            const QString v = slot[static_cast<std::size_t>(which)].trimmed();
            if (!v.isEmpty())
                set(v);
        };
        put(S_Nominal, [&](const QString& v) { axis.setAxisInfo(3, v); });
        put(S_PlusTol, [&](const QString& v) { axis.setAxisInfo(4, v); });
        put(S_MinusTol, [&](const QString& v) { axis.setAxisInfo(5, ar::SignRemoved(v)); });
        put(S_Meas, [&](const QString& v) { ar::ActualFor(axis, sampleID)->setActualInfo(0, v); });
        put(S_Bonus, [&](const QString& v) {
            ar::ActualFor(axis, sampleID)->setActualInfo(3, v);
            axis.setAxisInfo(6, axis.AxisInfo(6).ToDouble() + 1);
        });
        put(S_Dev, [&](const QString& v) { ar::ActualFor(axis, sampleID)->setActualInfo(4, v); });
        put(S_Max, [&](const QString& v) { ar::ActualFor(axis, sampleID)->setActualInfo(1, v); });
        put(S_Min, [&](const QString& v) { ar::ActualFor(axis, sampleID)->setActualInfo(2, v); });
        long index = axisIndex;
        AR_ParseAxisInfoSet(row, axis, axisKind, index);
        // Read after AR_ParseAxisInfoSet, so the bonus and finishing calls use the name the axis
        // has once its information is set.
        const QString name = axis.AxisInfo(2).ToString();
        AR_ParseAxisBonusApplicable(shared, name);
        ar::AxisFinishAll(*this, shared, feature, sampleID, name);
        const QString id = feature.AxisIDGetNext();
        feature.AxisAdd(shared, id);
        // The axis is already in the feature at this point, so the caller can find it by this ID
        // when the maximum arrives.
        return minFound ? id : QString();
    });
}

// Each line is classified, often reclassified by the state of the walk, then the open block is
// closed if one is pending, and only then is the line parsed. PowerInspectAxisCell carries state
// between rows: 5 means that a position block is open.
bool clsAddRemoveFiles::AR_DSAddPowerInspect()
{
    return vq::Trap(Label("AR_DSAddPowerInspect"), false, [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        // A header row of an earlier file says nothing about this one.
        TemplateSettings().ColumnMap.Clear();
        PowerInspectAxisCell = 0;
        const long start = AR_DSTPGetInfo();
        if (start == 0)
            return false;
        const QString sampleID = StagedSample()->SampleID();
        // Matches at the start of the text with two digits: "SP-01" is a point, "SP-1" is not.
        static const QRegularExpression surfacePoint(QStringLiteral("^SP-\\d\\d"));

        ar::Block g;
        // positionRow holds the row that opened a position block, pendingAxisID names an axis
        // still waiting for its maximum, and firstPointItem is the balloon item that later surface
        // points take over.
        QString previousID, positionRow, pendingAxisID, firstPointItem;
        bool surfaceMode = false;
        // The profile kind and index are kept because point rows carry no axis name of their own.
        long pointCount = 0, profileKind = 0, profileIndex = -1;
        long positionKind = 0, positionIndex = -1;

        // Stores or reports the open block and starts an empty one. A block with axes may first be
        // marked for combining with the previous feature or be renamed as a surface point.
        const auto close = [&] {
            if (g.axes) {
                const QStringList ids = g.feature->AxisKeys();
                bool combine = false;
                const std::shared_ptr<clsFeature> previous =
                    previousID.isEmpty() ? nullptr : StagedSample()->Feature(previousID);
                // Applies to a block with exactly one axis: kind 13 is combined when its name
                // equals that of the previous feature, kind 2 when it has no name at all.
                if (t.PowerInspectCombinePosDiaAxes == 1 && ids.size() == 1 && previous) {
                    const long kind = g.feature->Axis(ids[0])->AxisInfo(11).ToLong();
                    const QString name = g.feature->FeatureInfo(2).ToString();
                    if (kind == 13)
                        combine = name == previous->FeatureInfo(2).ToString();
                    else if (kind == 2)
                        combine = name.isEmpty();
                }
                if (surfaceMode) {
                    if (pointCount == 0) {
                        // Only the first point can carry the balloon item itself; it is remembered
                        // here so that the points after it receive the same one.
                        const vq::Variant items = g.feature->BPInfoEnum();
                        firstPointItem = items.IsArray() && !items.Array().Data().empty()
                                             ? items.Array().Data().front().ToString()
                                             : QString();
                    } else if (!firstPointItem.isEmpty()) {
                        AR_ParseBPItem(firstPointItem, *g.feature, TL_Feature, false);
                    }
                    // The number is raised before use, so the points are named "SP: 1", "SP: 2"
                    // and so on.
                    g.feature->setFeatureInfo(2, QStringLiteral("SP: ") + QString::number(++pointCount));
                }
                const QString id = AR_DSFeatureAdd(g.feature, previousID, g.marks.characteristic, combine);
                // An appended feature leaves the feature it went to as the one added last.
                if (!id.isEmpty())
                    previousID = id;
            } else {
                ar::BlockWithoutAxes(*this, g.marks.section, previousID, g.collected, true);
            }
            // Kept outside the block, so assigning a new block would not clear it.
            FeatureGDT.Clear();
            g = ar::Block{};
        };

        long cursor = start;
        QString line = AR_LineCurrent(cursor);
        bool ending = false;
        while (!ending) {
            long axisKind = 0, axisIndex = -1;
            // The default covers a cursor of 0: the end of the text is then handled as an end
            // marker and the last block still gets closed.
            long kind = LT_EOFMarker;
            // text is what gets parsed and collected and may be cut down to one cell; line stays
            // whole, because the axis parser needs its cells.
            QString text = line;
            if (cursor > 0)
                kind = AR_LineType(line, false, axisKind, axisIndex, cursor);
            if (kind == LT_Axis) {
                // An axis row found by name ends a running point table, and the points' balloon
                // items are forgotten with it.
                if (surfaceMode) {
                    BalloonMemory.clear();
                    surfaceMode = false;
                }
                if (PowerInspectAxisCell == 5) {
                    // The position row itself is only remembered. Its values come from a later row
                    // of the block, so it is skipped here and its kind and index are lent to that
                    // row.
                    positionRow = line;
                    positionKind = axisKind;
                    positionIndex = axisIndex;
                    kind = LT_SkipLine;
                } else if (axisKind == 14) {
                    surfaceMode = true;
                    pointCount = 0;
                    profileKind = axisKind;
                    profileIndex = axisIndex;
                    kind = LT_Text;
                }
                // An axis row leaves pending set behind it; clearing it here lets consecutive axis
                // rows share a feature. Point rows do not pass through here, so each one closes
                // the point before it.
                g.pending = false;
            } else if (kind == LT_MeasHeader) {
                AR_ParseMeasHeaderPowerInspect(line);
                g.pending = g.pending || g.axes;
            } else if (kind == LT_FeatureDivider) {
                // A blank divider after name lines but before the first axis is kept as a blank
                // line, otherwise the name would be cut off from its axes.
                if (g.axes || !(g.marks.characteristic || g.marks.feature) || !line.trimmed().isEmpty())
                    g.pending = true;
                else
                    kind = LT_BlankLine;
            } else if (kind == LT_BlankLine) {
                // A blank line ends an open position block; if no result row came, the fallback
                // below then takes the value from the position row.
                if (PowerInspectAxisCell == 5)
                    g.pending = true;
            } else if (kind == LT_Text) {
                const QString upper = QString(line).remove(u'\t').toUpper();
                if (surfaceMode) {
                    if (surfacePoint.match(upper).hasMatch()) {
                        // The point is given the profile's kind and index, and cell 0 selects the
                        // layout with fixed cells.
                        kind = LT_Axis;
                        axisKind = profileKind;
                        axisIndex = profileIndex;
                        PowerInspectAxisCell = 0;
                        g.marks.feature = true;
                    } else {
                        QString items = upper.trimmed();
                        const long balloon = AR_LineBPItemType(items, true);
                        // In a point table a row with a balloon item is kept as text; the other
                        // rows that are no points are skipped.
                        if (balloon == 1 || balloon == 2) {
                            text = upper.trimmed();
                        } else {
                            kind = LT_SkipLine;
                            // The table's heading row starts with NAME and leaves the mode on. Any
                            // other row ends the table, and since the row itself is skipped, the
                            // block closes at the next line that counts.
                            if (!upper.trimmed().startsWith(QLatin1String("NAME"))) {
                                surfaceMode = false;
                                g.pending = true;
                            }
                        }
                    }
                } else {
                    bool removed = false;
                    // Compared without tabs and in upper case, but not trimmed: a line to be
                    // removed must otherwise match in full.
                    for (long i = 0; i <= t.PowerInspectRemoveLines.Upper; ++i)
                        removed = removed || upper == t.PowerInspectRemoveLines.Items[static_cast<std::size_t>(i)].TextUpper;
                    if (removed || upper.trimmed().isEmpty()) {
                        kind = LT_BlankLine;
                        text.clear();
                    } else {
                        const QStringList cells = ar::InfoCells(line);
                        // Rows of four or more cells are table rows, judged by cell 1; shorter
                        // lines go on as plain text.
                        if (cells.size() >= 4) {
                            const QString first = cells[1].trimmed().toUpper();
                            if (PowerInspectAxisCell == 5) {
                                // Marker 1 is the row with the values: it becomes an axis row, and
                                // as the axis cell is still 5 it is read as label/value pairs.
                                // Marker 0 supplies the text from cell 3, and other rows of the
                                // block are skipped.
                                if (first == marker(1)) {
                                    kind = LT_Axis;
                                    axisKind = positionKind;
                                    axisIndex = positionIndex;
                                } else if (first == marker(0)) {
                                    text = cells.size() > 3 ? cells[3].trimmed().toUpper() : QString();
                                } else {
                                    kind = LT_SkipLine;
                                }
                            } else {
                                // The maximum stands in the row after the one with the minimum. It
                                // has to be added before the block is closed further down, while
                                // the axis still belongs to the open feature; kind 0 and index -1
                                // are not used in this mode.
                                if (!pendingAxisID.isEmpty()) {
                                    AR_ParseAxisPowerInspect(line, *g.feature, 0, -1, pendingAxisID);
                                    pendingAxisID.clear();
                                }
                                text = first;
                                if (text.isEmpty())
                                    kind = LT_SkipLine;
                            }
                        }
                        if (g.axes)
                            g.pending = true;
                    }
                }
            }
            if (kind == LT_EOFMarker) {
                ending = true;
                g.pending = true;
            }
            // A position block whose result row never came: its pass or reject word is the value.
            if (PowerInspectAxisCell == 5 && !g.axes && g.pending && !positionRow.isEmpty()) {
                // Layout 6 applies to this one call; the 0 afterwards marks the position block as
                // finished, and setting axes makes close store the feature instead of reporting
                // its text.
                PowerInspectAxisCell = 6;
                AR_ParseAxisPowerInspect(positionRow, *g.feature, positionKind, positionIndex, QString());
                PowerInspectAxisCell = 0;
                g.axes = true;
                g.pending = true;
            }
            // Passive lines neither close a pending block nor get collected; the closing waits for
            // the next other line.
            const bool passive = kind == LT_PageDivider || kind == LT_StripChars || kind == LT_SkipLine;
            if (g.pending && !passive)
                close();
            // Leaves only after close has run, so the last block is stored before the loop ends.
            if (ending)
                break;

            bool collect = !passive;
            if (kind == LT_Axis) {
                // Not empty when the row had a minimum; the ID then waits for the next table row,
                // which brings the maximum.
                pendingAxisID = AR_ParseAxisPowerInspect(line, *g.feature, axisKind, axisIndex, QString());
                // Ends an open position block, so later rows are no longer read as part of it.
                PowerInspectAxisCell = 0;
                g.axes = true;
                g.pending = true;
            } else if (kind == LT_BlankLine) {
                text.clear();
            } else if (kind == LT_Text) {
                text.remove(u'\t');
                long textKind = AR_LineTypeText(text, true);
                QString items;
                long balloon = 0;
                textKind = ar::BalloonDecision(*this, textKind, text, *g.feature, items, balloon);
                if (surfaceMode && textKind == TL_Feature && !g.feature->FeatureInfo(2).ToString().isEmpty()) {
                    // The profile's name was the characteristic of the points that follow.
                    const QString oldName = g.feature->FeatureInfo(2).ToString();
                    const long oldLines = g.feature->FeatureInfo(3).ToLong();
                    g.feature->setFeatureInfo(2, QString());
                    g.feature->setFeatureInfo(3, QString());
                    AR_ParseCharacteristic(oldName, *g.feature);
                    // The joined name was parsed as a single characteristic line, so the extra
                    // lines are added by hand: a name that took 3 lines adds 2.
                    if (oldLines > 1)
                        g.feature->setFeatureInfo(12, g.feature->FeatureInfo(12).ToLong() + oldLines - 1);
                    // The current line is now treated as a continuation of that characteristic and
                    // not as a new name.
                    textKind = TL_Characteristic;
                }
                collect = ar::TextLineBuild(*this, textKind, text, *g.feature, balloon, items, g.marks, true);
            }
            // text is collected and not the line as read, so a warning shows the reduced text,
            // such as the single cell taken from a table row.
            if (collect)
                g.collect(text);
            line = AR_LineDown(cursor);
        }
        return true;
    });
}
