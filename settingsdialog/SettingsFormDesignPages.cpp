/*
 * Describes the form design pages as tables that tie controls to numbered settings, and manages
 * the region files, such as headers, footers and notes, that a form design refers to by name.
 * FDContainers holds the chosen names: Read fills them from settings 4 and 24, and Write puts them
 * back. File actions change the disk first and the held names only after that succeeds. Rename and
 * Delete then go through follow, which updates names and settings together, while Add and Copy
 * change just the held name, so Write has to run before their choice reaches the store.
 */
#include "SettingsFormDesignPages.h"

#include "PathJoin.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "SettingsFileKind.h"
#include "basMisc.h"
#include "basSettings.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

using C = SBControl;
using R = SBRule;

// Control names and group captions used by more than one row are named once, so a row that refers
// to a control spells it exactly as the row that defines it.
constexpr const char* kStatBox = "chkFDCOStatBox";
constexpr const char* kSampleData = "Reporting Sample Data";
constexpr const char* kTitles = "chkFDCheckBox(1)";
constexpr const char* kAfterFirst = "After First Page Show:";
constexpr const char* kAsterisks = "chkFDPP(3)";
constexpr const char* kVerification = "chkFDPP(0)";
constexpr const char* kLineStats = "Select line statistics to report:";
constexpr const char* kNomSpec = "Nominal and Specification";
constexpr const char* kDimColumns = "Dimensional columns";
constexpr const char* kPPAPColumns = "PPAP columns";

// A row reads: control name, caption, control type, setting number, index within the setting (-1
// for none), rule, then optional choices, group caption and a control it refers to. The scale
// factor row, for example, uses setting 295, sits in the group "Chart Objects" and refers to
// chkFDCOStatBox. The choices are one string split by bars.
const SettingBinding kGeneral[] = {
    {"optFDFormOrientation", "", C::Options, 6, -1, R::Store, sbNone, "Portrait|Landscape", "Form Orientation:", "", -1, 1},
    {"txtFDChartInfo(0)", "Charts Size (1-100):", C::Text, 224, -1, R::Numeric, sbNone},
    {"txtFDChartInfo(1)", "Charts Resolution (1-50):", C::Text, 225, -1, R::Numeric, sbNone},
    {"txtFDChartInfo(2)", "Charts Point Size (1-100):", C::Text, 227, -1, R::Numeric, sbNone},
    {"txtFDChartInfo(3)", "Image Resolution (1-100):", C::Text, 242, -1, R::Numeric, sbNone},
    {kStatBox, "Chart Object Stat Box", C::Check, 294, -1, R::Store, sbNone, "", "Chart Objects"},
    {"txtFDCOStatBox", "Scale Factor (1-4):", C::Text, 295, -1, R::Numeric, sbNone, "", "Chart Objects", kStatBox},
    {"chkFDCheckBox(10)", "Include Summary Report", C::Check, 302, -1, R::Store, sbNone, "", "Summary Report"},
};

// The eight column rows are two sets of four with the same captions, told apart by their group.
// Their setting numbers do not run on (102, then 310 to 312, then 320 to 323), so they cannot be
// worked out from the control number.
const SettingBinding kDataSheet[] = {
    {"optFDDSGridSelection", "", C::Options, 324, -1, R::Store, sbNone, "Dimensional|PPAP", "Grid"},
    {"optFDDSSMFormat", "", C::Options, 103, -1, R::Store, sbNone, "Individual results|Data range", kSampleData},
    {"txtFDDSSMCount", "# in row (1-15):", C::Text, 104, -1, R::Numeric, sbNone, "", kSampleData},
    {"chkFDDSReportDevs", "Report deviations", C::Check, 313, -1, R::Store, sbNone},
    {"chkFDDSIntTols", "Integrated tolerances", C::Check, 105, -1, R::Store, sbNone},
    {"chkFDDSTBHXYZ", "Use T, B, H instead of X, Y, Z", C::Check, 314, -1, R::Store, sbNone},
    {"txtFDDSColumns(0)", "Columns:", C::Text, 102, -1, R::Store, sbNone, "", kDimColumns},
    {"txtFDDSColumns(1)", "Names:", C::Text, 310, -1, R::Store, sbNone, "", kDimColumns},
    {"txtFDDSColumns(2)", "Sizes:", C::Text, 311, -1, R::Store, sbNone, "", kDimColumns},
    {"txtFDDSColumns(3)", "Align:", C::Text, 312, -1, R::Store, sbNone, "", kDimColumns},
    {"txtFDDSColumns(4)", "Columns:", C::Text, 320, -1, R::Store, sbNone, "", kPPAPColumns},
    {"txtFDDSColumns(5)", "Names:", C::Text, 321, -1, R::Store, sbNone, "", kPPAPColumns},
    {"txtFDDSColumns(6)", "Sizes:", C::Text, 322, -1, R::Store, sbNone, "", kPPAPColumns},
    {"txtFDDSColumns(7)", "Align:", C::Text, 323, -1, R::Store, sbNone, "", kPPAPColumns},
};

// The seven line statistics share setting 134 and differ by index, 0 to 6. The index, not the
// place in the table, ties a row to its value, so a row that moves must keep its index.
const SettingBinding kOptions[] = {
    {"chkFDPrintRelativeRFInfo", "Print relative report and file info for samples", C::Check, 141, -1, R::Store, sbNone},
    {"chkFDFeatOrphanControl", "Feature orphan control", C::Check, 133, -1, R::Store, sbNone},
    {"txtFDBaseFontChars", "Base font (# char):", C::Text, 132, -1, R::Numeric, sbNone},
    {"tvFDLineStats(0)", "Note", C::Check, 134, 0, R::Store, sbNone, "", kLineStats},
    {"tvFDLineStats(1)", "Deviation", C::Check, 134, 1, R::Store, sbNone, "", kLineStats},
    {"tvFDLineStats(2)", "OK\\Reject", C::Check, 134, 2, R::Store, sbNone, "", kLineStats},
    {"tvFDLineStats(3)", "Out By", C::Check, 134, 3, R::Store, sbNone, "", kLineStats},
    {"tvFDLineStats(4)", "% Tol. Used", C::Check, 134, 4, R::Store, sbNone, "", kLineStats},
    {"tvFDLineStats(5)", "Car Position", C::Check, 134, 5, R::Store, sbNone, "", kLineStats},
    {"tvFDLineStats(6)", "X Ratio", C::Check, 134, 6, R::Store, sbNone, "", kLineStats},
};

// Control numbers and indexes are offset for the back colours: chkFDCheckBox(5) to (9) use setting
// 140 at 0 to 4, so chkFDCheckBox(7) is index 2. Rows ending in kTitles refer to the column titles
// check box, among them the six report titles in setting 130.
const SettingBinding kPresentation[] = {
    {"chkFDCheckBox(0)", "Leave data sheet open at top", C::Check, 129, -1, R::Store, sbNone},
    {kTitles, "Print Column Titles", C::Check, 135, -1, R::Store, sbNone},
    {"chkFDCheckBox(2)", "Include file reference number", C::Check, 136, -1, R::Store, sbNone, "", "", kTitles},
    {"optFDADRTitlesOptionButton", "", C::Options, 137, -1, R::Store, sbNone, "Selected|Abbreviated|Specification", "", kTitles},
    {"chkFDCheckBox(3)", "Print stat warnings", C::Check, 138, -1, R::Store, sbNone},
    {"chkFDCheckBox(4)", "Print back colour on column headers", C::Check, 139, -1, R::Store, sbNone},
    {"chkFDCheckBox(5)", "Print back colour of section titles", C::Check, 140, 0, R::Store, sbNone},
    {"chkFDCheckBox(6)", "Print back colour of section notes", C::Check, 140, 1, R::Store, sbNone},
    {"chkFDCheckBox(7)", "Print back colour of worst case titles", C::Check, 140, 2, R::Store, sbNone},
    {"chkFDCheckBox(8)", "Print back colour of characteristic titles", C::Check, 140, 3, R::Store, sbNone},
    {"chkFDCheckBox(9)", "Print back colour of  feature titles", C::Check, 140, 4, R::Store, sbNone},
    {"chkFDADReportTitles(0)", "Print report info ID1", C::Check, 130, 0, R::Store, sbNone, "", kAfterFirst, kTitles},
    {"chkFDADReportTitles(1)", "Print report info ID2", C::Check, 130, 1, R::Store, sbNone, "", kAfterFirst, kTitles},
    {"chkFDADReportTitles(2)", "Print report info ID3", C::Check, 130, 2, R::Store, sbNone, "", kAfterFirst, kTitles},
    {"chkFDADReportTitles(3)", "Print file name", C::Check, 130, 3, R::Store, sbNone, "", kAfterFirst, kTitles},
    {"chkFDADReportTitles(4)", "Print file size", C::Check, 130, 4, R::Store, sbNone, "", kAfterFirst, kTitles},
    {"chkFDADReportTitles(5)", "Print file modified date", C::Check, 130, 5, R::Store, sbNone, "", kAfterFirst, kTitles},
};

// The two region pages: the combos are the page's own; these are their check boxes.
const SettingBinding kHeaderFooter[] = {
    {"chkFDCTPrinatble(0)", "Printable", C::Check, 9, 0, R::Store, sbNone},
    {"chkFDCTSupHF(0)", "Supplementary header:", C::Check, 23, 0, R::Store, sbNone},
    {"chkFDCTPrinatble(1)", "Printable", C::Check, 9, 1, R::Store, sbNone},
    {"chkFDCTSupHF(1)", "Supplementary footer:", C::Check, 23, 1, R::Store, sbNone},
    {"chkFDCTPrinatble(2)", "Printable", C::Check, 9, 2, R::Store, sbNone},
    {"chkFDCTSupHF(2)", "Supplementary header:", C::Check, 23, 2, R::Store, sbNone},
    {"chkFDCTPrinatble(3)", "Printable", C::Check, 9, 3, R::Store, sbNone},
    {"chkFDCTSupHF(3)", "Supplementary footer:", C::Check, 23, 3, R::Store, sbNone},
};
// Setting 9 carries on from the header and footer table, which uses 0 to 3. The index is the
// region number, here 4 to 6: notes, title page and traceability, as in FDRegionLabel.
const SettingBinding kTitleNotes[] = {
    {"chkFDCTPrinatble(4)", "Printable", C::Check, 9, 4, R::Store, sbNone},
    {"chkFDCTPrinatble(5)", "Printable", C::Check, 9, 5, R::Store, sbNone},
    {"chkFDCTPrinatble(6)", "Printable", C::Check, 9, 6, R::Store, sbNone},
};

// The chkFDPP numbers do not follow the setting numbers: (0) is setting 300 while (2) is 283. Two
// pairs of rows refer to another check box of this table, (5) and (6) to the asterisks one, (1)
// and (7) to the verification report.
const SettingBinding kPPAP[] = {
    {"txtFDTextBox(0)", "Ok Title:", C::Text, 280, -1, R::Store, sbNone},
    {"txtFDTextBox(1)", "Reject Title:", C::Text, 281, -1, R::Store, sbNone},
    {"txtFDTextBox(2)", "Item Num Title:", C::Text, 282, -1, R::Store, sbNone},
    {"txtFDTextBox(5)", "Result GroupTitle:", C::Text, 286, -1, R::Store, sbNone},
    {"imcPPGridBackground", "", C::Options, 284, -1, R::Store, sbNone,
     "BACKGROUND1|BACKGROUND2|BACKGROUND3|BACKGROUND4|BACKGROUND5|BACKGROUND6", "Background Colour:", "", -1, 1},
    {"optFDOp", "", C::Options, 287, -1, R::Store, sbNone,
     "Leave columns as designed|Combine nom., spec type, and spec note|Combine nom, spec type, tols, and spec notes", kNomSpec},
    {"txtFDTextBox(3)", "Title:", C::Text, 288, -1, R::Store, sbNone, "", kNomSpec},
    {"txtFDTextBox(4)", "Title:", C::Text, 289, -1, R::Store, sbNone, "", kNomSpec},
    {"chkFDPP(2)", "On single sample combine measurment result and measurment note", C::Check, 283, -1, R::Store, sbNone},
    {"chkFDPP(4)", "First column fill", C::Check, 285, -1, R::Store, sbNone},
    {kAsterisks, "Show OK Reject as asterisks", C::Check, 290, -1, R::Store, sbNone},
    {"chkFDPP(5)", "Mark reject if any sample out of tolerance", C::Check, 291, -1, R::Store, sbNone, "", "", kAsterisks},
    {"chkFDPP(6)", "Mark items without tolerance as ok", C::Check, 292, -1, R::Store, sbNone, "", "", kAsterisks},
    {kVerification, "Include Verification Report", C::Check, 300, -1, R::Store, sbNone},
    {"chkFDPP(1)", "Include Verification Details", C::Check, 301, -1, R::Store, sbNone, "", "", kVerification},
    {"chkFDPP(7)", "Print Verification Report images", C::Check, 307, -1, R::Store, sbNone, "", "", kVerification},
};

const FDPageTable kTables[] = {
    {"FDGeneral", kGeneral}, {"FDDataSheet", kDataSheet},   {"FDDataSheetOP", kOptions}, {"FDDataSheetPR", kPresentation},
    {"FDHF", kHeaderFooter}, {"FDTPNotes", kTitleNotes},     {"FDPPAP", kPPAP},
};

QString label(const char* procedure) { return QStringLiteral("frmSettings: ") + QLatin1String(procedure); }

QString extension(long region) { return gProgramState().RegionFileExtension[std::size_t(region)]; }

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The listed spelling of a stored name, "" when the folder has no such file.
QString listed(long region, const QString& stored)
{
    if (stored.trimmed().isEmpty())
        return QString();
    // Reads the folder again on each call and returns its own spelling: a stored "LOGO" with a
    // file "Logo" gives "Logo".
    for (const QString& n : FDContainers::Names(region))
        if (sameName(n, stored))
            return n;
    return QString();
}

} // namespace

// The span points into a constant with static storage, so it stays valid for the whole run.
std::span<const FDPageTable> FDPageTables() { return kTables; }

QString FDRegionLabel(long region)
{
    // The order is the region number used by settings 4 and 9 and by the file extensions, so
    // entries must not be moved.
    static const char* const labels[] = {"All data header:", "All data footer:", "PPAP header:", "PPAP footer:",
                                         "Notes:",           "Title page:",      "Traceability:"};
    return region >= 0 && region < kFDRegions ? QString::fromLatin1(labels[region]) : QString();
}

void FDContainers::Read()
{
    // A stored name without a file is read as empty, and a later Write then stores that empty
    // name.
    for (long r = 0; r < kFDRegions; ++r)
        name[std::size_t(r)] = listed(r, INIValueGet(4, r).ToString());
    for (long r = 0; r < kFDSupplementary; ++r)
        supplementary[std::size_t(r)] = listed(r, INIValueGet(24, r).ToString());
}

void FDContainers::Write() const
{
    for (long r = 0; r < kFDRegions; ++r)
        INIValueSet(4, name[std::size_t(r)], r);
    for (long r = 0; r < kFDSupplementary; ++r)
        INIValueSet(24, supplementary[std::size_t(r)], r);
}

QStringList FDContainers::Names(long region)
{
    QStringList names;
    // Region files lie in the form design folder and are told apart by extension, so regions that
    // share an extension list the same files.
    const QFileInfoList files =
        QDir(gProgramState().SettingsFolder[0]).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files)
        if (sameName(file.suffix(), extension(region)))
            names << file.completeBaseName();
    return names;
}

QString FDContainers::Path(long region, const QString& fileName)
{
    return vq::PathJoin(gProgramState().SettingsFolder[0], fileName) + QLatin1Char('.') + extension(region);
}

bool FDContainers::NameUsable(long region, const QString& fileName, bool quiet)
{
    const QString n = fileName.trimmed();
    if (n.isEmpty() || sameName(n, kVSNone))
        return false;
    // A name is a name in this folder, never a way into another one.
    if (n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')) || n.contains(QStringLiteral(".."))) {
        if (!quiet)
            MCMsgBoxFileNameValid();
        return false;
    }
    if (!MCFileValidName(n, quiet))
        return false;
    // Names are told apart without regard to case, as the form designs name them.
    const QStringList taken = Names(region);
    if (std::any_of(taken.begin(), taken.end(), [&](const QString& t) { return sameName(t, n); })) {
        if (!quiet)
            MCMsgBoxFileNameUnique(false);
        return false;
    }
    return true;
}

bool FDContainers::Add(long region, const QString& fileName)
{
    return vq::Trap(label("ST_FDPeformAction"), false, [&] {
        const QString n = fileName.trimmed();
        if (n.isEmpty() || sameName(n, kVSNone) || !NameUsable(region, n))
            return false;
        if (!MCFileAction(faCreate, QString(), Path(region, n))) {
            MCMsgBoxFileCreateError(Path(region, n));
            return false;
        }
        // Set after the file exists, so a failed create leaves the old choice. The setting itself
        // waits for Write.
        name[std::size_t(region)] = n;
        return true;
    });
}

QString FDContainers::Copy(long region)
{
    return vq::Trap(label("ST_FDPeformAction"), QString(), [&] {
        const QString current = name[std::size_t(region)];
        if (current.isEmpty())
            return QString();
        // The counter works as for the settings files: "Logo" gives "Logo(1)", and copying
        // "Logo(1)" gives "Logo(2)" when that is free.
        const QString target = VSFileUniqueName(Path(region, current));
        if (!MCFileAction(faCopy, Path(region, current), target)) {
            MCMsgBoxFileCreateError(target);
            return QString();
        }
        const QString copy = QFileInfo(target).completeBaseName();
        name[std::size_t(region)] = copy;
        return copy;
    });
}

bool FDContainers::Rename(long region, const QString& newName)
{
    return vq::Trap(label("ST_FDPeformAction"), false, [&] {
        // Has to be a copy, not a reference: follow overwrites name while it still compares
        // against the old value, and a reference would change with it and miss the later regions.
        const QString current = name[std::size_t(region)];
        const QString n = newName.trimmed();
        // Compared exactly here, so "logo" to "Logo" passes as a rename, while an unchanged name
        // ends the call.
        if (current.isEmpty() || n.isEmpty() || sameName(n, kVSNone) || n == current)
            return false;
        // A change of case only is the same file here; other names must be free.
        if (!sameName(n, current) && !NameUsable(region, n))
            return false;
        // The target is a bare file name with its extension, where Copy passes a full path.
        if (!MCFileAction(faRename, Path(region, current), n + QLatin1Char('.') + extension(region))) {
            MCMsgBoxFileCreateError(Path(region, n));
            return false;
        }
        follow(region, current, n);
        return true;
    });
}

bool FDContainers::Delete(long region)
{
    return vq::Trap(label("ST_FDPeformAction"), false, [&] {
        const QString current = name[std::size_t(region)];
        if (current.isEmpty() || !MCFileAction(faDelete, Path(region, current), QString(), true))
            return false;
        // An empty new name clears the references, so the regions that used the file are left with
        // none.
        follow(region, current, QString());
        return true;
    });
}

void FDContainers::follow(long region, const QString& oldName, const QString& newName)
{
    // Every combo and setting of a region with the same extension that named the file follows it.
    for (long r = 0; r < kFDRegions; ++r) {
        // Matching by extension rather than region number matters when regions share files: if 0
        // and 2 have the same extension, renaming "Logo" in 0 also renames it in 2.
        if (!sameName(extension(r), extension(region)))
            continue;
        if (sameName(name[std::size_t(r)], oldName))
            name[std::size_t(r)] = newName;
        // Checked apart from the held name, because a choice not yet written can differ from the
        // setting. With "Seal" held and "Logo" stored, renaming "Logo" through another region
        // changes just this setting.
        if (sameName(INIValueGet(4, r).ToString(), oldName))
            INIValueSet(4, newName, r);
        if (r < kFDSupplementary) {
            if (sameName(supplementary[std::size_t(r)], oldName))
                supplementary[std::size_t(r)] = newName;
            // Changes the values in the store; the other form design files in the folder are not
            // opened here.
            if (sameName(INIValueGet(24, r).ToString(), oldName))
                INIValueSet(24, newName, r);
        }
    }
}
