// The readers of the delimited reports: one frame that walks the rows, classifies them, turns
// axis rows into axes and gathers the text around them, with the few rules its members differ
// in; the PC-DMIS CSV walk; the Calypso text preparation.
#include "clsAddRemoveFiles.h"

#include "ImportInternal.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basDataInterfaceGDT.h"
#include "basDataInterfaceMerge.h"
#include "basTemplate.h"
#include "clsAxis.h"
#include "clsFeature.h"
#include "clsSampleNew.h"

#include <functional>
#include <set>

using ar::Label;

namespace {

// Decides in close() whether a finished feature is joined to the one before it. SameName needs two
// equal, non-empty names and Unnamed needs a nameless feature after a named one; both also need
// equal FeatureInfo(11). None keeps every feature separate.
enum class Merge { None, SameName, Unnamed };

// How a member of the delimited family differs from the frame.
struct FrameRules {
    const char* label;
    bool blankTest = false;       // a row of delimiters only is a blank line that closes
    bool closeEachRow = true;     // every axis row ends its feature (the merge rule may join them)
    bool finishEveryAxis = false; // else only the first axis of a feature is finished at its close
    Merge merge = Merge::SameName;
    // Line kinds kept out of the gathered text. Assigning a new set replaces this default, so a
    // member that adds kinds must list LT_StripChars again.
    std::set<long> notCollected = {LT_StripChars};
    bool cam2Clean = false;
    bool extraLines = false;
    // Switches several steps at once: the header is searched for first, rows are cleaned before
    // they are classified, consecutive axis rows share one feature, and close() adds that feature
    // without finishing axes or applying the merge rule.
    bool openDmis = false;
    // A reader with an axis row of its own builds and finishes its axes here.
    std::function<void(clsAddRemoveFiles&, const QString&, clsFeature&, long, long)> axisRow;
    bool endChar26 = false;    // a row of the single character 26 ends the file
    QStringList uncollectedRows; // rows (any case) never gathered for a warning
};

using Gather = ar::Block;

// Reduces a text row to the bare name. With a comma delimiter and both options at 1, `12,"Bore
// A",READINGS: 8` first loses its delimiters and quotes, then the leading number 12, then
// everything from READINGS: on, leaving `Bore A`.
QString cam2Cleaned(QString text)
{
    const TemplateSettingsRecord& t = TemplateSettings();
    // Replacing an empty string would insert a space between all characters, hence the test.
    if (!t.InfoDelimiters.TextUpper.isEmpty())
        text.replace(t.InfoDelimiters.TextUpper, QStringLiteral(" "), Qt::CaseInsensitive);
    text.replace(u'"', u' ');
    text = text.trimmed();
    if (t.Cam2RemoveFeatID == 1) {
        const QString first = text.section(u' ', 0, 0, QString::SectionSkipEmpty);
        double v = 0;
        if (ar::ReportNumber(first, v)) {
            const qsizetype at = text.indexOf(first);
            text.remove(at, first.size());
            text = text.trimmed();
        }
    }
    if (t.Cam2RemoveReadings == 1) {
        const qsizetype at = text.indexOf(QLatin1String("READINGS:"), 0, Qt::CaseInsensitive);
        if (at >= 0)
            text = text.left(at).trimmed();
    }
    return text;
}

// The frame shared by the delimited readers.
bool delimitedFrame(clsAddRemoveFiles& e, const FrameRules& rules)
{
    return vq::Trap(Label(rules.label), false, [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        if (rules.openDmis) {
            if (!e.AR_MeasHeaderPCDmisCSVFirst()) {
                e.AR_MsgWarning(QStringLiteral("No measurement data found."));
                return false;
            }
        } else {
            e.AR_ParseMeasHeaderCSV(QString());
        }
        // A start of 0 means there is no line to read from, so the walk is given up before any
        // feature is built.
        const long start = e.AR_DSTPGetInfo();
        if (start == 0)
            return false;
        const QString sampleID = e.StagedSample()->SampleID();

        QString previousID;
        // Holds all that belongs to the open feature: the feature, its marks, its gathered lines
        // and the axes and pending flags. close() replaces it as a whole, while previousID lives
        // outside it so that the next feature can be compared with the last one.
        Gather g;
        // The match ID is created after AxisFinishAll, so that it is built from the finished axis.
        const auto finish = [&](const std::shared_ptr<clsAxis>& shared) {
            ar::AxisFinishAll(e, shared, *g.feature, sampleID, shared->AxisInfo(2).ToString());
            shared->setAxisInfo(0, DIAXMatchIDCreate(shared));
        };
        // Ends the open block. With axes it becomes a feature of the staged sample, or is joined
        // to the previous one; without axes its gathered text goes to BlockWithoutAxes. In both
        // cases the state is then reset for the next block.
        const auto close = [&] {
            if (g.axes) {
                if (rules.openDmis) {
                    previousID = e.AR_DSFeatureAdd(g.feature, previousID, false, false);
                } else {
                    const QStringList ids = g.feature->AxisKeys();
                    // The list is empty for a reader with its own axisRow, because that callback
                    // has already finished the axes and they must not be finished twice.
                    for (const QString& id : rules.axisRow ? QStringList() : ids) {
                        finish(g.feature->Axis(id));
                        if (!rules.finishEveryAxis)
                            break;
                    }
                    // Stays null for the first feature, in which case sameCharacteristic is false
                    // and no join can happen.
                    const std::shared_ptr<clsFeature> previous =
                        previousID.isEmpty() ? nullptr : e.StagedSample()->Feature(previousID);
                    const QString name = g.feature->FeatureInfo(2).ToString();
                    const bool sameCharacteristic =
                        previous && previous->FeatureInfo(11).ToString() == g.feature->FeatureInfo(11).ToString();
                    const QString previousName = previous ? previous->FeatureInfo(2).ToString() : QString();
                    // Under SameName, "Bore" after "Bore" with equal FeatureInfo(11) is joined,
                    // but two nameless features are not. Under Unnamed, a nameless feature after
                    // "Bore" is joined, and a second "Bore" is not.
                    bool join = false;
                    if (rules.merge == Merge::SameName)
                        join = !name.isEmpty() && sameCharacteristic && previousName == name;
                    else if (rules.merge == Merge::Unnamed)
                        join = name.isEmpty() && sameCharacteristic && !previousName.isEmpty();
                    if (join)
                        previousID = e.AR_DSFeatureAddPrevious(*g.feature, previousID);
                    else
                        previousID = e.AR_DSFeatureAdd(g.feature, previousID, g.marks.characteristic, false);
                }
            } else {
                ar::BlockWithoutAxes(e, g.marks.section, previousID, g.collected, true);
            }
            // These fields belong to the reader object and not to the gathered block, so resetting
            // the block would leave them to leak into the next feature.
            e.FeatureGDT.Clear();
            e.PCDPendingType = 0;
            e.PCDPendingTypeName.clear();
            g = Gather{};
        };
        // A text line: balloon items, then the builder by its text kind; false for the kinds
        // that are never collected.
        const auto textLine = [&](const QString& line) -> bool {
            // Works on a copy, since the text is rewritten below while the caller still gathers
            // the row as it was read.
            QString text = line;
            long textKind = e.AR_LineTypeText(text, true);
            QString items;
            long balloon = 0;
            textKind = ar::BalloonDecision(e, textKind, text, *g.feature, items, balloon);
            if (textKind == TL_Characteristic || textKind == TL_Feature) {
                if (rules.cam2Clean)
                    text = cam2Cleaned(text);
                // Takes the first cell that is not blank: with a comma delimiter, `,,Bore 1,x`
                // gives `Bore 1`. A row of delimiters only has no such cell and keeps its text.
                if (rules.openDmis && balloon == 0 && !text.trimmed().isEmpty()) {
                    for (const QString& cell : text.split(t.InfoDelimiters.TextUpper, Qt::KeepEmptyParts, Qt::CaseInsensitive))
                        if (!cell.trimmed().isEmpty()) {
                            text = cell;
                            break;
                        }
                }
                // Once a feature line was seen, a characteristic line is first offered to
                // AR_ParseFeaturePCDCharCR. If that accepts it, the builder is skipped and the row
                // still counts as collectable.
                if (textKind == TL_Characteristic && rules.openDmis && g.marks.feature && t.FeatNameRemoveCR == 1 &&
                    e.AR_ParseFeaturePCDCharCR(text, *g.feature))
                    return true;
            }
            return ar::TextLineBuild(e, textKind, text, *g.feature, balloon, items, g.marks, true);
        };

        long cursor = start;
        QString line = e.AR_LineCurrent(cursor);
        bool ending = false;
        while (!ending) {
            long axisKind = 0, axisIndex = -1;
            long kind = 0;
            if (rules.openDmis && cursor > 0)
                e.AR_ParsePCDmisDescriptionClean(line);
            // Running out of lines is turned into an end marker, so the last feature is closed by
            // the same path as the others.
            if (cursor == 0 || (rules.endChar26 && line == QString(QChar(26)))) {
                kind = LT_EOFMarker;
            } else if (rules.blankTest && QString(line).remove(t.InfoDelimiters.TextUpper, Qt::CaseInsensitive).trimmed().isEmpty()) {
                kind = LT_BlankLine;
                // Cleared so that an empty line is gathered instead of a string of delimiters. As
                // close() runs first, it lands in the new block.
                line.clear();
                g.pending = true;
            } else {
                kind = e.AR_LineType(line, false, axisKind, axisIndex, cursor);
            }
            if (rules.openDmis && kind == LT_MeasHeader)
                e.AR_ParseMeasHeaderCSV(line);
            // Text before the first axis introduces the feature and must not close it; text or a
            // header after an axis belongs to the next feature.
            if ((kind == LT_MeasHeader || kind == LT_Text) && g.axes)
                g.pending = true;
            if (kind == LT_FeatureDivider)
                g.pending = true;
            if (kind == LT_EOFMarker) {
                g.pending = true;
                ending = true;
            }
            // Withdraws the pending close set by the previous axis row, so that consecutive axis
            // rows stay in one feature. Any other row that is not passive leaves it standing and
            // closes the feature.
            if (rules.openDmis && kind == LT_Axis)
                g.pending = false;
            // Passive rows delay a pending close but do not cancel it: after an axis row and a
            // page divider, the feature is closed at the next ordinary row.
            const bool passive = kind == LT_PageDivider || kind == LT_StripChars || kind == LT_SkipLine;
            if (g.pending && !passive)
                close();
            if (ending)
                break;

            // A row is left out either by its kind or by its trimmed text, compared without regard
            // to case.
            bool collect = rules.notCollected.count(kind) == 0 &&
                           !rules.uncollectedRows.contains(line.trimmed(), Qt::CaseInsensitive);
            if (kind == LT_Axis && rules.axisRow) {
                rules.axisRow(e, line, *g.feature, axisKind, axisIndex);
                g.axes = true;
                // The close happens on the next row that is not passive, which gives each of these
                // axis rows its own feature until the merge rule is applied.
                g.pending = true;
            } else if (kind == LT_Axis) {
                QStringList extra;
                // The extra lines are requested only by members that set extraLines; the others
                // pass null.
                e.AR_ParseAxisCSV(line, *g.feature, axisKind, axisIndex, rules.extraLines ? &extra : nullptr);
                g.axes = true;
                if (rules.closeEachRow || rules.openDmis)
                    g.pending = true;
                for (const QString& more : extra) {
                    if (more.isEmpty())
                        continue;
                    // Separate variables keep the kind and index of the axis row untouched. The
                    // extra lines run before the pending close, so their text still reaches the
                    // feature of this axis.
                    long k = 0, i = -1;
                    if (e.AR_LineType(more, false, k, i, cursor) == LT_Text)
                        textLine(more);
                }
            } else if (kind == LT_Text) {
                // textLine must stand on the left: with the operands swapped, a row excluded from
                // gathering would not be parsed at all.
                collect = textLine(line) && collect;
            }
            if (collect)
                g.collect(line);
            line = e.AR_LineDown(cursor);
        }
        return true;
    });
}

} // namespace

bool clsAddRemoveFiles::AR_DSAddCSV()
{
    FrameRules r{"AR_DSAddCSV"};
    r.blankTest = true;
    return delimitedFrame(*this, r);
}

bool clsAddRemoveFiles::AR_DSAddStatsExport()
{
    // Axis rows are joined by equal names as in the default rules; skipped rows and headers are
    // additionally kept out of the gathered text.
    FrameRules r{"AR_DSAddStatsExport"};
    r.notCollected = {LT_StripChars, LT_SkipLine, LT_MeasHeader};
    return delimitedFrame(*this, r);
}

bool clsAddRemoveFiles::AR_DSAddMetrologic() { return delimitedFrame(*this, FrameRules{"AR_DSAddMetrologic"}); }

bool clsAddRemoveFiles::AR_DSAddQC5000()
{
    FrameRules r{"AR_DSAddQC5000"};
    // A row without a name continues the named feature before it.
    r.merge = Merge::Unnamed;
    return delimitedFrame(*this, r);
}

bool clsAddRemoveFiles::AR_DSAddFaroCam2CSV()
{
    FrameRules r{"AR_DSAddFaroCam2CSV"};
    r.blankTest = true;
    // Axis rows now gather in one feature until text, a header, a divider or a blank row follows.
    // This goes together with finishEveryAxis, without which only the first of them would be
    // finished.
    r.closeEachRow = false;
    r.finishEveryAxis = true;
    r.cam2Clean = true;
    return delimitedFrame(*this, r);
}

bool clsAddRemoveFiles::AR_DSAddCalypso()
{
    FrameRules r{"AR_DSAddCalypso"};
    r.merge = Merge::None;
    // Lines that the axis parser hands back are read as text of the same feature, and no feature
    // is joined to its predecessor.
    r.extraLines = true;
    return delimitedFrame(*this, r);
}

bool clsAddRemoveFiles::AR_DSAddMetrosoftCM()
{
    FrameRules r{"AR_DSAddMetrosoftCM"};
    r.merge = Merge::None;
    return delimitedFrame(*this, r);
}

bool clsAddRemoveFiles::AR_DSAddOpenDmisCSV()
{
    FrameRules r{"AR_DSAddOpenDmisCSV"};
    r.merge = Merge::None;
    r.openDmis = true;
    r.closeEachRow = false;
    r.notCollected = {LT_StripChars, LT_SkipLine, LT_PageDivider, LT_MeasHeader, LT_FeatureDivider};
    return delimitedFrame(*this, r);
}

bool clsAddRemoveFiles::AR_DSAddTarusTDR()
{
    FrameRules r{"AR_DSAddTarusTDR"};
    r.merge = Merge::None;
    r.endChar26 = true;
    // The parser called here also has to finish its axis, because close() skips that step once
    // axisRow is set.
    r.axisRow = [](clsAddRemoveFiles& e, const QString& row, clsFeature& f, long kind, long index) {
        e.AR_ParseAxisTarusTDR(row, f, kind, index);
    };
    return delimitedFrame(*this, r);
}

bool clsAddRemoveFiles::AR_DSAddMicroVu()
{
    FrameRules r{"AR_DSAddMicroVu"};
    r.notCollected = {LT_StripChars, LT_SkipLine, LT_MeasHeader};
    // These two rows are still classified and handled, but do not appear in the gathered text.
    r.uncollectedRows = {QStringLiteral(":BEGIN"), QStringLiteral(":END")};
    r.axisRow = [](clsAddRemoveFiles& e, const QString& row, clsFeature& f, long kind, long index) {
        e.AR_ParseAxisMicroVu(row, f, kind, index);
    };
    return delimitedFrame(*this, r);
}

// Puts a summary line in front of the report. With ";" as delimiter, the line `Plan;c_Order12 x`
// yields `c: Order12` followed by four spaces. If nothing qualifies, the text is returned
// unchanged.
QString clsAddRemoveFiles::AR_DSInitializeCalypso(const QString& text)
{
    return vq::Trap(Label("AR_DSInitializeCalypso"), QString(), [&] {
        const QString& delimiter = TemplateSettings().CalypsoDelimiter.TextUpper;
        QString info;
        // Only the first occurrence of each prefix is examined; if it fails a test below, later
        // ones are not tried. The pieces appear in this order wherever they stand in the text.
        for (const char* prefix : {"c_", "s_", "l_"}) {
            const QString p = QLatin1String(prefix);
            const qsizetype at = text.indexOf(p, 0, Qt::CaseInsensitive);
            if (at < 0)
                continue;
            // On the first line lastIndexOf gives -1, so adding 1 yields the correct start of 0.
            const qsizetype lineStart = text.lastIndexOf(u'\n', at) + 1;
            qsizetype lineEnd = text.indexOf(u'\n', at);
            if (lineEnd < 0)
                lineEnd = text.size();
            QString line = text.mid(lineStart, lineEnd - lineStart);
            if (line.endsWith(u'\r'))
                line.chop(1);
            // Without a delimiter the line stays one field and is rejected by the next test.
            const QStringList fields = delimiter.isEmpty() ? QStringList{line} : line.split(delimiter);
            if (fields.size() < 2)
                continue;
            const QString& field = fields[1];
            // The hit may have been in another field, so the prefix is searched again in the
            // second one.
            const qsizetype from = field.indexOf(p, 0, Qt::CaseInsensitive);
            if (from < 0)
                continue;
            qsizetype to = field.indexOf(u' ', from);
            if (to < 0)
                to = field.size();
            QString piece = field.mid(from, to - from);
            // The length includes the prefix, so 24 characters is the longest piece that is kept.
            if (piece.size() >= 25)
                continue;
            // The piece starts with the prefix, so an underscore is present. Only the first is
            // replaced: `c_a_b` becomes `c: a_b`.
            piece.replace(piece.indexOf(u'_'), 1, QStringLiteral(": "));
            info += piece + QStringLiteral("    ");
        }
        if (!info.isEmpty())
            info += ar::kCrLf;
        return info + text;
    });
}

// ---- PC-DMIS CSV ---------------------------------------------------------------------------------

bool clsAddRemoveFiles::AR_MeasHeaderPCDmisCSVFirst()
{
    return vq::Trap(Label("AR_MeasHeaderPCDmisCSVFirst"), false, [&] {
        // Lines count from 1, and 0 stands for no line, so an empty text skips the loop and
        // returns false.
        long cursor = m_text.isEmpty() ? 0 : 1;
        QString line = AR_LineCurrent(cursor);
        while (cursor > 0) {
            AR_ParsePCDmisDescriptionClean(line);
            if (AR_LineIsMeasHeader(line)) {
                AR_ParseMeasHeaderCSV(line);
                return true;
            }
            line = AR_LineDown(cursor);
        }
        return false;
    });
}

// Walks the rows after the first header and adds one feature per run of axis rows. Unlike the
// shared frame it keeps no pending flag: each row decides at once whether the open block closes.
bool clsAddRemoveFiles::AR_DSAddPCDmisCSV()
{
    return vq::Trap(Label("AR_DSAddPCDmisCSV"), false, [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        // A file without a header row would otherwise count as not ready without a reason.
        if (!AR_MeasHeaderPCDmisCSVFirst()) {
            AR_MsgWarning(QStringLiteral("No measurement data found."));
            return false;
        }
        const long start = AR_DSTPGetInfo();
        if (start == 0)
            return false;
        QString previousID;
        Gather g;
        const auto close = [&] {
            if (g.axes) {
                previousID = AR_DSFeatureAdd(g.feature, previousID, false, false);
            } else {
                ar::BlockWithoutAxes(*this, g.marks.section, previousID, g.collected, true);
            }
            FeatureGDT.Clear();
            // Also kept on the reader object, so a bonus left from this feature has to be cleared
            // before the next.
            MeasureMaxPendingBonus[0] = MeasureMaxPendingBonus[1] = 0;
            PCDPendingType = 0;
            PCDPendingTypeName.clear();
            g = Gather{};
        };

        long cursor = start;
        QString line = AR_LineCurrent(cursor);
        while (true) {
            long axisKind = 0, axisIndex = -1;
            long kind = LT_EOFMarker;
            if (cursor > 0) {
                AR_ParsePCDmisDescriptionClean(line);
                kind = AR_LineType(line, false, axisKind, axisIndex, cursor);
            }
            const bool passive = kind == LT_PageDivider || kind == LT_StripChars || kind == LT_SkipLine;
            // The end and a divider close even a block without axes, which passes its text to
            // BlockWithoutAxes. A header closes only when axes were gathered.
            bool closes = kind == LT_EOFMarker || kind == LT_FeatureDivider;
            if (kind == LT_MeasHeader) {
                AR_ParseMeasHeaderCSV(line);
                closes = closes || g.axes;
            }
            // After an axis, any row that is neither an axis nor passive ends the feature, while
            // introductory text leaves the block open.
            if (kind == LT_Text || (g.axes && kind != LT_Axis && !passive))
                closes = closes || g.axes;
            if (closes && !passive)
                close();
            if (kind == LT_EOFMarker)
                break;

            bool collect = kind != LT_MeasHeader && kind != LT_FeatureDivider && !passive;
            if (kind == LT_Axis) {
                AR_ParseAxisCSV(line, *g.feature, axisKind, axisIndex, nullptr);
                g.axes = true;
            } else if (kind == LT_Text) {
                collect = false;
                QString text = line;
                // Commas go before "~" becomes the delimiter; in the other order a comma delimiter
                // would be removed again. With that delimiter, `.ME~A~1.5,,` becomes `.ME,A,1.5`,
                // and the fields passed on are `A,1.5`.
                text.remove(u',');
                text = text.trimmed();
                text.replace(QLatin1String("~"), t.InfoDelimiters.TextUpper);
                const QString& open = t.BPMarkers[0].TextUpper;
                QString meLine;
                bool fromBalloon = false;
                // Every string starts with an empty one, so an unset marker must not be tested.
                if (!open.isEmpty() && text.toUpper().startsWith(open)) {
                    QString items = text;
                    const long balloon = AR_LineBPItemType(items, true);
                    // Type 1 is parsed into the open feature, type 2 supplies a manual axis line,
                    // and other types add nothing.
                    if (balloon == 1) {
                        AR_ParseBPItem(items, *g.feature, TL_Feature, false);
                    } else if (balloon == 2) {
                        meLine = items;
                        fromBalloon = true;
                    }
                } else if (text.left(3).toUpper() == QLatin1String(".ME")) {
                    // The fields follow the marker, as on the manual-entry lines of the text
                    // reports.
                    meLine = text.mid(3);
                    if (meLine.startsWith(t.InfoDelimiters.TextUpper))
                        meLine.remove(0, t.InfoDelimiters.TextUpper.size());
                    meLine = meLine.trimmed();
                }
                if (!meLine.isEmpty()) {
                    AR_ParseMEAxis(meLine, fromBalloon);
                    g.marks.section = false;
                }
            }
            if (collect)
                g.collect(line);
            line = AR_LineDown(cursor);
        }
        return true;
    });
}
