/*
 * Takes the text typed into a cell of either grid, stores it in the data matrix and brings the
 * grids up to date. VQ_FGADEditCompleteUpdate turns the cell into an EditState, makes manual-entry
 * data first where a specification item has none, then hands over to titleUpdate or valueUpdate.
 * After a value or axis field has been stored, the axis's block of rows is located, cleared and
 * written again, in that order. The layout records in gGridInfo link rows and columns to features,
 * axes and samples, and flags and hooks tell the rest of the window what needs reloading.
 */
#include "GridEditWriteBack.h"

#include "DataMatrixGlobals.h"
#include "FlexGrid.h"
#include "GridCharts.h"
#include "GridColumns.h"
#include "GridEdit.h"
#include "GridFill.h"
#include "GridFillInternal.h"
#include "GridLayout.h"
#include "MainEnablingTable.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basDataInterfaceGDT.h"
#include "basDataInterfaceMerge.h"
#include "basDataInterfacePPAP.h"
#include "basSettings.h"
#include "basStatistics.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsPrintJobAxis.h"
#include "clsSample.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace {

QString label(const char* name) { return QStringLiteral("frmVelquor: ") + QLatin1String(name); }

// Any non-zero setting counts as on here, while settingIsOne accepts exactly 1, so the two are not
// interchangeable for settings with more than two states.
bool settingOn(long id) { return INIValueGet(id).ToDouble() != 0; }
bool settingIsOne(long id) { return INIValueGet(id).ToDouble() == 1; }

// Gives null for a missing matrix, an empty ID or an unknown ID, so callers have a single pointer
// to test before they use the feature.
std::shared_ptr<clsFeature> featureOf(const clsDataMatrix* matrix, const QString& featureID)
{
    return matrix && !featureID.isEmpty() && matrix->FeatureExists(featureID) ? matrix->Feature(featureID) : nullptr;
}

std::shared_ptr<clsAxis> axisOf(const clsDataMatrix* matrix, const QString& featureID, const QString& axisID)
{
    const std::shared_ptr<clsFeature> feature = featureOf(matrix, featureID);
    return feature && !axisID.isEmpty() && feature->AxisExists(axisID) ? feature->Axis(axisID) : nullptr;
}

// The index is not checked, so callers keep row below rowCount. The result refers to the live
// record: manualEntryFeature writes IDs through it.
GridRow& rowRecord(int grid, long row) { return gGridInfo[grid].tpRows[static_cast<std::size_t>(row)]; }
long rowCount(int grid) { return static_cast<long>(gGridInfo[grid].tpRows.size()); }
bool specLoaded() { return gProgramState().SpecExists; }

// The axis a PPAP row stands for: its specification axis while a specification is loaded.
std::shared_ptr<clsAxis> ppapRowAxis(const GridRow& r)
{
    return specLoaded() ? axisOf(gSpecMatrix.get(), r.strSpecFeatureID, r.strSpecAxisID)
                        : axisOf(gDataMatrix.get(), r.strFeatureID, r.strAxisID);
}

// Rows without an axis ID match nothing, not even themselves. Titles therefore end an axis block
// instead of joining up with neighbouring titles.
bool sameAxisRow(const GridRow& a, const GridRow& b)
{
    return a.strFeatureID == b.strFeatureID && a.strAxisID == b.strAxisID && !a.strAxisID.isEmpty();
}

// Rows belong to the same item when field 30 of their axes has the same text. A row without an
// axis is in no item, which is what ends the block scans of the PPAP grid.
bool inPPAPItem(const GridRow& r, const QString& item)
{
    const std::shared_ptr<clsAxis> axis = ppapRowAxis(r);
    return axis && axis->AxisInfo(30).ToString() == item;
}

// Where an edit of an axis row goes, by column id: the AxisInfo index, and whether the entry is
// kept as typed. -1: the sample's value.
struct AxisTarget {
    long index = -1;
    bool text = false;
};

// The text columns are looked up first, then the numeric ones. A column found in neither group
// gives index -1, which valueUpdate takes as an edit of the sample's value. The axis must not be
// null.
AxisTarget axisTarget(long columnID, const std::shared_ptr<clsAxis>& axis)
{
    static const std::map<long, long> textTargets{{gcItem, 30}, {64, 31}, {65, 32}, {66, 36}, {67, 37}, {68, 48},
                                                  {69, 49}, {70, 50}, {71, 38}, {72, 39}, {73, 40}, {74, 33}, {76, 35}};
    if (const auto it = textTargets.find(columnID); it != textTargets.end())
        return {it->second, true};
    if (columnID == gcNominal)
        return {!axis->AxisInfo(15).ToString().isEmpty() && INIValueGet(106).ToDouble() == 0 ? 15L : 3L, false};
    if (columnID == gcPlusTol)
        return {4, false};
    if (columnID == gcMinusTol)
        return {5, false};
    if (columnID >= gcCustom1 && columnID < gcCustom1 + 10)
        return {columnID - 23, false};
    return {};
}

// The value index a row kind writes: Meas 0, Max 1, Min 2, bonus 3, note 7.
long actualIndexOf(long kind)
{
    switch (kind) {
    case rkBonus: return 3;
    case rkMax: return 1;
    case rkMin: return 2;
    case rkLineStat: return 7;
    // Axis, Meas and doubled-profile rows all end here and write the measured value.
    default: return 0;
    }
}

// The keys are copied out first, so the caller can work on the values afterwards without being
// inside the axis's own iteration.
QStringList actualKeys(const clsAxis& axis)
{
    QStringList keys;
    axis.ActualsForEach([&](const QString& key, const std::shared_ptr<clsActual>&) { keys << key; });
    return keys;
}

// The value of the sample on the axis, made when a non-empty entry needs one.
std::shared_ptr<clsActual> actualFor(clsAxis& axis, const QString& sampleID, bool create)
{
    if (sampleID.isEmpty())
        return nullptr;
    if (axis.ActualExists(sampleID))
        return axis.Actual(sampleID);
    if (!create)
        return nullptr;
    auto actual = std::make_shared<clsActual>();
    axis.ActualAdd(actual, sampleID, true);
    return actual;
}

// Negative-nominal mirroring of the PPAP grid while it is edited.
class MirrorScope {
public:
    // The flag takes the argument either way, so passing false switches mirroring off for the
    // scope. The destructor puts the former state back on each early return of valueUpdate.
    explicit MirrorScope(bool on) : m_before(gMirrorNegNominal) { gMirrorNegNominal = on; }
    ~MirrorScope() { gMirrorNegNominal = m_before; }

private:
    bool m_before;
};

// The nominal is read with mirroring off, because valueUpdate has the flag set at that point and
// must decide by the sign that is really stored.
double storedNominal(const clsAxis& axis)
{
    const bool mirror = gMirrorNegNominal;
    gMirrorNegNominal = false;
    const double nominal = axis.AxisInfo(3).ToDouble();
    gMirrorNegNominal = mirror;
    return nominal;
}

// Works on the text and so keeps the digits as typed: "-2.5" becomes "2.5" and "2.5" becomes
// "-2.5". A leading plus has to be gone already; valueUpdate removes it.
QString negated(const QString& number)
{
    return number.startsWith(QLatin1Char('-')) ? number.mid(1) : QStringLiteral("-") + number;
}

// What one edit carries from step to step. The row and kind can be redirected to the axis row in
// the PPAP grid, and sampleID is replaced when a manual-entry sample is made.
struct EditState {
    int grid = 0;
    long row = 0;
    long col = 0;
    long kind = 0;
    QString featureID, axisID;
    QString sampleID;
    // Set when the edit made its own sample: the edited column then counts as a sample column
    // although its layout record names no sample yet, and the grids are reloaded at the end.
    bool madeSample = false;
    // Without this flag the other grid is not marked for refresh, even when data was stored.
    bool changed = false;
    // The entry went to an axis field, not to a sample's value. Just such edits can alter how the
    // axis matches its specification place.
    bool axisColumnEdit = false;
};

// ---- manual entry against the specification ------------------------------------------------

std::shared_ptr<clsAxis> manualEntryAxis(const clsAxis& spec)
{
    auto axis = std::make_shared<clsAxis>();
    axis->setAxisInfo(13, 1);
    axis->setAxisInfo(2, QStringLiteral("M.E."));
    axis->setAxisInfo(33, QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    // The tolerances, nominal and descriptive fields are copied from the specification axis, so
    // the new axis starts out with the same limits and item text as the row it was made for.
    for (const long i : {3L, 5L, 4L, 30L, 31L, 32L, 48L, 49L, 50L})
        axis->setAxisInfo(i, spec.AxisInfo(i));
    return axis;
}

// The rows of the edited item that have no data axis yet: one per axis row (each place of the
// item has its own axis row), none for the Min, Max, Meas or bonus rows under them.
std::vector<long> itemRowsWithoutData(long row)
{
    std::vector<long> rows;
    const std::shared_ptr<clsAxis> specAxis = ppapRowAxis(rowRecord(gdPPAP, row));
    if (!specAxis)
        return rows;
    const QString item = specAxis->AxisInfo(30).ToString();
    // Index -1 asks for the first row of the whole item, whatever the fields of its data axes
    // hold, so places above the edited row are collected too.
    for (long r = VQ_FGADEditCompleteAxisLine(gdPPAP, row, -1, vq::Variant()); r < rowCount(gdPPAP); ++r) {
        const GridRow& record = rowRecord(gdPPAP, r);
        if (!record.strAxisID.isEmpty())
            continue;
        if (!inPPAPItem(record, item))
            break;
        if (record.enRowType == rkAxis)
            rows.push_back(r);
    }
    return rows;
}

bool manualEntrySample(EditState& s)
{
    auto sample = std::make_shared<clsSample>();
    sample->setFileInfo(1, QStringLiteral("ME"));
    sample->setFileInfo(4, ManualEntryStamp());
    sample->setFileInfo(5, gProgramState().SettingsName[2]);
    const QString id = DISMIDGetNext(false);
    // The edit state changes after the sample has been accepted. On failure the caller gives up
    // before a feature is made.
    if (!gDataMatrix->SampleAdd(sample, id))
        return false;
    s.sampleID = id;
    s.madeSample = true;
    return true;
}

// Makes the manual-entry feature with one axis per row and links each row's place (or its
// specification axis) to the new axis.
void manualEntryFeature(const std::vector<long>& rows, long editedRow)
{
    // The list is empty when the sample alone was missing, and also when the edited row has no
    // specification axis, so spec can be used below without a test.
    if (rows.empty())
        return;
    const std::shared_ptr<clsAxis> spec = ppapRowAxis(rowRecord(gdPPAP, editedRow));
    auto feature = std::make_shared<clsFeature>();
    feature->setFeatureInfo(11, QStringLiteral("Manual Entry"));
    feature->setFeatureInfo(12, 1);
    feature->setFeatureInfo(2, QStringLiteral("ME ") + gDataMatrix->FeatureIDGetNextME());
    feature->setFeatureInfo(3, 1);
    QStringList axisIDs;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString axisID = feature->AxisIDGetNext();
        feature->AxisAdd(manualEntryAxis(*spec), axisID);
        axisIDs << axisID;
    }
    // The axes are added before this, so that the match ID and the defaults are made for the
    // complete feature.
    feature->setFeatureInfo(0, DIFTMatchIDCreate(feature));
    feature->setFeatureInfo(1, 1);
    DIMXCHSetDefault(feature);
    DIMXSTSetDefault(feature);
    bool selectionOnNew = false;
    const QString featureID = gDataMatrix->FeatureAdd(feature, false, true, false, selectionOnNew);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        GridRow& record = rowRecord(gdPPAP, rows[i]);
        // Writing the IDs into the layout record lets the running edit find its new axis at once,
        // without waiting for the grid to be loaded again.
        record.strFeatureID = featureID;
        record.strAxisID = axisIDs[static_cast<int>(i)];
        const std::shared_ptr<clsAxis> axis = feature->Axis(record.strAxisID);
        const std::shared_ptr<clsAxis> specAxis = ppapRowAxis(record);
        if (!specAxis)
            continue;
        // These four values identify the data axis from the specification side; otherGridsMark
        // searches with the same four. A place keeps them in fields 3 to 6 with 7 set to 1, a
        // specification axis without a place in 41 to 44 with 45 set to 1.
        const vq::Variant link[] = {feature->FeatureInfo(0), feature->FeatureInfo(1), axis->AxisInfo(0),
                                    axis->AxisInfo(1)};
        if (!record.strAxisPlaceID.isEmpty() && specAxis->AxisPlaceExists(record.strAxisPlaceID)) {
            const std::shared_ptr<clsPrintJobAxis> place = specAxis->AxisPlace(record.strAxisPlaceID);
            for (int k = 0; k < 4; ++k)
                place->setAxisInfo(3 + k, link[k]);
            place->setAxisInfo(7, 1);
        } else {
            for (int k = 0; k < 4; ++k)
                specAxis->setAxisInfo(41 + k, link[k]);
            specAxis->setAxisInfo(45, 1);
        }
    }
    ProgramState& ps = gProgramState();
    ps.GridReloadRequested = true;
    DIDTMUpdateExists();
    ps.DataChanged = true;
    gGridRefresh().allData = true;
}

// ---- titles ----------------------------------------------------------------------------------

bool titleUpdate(EditState& s, const QString& entry, long lines)
{
    static const std::map<long, long> indexOfKind{{rkCharTitle, 11}, {rkFeatureTitle, 2}, {rkSectionTitle, 5},
                                                  {rkSectionNote, 8}};
    const std::shared_ptr<clsFeature> feature = featureOf(gDataMatrix.get(), s.featureID);
    if (!feature)
        return false;
    const long index = indexOfKind.at(s.kind);
    // An unchanged title counts as handled, but neither DataChanged nor the refresh flag is set.
    // The comparison uses the entry before its trailing spaces are cut.
    if (feature->FeatureInfo(index).ToString() == entry)
        return true;
    QString text = entry;
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    // Field 11 goes through its own update by feature ID. The other titles are stored directly,
    // with the line count in the field after the text: text in 2 and lines in 3, 5 and 6, or 8 and
    // 9.
    if (index == 11)
        DIMXFeatCHNameUpdate(s.featureID, text, lines);
    else {
        feature->setFeatureInfo(index, text);
        feature->setFeatureInfo(index + 1, lines);
    }
    gProgramState().DataChanged = true;
    s.changed = s.grid == gdPPAP;
    return true;
}

// ---- values and axis fields --------------------------------------------------------------------

// The row an edit acts on in the PPAP grid: an edit beside the values of a Min, Max, Meas, bonus
// or doubled-profile row is an edit of its axis row, the nearest axis row above with the same IDs.
long ppapAxisRow(long row)
{
    // All five IDs must agree, so the search cannot leave the edited place even if a neighbour
    // shows the same axis. With an axis row at 12 and its Max and Min at 13 and 14, an edit on row
    // 14 acts on row 12. If no axis row is found, the edited row itself is returned.
    const GridRow& edited = rowRecord(gdPPAP, row);
    for (long r = row - 1; r >= gGridInfo[gdPPAP].lngFixedRows; --r) {
        const GridRow& record = rowRecord(gdPPAP, r);
        if (record.strSpecFeatureID != edited.strSpecFeatureID || record.strSpecAxisID != edited.strSpecAxisID ||
            record.strAxisPlaceID != edited.strAxisPlaceID || record.strFeatureID != edited.strFeatureID ||
            record.strAxisID != edited.strAxisID)
            break;
        if (record.enRowType == rkAxis)
            return r;
    }
    return row;
}

// Applies when setting 93 is 1 and field 14 of the axis is 1, 2 or 3. The worst-case axis of the
// holder feature is removed and made again, if there is one. The PPAP grid is just flagged; in All
// Data the nearest worst-case block at or above the edited row is rewritten in place.
void worstCaseProfileRewrite(vq::FlexGrid& g, const EditState& s, const std::shared_ptr<clsAxis>& axis)
{
    const long kind = static_cast<long>(axis->AxisInfo(14).ToDouble());
    if (!settingIsOne(93) || kind < 1 || kind > 3)
        return;
    QString holder;
    DIMXFeatGetCHFTName(s.featureID, false, QString(), holder);
    const std::shared_ptr<clsFeature> feature = featureOf(gDataMatrix.get(), holder);
    if (feature && feature->AxisExists(kProfileWorstCaseAxisID)) {
        feature->AxisRemove(kProfileWorstCaseAxisID);
        DIAXProfileTotalCreate(holder);
    }
    if (s.grid == gdPPAP) {
        gGridRefresh().ppap = true;
        return;
    }
    for (long r = s.row; r >= gGridInfo[gdAllData].lngFixedRows; --r) {
        if (rowRecord(gdAllData, r).strAxisID != kProfileWorstCaseAxisID)
            continue;
        const bool redraw = g.Redraw();
        g.setRedraw(false);
        const long first = VQ_FGADEditCompleteAxisLine(s.grid, r, -1, vq::Variant());
        VQ_FGADEditCompleteAxisClear(g, s.grid, first);
        // For the All Data grid the write uses the sample list to drop cached statistics and does
        // not read the index, values or rows after it, hence the zeros.
        VQ_FGADEditCompleteAxisWrite(g, s.grid, first, {s.sampleID}, 0, vq::Variant(), vq::Variant(), 0, 0);
        g.setCol(g.FixedCols());
        g.setRedraw(redraw);
        return;
    }
}

// Finds out where the entry belongs, normalises it, compares it with the stored value, stores it
// and then redraws what depends on it. False means that the row has no axis in the data matrix; an
// entry that changes nothing returns true and leaves s.changed unset.
bool valueUpdate(vq::FlexGrid& g, EditState& s, QString entry)
{
    const bool mirror = s.grid == gdPPAP && settingOn(305);
    MirrorScope mirrorScope(mirror);
    entry = entry.trimmed();
    const GridInfo& info = gGridInfo[s.grid];
    const bool sampleColumn = GridIsSampleColumn(info, s.col) || s.madeSample;
    if (s.grid == gdPPAP && !sampleColumn &&
        (s.kind == rkBonus || s.kind == rkMin || s.kind == rkMax || s.kind == rkMeas || s.kind == rkTotalProfile)) {
        s.row = ppapAxisRow(s.row);
        s.kind = rkAxis;
    }
    const std::shared_ptr<clsAxis> axis = axisOf(gDataMatrix.get(), s.featureID, s.axisID);
    if (!axis)
        return false;
    const long columnID = info.tpColumns[static_cast<std::size_t>(s.col)].lngColumnID;
    AxisTarget target;
    long actualIndex = -1;
    // Min, Max, bonus and note rows skip the column lookup, so their entries go to the sample's
    // value. In the PPAP grid the redirection above has already turned edits beside the values
    // into axis row edits.
    if (s.kind == rkAxis || s.kind == rkTotalProfile || s.kind == rkMeas)
        target = axisTarget(columnID, axis);
    if (target.index < 0)
        actualIndex = actualIndexOf(s.kind);
    const bool sampleCell = actualIndex == 0;
    s.axisColumnEdit = target.index >= 0;
    std::shared_ptr<clsActual> actual = actualIndex >= 0 ? actualFor(*axis, s.sampleID, false) : nullptr;
    const vq::Variant old = target.index >= 0 ? axis->AxisInfo(target.index)
                                              : actual ? actual->ActualInfo(actualIndex) : vq::Variant();
    vq::Variant value(entry);
    // Numbers lose their first plus sign and are formatted before the comparison. If old and new
    // are of the same kind and equal, the old value is taken over: "2.50" typed over 2.5 is then
    // no change, and the stored text stays as it was.
    if (!entry.isEmpty() && !target.text && DIDTValueType(value) == 1) {
        if (const qsizetype plus = entry.indexOf(QLatin1Char('+')); plus >= 0)
            entry.remove(plus, 1);
        DIDTValueFormatNA(entry);
        value = vq::Variant(entry);
        if (!old.IsEmpty() && DIDTValueType(old) == DIDTValueType(value) && old.ToDouble() == value.ToDouble())
            value = old;
    } else if (entry.isEmpty() && columnID != 74) {
        value = vq::Variant();
    }
    if (value.ToString() == old.ToString())
        return true; // the same text, or the same number of the same kind: no change

    bool removed = false;
    QStringList samples;
    if (actualIndex >= 0) {
        actual = actualFor(*axis, s.sampleID, !value.IsEmpty());
        if (!actual)
            return true; // nothing typed where no value was
        // With mirroring on and a stored nominal below zero, a typed number is stored with the
        // opposite sign: "10.2" goes in as "-10.2".
        if (mirror && actualIndex <= 4 && DIDTValueType(value) == 1 && storedNominal(*axis) < 0)
            value = vq::Variant(negated(value.ToString()));
        actual->setActualInfo(actualIndex, value);
        // A sample's value is dropped from the axis once its measured value, Max and Min are all
        // empty. Clearing the note (index 7) does not get here, so it cannot delete the value it
        // belongs to.
        if (value.IsEmpty() && actual->ActualInfo(0).IsEmpty() && actual->ActualInfo(1).IsEmpty() &&
            actual->ActualInfo(2).IsEmpty() && actualIndex <= 3) {
            axis->ActualRemove(s.sampleID);
            removed = true;
        } else {
            DIACTSetMMMeasWC(axis, s.sampleID);
        }
    } else {
        long index = target.index;
        // On a mirrored axis the nominal changes its sign, while the tolerances keep theirs and
        // change places: 0.2 typed as the plus tolerance is stored in field 5, the minus
        // tolerance.
        if (mirror && storedNominal(*axis) < 0 && DIDTValueType(value) == 1) {
            if (index == 3)
                value = vq::Variant(negated(value.ToString()));
            else if (index == 4 || index == 5)
                index = index == 4 ? 5 : 4;
        }
        axis->setAxisInfo(index, value);
        if (index == 15) {
            QString minus, plus;
            const long kind = static_cast<long>(axis->AxisInfo(14).ToDouble());
            // Fields 4 and 5 follow the new text of field 15 when tolerances can be got from it;
            // otherwise they keep their values.
            if (DIDTGDTTolsGet(value.ToString(), minus, plus, kind == 2 || kind == 3)) {
                axis->setAxisInfo(5, minus);
                axis->setAxisInfo(4, plus);
            }
        }
    }
    if (actualIndex == 7) { // the value's note: the grid already shows what was typed
        gProgramState().DataChanged = true;
        return true;
    }
    // A measured value concerns its own sample. An axis field, such as a tolerance, concerns each
    // sample that has a value on the axis, so all their keys are collected.
    samples = sampleCell ? QStringList{s.sampleID} : actualKeys(*axis);
    const bool cellOrColumn = sampleCell || target.index >= 0;
    // A value that was just removed is left out, as the axis no longer holds anything for that
    // sample.
    if (cellOrColumn && !removed && settingIsOne(99))
        for (const QString& id : samples)
            DIACTSetMMMeasWC(axis, id);
    if (cellOrColumn)
        worstCaseProfileRewrite(g, s, axis);
    gProgramState().DataChanged = true;
    s.changed = true;

    // Edits of Max, Min or bonus redraw the block only when setting 64 is 1; measured values and
    // axis fields do so regardless.
    if (cellOrColumn || settingIsOne(64)) {
        const bool redraw = g.Redraw();
        g.setRedraw(false);
        const long first = VQ_FGADEditCompleteAxisLine(s.grid, s.row, -1, vq::Variant());
        // Both starts are needed: first covers the whole item, firstSame just the places joined to
        // the edited one that held the old value. With an item from row 10, an edit on row 14, the
        // old value on 12 and 13 and another on 11, first is 10 and firstSame is 12.
        const long firstSame = VQ_FGADEditCompleteAxisLine(s.grid, s.row, target.index, old);
        // Clearing moves the current cell through the block, so the cursor is saved here. It is
        // put back only if the cell still exists, because the write may reload the grid with fewer
        // rows or columns.
        const int cursorRow = g.Row(), cursorCol = g.Col();
        VQ_FGADEditCompleteAxisClear(g, s.grid, first);
        VQ_FGADEditCompleteAxisWrite(g, s.grid, first, samples, target.index, value, old, firstSame, s.row);
        if (cursorRow < g.Rows() && cursorCol < g.Cols()) {
            g.setRow(cursorRow);
            g.setCol(cursorCol);
        }
        g.setRedraw(redraw);
    }
    return true;
}

// The other grid learns of a change; a linked specification place also has to show it.
void otherGridsMark(const EditState& s, long columnID)
{
    GridRefreshFlags& flags = gGridRefresh();
    if (s.grid == gdPPAP) {
        flags.allData = true;
    } else if (!specLoaded()) {
        flags.ppap = true;
    } else if (const std::shared_ptr<clsFeature> feature = featureOf(gDataMatrix.get(), s.featureID)) {
        const std::shared_ptr<clsAxis> axis = axisOf(gDataMatrix.get(), s.featureID, s.axisID);
        const std::shared_ptr<clsPrintJobAxis> link =
            axis && gSpecMatrix ? gSpecMatrix->PPAPSMFeatureAxisIDGet(feature->FeatureInfo(0), feature->FeatureInfo(1),
                                                                      axis->AxisInfo(0), axis->AxisInfo(1))
                                : nullptr;
        if (link) {
            // The PPAP grid shows this axis's values too; its match depends on the axis fields.
            flags.ppap = true;
            // A changed measurement cannot alter the match between data and specification, so the
            // status is worked out again for axis fields alone.
            if (s.axisColumnEdit)
                DIPPAPSMAxisStatusSet(*gSpecMatrix, *gDataMatrix, link->AxisInfo(0).ToString(), link->AxisInfo(1).ToString(),
                                      feature->FeatureInfo(0), feature->FeatureInfo(1), axis->AxisInfo(0),
                                      axis->AxisInfo(1), link->AxisInfo(2).ToString());
        }
    }
    if (columnID == gcItem && GridEditServices().StatusUpdate)
        GridEditServices().StatusUpdate();
}

} // namespace

// One shared table of callbacks into the window. Entries may be unset; the callers here test each
// one before using it.
GridEditHooks& GridEditServices() { return vq::HookTableNamed<GridEditHooks>("GridEditServices"); }

QString ManualEntryStamp()
{
    const QLocale locale = QLocale::system();
    return locale.toString(QDate::currentDate(), QLocale::ShortFormat) + QStringLiteral(" ") +
           locale.toString(QTime::currentTime(), QLocale::ShortFormat);
}

// Returns false when nothing could be stored: no data matrix, a cell outside the layout, a row
// kind that takes no entry, or an empty entry where data would first have to be made. A grid index
// other than gdPPAP is treated as All Data.
bool VQ_FGADEditCompleteUpdate(vq::FlexGrid& g, int grid, long col, long row, const QString& entry, long lines)
{
    return vq::Trap(label("VQ_FGADEditCompleteUpdate"), false, [&] {
        grid = grid == gdPPAP ? gdPPAP : gdAllData;
        const GridInfo& info = gGridInfo[grid];
        if (!gDataMatrix || row < info.lngFixedRows || row >= rowCount(grid) || col < 0 ||
            col >= static_cast<long>(info.tpColumns.size()))
            return false;
        EditState s;
        s.grid = grid;
        s.row = row;
        s.col = col;
        s.sampleID = info.tpColumns[static_cast<std::size_t>(col)].strSampleID;
        if (grid == gdPPAP && specLoaded()) {
            const std::vector<long> rows =
                rowRecord(grid, row).strAxisID.isEmpty() ? itemRowsWithoutData(row) : std::vector<long>{};
            // A result against an item without data makes it; an empty entry makes nothing.
            if (!rows.empty() || gDataMatrix->SampleCount(false) == 0) {
                if (entry.trimmed().isEmpty())
                    return false;
                // The sample comes before the feature, so a failure here leaves no feature without
                // a sample.
                if (gDataMatrix->SampleCount(false) == 0 && !manualEntrySample(s))
                    return false;
                manualEntryFeature(rows, row);
            }
        }
        // The record has to be read after the manual-entry step, which fills in the feature and
        // axis IDs for a row that had none.
        const GridRow& record = rowRecord(grid, row);
        s.featureID = record.strFeatureID;
        s.axisID = record.strAxisID;
        s.kind = record.enRowType;
        const long columnID = info.tpColumns[static_cast<std::size_t>(col)].lngColumnID;
        // The PPAP grid shows both titles in columns of the axis row, so there the column decides
        // that a title is being edited, not the row kind.
        if (grid == gdPPAP && s.kind == rkAxis && (columnID == gcChar || columnID == gcFeat))
            s.kind = columnID == gcChar ? rkCharTitle : rkFeatureTitle;
        bool handled = false;
        if (s.kind >= rkCharTitle && s.kind <= rkSectionNote)
            handled = titleUpdate(s, entry, lines);
        else if (s.kind == rkAxis || s.kind == rkBonus || s.kind == rkTotalProfile ||
                 (s.kind >= rkMin && s.kind <= rkMeas))
            handled = valueUpdate(g, s, entry);
        else if (s.kind == rkLineStat && record.lngLineStatID == 0)
            handled = valueUpdate(g, s, entry);
        if (!handled)
            return false;
        // Reloading waits until the entry is stored, so that the column of the new sample appears
        // with its value.
        if (s.madeSample && GridEditServices().GridsReload)
            GridEditServices().GridsReload();
        if (s.changed)
            otherGridsMark(s, columnID);
        return true;
    });
}

// Finds the first row of the block that contains row. In All Data that is the run of rows of one
// axis, and index is ignored. In the PPAP grid it is the run of one item; an index other than -1
// also stops the walk at a data axis whose field differs from old.
long VQ_FGADEditCompleteAxisLine(int grid, long row, long index, const vq::Variant& old)
{
    return vq::Trap(label("VQ_FGADEditCompleteAxisLine"), 0L, [&] {
        const long fixed = gGridInfo[grid].lngFixedRows;
        if (row <= fixed)
            return fixed;
        const GridRow& start = rowRecord(grid, row);
        if (grid == gdAllData) {
            long r = row;
            while (r > fixed && sameAxisRow(rowRecord(grid, r - 1), start))
                --r;
            return r;
        }
        const std::shared_ptr<clsAxis> axis = ppapRowAxis(start);
        if (!axis)
            return row;
        const QString item = axis->AxisInfo(30).ToString();
        long r = row;
        while (r > fixed) {
            const GridRow& above = rowRecord(grid, r - 1);
            if (!inPPAPItem(above, item))
                break;
            if (index != -1) {
                const std::shared_ptr<clsAxis> data = axisOf(gDataMatrix.get(), above.strFeatureID, above.strAxisID);
                // Rows without a data axis have nothing to compare and do not stop the walk.
                if (data && data->AxisInfo(index).ToString() != old.ToString())
                    break;
            }
            --r;
        }
        return r;
    });
}

bool VQ_FGADEditCompleteAxisClear(vq::FlexGrid& g, int grid, long first)
{
    return vq::TrapOk(label("VQ_FGADEditCompleteAxisClear"), [&] {
        const GridInfo& info = gGridInfo[grid];
        if (first < info.lngFixedRows || first >= rowCount(grid) || info.lngTitleColStart < 0)
            return;
        // A copy of the record serves as the reference for the whole loop, and its item text is
        // looked up once.
        const GridRow start = rowRecord(grid, first);
        const std::shared_ptr<clsAxis> axis = grid == gdPPAP ? ppapRowAxis(start) : nullptr;
        const QString item = axis ? axis->AxisInfo(30).ToString() : QString();
        for (long r = first; r < rowCount(grid) && r < g.Rows(); ++r) {
            const GridRow& record = rowRecord(grid, r);
            if (grid == gdAllData ? !sameAxisRow(record, start) : !inPPAPItem(record, item))
                break;
            for (long c = info.lngTitleColStart; c < g.Cols(); ++c) {
                // Picture and colours apply to the current cell, so the cursor has to be moved to
                // each cell. Callers that care about the cursor save it beforehand.
                g.setRow(static_cast<int>(r));
                g.setCol(static_cast<int>(c));
                g.setTextMatrix(static_cast<int>(r), static_cast<int>(c), QString());
                g.setCellPicture(QImage());
                g.setCellBackColor(kGridWhite);
                g.setCellForeColor(0);
            }
        }
    });
}

bool VQ_FGADEditCompleteAxisWrite(vq::FlexGrid& g, int grid, long first, const QStringList& samples, long index,
                                  const vq::Variant& newValue, const vq::Variant& oldValue, long firstSame,
                                  long editedRow)
{
    return vq::TrapOk(label("VQ_FGADEditCompleteAxisWrite"), [&] {
        if (first < gGridInfo[grid].lngFixedRows || first >= rowCount(grid))
            return;
        // Statistics cached for the axis, its columns and the samples' lines were worked out from
        // the old value and would be written back into the grid if they were kept.
        auto cachesClear = [&](const std::shared_ptr<clsAxis>& axis) {
            axis->ColumnStatClear();
            STColumnStatResetData();
            for (const QString& id : samples)
                if (axis->ActualExists(id))
                    axis->Actual(id)->LineStatClear();
        };
        if (grid == gdAllData) {
            const GridRow start = rowRecord(grid, first);
            const std::shared_ptr<clsAxis> axis = axisOf(gDataMatrix.get(), start.strFeatureID, start.strAxisID);
            if (!axis)
                return;
            cachesClear(axis);
            long shown = 0;
            while (first + shown < rowCount(grid) && sameAxisRow(rowRecord(grid, first + shown), start))
                ++shown;
            // A block that needs more or fewer rows than it has (a value made its first Min or
            // bonus) cannot be written in place: the grids are loaded again.
            if (VQ_FGADWriteAxis(nullptr, start.strFeatureID, start.strAxisID, first, true) != shown) {
                if (GridEditServices().GridsReload)
                    GridEditServices().GridsReload();
                return;
            }
            VQ_FGADChartInitialize(grid, g);
            if (start.strAxisID == kProfileWorstCaseAxisID)
                VQ_FGADWriteProfileWC(&g, start.strFeatureID, first - 1, true);
            else
                VQ_FGADWriteAxis(&g, start.strFeatureID, start.strAxisID, first, true);
            return;
        }
        // PPAP: the item's other places that showed the same field take the new one.
        const std::shared_ptr<clsAxis> itemAxis = ppapRowAxis(rowRecord(grid, first));
        const QString item = itemAxis ? itemAxis->AxisInfo(30).ToString() : QString();
        // Fields 17 to 26 belong to one place, so a change there is not carried to the item's
        // other places.
        bool carry = !(index >= 17 && index <= 26);
        for (long r = first; r < rowCount(grid); ++r) {
            const GridRow& record = rowRecord(grid, r);
            if (!inPPAPItem(record, item))
                break;
            const std::shared_ptr<clsAxis> data = axisOf(gDataMatrix.get(), record.strFeatureID, record.strAxisID);
            if (record.enRowType != rkAxis || !data)
                continue;
            cachesClear(data);
            // The edited row already has its new value, and rows above firstSame are not joined to
            // it by the old value. With index -1, for a sample's value, the loop does no more than
            // clear the caches.
            if (index == -1 || !carry || r == editedRow || r < firstSame)
                continue;
            // The first place with a different value ends the carrying for good, even if a later
            // one holds the old value again. After an edit on row 14, with the old value on 15 and
            // 17 but not on 16, row 15 changes and row 17 does not.
            if (data->AxisInfo(index).ToString() != oldValue.ToString()) {
                carry = false;
                continue;
            }
            data->setAxisInfo(index, newValue);
            // A carried field 15 brings its tolerances along, so the other places do not keep
            // limits that belong to the old text.
            if (index == 15 && INIValueGet(106).ToDouble() == 0) {
                QString minus, plus;
                const long kind = static_cast<long>(data->AxisInfo(14).ToDouble());
                if (DIDTGDTTolsGet(newValue.ToString(), minus, plus, kind == 2 || kind == 3)) {
                    data->setAxisInfo(5, minus);
                    data->setAxisInfo(4, plus);
                }
            }
        }
        // The PPAP grid's rows are written by its own load.
        gGridRefresh().ppap = true;
        if (GridEditServices().GridsReload)
            GridEditServices().GridsReload();
    });
}
