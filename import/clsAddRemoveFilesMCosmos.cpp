// The MCosmos reader in its one-line layout (a characteristic is an axis line, perhaps followed by
// a second data line under the column ranges), and the handling of text lines that every
// column-aligned reader shares.
#include "clsAddRemoveFiles.h"

#include "ColumnReaders.h"
#include "DataNumber.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basDataInterfaceGDT.h"
#include "basDataInterfaceMerge.h"
#include "basTemplate.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsSampleNew.h"

#include <algorithm>
#include <cmath>

using ar::Label;

namespace {

// Gives null for a feature without axes, so callers test the result before using it.
std::shared_ptr<clsAxis> lastAxis(const clsFeature& feature)
{
    const QStringList keys = feature.AxisKeys();
    return keys.isEmpty() ? nullptr : feature.Axis(keys.back());
}

} // namespace

// ---- shared by the column-aligned readers -------------------------------------------------------

bool clsAddRemoveFiles::columnTextLine(const QString& line, ar::Block& block, bool charCR, bool dateStamps)
{
    // Works on a copy because the date and time removal may shorten the text while the caller
    // still collects the line as it was read.
    QString text = line;
    long textKind = AR_LineTypeText(text, true);
    QString items;
    long balloon = 0;
    // The balloon decision may change the text kind, so it comes before the tests on that kind
    // below.
    textKind = ar::BalloonDecision(*this, textKind, text, *block.feature, items, balloon);
    if (dateStamps && (textKind == TL_Characteristic || textKind == TL_Feature))
        text = AR_ParseFeatureVDDateTimeRemove(text);
    // When the characteristic text is taken up by the feature already marked in this block, the
    // line is done and TextLineBuild must not handle it again. The result tells the caller whether
    // to collect the line.
    if (textKind == TL_Characteristic && charCR && block.marks.feature && TemplateSettings().FeatNameRemoveCR == 1 &&
        AR_ParseFeaturePCDCharCR(text, *block.feature))
        return true;
    return ar::TextLineBuild(*this, textKind, text, *block.feature, balloon, items, block.marks, true);
}

// Returns the cursor of the first line to read; both readers give up with false when it is 0. With
// column ranges in use the header is set up here from an empty string, and the element reader then
// leaves header lines alone.
long clsAddRemoveFiles::columnReadStart()
{
    if (TemplateSettings().CMHeaderRangeUse == 1)
        AR_ParseMeasHeader(QString(), true);
    return AR_DSTPGetInfo();
}

// A cursor of 0 or less means that the text has ended, so the line content is not looked at and
// the end marker is returned. The readers rely on that marker to write out their last block.
long clsAddRemoveFiles::columnLineType(const QString& line, long cursor, long& axisKind, long& axisIndex, bool needsMap)
{
    if (cursor <= 0)
        return LT_EOFMarker;
    const long kind = AR_LineType(line, false, axisKind, axisIndex, cursor);
    // Without a column map an axis line has nothing to be read by: it belongs in the warning
    // text, not in an axis without values.
    if (needsMap && kind == LT_Axis && TemplateSettings().ColumnMap.Count() == 0)
        return LT_Text;
    return kind;
}

// Closes a block: with axes it becomes a feature whose ID is kept in previousID for the next call,
// without axes its collected text is handed on with its section. The reset follows in both cases,
// so nothing leaks into the next block.
void clsAddRemoveFiles::columnBlockAdd(ar::Block& block, QString& previousID)
{
    if (block.axes)
        previousID = AR_DSFeatureAdd(block.feature, previousID, block.marks.characteristic, false);
    else
        ar::BlockWithoutAxes(*this, block.marks.section, previousID, block.collected, true);
    columnBlockReset(block);
}

// Runs the follow-up steps on one axis once its values have been read. They work in place on the
// same axis and for the same staged sample, so a later step sees what an earlier one changed; keep
// the order.
void clsAddRemoveFiles::columnAxisFinish(const std::shared_ptr<clsAxis>& axis, clsFeature& feature, const QString& name)
{
    const QString sampleID = StagedSample()->SampleID();
    AR_ParseAxisNomAsPTol(*axis);
    AR_ParseAxisDevAsMeas(*axis, sampleID);
    AR_ParseAxisUnilateralasZero(*axis, name);
    AR_ParseAxisGDTInfo(*axis, false);
    DIAXParseProfile(feature, *axis, sampleID, name);
    AR_ParseAxisGDTBonus(*axis, sampleID);
    AR_ParseAxisNomAsEmpty(*axis);
    DIACTSetMMMeasWC(axis, sampleID);
}

void clsAddRemoveFiles::columnBlockReset(ar::Block& block)
{
    // These three are members of the reader and not part of the block, so assigning a fresh block
    // would leave them standing and the next feature would inherit them.
    FeatureGDT.Clear();
    MeasureMaxPendingBonus[1] = 0;
    PCDPendingType = 0;
    // The readers dereference block.feature without a test, so a default block has to bring its
    // own empty feature. The old one may already have been handed over to AR_DSFeatureAdd.
    block = ar::Block{};
}

// ---- MCosmos, one-line layout -------------------------------------------------------------------------

bool clsAddRemoveFiles::AR_LineIsMCosmosAxisSD(const QString& line) const
{
    return vq::Trap(Label("AR_LineIsMCosmosAxisSD"), false, [&] {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'['))
            return false;
        // A line that is one single value is accepted without looking at the columns, as it may
        // stand outside the mapped ranges.
        if (DIDTValueNumericDegress(vq::Variant(trimmed)))
            return true;
        const TemplateColumnMap& map = TemplateSettings().ColumnMap;
        // A text word may not stand two columns left of a value column.
        for (const col::Word& w : col::WordsAt(line))
            if (!col::IsNumber(w.text) && map.Item(static_cast<long>(w.start) + 3) > 0)
                return false;
        return true;
    });
}

// Spreads the words of the second data line over the feature's last axis and, where present, the
// second basic axis. Columns decide the target, not word order.
bool clsAddRemoveFiles::AR_ParseAxisMCosmosSD(const QString& line, clsFeature& feature)
{
    return vq::Trap(Label("AR_ParseAxisMCosmosSD"), false, [&] {
        const std::shared_ptr<clsAxis> axis = lastAxis(feature);
        if (!axis)
            return false;
        const QString sampleID = StagedSample()->SampleID();
        // Stays null unless the axis line just read left a second ID; the reader clears that ID
        // before parsing each axis line.
        const std::shared_ptr<clsAxis> basic2 =
            MCosmosBasicAxisIDs.size() >= 2 ? feature.Axis(MCosmosBasicAxisIDs.at(1)) : nullptr;
        const TemplateColumnMap& map = TemplateSettings().ColumnMap;
        const bool wholeNumber = DIDTValueNumericDegress(vq::Variant(line.trimmed()));
        for (const col::Word& w : col::WordsAt(line)) {
            const QString& word = w.text;
            long header = -1;
            // Walks the columns a word covers until one gives a header. Positive keys describe the
            // first line and negative keys the second: a word over columns 21 to 26 asks for -21,
            // then -22, and takes the first entry that is 0 or more.
            for (qsizetype p = w.start; p < w.end && header < 0; ++p) {
                const long column = static_cast<long>(p) + 1;
                const long first = map.Item(column);
                // With a second basic axis, its nominal and measured value stand under the same
                // columns as on the first line, so the positive entries go before the second-line
                // ones.
                if (basic2 && (first == 1 || first == 4)) {
                    header = first;
                } else if (column == 1 && wholeNumber) {
                    // A lone value starting in column 1 is stored directly. The header stays -1,
                    // so the switch below does nothing more with it.
                    axis->setAxisInfo(5, ar::SignRemoved(line));
                    break;
                } else if (map.Exists(-column)) {
                    header = map.Item(-column);
                }
            }
            switch (header) {
            case 3:
                axis->setAxisInfo(5, ar::SignRemoved(word));
                break;
            case 1:
                if (basic2) {
                    basic2->setAxisInfo(3, word);
                    // The nominal belongs to the basic axis here, so the main axis must not keep
                    // one of its own.
                    axis->setAxisInfo(3, QString());
                } else {
                    axis->setAxisInfo(3, word);
                }
                break;
            case 0:
                axis->setAxisInfo(2, word);
                break;
            case 2:
                axis->setAxisInfo(4, word);
                break;
            case 4:
                col::ActualFor(basic2 ? *basic2 : *axis, sampleID)->setActualInfo(0, word);
                break;
            default:
                break;
            }
        }
        double plus = 0, minus = 0;
        // For an axis flagged in 27, the value in 5 is not a lower limit but the smaller base of
        // the larger value in 4. With 0.15 in 4 and 0.1 in 5, the actual gets 0.05 in 3, the count
        // in 6 goes up by one and 4 becomes 0.1.
        if (!ar::IsBlank(axis->AxisInfo(5)) && axis->AxisInfo(27).ToBool()) {
            const std::shared_ptr<clsActual> actual = col::ActualFor(*axis, sampleID);
            if (ar::ReportNumber(axis->AxisInfo(4).ToString(), plus) &&
                ar::ReportNumber(axis->AxisInfo(5).ToString(), minus) && plus > minus &&
                ar::IsBlank(actual->ActualInfo(3))) {
                // Rounding to 12 decimals removes the binary remainder: 0.15 - 0.1 gives
                // 0.04999999999999999 and is stored as 0.05. An existing value in 3 is not
                // overwritten.
                actual->setActualInfo(3, std::round((plus - minus) * 1e12) / 1e12);
                axis->setAxisInfo(6, axis->AxisInfo(6).ToDouble() + 1);
                axis->setAxisInfo(4, axis->AxisInfo(5));
            }
            // Emptied even if the difference was not taken, so a flagged axis leaves here without
            // a value in 5.
            axis->setAxisInfo(5, vq::Variant());
        }
        return true;
    });
}

// Builds the ID from the first two words: "12 N5 ..." gives "12 N5", "12 Circle" gives "12", and
// "N5 Result ..." gives "N5". With no such word the feature is left untouched and id comes back
// empty.
bool clsAddRemoveFiles::AR_ParseAxisMCosmosMeasID(const QString& line, clsFeature& feature, QString& id)
{
    return vq::Trap(Label("AR_ParseAxisMCosmosMeasID"), false, [&] {
        QStringList w = col::Words(line);
        id.clear();
        if (!w.isEmpty() && col::IsNumber(w[0]))
            id = w[0];
        if (w.size() >= 2 && (w[1].toUpper() == QLatin1String("RESULT") || w[1].toUpper() == QLatin1String("VARIABLE")))
            w[1] = w[0];
        if (w.size() >= 2 && w[1].size() > 1 && (w[1].at(0) == u'N' || w[1].at(0) == u'n') && col::IsNumber(w[1].mid(1)))
            id += (id.isEmpty() ? QString() : QStringLiteral(" ")) + w[1];
        if (id.isEmpty())
            return false;
        AR_ParseFeature(id, feature);
        return true;
    });
}

namespace {

// A variable line ("name N.. = value ]"): rewritten so that its value stands one column after
// the first measured-value column and the name reads "<word> Variable".
QString variableLine(const QString& line)
{
    // The caller has checked that the line contains an N, so the position is valid.
    const qsizetype n = line.toUpper().indexOf(u'N');
    const QStringList w = col::Words(line);
    if (w.isEmpty())
        return line;
    QString text = line.left(n) + w.first() + QStringLiteral(" Variable");
    long measColumn = 0;
    const TemplateColumnMap& map = TemplateSettings().ColumnMap;
    // Takes the lowest column mapped as measured value. If there is none, measColumn stays 0 and
    // no padding is added.
    for (long c = 0; c <= 80 && measColumn == 0; ++c)
        if (map.Item(c) == 4)
            measColumn = c;
    // With the measured column at 40, the text is filled to 39 characters, the extra space takes
    // column 40 and the value starts in 41. A longer text is not cut, so its value stands further
    // right.
    while (text.size() < measColumn - 1)
        text += u' ';
    return text + u' ' + w.last();
}

} // namespace

// For each line the order is: classify, finish the axis still waiting, write out a completed
// block, then read the line into the current block. Reading before writing out would put a line
// into the wrong feature.
bool clsAddRemoveFiles::AR_DSAddMCosmosType1()
{
    return vq::Trap(Label("AR_DSAddMCosmosType1"), false, [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        const long start = columnReadStart();
        if (start == 0)
            return false;
        const QString sampleID = StagedSample()->SampleID();
        const bool axisAsFeat = t.MCosmosAxisAsFeat == 1;

        ar::Block block;
        // An axis is not finished when it is read, because a second data line may still change its
        // values; awaitingFinish remembers that.
        bool awaitingFinish = false, afterSecondLine = false, afterPTComp = false;
        long previousKind = LT_None;
        QString previousID, measID, previousMeasID;

        const auto finishLast = [&] {
            awaitingFinish = false;
            const std::shared_ptr<clsAxis> axis = lastAxis(*block.feature);
            if (!axis)
                return;
            columnAxisFinish(axis, *block.feature, axis->AxisInfo(2).ToString());
            // The match ID is made last, from the finished values.
            axis->setAxisInfo(0, DIAXMatchIDCreate(axis));
        };

        long cursor = start;
        QString line = AR_LineCurrent(cursor);
        bool last = false;
        while (!last) {
            long axisKind = 0, axisIndex = -1;
            long kind = LT_EOFMarker;
            if (cursor > 0)
                kind = AR_LineType(line, false, axisKind, axisIndex, cursor);
            // The skipped PT_COMP. line counts as an axis line, so an axis directly after it opens
            // a new block.
            if (afterPTComp) {
                afterPTComp = false;
                previousKind = LT_Axis;
            }
            // The rewritten line is classified again, since it may now be recognised as an axis,
            // and it replaces the original for all later steps.
            if (kind == LT_Text && line.contains(u'=') && line.contains(u']') && line.toUpper().contains(u'N')) {
                line = variableLine(line);
                axisKind = 0;
                axisIndex = -1;
                kind = AR_LineType(line, false, axisKind, axisIndex, cursor);
            }
            bool secondLine = false;
            if (kind == LT_Axis) {
                const TemplateList& names = t.AxesList[static_cast<std::size_t>(std::clamp(axisKind, 0L, 18L))].Names;
                const QString name = axisIndex >= 0 && axisIndex <= names.Upper
                                         ? names.Items[static_cast<std::size_t>(axisIndex)].TextUpper
                                         : QString();
                if (name == QLatin1String("PT_COMP.")) {
                    kind = LT_SkipLine;
                    afterPTComp = true;
                } else {
                    // This assignment overwrites a pending mark set after a second data line,
                    // where previousKind is LT_None. Without afterSecondLine the next axis would
                    // join the block that is already complete.
                    block.pending = afterSecondLine || previousKind == LT_Axis;
                }
            } else if (kind == LT_EOFMarker) {
                last = true;
                block.pending = true;
            } else if (kind == LT_FeatureDivider) {
                // An empty divider between a heading and its first axis is treated as a blank
                // line, so that the heading keeps its axes.
                if (line.trimmed().isEmpty() && (block.marks.characteristic || block.marks.feature) && !block.axes)
                    kind = LT_BlankLine;
                else if (axisAsFeat)
                    block.pending = true;
            } else if (kind == LT_Text && block.axes && !block.pending) {
                if (AR_LineIsMCosmosAxisSD(line))
                    secondLine = true;
                else
                    block.pending = true;
            }
            // Must come before the block is written out, or the feature would be added with an
            // unfinished axis.
            if (awaitingFinish && !secondLine)
                finishLast();
            const bool ignored = kind == LT_PageDivider || kind == LT_StripChars || kind == LT_SkipLine;
            if (!ignored && block.pending) {
                if (block.axes) {
                    // measID still belongs to the block being closed, as it is updated further
                    // down. Two blocks that both read "12 N5" therefore end up in one feature,
                    // unless every axis is to be its own feature or the ID is empty.
                    if (!axisAsFeat && !previousID.isEmpty() && !measID.isEmpty() && measID == previousMeasID) {
                        AR_DSFeatureAddPrevious(*block.feature, previousID);
                    } else {
                        previousID = AR_DSFeatureAdd(block.feature, previousID, block.marks.characteristic, false);
                        previousMeasID = measID;
                    }
                } else {
                    ar::BlockWithoutAxes(*this, block.marks.section, previousID, block.collected, true);
                }
                columnBlockReset(block);
                afterSecondLine = false;
            }

            bool gather = !last && kind != LT_SkipLine && kind != LT_StripChars;
            if (kind == LT_Axis) {
                // Drops the ID of an earlier axis, so the second data line cannot write to it.
                if (MCosmosBasicAxisIDs.size() >= 2)
                    MCosmosBasicAxisIDs[1].clear();
                AR_ParseAxisSL(line, *block.feature, axisKind, axisIndex, QString());
                if (t.MCosmosMeasIDInFeat == 1) {
                    QString id;
                    AR_ParseAxisMCosmosMeasID(line, *block.feature, id);
                    measID = id.toUpper();
                }
                block.axes = true;
                awaitingFinish = true;
            } else if (secondLine) {
                AR_ParseAxisMCosmosSD(line, *block.feature);
                // A second basic axis without a nominal was not filled and is dropped; the third
                // has no source in this layout and goes too. This precedes finishLast, which picks
                // the last axis from the remaining keys.
                if (MCosmosBasicAxisIDs.size() >= 3) {
                    if (const std::shared_ptr<clsAxis> basic2 = block.feature->Axis(MCosmosBasicAxisIDs.at(1))) {
                        if (ar::IsBlank(basic2->AxisInfo(3)))
                            block.feature->AxisRemove(MCosmosBasicAxisIDs.at(1));
                        else
                            basic2->setAxisInfo(0, DIAXMatchIDCreate(basic2));
                    }
                    if (block.feature->AxisExists(MCosmosBasicAxisIDs.at(2)))
                        block.feature->AxisRemove(MCosmosBasicAxisIDs.at(2));
                }
                finishLast();
                afterSecondLine = true;
                block.pending = true;
            } else if (kind == LT_Text) {
                // The call stands first so that the text is processed even when gather is already
                // false.
                gather = columnTextLine(line, block, false, false) && gather;
            }
            if (gather)
                block.collect(line);
            previousKind = secondLine ? LT_None : kind;
            if (!last)
                line = AR_LineDown(cursor);
        }
        return true;
    });
}
