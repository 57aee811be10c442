// The delimited readers: one characteristic per row, the columns named by a header row. The
// column map holds column kind -> column index here (the column-position readers keep
// character position -> header in the same map).
#include "clsAddRemoveFiles.h"

#include "ImportInternal.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basDataInterfaceGDT.h"
#include "basDataInterfaceMerge.h"
#include "basTemplate.h"
#include "basVelquor.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsFeature.h"
#include "clsSampleNew.h"
#include "clsUtilix.h"

#include <cmath>

using ar::Label;

namespace {

// Column kinds of the delimited rows (0..8 are the measurement headers).
enum : long {
    // Kinds 0 to 8 double as indexes into MeasurementHeaders, and all kinds are keys of the column
    // map, so renumbering one affects both. Kinds 23 to 30 have no names; they are two groups of
    // four told apart by arithmetic in AR_ParseAxisCSV.
    CK_Label = 0,
    CK_Nominal = 1,
    CK_PlusTol = 2,
    CK_MinusTol = 3,
    CK_Meas = 4,
    CK_Bonus = 5,
    CK_Dev = 6,
    CK_FeatureName = 9,
    CK_UserUpperTol = 10,
    CK_ExtraLine0 = 11,
    CK_ExtraLine1 = 12,
    CK_PCDDimension = 15,
    CK_PCDDescription = 16,
    CK_Characteristic = 20,
    CK_Item = 21,
    CK_MetrosoftName = 22,
    // Upper bound of the kind loop in AR_ParseAxisCSV; a kind above it would be mapped from the
    // header but not read from the rows.
    CK_Last = 30,
};

bool isNumber(const QString& text, double& v) { return ar::ReportNumber(text, v); }
bool isNumber(const QString& text)
{
    double v = 0;
    return ar::ReportNumber(text, v);
}
// Rounding to twelve decimals removes the noise of binary subtraction: 0.3 - 0.1 is held as
// 0.19999999999999998 and is written as 0.2.
QString numberText(double v) { return vq::NumberToString(std::round(v * 1e12) / 1e12); }

} // namespace

// "-0.05" becomes "0.05", because minus tolerances are kept as magnitudes. A cell that is not a
// number comes back unchanged, so a text with a hyphen is not damaged.
QString ar::SignRemoved(const QString& cell)
{
    if (!isNumber(cell))
        return cell;
    QString out = cell;
    qsizetype at = out.indexOf(u'-');
    if (at < 0)
        at = out.indexOf(u'+');
    if (at >= 0)
        out.remove(at, 1);
    return out;
}

namespace {

// Compares by value and not by text, so "999", "-999.0" and "999.000" all count, while "999.1"
// does not.
bool is999(const QString& cell)
{
    double v = 0;
    return isNumber(cell, v) && std::fabs(v) == 999;
}

// The kind a header cell (trimmed, upper case) names for the template's type; -1 none.
long columnKind(const QString& cell)
{
    // The template's measurement headers are tried first, then the fixed word "AX", then the words
    // of the software type, so a word listed twice takes the earlier meaning. Empty template words
    // are skipped, otherwise they would match an empty cell.
    const TemplateSettingsRecord& t = TemplateSettings();
    for (long h = 0; h <= 8; ++h) {
        const QString& word = t.MeasurementHeaders[static_cast<std::size_t>(h)].TextUpper;
        if (!word.isEmpty() && word == cell)
            return h;
    }
    if (cell == QLatin1String("AX"))
        return CK_Label;
    // Pairs names and kinds by position: the first kind belongs to names[0], the second to
    // names[1]. The lists below must therefore follow the order of the template arrays and must
    // not be longer than they are.
    const auto own = [&](const auto& names, std::initializer_list<long> kinds) -> long {
        std::size_t i = 0;
        for (long kind : kinds) {
            const QString& word = names[i++].TextUpper;
            if (!word.isEmpty() && word == cell)
                return kind;
        }
        return -1;
    };
    switch (t.SoftwareType) {
    case 4:
        return own(t.CalypsoCM, {CK_FeatureName, CK_UserUpperTol, CK_ExtraLine0, CK_ExtraLine1});
    case 15:
        return own(t.CSVCM, {CK_Characteristic, CK_FeatureName, CK_Item});
    case 16:
        return own(t.QC5000CM, {CK_Characteristic, CK_FeatureName, CK_Item});
    case 19:
        return own(t.MetrologicCM, {CK_Characteristic, CK_FeatureName, CK_Item});
    case 20:
        return own(t.Cam2CM, {CK_Characteristic, CK_FeatureName, CK_Item});
    case 21:
        return own(t.StatsExportCM, {CK_Characteristic, CK_FeatureName, CK_Item});
    case 25:
        // The unnamed kinds 23 to 26 and 27 to 30 each stand for nominal, value, plus and minus,
        // in that order.
        return own(t.MetrosoftCMCM, {CK_FeatureName, CK_MetrosoftName, CK_Item, 23, 24, 25, 26, 27, 28, 29, 30});
    case 26:
        return own(t.PCDmisCSVCM, {CK_PCDDimension, CK_PCDDescription});
    default:
        return -1;
    }
}

// The first label of the axis kinds 1..18 equal to the text.
bool labelMatch(const QString& label, long& axisKind, long& axisIndex)
{
    // The comparison is exact, so the caller must pass the label in upper case. If two kinds list
    // the same label the lower kind wins, and without a match both outputs keep their old values.
    const TemplateSettingsRecord& t = TemplateSettings();
    for (long k = 1; k <= 18; ++k) {
        const TemplateList& names = t.AxesList[static_cast<std::size_t>(k)].Names;
        for (long i = 0; i <= names.Upper; ++i)
            if (names.Items[static_cast<std::size_t>(i)].TextUpper == label) {
                axisKind = k;
                axisIndex = i;
                return true;
            }
    }
    return false;
}

} // namespace

// ---- the column map ----------------------------------------------------------------------------

QString ar::RowDelimiter()
{
    // Splitting the header and splitting the rows both use this choice; with different delimiters
    // the mapped column numbers would not fit the rows.
    const TemplateSettingsRecord& t = TemplateSettings();
    return t.SoftwareType == 4 ? t.CalypsoDelimiter.TextUpper : t.InfoDelimiters.TextUpper;
}

// Rebuilds the column map from a given header line or, for an empty line, from the first template
// marker found in the text. The map is cleared first, so after a failed search no columns of an
// earlier report remain and the row tests refuse each line.
bool clsAddRemoveFiles::AR_ParseMeasHeaderCSV(const QString& line)
{
    return vq::Trap(Label("AR_ParseMeasHeaderCSV"), false, [&] {
        TemplateSettingsRecord& t = TemplateSettings();
        t.ColumnMap.Clear();
        QString header = line;
        if (header.isEmpty()) {
            bool found = false;
            // The order of the markers decides, not their place in the text: a marker listed first
            // wins even if another one occurs earlier.
            for (long i = 0; i <= t.MeasHeadMarkers.Upper && !found; ++i) {
                const QString& marker = t.MeasHeadMarkers.Items[static_cast<std::size_t>(i)].TextUpper;
                const qsizetype at = marker.isEmpty() ? -1 : m_text.indexOf(marker, 0, Qt::CaseInsensitive);
                if (at < 0)
                    continue;
                // indexOf counts from 0 and the cursor from 1, so a match at the very start gives
                // cursor 1.
                long cursor = static_cast<long>(at) + 1;
                header = AR_LineCurrent(cursor);
                found = true;
            }
            if (!found)
                return false;
        }
        const QString delimiter = ar::RowDelimiter();
        // Without a delimiter the whole line is one cell, because splitting by an empty string
        // would cut between characters. Empty parts are kept so that a cell's position is its true
        // column: in "A,,B" the B is column 2.
        const QStringList cells = delimiter.isEmpty() ? QStringList{header.toUpper()}
                                                      : header.toUpper().split(delimiter, Qt::KeepEmptyParts);
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const QString cell = cells[i].trimmed();
            if (cell.isEmpty())
                continue;
            const long kind = columnKind(cell);
            // If a header word occurs twice, its first column is the one that counts.
            if (kind >= 0 && !t.ColumnMap.Exists(kind))
                t.ColumnMap.Add(kind, static_cast<long>(i));
        }
        return true;
    });
}

// ---- axis rows ---------------------------------------------------------------------------------

bool clsAddRemoveFiles::AR_LineIsAxisCSV(const QString& upper, long& axisKind, long& axisIndex) const
{
    // Tells whether a row holds a characteristic and, if so, which label of which axis kind. It
    // needs a column map with a label column and an upper-cased line. Type 16 is not in the list,
    // as its label is not in a column of its own; AR_LineIsAxisQC5000 handles it.
    return vq::Trap(Label("AR_LineIsAxisCSV"), false, [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        const long type = t.SoftwareType;
        bool delimitedType = false;
        for (long d : {4, 15, 19, 20, 21, 25, 26, 29})
            delimitedType = delimitedType || d == type;
        if (!delimitedType || upper.trimmed().isEmpty() || !t.ColumnMap.Exists(CK_Label))
            return false;
        long compare = 0;
        // Splits with the same delimiter and comma and period settings as AR_ParseAxisCSV, so that
        // both see the same cells in the same columns.
        const QStringList cells = AR_StringSplit(upper, ar::RowDelimiter(), -1, compare, t.HiddenCSVRemoveCommas,
                                                 t.HiddenCSVRemovePeriods);
        const long labelColumn = t.ColumnMap.Item(CK_Label);
        if (cells.size() < labelColumn + 1)
            return false;
        QString label = cells[labelColumn];
        if (t.AxesTrimLine == 1)
            label = label.trimmed();
        // Type 4 takes its label as it stands. For the others a blank label becomes "NO AXIS",
        // which makes the row an axis only if the template lists that text as a label.
        if (type != 4) {
            if (label.trimmed().isEmpty()) {
                label = QStringLiteral("NO AXIS");
            } else if (type == 20 || type == 25) {
                // For type 20 "X 12.5" is cut at the blank to "X"; for type 25 "D[1]" is cut at
                // the bracket to "D".
                const qsizetype cut = label.indexOf(type == 20 ? u' ' : u'[');
                if (cut >= 0)
                    label = label.left(cut).trimmed();
            }
        }
        if (!labelMatch(label, axisKind, axisIndex))
            return false;
        // A matching label alone is not enough for type 20: some cell after the first must hold
        // text, so a line with just a label is not taken for a measurement.
        if (type == 20) {
            for (qsizetype i = 1; i < cells.size(); ++i)
                if (!cells[i].trimmed().isEmpty())
                    return true;
            return false;
        }
        return true;
    });
}

// Here the label stands in front of the measured value in the same cell: "X 10.02 mm" gives "X". A
// cell that is empty or begins with a number counts as "NO AXIS".
bool clsAddRemoveFiles::AR_LineIsAxisQC5000(const QString& upper, long& axisKind, long& axisIndex) const
{
    return vq::Trap(Label("AR_LineIsAxisQC5000"), false, [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        if (upper.trimmed().isEmpty() || !t.ColumnMap.Exists(CK_Meas) || t.InfoDelimiters.TextUpper.isEmpty())
            return false;
        const QStringList cells = upper.split(t.InfoDelimiters.TextUpper, Qt::KeepEmptyParts);
        // The row offset shifts the measured column to the right; AR_ParseAxisCSV allows for the
        // same shift by dropping that many leading cells.
        const long column = t.ColumnMap.Item(CK_Meas) + m_rowOffset;
        if (column >= cells.size())
            return false;
        const QString cell = QString(cells[column].trimmed()).remove(u'"').trimmed();
        QString label = QStringLiteral("NO AXIS");
        if (!cell.isEmpty()) {
            const QStringList words = cell.split(u' ', Qt::SkipEmptyParts);
            if (!words.isEmpty() && !isNumber(words.front()))
                label = words.front();
        }
        return labelMatch(label, axisKind, axisIndex);
    });
}

// Builds one axis from one row. Cells are stored first, then the steps for the software type
// adjust them, and the axis joins the feature at the very end, so these steps never see it in the
// feature's list.
bool clsAddRemoveFiles::AR_ParseAxisCSV(const QString& line, clsFeature& feature, long axisKind, long axisIndex,
                                        QStringList* extraLines)
{
    return vq::TrapOk(Label("AR_ParseAxisCSV"), [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        const long type = t.SoftwareType;
        const TemplateColumnMap& map = t.ColumnMap;
        const QString sampleID = StagedSample()->SampleID();
        auto shared = std::make_shared<clsAxis>();
        clsAxis& axis = *shared;
        long compare = 0;
        QStringList cells =
            AR_StringSplit(line, ar::RowDelimiter(), -1, compare, t.HiddenCSVRemoveCommas, t.HiddenCSVRemovePeriods);
        // Gives -1 for a column beyond the end of this row, so short rows are read as far as they
        // go. It refers to cells itself and not to a copy, so its limit follows the cells dropped
        // for type 16.
        const auto column = [&](long kind) -> long {
            const long c = map.Item(kind);
            return c >= 0 && c < cells.size() ? c : -1;
        };

        if (type == 16) {
            if (m_rowOffset > 0)
                cells = cells.mid(m_rowOffset);
            for (QString& cell : cells)
                cell = cell.remove(u'"').trimmed();
            // "X 10.02 mm": the number of a labelled value with its unit.
            for (long kind : {CK_Dev, CK_Meas, CK_Nominal, CK_MinusTol, CK_PlusTol}) {
                const long c = column(kind);
                if (c < 0 || cells[c].isEmpty())
                    continue;
                const QStringList words = cells[c].split(u' ', Qt::SkipEmptyParts);
                // A single word is left alone. In "X 10.02 mm" the first word that reads as a
                // number, 10.02, replaces the cell; if none does, the cell keeps its text.
                if (words.size() < 2)
                    continue;
                for (const QString& w : words)
                    if (isNumber(w)) {
                        cells[c] = w;
                        break;
                    }
            }
        }

        long valueColumn = -1;
        QString labelText;
        // Kinds are handled in ascending order and not in the order of the columns, so after the
        // loop valueColumn belongs to the highest kind from CK_Meas upwards that has a column in
        // this row.
        for (long kind = CK_Label; kind <= 8; ++kind) {
            const long c = column(kind);
            if (c < 0)
                continue;
            QString cell = cells[c];
            if (type == 20 && kind >= 1 && gUtilix)
                cell = gUtilix->StrNumberGet(cell, false).ToString();
            // Type 25 may write decimal commas, so "10,02" becomes "10.02". The label is spared
            // this and kept for the feature name, which is set near the end.
            if (type == 25) {
                if (kind == CK_Label)
                    labelText = cell.trimmed();
                else
                    cell.replace(u',', u'.');
            }
            const ColumnHeader& h = t.MeasurementHeaders[static_cast<std::size_t>(kind)];
            // Label, nominal and tolerances describe the axis and are shared by all samples; the
            // kinds after them belong to the actual of the staged sample. In both cases the
            // template's InfoIndex picks the slot.
            if (kind <= CK_MinusTol) {
                const bool tolerance = kind == CK_PlusTol || kind == CK_MinusTol;
                // With this setting a type 4 tolerance of 999 or -999 means that there is none;
                // the cell is skipped and the slot stays unset.
                if (type == 4 && t.CalypsoTol999Ignore == 1 && tolerance) {
                    if (is999(cell))
                        continue;
                } else if (cell.trimmed().isEmpty()) {
                    continue;
                }
                if (kind == CK_MinusTol)
                    cell = ar::SignRemoved(cell);
                axis.setAxisInfo(h.InfoIndex, cell);
            } else {
                ar::ActualFor(axis, sampleID)->setActualInfo(h.InfoIndex, cell);
                // Slot 6 is a counter and is raised by one for each bonus found; a user tolerance
                // below the plus tolerance raises it again further down.
                if (kind == CK_Bonus)
                    axis.setAxisInfo(6, axis.AxisInfo(6).ToDouble() + 1);
                if (t.CSVHorizontalActuals == 1)
                    valueColumn = c;
            }
        }

        // Runs after the measurement headers because the user tolerance is compared with the plus
        // tolerance that was stored there.
        if (type == 4) {
            for (long kind = CK_FeatureName; kind <= CK_ExtraLine1; ++kind) {
                const long c = column(kind);
                if (c < 0)
                    continue;
                const QString cell = cells[c];
                double user = 0, plus = 0;
                switch (kind) {
                case CK_FeatureName:
                    if (!cell.trimmed().isEmpty())
                        AR_ParseFeature(cell.trimmed(), feature);
                    break;
                case CK_UserUpperTol:
                    if (!isNumber(cell, user) || (t.CalypsoTol999Ignore == 1 && is999(cell)))
                        break;
                    // A user tolerance below the plus tolerance: the difference is bonus.
                    if (isNumber(axis.AxisInfo(4).ToString(), plus) && plus > user) {
                        // With plus 0.5 and user tolerance 0.3, the bonus in slot 3 is 0.2, the
                        // minus tolerance is emptied and the plus tolerance becomes 0.3. A user
                        // tolerance that is not smaller just replaces the plus tolerance.
                        ar::ActualFor(axis, sampleID)->setActualInfo(3, numberText(plus - user));
                        axis.setAxisInfo(6, axis.AxisInfo(6).ToDouble() + 1);
                        axis.setAxisInfo(5, QString());
                    }
                    axis.setAxisInfo(4, cell.trimmed());
                    break;
                default:
                    if (extraLines) {
                        // The list is grown to two entries before either is set, so a second line
                        // without a first one still lands at index 1. A null pointer means that
                        // the caller does not want the lines.
                        while (extraLines->size() < 2)
                            extraLines->append(QString());
                        (*extraLines)[kind - CK_ExtraLine0] = cell.trimmed();
                    }
                    break;
                }
            }
        } else {
            if (type == 16) {
                // Limits become tolerances.
                double nominal = 0, plus = 0, minus = 0;
                // With nominal 10 and limits 10.1 and 9.95, the plus tolerance becomes 0.1 and the
                // minus tolerance 0.05. A limit that is not a number is left as it is.
                isNumber(axis.AxisInfo(3).ToString(), nominal);
                if (isNumber(axis.AxisInfo(4).ToString(), plus))
                    axis.setAxisInfo(4, numberText(plus - nominal));
                if (isNumber(axis.AxisInfo(5).ToString(), minus))
                    axis.setAxisInfo(5, numberText(std::fabs(nominal - minus)));
            }
            for (long kind = CK_FeatureName; kind <= CK_Last; ++kind) {
                const long c = column(kind);
                if (c < 0)
                    continue;
                QString cell = cells[c];
                switch (kind) {
                case CK_FeatureName:
                case CK_MetrosoftName:
                    if (!cell.trimmed().isEmpty())
                        AR_ParseFeature(cell.trimmed(), feature);
                    break;
                case CK_Characteristic:
                    if (!cell.trimmed().isEmpty())
                        AR_ParseCharacteristic(cell.trimmed(), feature);
                    break;
                case CK_Item:
                    // For type 21 the first "DIM" is taken out, so "DIM 12" is stored in slot 30
                    // as "12".
                    if (type == 21) {
                        const qsizetype at = cell.indexOf(QLatin1String("DIM"), 0, Qt::CaseInsensitive);
                        if (at >= 0)
                            cell.remove(at, 3);
                    }
                    axis.setAxisInfo(30, cell.trimmed());
                    break;
                case CK_PCDDimension:
                case CK_PCDDescription: {
                    // The "~" is turned into the delimiter only now, after the row has been split,
                    // so it cannot create an extra column.
                    cell.replace(QLatin1String("~"), t.InfoDelimiters.TextUpper);
                    // A text already contained in the feature name adds nothing, so rows that
                    // repeat a dimension or description do not apply it again.
                    if (feature.FeatureInfo(2).ToString().contains(cell, Qt::CaseInsensitive))
                        break;
                    if (cell.trimmed().isEmpty())
                        break;
                    const QString name = QString(cell).remove(u'"').trimmed();
                    AR_ParseFeature(name, feature);
                    QString items = name;
                    if (kind == CK_PCDDescription && AR_LineBPItemType(items, true) == 1)
                        AR_ParseBPItem(items, feature, TL_Feature, false);
                    break;
                }
                case 23: case 24: case 25: case 26: case 27: case 28: case 29: case 30: {
                    cell = cell.replace(u',', u'.').trimmed();
                    if (cell.isEmpty())
                        break;
                    // Kinds 23 and 27 both give 0, and 24 and 28 both give 1. The second group
                    // fills only what the first group and the measurement headers left blank,
                    // hence the IsBlank tests below.
                    const long slot = (kind - 23) % 4; // 0 nominal, 1 value, 2 plus, 3 minus
                    if (slot == 1) {
                        const auto actual = ar::ActualFor(axis, sampleID);
                        if (ar::IsBlank(actual->ActualInfo(0)))
                            actual->setActualInfo(0, cell);
                    } else {
                        const long info = slot == 0 ? 3 : slot == 2 ? 4 : 5;
                        if (ar::IsBlank(axis.AxisInfo(info)))
                            axis.setAxisInfo(info, slot == 3 ? ar::SignRemoved(cell) : cell);
                    }
                    break;
                }
                default:
                    break;
                }
            }
            // Slot 30 is filled inside the loop above, so the item can be used for the feature
            // only after it.
            if (type == 19 && t.MetrologicFeatureAddItem == 1 && !axis.AxisInfo(30).ToString().isEmpty())
                AR_ParseFeature(axis.AxisInfo(30).ToString(), feature);
            if (type == 25 && !labelText.isEmpty())
                AR_ParseFeature(labelText, feature);
        }

        // Horizontal actuals: each cell right of the value column is one more sample.
        if (t.CSVHorizontalActuals == 1 && valueColumn >= 0) {
            // With the value in column 2 and five cells in the row, columns 3 and 4 go to the
            // extra samples 0 and 1. The IDs live outside this call, so the same position in the
            // next row goes to the same sample.
            for (qsizetype c = valueColumn + 1; c < cells.size(); ++c) {
                const qsizetype k = c - valueColumn - 1;
                // k grows by one from 0, so at most one ID is missing at a time and a single
                // append is enough.
                if (k >= ExtraSampleIDs.size())
                    ExtraSampleIDs << DISMIDGetNext(false);
                ar::ActualFor(axis, ExtraSampleIDs[k])->setActualInfo(0, cells[c]);
            }
        }

        // Works on a copy, because the index is passed as a variable that the call may change.
        long index = axisIndex;
        AR_ParseAxisInfoSet(line, axis, axisKind, index);
        const QString name = axis.AxisInfo(2).ToString();
        // A pending type serves one axis only: the first "M" row takes it, and it is cleared at
        // once so that later "M" rows keep their own type.
        if (type == 26 && name == QLatin1String("M") && PCDPendingType != 0) {
            axis.setAxisInfo(11, PCDPendingType);
            axis.setAxisInfo(12, PCDPendingTypeName);
            PCDPendingType = 0;
            PCDPendingTypeName.clear();
        }
        AR_ParseAxisBonusApplicable(shared, name);
        // These steps change the same axis in turn and each sees what the one before left, so
        // their order is part of the result. The name was read beforehand and stays the same for
        // all of them.
        if (type == 26 || type == 29) {
            AR_ParseAxisNomAsPTol(axis);
            AR_ParseAxisDevAsMeas(axis, sampleID);
            AR_ParseAxisUnilateralasZero(axis, name.toUpper());
            AR_ParseAxisGDTInfo(axis, false);
            DIAXParseProfile(feature, axis, sampleID, name);
            AR_ParseAxisNomAsEmpty(axis);
            DIACTSetMMMeasWC(shared, sampleID);
        }
        feature.AxisAdd(shared, feature.AxisIDGetNext());
    });
}
