// The column-position readers that walk their reports in blocks of name, characteristic and
// axis lines like the PC-DMIS text reader, with the few rules each differs in: MeasureMax,
// Virtual Dmis (with the CMM Manager tables), OGP Smart Scope, Capps & Edges, Tutor and
// Faro Cam2.
#include "clsAddRemoveFiles.h"

#include "ColumnReaders.h"
#include "ImportInternal.h"
#include "RuntimeError.h"
#include "basTemplate.h"
#include "clsAxis.h"
#include "clsFeature.h"
#include "clsSampleNew.h"

using ar::Label;

namespace {

// Walks a column report line by line, gathers lines into a block and stores the block as a feature
// once it has axes. Two loops share this work: one closes a block as soon as a line calls for it,
// the other marks the close as pending and carries it out at the next line that allows it. Both
// set up the column map before reading, classify each line, close the old block and then build the
// current line into the open one. Blocks without axes pass their section text to the previously
// stored feature or end in a warning. The helpers at the end decide what a text line means and
// update the block's marks, which later closing decisions depend on.
enum class Variant { MeasureMax, VirtualDmis, OGP, Capps };

using ar::Block;

// The column map from the template's ranges when they are used, then the measurement start
// (0: none). ranges tells whether header lines leave the map alone.
long columnWalkStart(clsAddRemoveFiles& e, bool& ranges)
{
    ranges = TemplateSettings().CMHeaderRangeUse == 1;
    if (ranges)
        e.AR_ParseMeasHeader(QString(), true);
    return e.AR_DSTPGetInfo();
}

bool isNumber(const QString& text)
{
    double v = 0;
    return ar::ReportNumber(text, v);
}

// A line is classified first, may then close the running block, and is built last, so a line that
// closes one block becomes the first line of the next. Returns false when no measurement start is
// found.
bool variantWalk(clsAddRemoveFiles& e, Variant v, const char* label)
{
    return vq::Trap(Label(label), false, [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        bool ranges = false;
        const long start = columnWalkStart(e, ranges);
        if (start == 0)
            return false;

        QString previousID;
        Block block;
        // Stores or reports the block, then resets what belongs to it. When MeasureMax positions
        // are grouped, previousID stays as it is, so a further block can join the same feature. A
        // block without axes leaves previousID alone too, which keeps later section text tied to
        // the last stored feature.
        const auto close = [&](bool atEnd) {
            if (block.axes) {
                if (v == Variant::MeasureMax && t.MeasureMaxGroupPosLinearFeats == 1 &&
                    e.AR_ParseFeatureMeasureMaxPosGroup(*block.feature, previousID))
                    e.AR_DSFeatureAddPrevious(*block.feature, previousID);
                else
                    previousID = e.AR_DSFeatureAdd(block.feature, previousID, block.marks.characteristic, false);
            } else {
                // The last argument asks for a warning about leftover text. OGP goes without it at
                // the end of the report, unless the block held axis lines that could not be read.
                ar::BlockWithoutAxes(e, block.marks.section, previousID, block.collected,
                                     !(v == Variant::OGP && atEnd && !block.unread));
            }
            e.FeatureGDT.Clear();
            // Slot 1 belongs to the feature and ends with the block. Slot 0 belongs to the
            // characteristic and is reset in TextLineBuild instead.
            e.MeasureMaxPendingBonus[1] = 0;
            e.PCDPendingType = 0;
            if (v == Variant::Capps)
                e.CappsPendingMMC.clear();
            block = Block{};
        };

        long cursor = start;
        QString line = e.AR_LineCurrent(cursor);
        while (true) {
            long axisKind = 0, axisIndex = -1;
            // Position 0 means the report has ended, so there is no line to classify and the last
            // block gets closed.
            long kind = cursor == 0 ? static_cast<long>(LT_EOFMarker) : e.AR_LineType(line, false, axisKind, axisIndex, cursor);
            // Axis lines before any header have no columns to read by: they are reported.
            const bool unread = kind == LT_Axis && t.ColumnMap.Count() == 0;
            if (unread)
                kind = LT_Text;
            bool profileTable = false;
            if (v == Variant::VirtualDmis) {
                // The call has already put the coordinates on the block's feature, so the line
                // becomes a skip line: it neither closes the block nor enters the collected text.
                if ((kind == LT_Axis || kind == LT_Text) && e.AR_LineIsAxisCMMManagerPosCoord(line, *block.feature))
                    kind = LT_SkipLine;
                else if (kind == LT_MeasHeader) {
                    long probe = cursor;
                    // Only a test here. Reading the table must wait until the block before it has
                    // been closed.
                    profileTable = e.AR_LineIsAxisCMMManagerProfileTable(line, nullptr, probe);
                }
            }
            const bool ignored = kind == LT_PageDivider || kind == LT_StripChars || kind == LT_SkipLine;
            bool closes = false;
            const bool everyDividerCloses = v == Variant::OGP;
            // A blank divider between a name or characteristic and its axes must not split them.
            // With name, blank line, axis, the name stays in the block and the axis joins it; once
            // axes are present, the same blank line closes.
            if (kind == LT_FeatureDivider && !everyDividerCloses && !block.axes &&
                (block.marks.feature || block.marks.characteristic) && line.trimmed().isEmpty())
                kind = LT_BlankLine;
            else if (kind == LT_FeatureDivider || kind == LT_EOFMarker)
                closes = true;
            // Every header line replaces the column map, so axis lines are read by the header
            // nearest above them, unless the template's ranges fix the columns.
            if (kind == LT_MeasHeader && !ranges)
                e.AR_ParseMeasHeader(line, false);
            // After axes, any other line starts a new block. Page dividers, strip lines and skip
            // lines are exempt, which lets the axes of one feature run across a page break.
            if (block.axes && kind != LT_Axis && !ignored)
                closes = true;
            // OGP: each axis line is a feature of its own unless positions are grouped.
            if (v == Variant::OGP && t.OGPGroupPosFeats != 1 && block.axes && kind == LT_Axis)
                closes = true;
            if (closes)
                close(kind == LT_EOFMarker);
            if (kind == LT_EOFMarker)
                break;

            // Collected text is what a warning shows if the block ends without axes, so lines that
            // carry no content of their own are kept out.
            bool collect = kind != LT_StripChars;
            if (v == Variant::VirtualDmis)
                collect = !ignored;
            if (v == Variant::OGP)
                collect = collect && kind != LT_MeasHeader;
            if (profileTable) {
                // Moves cursor to the last table line used; the step down at the end of the loop
                // then reaches the first line after the table.
                e.AR_LineIsAxisCMMManagerProfileTable(line, block.feature.get(), cursor);
                block.axes = true;
                collect = false;
            } else if (kind == LT_Axis) {
                e.AR_ParseAxisSL(line, *block.feature, axisKind, axisIndex, QString());
                block.axes = true;
            } else if (kind == LT_Text && !unread) {
                QString text = v == Variant::VirtualDmis ? col::LeftTrimmed(line) : line;
                if (v == Variant::MeasureMax && clsAddRemoveFiles::AR_LineIsMMSeqNumber(text)) {
                    if (t.MeasureMaxFeatIncSeqNumbers == 1)
                        e.AR_ParseFeature(text.trimmed(), *block.feature);
                    // The continue bypasses the step at the end of the loop, so the next line has
                    // to be fetched here or the walk would stand still. The sequence number also
                    // stays out of the collected text.
                    line = e.AR_LineDown(cursor);
                    continue;
                }
                long textKind = e.AR_LineTypeText(text, true);
                QString items;
                long balloon = 0;
                textKind = ar::BalloonDecision(e, textKind, text, *block.feature, items, balloon);
                if (v == Variant::VirtualDmis && t.VirtualDmisRemoveTimeDateStamps == 1 &&
                    (textKind == TL_Characteristic || textKind == TL_Feature))
                    text = clsAddRemoveFiles::AR_ParseFeatureVDDateTimeRemove(text);
                // A consumed line is not built as a characteristic and sets no mark, but it is
                // still collected. The name parser is tried only after a feature line and with its
                // setting on, because it may change the feature.
                const bool consumed =
                    textKind == TL_Characteristic &&
                    ((block.marks.feature && t.FeatNameRemoveCR == 1 && e.AR_ParseFeaturePCDCharCR(text, *block.feature)) ||
                     (v == Variant::MeasureMax && text.trimmed().toUpper() == QLatin1String(".END")));
                const bool featureBefore = block.marks.feature;
                if (!consumed)
                    collect = ar::TextLineBuild(e, textKind, text, *block.feature, balloon, items, block.marks, false) &&
                              collect;
                // OGP notes no feature lines: a blank divider after one still closes.
                if (v == Variant::OGP)
                    block.marks.feature = featureBefore;
            }
            if (collect)
                block.collect(line);
            // Remembered until the block closes, so that unread axis lines are still reported at
            // the end of an OGP report.
            block.unread = block.unread || unread;
            line = e.AR_LineDown(cursor);
        }
        return true;
    });
}

// Tutor and Faro Cam2: blocks whose close becomes pending and is carried out at the next line
// that may close.
bool printedWalk(clsAddRemoveFiles& e, bool faro, const char* label)
{
    return vq::Trap(Label(label), false, [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        bool ranges = false;
        const long start = columnWalkStart(e, ranges);
        if (start == 0)
            return false;
        const bool notesJoin = faro && t.FaroAddTRNotes == 1;

        QString previousID;
        Block block;
        // Same duties as the close of the other walk, without grouping, and leftover text is
        // reported in every case.
        const auto close = [&] {
            if (block.axes) {
                previousID = e.AR_DSFeatureAdd(block.feature, previousID, block.marks.characteristic, false);
            } else {
                ar::BlockWithoutAxes(e, block.marks.section, previousID, block.collected, true);
            }
            e.FeatureGDT.Clear();
            e.PCDPendingType = 0;
            block = Block{};
        };

        long cursor = start;
        QString line = e.AR_LineCurrent(cursor);
        bool ending = false;
        // EOF sets both pending and ending, so the last block is closed before the loop is left.
        while (!ending) {
            long axisKind = 0, axisIndex = -1;
            long kind = cursor == 0 ? static_cast<long>(LT_EOFMarker) : e.AR_LineType(line, false, axisKind, axisIndex, cursor);
            const bool unread = kind == LT_Axis && t.ColumnMap.Count() == 0;
            if (unread)
                kind = LT_Text;
            switch (kind) {
            case LT_Axis:
                // Axis lines set pending after being read. Clearing it here, ahead of the close
                // test, keeps consecutive axis lines in one block: axis, axis, text closes once,
                // at the text.
                block.pending = false;
                break;
            case LT_MeasHeader:
            case LT_Text:
                if (kind == LT_MeasHeader && !ranges)
                    e.AR_ParseMeasHeader(line, false);
                // With notes joined, text after the axes stays in the feature's block instead of
                // closing it. A header after axes still closes.
                if (notesJoin && kind == LT_Text)
                    block.pending = false;
                else if (block.axes)
                    block.pending = true;
                break;
            case LT_FeatureDivider:
                // Faro closes at every feature divider. Tutor treats a blank one as a plain blank
                // line while the block has a name or characteristic but no axes yet.
                if (faro || block.axes || (!block.marks.characteristic && !block.marks.feature) || !line.trimmed().isEmpty())
                    block.pending = true;
                else
                    kind = LT_BlankLine;
                break;
            case LT_EOFMarker:
                block.pending = true;
                ending = true;
                break;
            default:
                break;
            }
            const bool passive = kind == LT_PageDivider || kind == LT_StripChars || kind == LT_SkipLine;
            // Passive lines leave pending set, so the close is put off to the next line that is
            // not passive, and a page break between two axis lines does not separate them.
            if (block.pending && !passive)
                close();
            if (ending)
                break;

            bool collect = kind != LT_StripChars && !(faro && (kind == LT_PageDivider || kind == LT_SkipLine));
            if (kind == LT_Axis) {
                e.AR_ParseAxisSL(line, *block.feature, axisKind, axisIndex, QString());
                block.axes = true;
                block.pending = true;
            } else if (kind == LT_Text && !unread) {
                QString text = line;
                long textKind = e.AR_LineTypeText(text, true);
                // Drops the two-character ending, so "LABEL:BORE_I" and "LABEL:BORE_O" both go on
                // as "LABEL:BORE". The kind was determined before this, from the full text.
                if (faro && text.startsWith(QLatin1String("LABEL:"), Qt::CaseInsensitive) &&
                    (text.endsWith(QLatin1String("_I"), Qt::CaseInsensitive) ||
                     text.endsWith(QLatin1String("_O"), Qt::CaseInsensitive)))
                    text.chop(2);
                QString items;
                long balloon = 0;
                textKind = ar::BalloonDecision(e, textKind, text, *block.feature, items, balloon);
                if (!faro && (textKind == TL_Characteristic || textKind == TL_Feature))
                    text = clsAddRemoveFiles::AR_ParseFeatureTutorSNRemove(text);
                // Passing true lets a section title alone mark the block as section text; the
                // other walk passes false and needs a section note for that.
                collect = ar::TextLineBuild(e, textKind, text, *block.feature, balloon, items, block.marks, true) && collect;
                // Faro Cam2 keeps no feature-read mark.
                if (faro)
                    block.marks.feature = false;
            }
            if (collect)
                block.collect(line);
            line = e.AR_LineDown(cursor);
        }
        return true;
    });
}

} // namespace

bool clsAddRemoveFiles::AR_DSAddMeasureMax() { return variantWalk(*this, Variant::MeasureMax, "AR_DSAddMeasureMax"); }
bool clsAddRemoveFiles::AR_DSAddVirtualDmis() { return variantWalk(*this, Variant::VirtualDmis, "AR_DSAddVirtualDmis"); }
bool clsAddRemoveFiles::AR_DSAddOGPSmartScope() { return variantWalk(*this, Variant::OGP, "AR_DSAddOGPSmartScope"); }
bool clsAddRemoveFiles::AR_DSAddCappsEdges() { return variantWalk(*this, Variant::Capps, "AR_DSAddCappsEdges"); }
bool clsAddRemoveFiles::AR_DSAddTutor() { return printedWalk(*this, false, "AR_DSAddTutor"); }
bool clsAddRemoveFiles::AR_DSAddFaroCam2() { return printedWalk(*this, true, "AR_DSAddFaroCam2"); }

// ---- small rules of single types ---------------------------------------------------------------------

bool clsAddRemoveFiles::AR_ParseGDTMeasureMax(const QString& line, bool isCharacteristic)
{
    return vq::Trap(Label("AR_ParseGDTMeasureMax"), false, [&] {
        // Blanks and case are removed first so that spacing in the report does not matter: "MMC
        // Bonus Tolerance = 0.05 in" is searched as "MMCBONUSTOLERANCE=0.05IN" and gives 0.05.
        const QString packed = QString(line).remove(u' ').toUpper();
        if (packed.isEmpty())
            return false;
        static const QString key = QStringLiteral("MMCBONUSTOLERANCE=");
        const qsizetype at = packed.indexOf(key);
        double bonus = 0;
        const bool taken = at >= 0;
        if (taken) {
            const QString rest = packed.mid(at + key.size());
            qsizetype end = 0;
            while (end < rest.size() && (rest.at(end).isDigit() || rest.at(end) == u'.' || rest.at(end) == u'-' ||
                                         rest.at(end) == u'+'))
                ++end;
            // An unreadable or negative bonus counts as 0, yet the line is still reported as
            // taken.
            if (!ar::ReportNumber(rest.left(end), bonus) || bonus < 0)
                bonus = 0;
        }
        // Written even when the key is absent, so any other non-empty line resets its slot to 0.
        // An empty line has returned earlier and changes neither slot.
        MeasureMaxPendingBonus[isCharacteristic ? 0 : 1] = bonus;
        return taken;
    });
}

bool clsAddRemoveFiles::AR_LineIsMMSeqNumber(const QString& line)
{
    const QString t = line.trimmed().toUpper();
    return t.startsWith(u'#') && isNumber(t.mid(1));
}

// Decides whether a block holding just the position result belongs to the coordinates stored
// before it. It changes nothing itself; on true the walk adds the block to the previous feature.
bool clsAddRemoveFiles::AR_ParseFeatureMeasureMaxPosGroup(clsFeature& feature, const QString& previousID)
{
    return vq::Trap(Label("AR_ParseFeatureMeasureMaxPosGroup"), false, [&] {
        const std::shared_ptr<clsFeature> previous = previousID.isEmpty() ? nullptr : StagedSample()->Feature(previousID);
        const long count = feature.AxisCount(false);
        if (!previous || count >= 3 || previous->AxisCount(false) <= 1)
            return false;
        const QStringList ids = feature.AxisKeys();
        const auto typeOf = [](const std::shared_ptr<clsAxis>& a) { return static_cast<long>(a->AxisInfo(11).ToDouble()); };
        bool diameterCase = false;
        // Two shapes qualify: a single axis of type 13, or type 2 followed by type 13. Order
        // matters in the second.
        if (count == 1 && typeOf(feature.Axis(ids[0])) == 13)
            diameterCase = false;
        else if (count == 2 && typeOf(feature.Axis(ids[0])) == 2 && typeOf(feature.Axis(ids[1])) == 13)
            diameterCase = true;
        else
            return false;
        // An empty characteristic fits any previous feature; a filled one must match it exactly
        // after trimming.
        const QString characteristic = feature.FeatureInfo(11).ToString().trimmed();
        if (!characteristic.isEmpty() && characteristic != previous->FeatureInfo(11).ToString().trimmed())
            return false;
        long dimensions = 0;
        // Counts type 3 axes up to the first 13, or up to the first 2 if this block brings its
        // own. Previous types 3, 3, 13 give two and allow grouping; 2, 3, 3 gives none when this
        // block is 2, 13.
        for (const QString& id : previous->AxisKeys()) {
            const long type = typeOf(previous->Axis(id));
            if (type == 13 || (diameterCase && type == 2))
                break;
            if (type == 3)
                ++dimensions;
        }
        return dimensions >= 2;
    });
}

QString clsAddRemoveFiles::AR_ParseFeatureVDDateTimeRemove(const QString& line)
{
    // "..., 12:30:05 03,2024": two digits, a comma and four digits end the line.
    const QString last = line.right(7);
    const bool stamp = last.size() == 7 && last.at(0).isDigit() && last.at(1).isDigit() && last.at(2) == u',' &&
                       last.at(3).isDigit() && last.at(4).isDigit() && last.at(5).isDigit() && last.at(6).isDigit();
    if (!stamp)
        return line;
    const qsizetype colon = line.lastIndexOf(u':');
    if (colon < 0)
        return line;
    // The cut is at the blank before the time, found backwards from the last colon: "BORE 12:30:05
    // 03,2024" leaves "BORE". If the colon or blank is missing, the line comes back unchanged.
    const qsizetype blank = line.lastIndexOf(u' ', colon);
    if (blank < 0)
        return line;
    return col::RightTrimmed(line.left(blank));
}

bool clsAddRemoveFiles::AR_ParseFeatureCappsMMC(QString& line, clsFeature& feature)
{
    Q_UNUSED(feature);
    return vq::TrapOk(Label("AR_ParseFeatureCappsMMC"), [&] {
        // The last MMC in the line counts, whatever its case, and the word after it is kept when
        // it is a number: "POS MMC 0.5 A" gives "0.5". The line itself is not altered, and the
        // pending value lasts until the block closes.
        const qsizetype at = line.lastIndexOf(QLatin1String("MMC"), -1, Qt::CaseInsensitive);
        if (at < 0)
            return;
        const QString rest = line.mid(at + 3).trimmed();
        const QString word = rest.section(u' ', 0, 0);
        if (isNumber(word))
            CappsPendingMMC = word;
    });
}

// Strips a leading number sign with its digits: "#12 BORE" and "# 12 BORE" both give "BORE", while
// "#A1" is returned untouched. A line of "#12" alone gives an empty text.
QString clsAddRemoveFiles::AR_ParseFeatureTutorSNRemove(const QString& text)
{
    const QString t = text.trimmed();
    if (!t.startsWith(u'#'))
        return text;
    const QString rest = t.mid(1).trimmed();
    qsizetype digits = 0;
    while (digits < rest.size() && rest.at(digits).isDigit())
        ++digits;
    return digits > 0 ? rest.mid(digits).trimmed() : text;
}

// ---- the text lines of a block, shared by the block and row walks ------------------------------------

long ar::BalloonDecision(clsAddRemoveFiles& e, long textKind, const QString& text, clsFeature& feature, QString& items,
                         long& balloon)
{
    items = text;
    balloon = 0;
    // Balloon items are looked for in characteristic and feature lines only; other kinds leave
    // with balloon 0 and items equal to the text.
    if (textKind != TL_Characteristic && textKind != TL_Feature)
        return textKind;
    balloon = e.AR_LineBPItemType(items, true);
    if (balloon == 1)
        e.AR_ParseBPItem(items, feature, textKind, false);
    else if (balloon == 2)
        return TL_MEAxis;
    return textKind;
}

// Builds the line by its kind and returns whether it belongs in the collected text. Notes and
// TL_MEAxis lines return false, so they do not show up in a warning.
bool ar::TextLineBuild(clsAddRemoveFiles& e, long textKind, const QString& text, clsFeature& feature, long balloon,
                       const QString& items, TextMarks& marks, bool titleMarksSection)
{
    switch (textKind) {
    case TL_Characteristic:
        // Runs before the characteristic is parsed, so tolerance data, bonus and balloon memory
        // from an earlier one do not carry over. The balloon item was already parsed in
        // BalloonDecision and is parsed again because the memory has just been cleared.
        if (feature.FeatureInfo(12).ToDouble() == 0) {
            e.CharacteristicGDT.Clear();
            e.MeasureMaxPendingBonus[0] = 0;
            e.BalloonMemory.clear();
            if (balloon == 1)
                e.AR_ParseBPItem(items, feature, TL_Characteristic, true);
        }
        e.AR_ParseCharacteristic(text, feature);
        marks.characteristic = true;
        return true;
    case TL_Feature:
        e.AR_ParseFeature(text, feature);
        marks.feature = true;
        return true;
    case TL_MEAxis:
        e.AR_ParseMEAxis(balloon == 2 ? items : text, balloon == 2);
        marks.section = false;
        return false;
    case TL_SectionTitle:
        e.AR_ParseSectionTitle(text);
        // Combined with the old mark, so a title cannot undo one set by an earlier note.
        marks.section = marks.section || titleMarksSection;
        return true;
    case TL_SectionNote:
        e.AR_ParseSectionNote(text);
        marks.section = true;
        return true;
    case TL_Note:
        e.AR_ParseNote(text);
        return false;
    default:
        return true;
    }
}

// Section text goes to the last stored feature, and is not attached if there is none yet. The
// warning is decided separately, so a block can do both.
void ar::BlockWithoutAxes(clsAddRemoveFiles& e, bool section, const QString& previousID, const QString& collected,
                          bool warn)
{
    if (section && !previousID.isEmpty())
        if (const std::shared_ptr<clsFeature> previous = e.StagedSample()->Feature(previousID))
            e.AR_SectionTNAdd(*previous);
    if (warn && !collected.trimmed().isEmpty())
        e.AR_MsgWarning(collected);
}
