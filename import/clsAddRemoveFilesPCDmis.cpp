// The PC-DMIS text report reader: a head, then one block per feature (name and characteristic
// lines, then axis lines under the words of a measurement header line).
#include "clsAddRemoveFiles.h"

#include "ImportInternal.h"
#include "RuntimeError.h"
#include "basMisc.h"
#include "basSettings.h"
#include "basTemplate.h"
#include "clsFeature.h"
#include "clsSampleNew.h"

#include <QDir>

using ar::Label;

namespace {

// The state of the block walk.
struct Block {
    // A fresh feature per block matters because close hands this pointer to AR_DSFeatureAdd and
    // then assigns Block{}: the reset swaps in a new object and leaves the stored one alone.
    std::shared_ptr<clsFeature> feature = std::make_shared<clsFeature>();
    QString collected;
    // axes is set by the first axis line and decides in close whether the block is stored or only
    // reported; characteristic and featureLine decide whether its axes start a new feature;
    // section is set by a section note and cleared again by a TL_MEAxis line.
    bool axes = false, characteristic = false, featureLine = false, section = false;
    bool collecting = false; // collected holds at least one line
    void collect(const QString& line)
    {
        // The separator depends on the flag and not on collected being empty, so a blank first
        // line counts too: "" followed by "A" gives a line break and then "A".
        collected += (collecting ? ar::kCrLf : QString()) + line;
        collecting = true;
    }
};

} // namespace

// Joins a characteristic line to the feature name when the name ends in a digit and the line
// starts with one: name "12" and line "3" become "12.3". In any other case it returns false and
// changes nothing, so the caller can go on to treat the line as a characteristic.
bool clsAddRemoveFiles::AR_ParseFeaturePCDCharCR(QString& line, clsFeature& feature)
{
    return vq::Trap(Label("AR_ParseFeaturePCDCharCR"), false, [&] {
        const QString name = feature.FeatureInfo(2).ToString();
        // The two empty tests must come first, because at(0) and back() need a string with at
        // least one character.
        if (line.isEmpty() || name.isEmpty() || !line.at(0).isDigit() || !name.back().isDigit())
            return false;
        feature.setFeatureInfo(2, name + QLatin1Char('.') + line);
        return true;
    });
}

// Classifies one line at a time, closes the open block when the line calls for it, and only then
// parses the line, so a line that ends a block already belongs to the next one. It returns false
// without reading a block when AR_DSTPGetInfo gives 0.
bool clsAddRemoveFiles::AR_DSAddPCDmis()
{
    return vq::Trap(Label("AR_DSAddPCDmis"), false, [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        const bool ranges = t.CMHeaderRangeUse == 1;
        // With column ranges set in the template the header is parsed once here, from an empty
        // line; header lines met during the walk are then not parsed again.
        if (ranges)
            AR_ParseMeasHeader(QString(), true);
        const long start = AR_DSTPGetInfo();
        if (start == 0)
            return false;

        // ID of the feature that received the last axes; empty until the first one is stored,
        // which is why close tests it before attaching anything to a previous feature.
        QString previousID;
        Block block;
        // Ends the open block. Axes without a name or characteristic go to the previous feature,
        // and previousID stays; other axes make a new feature and previousID follows it. A block
        // without axes can still pass its section to the previous feature, and its remaining text
        // is reported in a warning.
        const auto close = [&] {
            if (block.axes) {
                if (!block.characteristic && !block.featureLine && !previousID.isEmpty())
                    AR_DSFeatureAddPrevious(*block.feature, previousID);
                else
                    previousID = AR_DSFeatureAdd(block.feature, previousID, block.characteristic, false);
            } else {
                if (block.section && !previousID.isEmpty())
                    if (const std::shared_ptr<clsFeature> previous = StagedSample()->Feature(previousID))
                        AR_SectionTNAdd(*previous);
                // The blank line that ended the block before is no line of this one.
                QString lines = block.collected;
                // The count 2 is the length of the carriage return and line feed pair that collect
                // puts between lines.
                while (lines.startsWith(ar::kCrLf))
                    lines.remove(0, 2);
                if (!lines.trimmed().isEmpty())
                    AR_MsgWarning(lines);
            }
            // These values live outside Block, so assigning Block{} would leave them standing and
            // they would leak into the next feature. CharacteristicGDT and
            // MeasureMaxPendingBonus[0] are left alone here; they are cleared when a new
            // characteristic begins.
            FeatureGDT.Clear();
            MeasureMaxPendingBonus[1] = 0;
            PCDPendingType = 0;
            block = Block{};
        };

        long cursor = start;
        QString line = AR_LineCurrent(cursor);
        while (true) {
            long axisKind = 0, axisIndex = -1;
            // A cursor of 0 means there is no line left and is treated as an end marker, so the
            // last block is closed by the same path as the others.
            long kind = cursor == 0 ? static_cast<long>(LT_EOFMarker) : AR_LineType(line, false, axisKind, axisIndex, cursor);
            // Lines of these kinds do not end a block that has axes: a page divider between two
            // axis lines leaves both in the same feature.
            const bool ignored = kind == LT_PageDivider || kind == LT_StripChars || kind == LT_SkipLine;
            bool closes = false;
            // An empty divider between the name lines and the first axis line is only a blank
            // line. Closing there would send the name to the warning and leave the axes without
            // it.
            if (kind == LT_FeatureDivider && !block.axes && (block.featureLine || block.characteristic) &&
                line.trimmed().isEmpty())
                kind = LT_BlankLine;
            else if (kind == LT_FeatureDivider || kind == LT_EOFMarker)
                closes = true;
            if (kind == LT_MeasHeader && !ranges)
                AR_ParseMeasHeader(line, false);
            // Once a block has axes, a text or header line also starts the next block, so no
            // divider is needed between two features.
            if (block.axes && kind != LT_Axis && !ignored)
                closes = true;
            if (closes)
                close();
            if (kind == LT_EOFMarker)
                break;

            bool collect = kind != LT_StripChars;
            if (kind == LT_Axis) {
                AR_ParseAxisSL(line, *block.feature, axisKind, axisIndex, QString());
                block.axes = true;
            } else if (kind == LT_Text) {
                // The calls below work on copies, because the line as read is what collect gathers
                // for the warning.
                QString text = line;
                long textKind = AR_LineTypeText(text, true);
                QString items = text;
                long balloon = 0;
                if (textKind == TL_Characteristic || textKind == TL_Feature) {
                    // Result 1 means the line carries a balloon item, which is stored while the
                    // line keeps its text kind; result 2 turns the whole line into a TL_MEAxis
                    // line.
                    balloon = AR_LineBPItemType(items, true);
                    if (balloon == 1)
                        AR_ParseBPItem(items, *block.feature, textKind, false);
                    else if (balloon == 2)
                        textKind = TL_MEAxis;
                }
                switch (textKind) {
                case TL_Characteristic:
                    // When the digits were joined to the name the line is used up: the break
                    // leaves block.characteristic unset.
                    if (block.featureLine && t.FeatNameRemoveCR == 1 && AR_ParseFeaturePCDCharCR(text, *block.feature))
                        break;
                    // Feature info 11 is still empty at the first characteristic line of a block,
                    // so what the previous characteristic left behind is dropped here; a
                    // continuation line finds it filled and keeps the state.
                    if (block.feature->FeatureInfo(11).ToString().isEmpty()) {
                        CharacteristicGDT.Clear();
                        MeasureMaxPendingBonus[0] = 0;
                        BalloonMemory.clear();
                        // The item was already parsed above, but BalloonMemory has just been
                        // emptied, so it is parsed again after the clearing.
                        if (balloon == 1)
                            AR_ParseBPItem(items, *block.feature, TL_Characteristic, true);
                    }
                    AR_ParseCharacteristic(text, *block.feature);
                    block.characteristic = true;
                    break;
                case TL_Feature:
                    AR_ParseFeature(text, *block.feature);
                    block.featureLine = true;
                    break;
                case TL_MEAxis:
                    AR_ParseMEAxis(balloon == 2 ? items : text, balloon == 2);
                    block.section = false;
                    // Consumed lines such as this one and the notes are not collected, so they do
                    // not turn up in the warning of a block without axes.
                    collect = false;
                    break;
                case TL_SectionTitle:
                    AR_ParseSectionTitle(text);
                    break;
                case TL_SectionNote:
                    AR_ParseSectionNote(text);
                    block.section = true;
                    break;
                case TL_Note:
                    AR_ParseNote(text);
                    collect = false;
                    break;
                default:
                    break;
                }
            }
            if (collect)
                block.collect(line);
            line = AR_LineDown(cursor);
        }
        return true;
    });
}

// Prepares the text, saves a copy if the setting asks for it, resets the report state and hands
// over to the reader chosen by the template's software type, whose result is returned.
bool clsAddRemoveFiles::AR_DSAdd(const QString& text)
{
    return vq::Trap(Label("AR_DSAdd"), false, [&] {
        // A text that could not be prepared is not read: the previous file's text is no stand-in.
        if (!AR_DSInitialize(text)) {
            m_text.clear();
            AR_MsgWarning(QStringLiteral("File load error."));
            return false;
        }
        if (m_text.isEmpty()) {
            AR_MsgWarning(QStringLiteral("File contains no data."));
            return false;
        }
        // "Diag Save Input": every prepared text is kept for diagnosis, the folder emptied
        // before the first one of an import.
        if (INIValueGet(326).ToDouble() == 1) {
            const QString folder = QDir(MCPublicDataFolder()).filePath(QStringLiteral("Import"));
            // The counter is raised before it is used, so the first text becomes File1.txt in an
            // emptied folder and the second becomes File2.txt beside it.
            if (++DiagnosticDumpCount == 1)
                MCFolderClean(folder);
            MCStringSave(folder, QStringLiteral("File%1.txt").arg(DiagnosticDumpCount), m_text);
        }
        // Must run before the reader starts, so that report state and extra sample IDs of the file
        // before do not carry over.
        ReportStateReset();
        ExtraSampleIDs.clear();
        switch (TemplateSettings().SoftwareType) {
        case 0:
            return AR_DSAddPCDmis();
        case 2:
            return AR_DSAddMeasureMax();
        case 4:
            return AR_DSAddCalypso();
        case 5:
            return AR_DSAddVirtualDmis();
        case 6:
            return AR_DSAddOGPSmartScope();
        case 7:
            return AR_DSAddCappsEdges();
        case 8:
            return AR_DSAddYachiyoCSV();
        case 9:
            return AR_DSAddTutor();
        case 11:
            return AR_DSAddFaroCam2();
        case 13:
            return AR_DSAddPowerInspect();
        case 30:
            return AR_DSAddMCosmosXLS();
        case 15:
            return AR_DSAddCSV();
        case 16:
            return AR_DSAddQC5000();
        case 18:
            return AR_DSAddMicroVu();
        case 19:
            return AR_DSAddMetrologic();
        case 20:
            return AR_DSAddFaroCam2CSV();
        case 21:
            return AR_DSAddStatsExport();
        case 23:
            return AR_DSAddTarusTDR();
        case 25:
            return AR_DSAddMetrosoftCM();
        case 26:
            return AR_DSAddPCDmisCSV();
        case 28:
            return AR_DSAddMarposs();
        case 29:
            return AR_DSAddOpenDmisCSV();
        case 1:
            return AR_DSAddGeomeasure();
        case 3:
            // Format 0 has its own reader; any other value goes to the shared one.
            return TemplateSettings().MCosmosOutputFormat == 0 ? AR_DSAddMCosmosType1() : AR_DSAddMCosmosType2and3();
        case 10:
            return AR_DSAddTarus();
        case 12:
            return AR_DSAddLKDmis();
        case 14:
            return AR_DSAddOpenDmis();
        case 22:
            return AR_DSAddPolyWorks();
        case 24:
            return AR_DSAddMetrosoftQuartis();
        // An unlisted type, such as 17, raises an error that names the number instead of returning
        // a plain false.
        default:
            // The other readers come with their own report formats.
            vq::Raise(vq::errInvalidCall, QStringLiteral("No reader for software type ") +
                                              QString::number(TemplateSettings().SoftwareType));
        }
    });
}
