// MCosmos workbooks, read as their converted text: a header row names the cells, and each
// characteristic is a pair of rows, the first naming the feature, the second the axis.
#include "clsAddRemoveFiles.h"

#include "ImportInternal.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basDataInterfaceGDT.h"
#include "basDataInterfaceMerge.h"
#include "basTemplate.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsFeature.h"
#include "clsSampleNew.h"

using ar::Label;

namespace {

// The tilde stands in for the delimiter, so this may only run on text already split into cells or
// cleared of delimiters; put back earlier, the delimiter would split the cell or be removed again.
QString delimiterBack(QString text) { return text.replace(u'~', TemplateSettings().InfoDelimiters.TextUpper); }

} // namespace

// Fills the template's shared column map, from heading key to cell number, which
// AR_LineIsAxisMCosmosXLS and AR_ParseAxisMCosmosXLS read afterwards. Without clear the headings
// are added to those already mapped, so several header rows can build up one map.
bool clsAddRemoveFiles::AR_ParseMeasHeaderMcosmosXLS(const QString& row, bool clear)
{
    return vq::TrapOk(Label("AR_ParseMeasHeaderMcosmosXLS"), [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        TemplateColumnMap& map = TemplateSettings().ColumnMap;
        if (clear)
            map.Clear();
        const QStringList cells = ar::InfoCells(row.toUpper());
        const std::array<std::pair<long, long>, 4> cm{{{0, 11}, {1, 9}, {2, 0}, {3, 17}}};
        for (qsizetype i = 0; i < cells.size(); ++i) {
            // A heading may be wrapped inside its cell. The line break is dropped with nothing in
            // its place, so "NOMI", a break and "NAL" match as NOMINAL. Empty cells are skipped
            // but still count in i, which keeps the column numbers right.
            const QString c = QString(cells[i]).remove(u'\n').trimmed();
            if (c.isEmpty())
                continue;
            // The headings 0 to 8 are tried first; the MCosmosCM names count only while key is
            // still -1. A cell equal to entry 1 of those is mapped to key 9.
            long key = -1;
            for (long h = 0; h <= 8 && key < 0; ++h)
                if (c == t.MeasurementHeaders[static_cast<std::size_t>(h)].TextUpper)
                    key = h;
            for (const auto& [element, k] : cm)
                if (key < 0 && c == t.MCosmosCM[static_cast<std::size_t>(element)].TextUpper)
                    key = k;
            if (key >= 0)
                map.Add(key, static_cast<long>(i)); // a key already there keeps its first cell
        }
    });
}

// Looks only at the cell under heading 0, which must equal an axis name in full, case aside. While
// that column is not mapped, no row is an axis. A name listed under two kinds goes to the lower
// kind; without a match the results stay 0 and -1.
bool clsAddRemoveFiles::AR_LineIsAxisMCosmosXLS(const QString& row, long& axisKind, long& axisIndex) const
{
    return vq::Trap(Label("AR_LineIsAxisMCosmosXLS"), false, [&] {
        axisKind = 0;
        axisIndex = -1;
        const TemplateSettingsRecord& t = TemplateSettings();
        const long c = t.ColumnMap.Item(0);
        if (row.trimmed().isEmpty() || c < 0)
            return false;
        const QStringList cells = ar::InfoCells(row);
        if (c >= cells.size())
            return false;
        const QString cell = (t.AxesTrimLine == 1 ? cells[c].trimmed() : cells[c]).toUpper();
        for (long kind = 1; kind <= 18; ++kind) {
            const TemplateList& names = t.AxesList[static_cast<std::size_t>(kind)].Names;
            for (long j = 0; j <= names.Upper; ++j)
                if (!names.Items[static_cast<std::size_t>(j)].TextUpper.isEmpty() &&
                    cell == names.Items[static_cast<std::size_t>(j)].TextUpper) {
                    axisKind = kind;
                    axisIndex = j;
                    return true;
                }
        }
        return false;
    });
}

// Builds the axis of one pair: first supplies the feature name and most values, second the axis
// name and the values that come in twos. lineValue changes only when the first row has the key 9
// column.
bool clsAddRemoveFiles::AR_ParseAxisMCosmosXLS(const QString& first, const QString& second, clsFeature& feature,
                                               long axisKind, long axisIndex, QString& lineValue)
{
    return vq::TrapOk(Label("AR_ParseAxisMCosmosXLS"), [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        const QString sampleID = StagedSample()->SampleID();
        const QStringList a = ar::InfoCells(first), b = ar::InfoCells(second);
        auto shared = std::make_shared<clsAxis>();
        clsAxis& axis = *shared;
        std::shared_ptr<clsAxis> basic1, basic2;
        const auto inB = [&](long c) { return c < b.size() ? b[c] : QString(); };
        for (long key = 0; key <= 8; ++key) {
            const long c = t.ColumnMap.Item(key);
            if (c < 0 || c >= a.size())
                continue;
            const QString cell = a[c];
            // Blank cells are skipped for keys 0 to 3; from key 4 on a blank is stored like any
            // other value.
            if (key <= 3 && cell.trimmed().isEmpty())
                continue;
            if (key == 0) {
                AR_ParseFeature(delimiterBack(cell), feature);
            } else if (key == 1 && axisKind == 13) {
                // A true position carries its basic dimensions as axes of their own.
                for (int n = 1; n <= 2; ++n) {
                    // With 10 in the first row and 20 in the second, Basic1 gets nominal 10 and
                    // Basic2 gets 20. Both join the feature here, ahead of the position axis,
                    // which is added at the end.
                    auto basic = std::make_shared<clsAxis>();
                    basic->setAxisInfo(2, QStringLiteral("Basic") + QString::number(n));
                    basic->setAxisInfo(11, 3);
                    basic->setAxisInfo(3, n == 1 ? cell : inB(c));
                    feature.AxisAdd(basic, feature.AxisIDGetNext());
                    (n == 1 ? basic1 : basic2) = basic;
                }
            } else if (key == 2) {
                // One column holds both tolerances: the first row gives field 4, the second row
                // field 5 without its sign. A filled key 3 column is read later and replaces field
                // 5.
                axis.setAxisInfo(4, cell);
                const QString minus = inB(c);
                if (!minus.isEmpty())
                    axis.setAxisInfo(5, ar::SignRemoved(minus));
            } else if (key == 1 || key == 3) {
                axis.setAxisInfo(key == 1 ? 3 : 5, cell);
            } else {
                static const long field[] = {0, 0, 0, 0, 0, 3, 4, 1, 2};
                // The two measured cells, one per row, go to the basic axes. This relies on key 1
                // being handled before key 4; if its cell was blank there is no basic1 and the
                // value goes to the position axis.
                if (key == 4 && basic1) {
                    ar::ActualFor(*basic1, sampleID)->setActualInfo(0, cell);
                    ar::ActualFor(axis, sampleID);
                    if (c < b.size())
                        ar::ActualFor(*basic2, sampleID)->setActualInfo(0, b[c]);
                    continue;
                }
                ar::ActualFor(axis, sampleID)->setActualInfo(field[key], cell);
                if (key == 5)
                    axis.setAxisInfo(6, axis.AxisInfo(6).ToDouble() + 1);
            }
        }
        QString element;
        for (long key : {9L, 11L, 17L}) {
            const long c = t.ColumnMap.Item(key);
            if (c < 0 || c >= a.size())
                continue;
            if (key == 11)
                element = a[c];
            else if (key == 9)
                lineValue = a[c];
            else if (basic1) {
                basic1->setAxisInfo(2, a[c]);
                basic2->setAxisInfo(2, inB(c));
            }
        }
        // Runs after AR_ParseFeature, so this text is what field 2 ends up with: element Circle
        // and line value 12 give "Circle 12".
        if (t.MCosmosMeasIDInFeat == 1)
            feature.setFeatureInfo(2, element + u' ' + lineValue);
        long index = axisIndex;
        AR_ParseAxisInfoSet(second, axis, axisKind, index);
        const QString name = axis.AxisInfo(2).ToString();
        AR_ParseAxisBonusApplicable(shared, name);
        AR_ParseAxisNomAsPTol(axis);
        AR_ParseAxisDevAsMeas(axis, sampleID);
        AR_ParseAxisUnilateralasZero(axis, name);
        AR_ParseAxisGDTInfo(axis, false);
        DIAXParseProfile(feature, axis, sampleID, name);
        AR_ParseAxisNomAsEmpty(axis);
        DIACTSetMMMeasWC(shared, sampleID);
        feature.AxisAdd(shared, feature.AxisIDGetNext());
    });
}

// Each pass classifies a line, closes the open block if the line calls for it, and only then puts
// the line into the block. That order keeps a new pair out of the feature before it and lets close
// compare the line value of the pair just finished.
bool clsAddRemoveFiles::AR_DSAddMCosmosXLS()
{
    return vq::Trap(Label("AR_DSAddMCosmosXLS"), false, [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        const long start = AR_DSTPGetInfo();
        if (start == 0)
            return false;
        bool firstHeader = true, headerSeen = false;
        ar::Block g;
        QString previousID, lineValue, previousLineValue;
        // Neighbouring pairs with the same line value form one feature, unless MCosmosAxisAsFeat
        // is 1: line values 5, 5, 6 give two features, the second pair being merged into the first
        // through previousID. An empty line value never merges.
        const auto close = [&] {
            if (g.axes) {
                if (t.MCosmosAxisAsFeat != 1 && !lineValue.isEmpty() && lineValue == previousLineValue && !previousID.isEmpty())
                    previousID = AR_DSFeatureAddPrevious(*g.feature, previousID);
                else
                    previousID = AR_DSFeatureAdd(g.feature, previousID, g.marks.characteristic, false);
                previousLineValue = lineValue;
            } else {
                ar::BlockWithoutAxes(*this, g.marks.section, previousID, g.collected, true);
            }
            FeatureGDT.Clear();
            g = ar::Block{};
        };
        constexpr long kPair = 100;
        long cursor = start;
        QString line = AR_LineCurrent(cursor);
        while (true) {
            long axisKind = 0, axisIndex = -1, kind = LT_EOFMarker;
            QString second;
            if (cursor > 0) {
                AR_ParsePCDmisDescriptionClean(line);
                kind = AR_LineType(line, false, axisKind, axisIndex, cursor);
            }
            const bool wanted = g.pending || g.axes;
            if (kind == LT_MeasHeader) {
                // The first header clears the map and later ones add to it; a page divider arms
                // the clearing again.
                AR_ParseMeasHeaderMcosmosXLS(line, firstHeader);
                firstHeader = false;
                headerSeen = true;
                g.pending = wanted;
            } else if (kind == LT_Text || kind == LT_Axis) {
                // The search for the axis row uses a copy of the cursor and steps over blank lines
                // and dividers. If something else comes first, cursor has not moved and the lines
                // are read again on their own.
                long ahead = cursor, k = LT_EOFMarker;
                QString next = AR_LineDown(ahead);
                while (ahead > 0) {
                    AR_ParsePCDmisDescriptionClean(next);
                    k = AR_LineType(next, false, axisKind, axisIndex, ahead);
                    if (k != LT_FeatureDivider && k != LT_BlankLine)
                        break;
                    next = AR_LineDown(ahead);
                }
                if (ahead > 0 && k == LT_Axis) {
                    kind = kPair;
                    second = next;
                    cursor = ahead;
                } else {
                    kind = headerSeen ? LT_Text : LT_SkipLine;
                    g.pending = wanted;
                }
            } else if (kind == LT_PageDivider) {
                firstHeader = true;
                headerSeen = false;
            } else if (kind == LT_EOFMarker) {
                g.pending = wanted;
            }
            const bool passive = kind == LT_FeatureDivider || kind == LT_BlankLine || kind == LT_PageDivider ||
                                 kind == LT_StripChars || kind == LT_SkipLine;
            if (g.pending && !passive)
                close();
            if (kind == LT_EOFMarker)
                break;
            bool collect = !passive && kind != LT_MeasHeader;
            if (kind == kPair) {
                AR_ParseAxisMCosmosXLS(line, second, *g.feature, axisKind, axisIndex, lineValue);
                g.pending = true;
                g.axes = true;
            } else if (kind == LT_Text) {
                // Real delimiters go first and tildes are turned back afterwards; the other way
                // round the restored ones would be removed too. With ; as delimiter, "Bore;1~2;"
                // becomes "Bore1;2".
                QString text = delimiterBack(QString(line).remove(t.InfoDelimiters.TextUpper, Qt::CaseInsensitive)).trimmed();
                long textKind = AR_LineTypeText(text, true);
                QString items;
                long balloon = 0;
                textKind = ar::BalloonDecision(*this, textKind, text, *g.feature, items, balloon);
                // A new characteristic or feature text ends the run: the next pair starts its own
                // feature even with the same line value.
                if (textKind == TL_Characteristic || textKind == TL_Feature)
                    previousLineValue.clear();
                collect = ar::TextLineBuild(*this, textKind, text, *g.feature, balloon, items, g.marks, true);
            }
            if (collect)
                g.collect(line);
            line = AR_LineDown(cursor);
        }
        // A header without pairs under it (a cut-off workbook) is no sample.
        if (StagedSample()->FeatureCount() == 0) {
            AR_MsgWarning(QStringLiteral("No measurement data found."));
            return false;
        }
        return true;
    });
}
