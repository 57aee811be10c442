/*
 * Rebuilds the program's record of template settings from the numbered settings store and offers
 * the name lookups and list splitters that go with it. TMInitialize has build() fill a fresh
 * record and moves it into the shared one only when no step failed, so a failed rebuild leaves the
 * former settings in use. Most texts become markers, which hold the text as stored, an upper-cased
 * form and that form's length. Some steps in build() read fields that earlier steps wrote, so
 * their order matters.
 */
#include "basTemplate.h"

#include "ProgramState.h"
#include "RuntimeError.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "clsUtilix.h"
#include "SettingFields.h"

#include <algorithm>
#include <cmath>

namespace {

QString label(const char* name) { return QStringLiteral("basTemplate: ") + QLatin1String(name); }

// The position is the software type number: 0 is PC-DMIS, 13 PowerInspect, 30 MCosmos Excel. A new
// name belongs at the end, since one put in between would shift the meaning of every stored type
// after it.
const char* const kSoftwareTypeNames[] = {
    "PC-DMIS", "Geomeasure", "MeasureMax", "MCosmos", "Calypso", "Virtual Dmis", "OGP Smart Scope", "Capps & Edges",
    "Yachiyo CSV", "Tutor", "Tarus", "Faro Cam2", "LK-Dmis", "PowerInspect", "Open Dmis", "CSV", "QC 5000 - IK 5000",
    "DML", "Micro Vu", "Metrologic", "Faro Cam2 CSV", "Stats Export", "Polyworks", "Tarus - TDR",
    "Metrosoft Quartis", "Metrosoft CM", "PC-DMIS CSV", "PC-DMIS XML", "Marposs", "Open Dmis CSV", "MCosmos Excel",
};
constexpr long kSoftwareTypeCount = sizeof(kSoftwareTypeNames) / sizeof(kSoftwareTypeNames[0]);

const char* const kFileInfoNames[] = {"File Name", "File Folder", "File Size", "File Modified", "Template"};

// ---- reading the store ----------------------------------------------------------------------

QString text(long id, long element = -1) { return INIValueGet(id, element).ToString(); }
// Whole numbers of the store are small; a value the store could not type reads as 0.
long whole(long id, long element = -1)
{
    // The cast drops decimals towards zero, so 2.9 reads as 2.
    const vq::Variant v = INIValueGet(id, element);
    return v.IsNumeric() ? static_cast<long>(v.ToDouble()) : 0;
}
std::int16_t short16(long id, long element = -1) { return static_cast<std::int16_t>(whole(id, element)); }
// Template flags are check-box values: exactly 1 is on.
std::int16_t flag(long id, long element = -1)
{
    const vq::Variant v = INIValueGet(id, element);
    // Other numbers, such as -1 or 2, read as off.
    return v.IsNumeric() && v.ToDouble() == 1 ? 1 : 0;
}

TemplateMarker marker(const QString& t, const QString& upper)
{
    TemplateMarker m;
    m.Text = t;
    m.TextUpper = upper;
    // The length is that of the upper form. Where control words were replaced it can differ from
    // the length of Text, so it must not be used to cut Text.
    m.Length = static_cast<std::int16_t>(upper.size());
    return m;
}
// A single marker: control words replaced in the upper-cased form; an empty value takes its
// fallback first (so "{COMMA}" stays the Text of an empty delimiter).
TemplateMarker singleMarker(const QString& value, const QString& fallback = QString())
{
    const QString t = value.isEmpty() ? fallback : value;
    // Control words are replaced before upper-casing, so text they bring in is upper-cased too.
    // TMListCDEnum works the other way round.
    return marker(t, TMControlWordsReplace(t).toUpper());
}
// Column names: trimmed, upper-cased, no control words.
TemplateMarker columnName(const QString& value)
{
    const QString t = value.trimmed();
    return marker(t, t.toUpper());
}
// Element i of the setting goes to out[i], counting from 0; the size of the record's array decides
// how many elements are read.
template <std::size_t N> void columnNames(std::array<TemplateMarker, N>& out, long id)
{
    for (std::size_t i = 0; i < N; ++i)
        out[i] = columnName(text(id, static_cast<long>(i)));
}

// The whole-number part of a text; 0 when it is not a number.
long wholeValue(const QString& part)
{
    // Decimals are cut, not rounded: 2.7 gives 2 and -1.9 gives -1.
    double v = 0;
    return vq::ParseNumber(part.trimmed(), &v) ? static_cast<long>(std::trunc(v)) : 0;
}

// ---- the parts of TMInitialize -------------------------------------------------------------
// Each part traps its own errors: the part ends, the rebuild goes on, and the failure is
// remembered so the new record is not swapped in.

template <typename F> void part(const char* name, bool& ok, F&& body)
{
    // The flag is only ever cleared here, so one failed part marks the whole rebuild however many
    // succeed after it.
    if (!vq::TrapOk(label(name), std::forward<F>(body)))
        ok = false;
}

// Axis kinds 1..N: the names list of element i and the specification code of element i.
template <std::size_t N> void axisKinds(std::array<AxisKind, N>& axes, long namesID, long specID, bool& ok)
{
    // Index 0 stays at its default because the kinds count from 1. A failed names list is noted
    // and the loop goes on with the next kind.
    for (long i = 1; i < static_cast<long>(N); ++i) {
        if (!TMListCDEnum(namesID, axes[static_cast<std::size_t>(i)].Names, i, false))
            ok = false;
        axes[static_cast<std::size_t>(i)].SpecCode = text(specID, i);
    }
}

void header(ColumnHeader& h, const QString& value, bool featureName, bool axisValue, std::int16_t infoIndex)
{
    // Assigns just the marker part of the header; the column details follow one by one.
    static_cast<TemplateMarker&>(h) = columnName(value);
    h.IsFeatureName = featureName;
    h.IsAxisValue = axisValue;
    h.InfoIndex = infoIndex;
}

void TMMeasHeaderEnum(TemplateSettingsRecord& r)
{
    // Row h describes element h of setting 42, so the table must keep the order of the stored
    // headers. The same info number occurs with both axis values: element 1 has true and 3,
    // element 5 false and 3. InfoIndex therefore has a meaning only together with IsAxisValue.
    static const struct { bool axis; std::int16_t info; } targets[9] = {
        {true, 2}, {true, 3}, {true, 4}, {true, 5}, {false, 0}, {false, 3}, {false, 4}, {false, 1}, {false, 2},
    };
    for (long h = 0; h <= 8; ++h)
        header(r.MeasurementHeaders[static_cast<std::size_t>(h)], text(42, h), false, targets[h].axis, targets[h].info);
}

void TMMeasHeaderPolyworksAdd(TemplateSettingsRecord& r)
{
    // The column names must be loaded first, as the loop copies its header texts from them.
    columnNames(r.PolyworksCM, 341);
    // The five columns take places 9 to 13, behind the nine that TMMeasHeaderEnum fills. Columns 0
    // to 2 are feature names with info 2, column 3 has info 4 and column 4 has info 30.
    for (std::size_t i = 0; i < 5; ++i) {
        const bool name = i <= 2;
        const std::int16_t info = name ? 2 : i == 3 ? 4 : 30;
        header(r.MeasurementHeaders[9 + i], r.PolyworksCM[i].Text, name, true, info);
    }
}

void TMMeasHeaderPowerInspectEnum(TemplateSettingsRecord& r)
{
    columnNames(r.PowerInspectCM, 259);
    // A header that the preset does not name keeps -1, meaning no column.
    r.PowerInspectPresetColumns.fill(-1);
    QString preset = r.PowerInspectCMPreset.trimmed();
    if (preset.isEmpty())
        preset = QStringLiteral(",1,,,,4,3,2,,,6,,,7");
    // The preset numbers name the headers 1 AX .. 9 MIN; a later position wins.
    static const int headerOf[10] = {-1, 0, 1, 2, 3, 5, 4, 6, 7, 8};
    // Positions count from 0 and empty parts still count. The default preset puts AX in column 1,
    // -TOL in 5, +TOL in 6, NOMINAL in 7, MEAS in 10 and DEV in 13. Preset numbers 5 and 6 are
    // crossed on the way: 5 leads to header 5 and 6 to header 4.
    const QStringList parts = preset.split(QLatin1Char(','));
    for (qsizetype j = 0; j < parts.size(); ++j) {
        double v = 0;
        if (!vq::ParseNumber(parts[j].trimmed(), &v))
            continue;
        const long n = static_cast<long>(std::trunc(v));
        // Numbers outside 1 to 9 are passed over; this check also keeps the index within headerOf.
        if (n >= 1 && n <= 9)
            r.PowerInspectPresetColumns[static_cast<std::size_t>(headerOf[n])] = static_cast<std::int16_t>(j);
    }
}

void TMRIEnum(TemplateSettingsRecord& r)
{
    // Each value is a display name followed by its keywords: Part No,PART NUMBER,PN gives the name
    // Part No and two keywords. Items count from 1, so entry 0 of the array is not filled here.
    for (long i = 1; i <= 28; ++i) {
        ReportInfoItem item;
        item.Index = i;
        const QString value = text(21, i);
        if (!value.isEmpty()) {
            const QStringList parts = value.split(QLatin1Char(','));
            item.DisplayName = parts.constFirst();
            // Blank keywords are dropped, but blanks around a keyword stay part of it.
            for (qsizetype p = 1; p < parts.size(); ++p)
                if (!parts[p].trimmed().isEmpty())
                    item.Keywords.push_back(marker(parts[p], parts[p].toUpper()));
        }
        // Holds the highest index, not the count: 1 for two keywords and -1 for none.
        item.KeywordsUpper = static_cast<std::int16_t>(static_cast<long>(item.Keywords.size()) - 1);
        r.ReportInfoItems[static_cast<std::size_t>(i)] = std::move(item);
    }
}

void TMRTEnum(TemplateSettingsRecord& r)
{
    for (long i = 1; i <= 20; ++i) {
        ReplaceRule rule;
        // A replace or with text that holds a comma is quoted in the record.
        const QStringList parts = vq::SettingFieldsSplit(text(27, i));
        // The fields are find, replace, occurrences, compare mode and active. A record with any
        // other number of fields leaves the rule at its defaults, yet the rule still takes its
        // place, so rule numbers stay fixed.
        if (parts.size() == 5) {
            rule.Find = parts[0];
            rule.Replace = parts[1];
            rule.Occurrences = wholeValue(parts[2]);
            rule.CompareMode = static_cast<std::int16_t>(wholeValue(parts[3]));
            rule.Active = static_cast<std::int16_t>(wholeValue(parts[4]));
        }
        r.ReplaceRules[static_cast<std::size_t>(i)] = rule;
    }
}

// Longest marker first; among equal lengths the higher marker number first.
void lineMarkersSet(TemplateSettingsRecord& r)
{
    std::vector<LineMarker> markers;
    for (long i = 1; i <= 6; ++i) {
        LineMarker m;
        static_cast<TemplateMarker&>(m) = singleMarker(text(49, i));
        m.Text = text(49, i);
        // Sorting moves the markers away from their stored order; Kind keeps the stored number so
        // that they can still be told apart.
        m.Kind = i;
        markers.push_back(m);
    }
    // The sort must be stable, because filling from the back turns the order of equals round.
    // Lengths 3, 5, 3, 1, 1, 2 for markers 1 to 6 sort to 4, 5, 6, 1, 3, 2 and are stored as 2, 3,
    // 1, 6, 5, 4.
    std::stable_sort(markers.begin(), markers.end(),
                     [](const LineMarker& a, const LineMarker& b) { return a.Length < b.Length; });
    for (std::size_t k = 0; k < 6; ++k)
        r.LineMarkers[5 - k] = markers[k];
}

void meMarkerSet(TemplateSettingsRecord& r)
{
    // Marker 3 is searched by its Kind, as its place in the sorted array depends on the lengths.
    // Its dots are removed, so M.E. would give ME.
    for (const LineMarker& m : r.LineMarkers)
        if (m.Kind == 3) {
            QString t = m.Text;
            t.remove(QLatin1Char('.'));
            r.MEMarker = marker(t, t.toUpper());
            return;
        }
}

TemplateSettingsRecord build(bool& ok)
{
    // Returns a record even when a step failed; ok tells the caller whether it may be used.
    TemplateSettingsRecord r;
    // Element -1 asks for the setting as a whole, not for one of its elements.
    const auto list = [&ok](long id, TemplateList& field, bool noBraces) {
        if (!TMListCDEnum(id, field, -1, noBraces))
            ok = false;
    };
    // The column map starts empty: columns of a file read with another template mean nothing here.
    r.TemplateName = gProgramState().SettingsName[2];
    r.TemplateVersion = text(297);
    r.SoftwareType = whole(25);
    r.AdvancedCR = flag(28);
    r.LanguagePackUse = flag(353);
    r.LanguagePackName = text(354);

    part("TMAxisEnum", ok, [&] { axisKinds(r.AxesList, 36, 37, ok); });
    r.AxesTrimLine = flag(38);
    list(40, r.AxesPostDeliminator, false);
    list(39, r.AxesBonusApplicable, false);
    list(67, r.AxesDevAsMeas, false);
    list(161, r.AxesNomAsPlusTol, false);
    list(79, r.AxesUnilateral, false);
    list(200, r.AxesNomAsEmpty, false);
    r.AxesDevAsMeasNoActual = flag(239);
    r.GDTNoNom = flag(267);
    r.AxesNomAsPTolNoActual = flag(271);
    r.TolAsBonus = flag(334);
    r.LinearZerosTolsUndeclared = flag(350);

    list(41, r.MeasHeadMarkers, false);
    // Fills the first nine measurement headers; the Polyworks part further down adds its own
    // behind them.
    part("TMMeasHeaderEnum", ok, [&] { TMMeasHeaderEnum(r); });
    r.CMHeaderRangeUse = flag(189);
    for (long i = 0; i <= 17; ++i)
        r.CMHeaderRange[static_cast<std::size_t>(i)] = text(190, i).trimmed();

    list(34, r.FeatureDividers, false);
    r.SectionNoteTitleAction = short16(53);
    for (long i = 0; i <= 5; ++i)
        r.FeatIDRequired[static_cast<std::size_t>(i)] = flag(52, i);
    for (long i = 0; i <= 3; ++i)
        r.AxisIDRequired[static_cast<std::size_t>(i)] = flag(54, i);
    // Both arrays of required flags must be filled before this loop. Entry i is checked against
    // FeatIDRequired[3 + i] and AxisIDRequired[1 + i], so entry 0 depends on elements 3 and 1.
    for (std::size_t i = 0; i <= 2; ++i) {
        r.AxisIDOverwriteLF[i] = flag(241, static_cast<long>(i));
        // A value that is part of a match ID is never overwritten.
        r.AxisIDOverwriteActive[i] = r.AxisIDOverwriteLF[i] == 1 && r.FeatIDRequired[3 + i] == 0 && r.AxisIDRequired[1 + i] == 0;
    }

    r.MSBOMAdjust = flag(153);
    r.MSBOMGo = short16(154);
    r.MSBOMGoLines = short16(155);
    list(30, r.MSBOMMarkers, false);
    r.MSFindType = whole(31);
    // The one list here that loses its braces, so a brace in this search text is not matched as a
    // character.
    list(32, r.MSFindText, true);
    r.MSGoUp = short16(33);
    r.MSBomOccurences = short16(258);
    r.MultiSample = flag(327);
    for (std::size_t i = 0; i <= 1; ++i) {
        const QString t = text(328, static_cast<long>(i));
        r.MultiSampleMarker[i] = marker(t, TMControlWordsReplace(t).toUpper());
    }

    list(35, r.PageDividers, false);
    r.PageDividersLines = short16(269);
    r.NotesNoDuplicates = flag(57);
    r.FeatNameRemoveCR = flag(101);
    list(228, r.SkipLines, false);
    r.ConvertExcel = flag(343);
    r.ConvertExcelType = short16(344);
    r.ConvertExcelSaveInSource = flag(345);

    part("TMRTEnum", ok, [&] { TMRTEnum(r); });
    part("TMRIEnum", ok, [&] { TMRIEnum(r); });
    r.RIExtractInfo = flag(29);
    r.RIExtractInfoKeyNames = flag(47);
    r.RISearchEntireDoc = flag(43);
    list(46, r.RISearchNamesPreDelim, false);
    list(44, r.RISearchNamesPosDelim, false);
    list(45, r.RISearchNamesStripChars, false);
    list(48, r.RISearchResultPosDelim, false);

    // Has to run before meMarkerSet at the end, which reads the sorted markers.
    lineMarkersSet(r);
    r.InfoDelimiters = singleMarker(text(50), QStringLiteral("{COMMA}"));
    // Only the fourth marker has a fallback; the first three stay empty with length 0 when nothing
    // is stored.
    for (long i = 0; i <= 3; ++i)
        r.BPMarkers[static_cast<std::size_t>(i)] = singleMarker(text(51, i), i == 3 ? QStringLiteral("{COMMA}") : QString());

    list(55, r.EOFMarker, false);
    list(56, r.StripLineChars, false);
    r.ExtractMeasInfoFromM = flag(80);
    list(81, r.PCDAxesUnilateral, false);
    part("TMPCDAxisNameEnum", ok, [&] { axisKinds(r.PCDAxesNamesGDT, 82, 83, ok); });
    r.StripsUnits = flag(100);
    part("TMMeasHeaderPCDmisCSV", ok, [&] { columnNames(r.PCDmisCSVCM, 255); });
    r.PCDmisCSVMDelimiter = text(254).trimmed();

    for (long i = 0; i <= 3; ++i)
        r.GeomeasureFeatureInclude[static_cast<std::size_t>(i)] = text(157, i);
    r.GeomeasureAxisNomBonus = text(158).trimmed();
    // Taken after the trimming above, so blanks around the stored text do not count.
    r.GeomeasureAxisNomBonusLength = static_cast<std::int16_t>(r.GeomeasureAxisNomBonus.size());
    list(159, r.GeomeasureAxisUnused, false);
    list(160, r.GeomeasureVariableAxis, false);
    r.MeasureMaxFeatIncSeqNumbers = flag(182);
    r.MeasureMaxGroupPosLinearFeats = flag(230);
    list(183, r.MeasureMaxProfileApplicableAxes, false);

    r.MCosmosAxisAsFeat = flag(191);
    r.MCosmosOutputFormat = short16(319);
    r.MCosmosMeasIDInFeat = flag(199);
    part("TMMeasHeaderMCosmosXLS", ok, [&] { columnNames(r.MCosmosCM, 355); });

    r.CalypsoDelimiter = singleMarker(text(192), QStringLiteral("{TAB}"));
    part("TMMeasHeaderClypEnum", ok, [&] { columnNames(r.CalypsoCM, 193); });

    part("TMMeasHeaderCSVEnum", ok, [&] { columnNames(r.CSVCM, 315); });
    r.CSVCMHeader = text(316);
    r.CSVHorizontalActuals = flag(359);
    part("TMMeasHeaderStatsExportEnum", ok, [&] { columnNames(r.StatsExportCM, 337); });
    r.StatsExportCMHeader = text(338);
    part("TMMeasHeaderCam2Enum", ok, [&] { columnNames(r.Cam2CM, 332); });
    r.Cam2CMHeader = text(333);
    r.Cam2RemoveFeatID = flag(335);
    r.Cam2RemoveReadings = flag(336);
    r.OGPGroupPosFeats = flag(339);
    r.FaroAddTRNotes = flag(340);

    part("TMMeasHeaderPolyworksAdd", ok, [&] { TMMeasHeaderPolyworksAdd(r); });
    r.PolyworksAxisAsFeature = flag(342);
    part("TMMeasHeaderMetrologicEnum", ok, [&] { columnNames(r.MetrologicCM, 329); });
    r.MetrologicFeatureAddItem = flag(330);
    r.MetrologicCMHeader = text(331);
    part("TMMeasHeaderQC5000Enum", ok, [&] { columnNames(r.QC5000CM, 317); });
    r.QC5000CMHeader = text(318);

    r.CalypsoExtractRIFromCM = flag(201);
    r.CalypsoTol999Ignore = flag(202);
    r.VirtualDmisRemoveTimeDateStamps = flag(194);
    r.VirtualDmisSetLTasUT = flag(296);
    r.CalypsoGroupPosFeats = flag(250);
    list(252, r.CalypsoFeatGRAXDiameter, false);
    list(251, r.CalypsoFeatGRAXLinear, false);
    list(253, r.CalypsoFeatGRAXPosition, false);

    // The preset must be in the record before the next part, which works out the column positions
    // from it.
    r.PowerInspectCMPreset = text(260);
    part("TMMeasHeaderPowerInspectEnum", ok, [&] { TMMeasHeaderPowerInspectEnum(r); });
    list(261, r.PowerInspectRemoveLines, false);
    r.PowerInspectCombinePosDiaAxes = flag(263);

    const QString pointTable = text(293);
    // Control words are not replaced in this marker: braces in the stored text stay as they are.
    r.LKDmisPointTableMarker = marker(pointTable, pointTable.toUpper());
    r.LKDmisBonusInPlusTol = flag(356);
    r.QuartisFeatTypeCM = text(346);
    r.QuartisItemCM = text(347);
    list(348, r.TarusTDRGDTAdjustAxis, false);
    part("TMMeasHeaderMetrosoftCMEnum", ok, [&] { columnNames(r.MetrosoftCMCM, 349); });
    r.HiddenCSVRemoveCommas = flag(357);
    r.HiddenCSVRemovePeriods = flag(358);

    meMarkerSet(r);
    return r;
}

} // namespace

// ---- the column map ----------------------------------------------------------------------------

bool TemplateColumnMap::Exists(long key) const { return Item(key) >= 0; }

long TemplateColumnMap::Item(long key) const
{
    // Keys from 0 up index the vector directly and negative keys are looked up in the map. -1
    // means absent in both, so a header number must be 0 or more to count as present.
    if (key >= 0)
        return static_cast<std::size_t>(key) < m_positive.size() ? m_positive[static_cast<std::size_t>(key)] : -1;
    const auto it = m_negative.find(key);
    return it == m_negative.end() ? -1 : it->second;
}

void TemplateColumnMap::Add(long key, long header)
{
    // The first header added for a key stays; later ones are ignored and not counted.
    if (Exists(key))
        return;
    if (key >= 0) {
        // New places are filled with -1 so that the gaps read as absent: adding key 3 to an empty
        // map makes four places, of which 0 to 2 stay absent. Headers of these keys are stored in
        // 16 bits and must not exceed 32767.
        if (static_cast<std::size_t>(key) >= m_positive.size())
            m_positive.resize(static_cast<std::size_t>(key) + 1, -1);
        m_positive[static_cast<std::size_t>(key)] = static_cast<std::int16_t>(header);
    } else {
        m_negative[key] = header;
    }
    ++m_count;
}

void TemplateColumnMap::Clear()
{
    m_positive.clear();
    m_negative.clear();
    m_count = 0;
}

// ---- the record ------------------------------------------------------------------------------

TemplateSettingsRecord& TemplateSettings()
{
    // Created on first use and kept until the program ends. TMInitialize assigns into this same
    // object, so a reference to the record stays valid, but references to items of its lists do
    // not outlast a rebuild.
    static TemplateSettingsRecord record;
    return record;
}

bool TMInitialize()
{
    bool ok = true;
    TemplateSettingsRecord next;
    // Two kinds of failure are checked: an error that leaves build(), and one that a part trapped
    // and noted in ok.
    if (!vq::TrapOk(label("TMInitialize"), [&] { next = build(ok); }) || !ok)
        return false;
    // The new record brings an empty column map, so the map has to be filled again after each
    // successful call.
    TemplateSettings() = std::move(next);
    return true;
}

// ---- vocabularies -----------------------------------------------------------------------------

QString TMSITypeInfoNameGet(long type)
{
    return vq::Trap(label("TMSITypeInfoNameGet"), QString(), [&] {
        return type >= 0 && type < kSoftwareTypeCount ? QString::fromLatin1(kSoftwareTypeNames[type])
                                                      : QStringLiteral("Unknown");
    });
}

long TMSITypeInfoTypeGet(const QString& name)
{
    return vq::Trap(label("TMSITypeInfoTypeGet"), -1L, [&] {
        // The name must match exactly, including case. The word Unknown from TMSITypeInfoNameGet
        // is not in the table and gives -1, so it does not lead back to a type.
        for (long t = 0; t < kSoftwareTypeCount; ++t)
            if (name == QLatin1String(kSoftwareTypeNames[t]))
                return t;
        return -1L;
    });
}

QString TMFINameGet(long index)
{
    // Counts from 1, while the array counts from 0: index 1 is File Name and 5 is Template. Other
    // indexes give empty text.
    return index >= 1 && index <= 5 ? QString::fromLatin1(kFileInfoNames[index - 1]) : QString();
}

QStringList TMFINamesEnum()
{
    QStringList names;
    for (const char* n : kFileInfoNames)
        names << QString::fromLatin1(n);
    return names;
}

// ---- lists -------------------------------------------------------------------------------------

QString TMControlWordsReplace(const QString& text)
{
    // Without a brace there is neither a control word nor a repeat count.
    return text.size() <= 2 || !text.contains(QLatin1Char('{')) ? text : Utilix().StrCTLCharactersReplace(text);
}

QStringList TMListEnum(const QString& text, bool trim, bool upper, bool replace, bool keepBlank, long& count)
{
    // Set before the trap, so that after an error the count agrees with the empty list returned.
    count = 0;
    return vq::Trap(label("TMListEnum"), QStringList(), [&] {
        QStringList out;
        // Splitting comes before control words are replaced, so a comma that a replacement brings
        // in cannot split an entry.
        for (QString entry : text.split(QLatin1Char(','))) {
            if (entry.trimmed().isEmpty()) {
                // A kept blank entry goes in as it is, past trimming and the other steps: A,,B
                // gives three entries with keepBlank and two without.
                if (keepBlank)
                    out << entry;
                continue;
            }
            if (trim)
                entry = entry.trimmed();
            if (upper)
                entry = entry.toUpper();
            if (replace)
                entry = TMControlWordsReplace(entry);
            out << entry;
        }
        count = static_cast<long>(out.size());
        return out;
    });
}

bool TMListCDEnum(long settingID, TemplateList& list, long element, bool noBraces)
{
    return vq::TrapOk(label("TMListCDEnum"), [&] {
        long count = 0;
        // Entries are not trimmed, so blanks around a marker are part of what it matches; entirely
        // blank entries are dropped.
        const QStringList entries = TMListEnum(INIValueGet(settingID, element).ToString(), false, false, false, false, count);
        TemplateList made;
        made.Items.clear();
        for (const QString& entry : entries) {
            // Upper-casing first lets a control word written in small letters reach the
            // replacement in capitals, and leaves the replaced text in its own case. Braces may go
            // only after that, since the replacement needs them to recognise a control word.
            QString upper = TMControlWordsReplace(entry.toUpper());
            if (noBraces)
                upper.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
            made.Items.push_back(marker(entry, upper));
        }
        // An empty list still gets one empty item, so reading the first item is possible; Upper is
        // taken from the entries and is then -1, so a loop up to it does nothing.
        if (made.Items.empty())
            made.Items.resize(1);
        made.Upper = static_cast<std::int16_t>(static_cast<long>(entries.size()) - 1);
        // The caller's list is replaced as the last step, so it keeps its former content when an
        // error occurs before.
        list = std::move(made);
    });
}
