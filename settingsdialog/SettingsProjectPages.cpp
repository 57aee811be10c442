/*
 * Describes the project pages as binding tables, converts the chart view and disclaimer settings
 * between their stored strings and page structures, and works out what a changed project means for
 * the running program. The page functions read and write through INIValueGet and INIValueSet.
 * PJRunningCopies stands apart from them: Take records the values at the start, and Apply reads
 * the same list again at the end, joins the effect flags of the values that differ and carries out
 * each effect once. The binding tables feed that list too, so the flags in a row decide both
 * whether its setting is watched and what a change leads to.
 */
#include "SettingsProjectPages.h"

#include "ProgramState.h"
#include "RuntimeError.h"
#include "SettingFields.h"
#include "basDataInterface.h"
#include "basDataInterfaceMerge.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "DataMatrixGlobals.h"

namespace {

using C = SBControl;
using R = SBRule;

// These sets grow step by step: kColumns adds clearing the column statistics to the reload, kBoth
// adds the line statistics, and kWorst adds making the worst cases again. A change to a kWorst
// setting therefore runs through four of the steps in PJRunningCopies::Apply.
constexpr unsigned kReload = sbReload;
constexpr unsigned kColumns = sbReload | sbColumnStats;
constexpr unsigned kBoth = sbReload | sbColumnStats | sbLineStats;
constexpr unsigned kWorst = kBoth | sbWorstCase;
// Internal: a disclaimer changed, the document-information fields are set up again.
constexpr unsigned kDisclaimers = 4096;

constexpr const char* kLogo = "Logo:";
constexpr const char* kCompany = "Company information:";
constexpr const char* kDecimals = "Decimal Places";
// The rows for the Statistics and Sigma decimals refer to this box as "!chkPJSTCheckBox(2)",
// written out in full with a leading exclamation mark. Renaming the box means changing those two
// strings as well, since they are not built from this constant.
constexpr const char* kMatchDecimals = "chkPJSTCheckBox(2)";
constexpr const char* kBonusFrame = "Bonus";
constexpr const char* kUnilateral = "Unilateral: CP/PP/CR/PR:";
constexpr const char* kDefaultStats = "On new data set default stat selection";
constexpr const char* kShowMM = "chkPJMMWC(0)";
constexpr const char* kReportMM = "chkPJMMWC(1)";
constexpr const char* kLevels = "Capability:";
constexpr const char* kShape = "Distribution:";

// The control numbers run two ahead of the elements of setting 10, because the width and height
// boxes take the first two: txtPJCompanyInfo(2) is element 0 and txtPJCompanyInfo(6) is element 4.
// All rows carry sbFormDesign, so a change here makes Apply mark kind 0 as saved.
const SettingBinding kCompanyInfo[] = {
    {"optPJLogoScale", "", C::Options, 18, -1, R::Store, sbFormDesign, "Fill|Scale|Maintain Aspect Ratio", kLogo},
    {"txtPJCompanyInfo(0)", "Width:", C::Text, 19, -1, R::Numeric, sbFormDesign, "", kLogo},
    {"txtPJCompanyInfo(1)", "Height:", C::Text, 20, -1, R::Numeric, sbFormDesign, "", kLogo},
    {"txtPJCompanyInfo(2)", "Line 1:", C::Text, 10, 0, R::Store, sbFormDesign, "", kCompany},
    {"txtPJCompanyInfo(3)", "Line 2:", C::Text, 10, 1, R::Store, sbFormDesign, "", kCompany},
    {"txtPJCompanyInfo(4)", "Line 3:", C::Text, 10, 2, R::Store, sbFormDesign, "", kCompany},
    {"txtPJCompanyInfo(5)", "Line 4:", C::Text, 10, 3, R::Store, sbFormDesign, "", kCompany},
    {"txtPJCompanyInfo(6)", "Line 5:", C::Text, 10, 4, R::Store, sbFormDesign, "", kCompany},
};

// The effects separate how a value is shown from how it is calculated: the decimal places ask for
// a reload alone, while the sub group size also has the column statistics cleared. The four boxes
// of setting 248 have no effect flag, so PJRunningCopies does not watch them. The first of them
// uses its own caption as the frame title and enables the other three.
const SettingBinding kStatistics[] = {
    {"txtPJSTTextBox(0)", "Sub group size (2-25):", C::Text, 69, -1, R::Numeric, kColumns},
    {"chkPJSTCheckBox(0)", "Count non toleranced as OK", C::Check, 71, -1, R::Compared, kColumns},
    {"chkPJSTCheckBox(1)", "Show CR\\PR as percentage", C::Check, 77, -1, R::Compared, kReload},
    {"chkPJSTCheckBox(3)", "Show reject and out by as zero when none exist", C::Check, 78, -1, R::Compared, kColumns},
    {kMatchDecimals, "Match global decimal places", C::Check, 74, -1, R::Compared, kColumns, "", kDecimals},
    {"txtPJSTTextBox(1)", "Statistics (0-6):", C::Text, 75, -1, R::Numeric, kReload, "", kDecimals, "!chkPJSTCheckBox(2)"},
    {"txtPJSTTextBox(2)", "Sigma (0-6):", C::Text, 76, -1, R::Numeric, kReload, "", kDecimals, "!chkPJSTCheckBox(2)"},
    {"chkPJSTCheckBox(11)", "Use bonus when available", C::Check, 64, -1, R::Compared, kBoth, "", kBonusFrame},
    {"chkPJSTCheckBox(12)", "Show bonus when available", C::Check, 65, -1, R::Compared, kReload, "", kBonusFrame},
    {"optPJSTCPUCalc", "", C::Options, 97, -1, R::Compared, kBoth,
     "For OK\\Reject status only|Take bonus into account based on ratio of tolerance used", kBonusFrame},
    {"chkPJSTCheckBox(13)", "Show measured", C::Check, 240, -1, R::Compared, kReload, "", kBonusFrame},
    {"optPJSTUnilateral", "", C::Options, 84, -1, R::Compared, kColumns, "Do not report |Report as one half", kUnilateral},
    {"chkPJSTCheckBox(14)", kDefaultStats, C::Check, 248, 0, R::Store, sbNone, "", kDefaultStats},
    {"chkPJSTCheckBox(15)", "Toleranced axes only", C::Check, 248, 1, R::Store, sbNone, "", kDefaultStats, "chkPJSTCheckBox(14)"},
    {"chkPJSTCheckBox(16)", "Axes with data range", C::Check, 248, 2, R::Store, sbNone, "", kDefaultStats, "chkPJSTCheckBox(14)"},
    {"chkPJSTCheckBox(17)", "No stats on X,Y,Z axes", C::Check, 248, 3, R::Store, sbNone, "", kDefaultStats, "chkPJSTCheckBox(14)"},
};

constexpr const char* kDefaultCharts = "On new data set default chart selection";
// Setting 212 follows the pattern of setting 248 on the Statistics page: element 0 switches the
// default selection on, and elements 1 to 3 narrow it and depend on that first box.
const SettingBinding kCharts[] = {
    {"txtPJCHTextBox(0)", "Maximum Charts Visible (0-6000):", C::Text, 210, -1, R::Numeric, kReload},
    {"txtPJCHTextBox(1)", "Charts Size (1-100):", C::Text, 211, -1, R::Numeric, kReload},
    {"txtPJCHTextBox(2)", "Charts Point Size (1-100):", C::Text, 226, -1, R::Numeric, kReload},
    {"chkPJCHCheckBox(0)", kDefaultCharts, C::Check, 212, 0, R::Store, sbNone, "", kDefaultCharts},
    {"chkPJCHCheckBox(1)", "Toleranced axes only", C::Check, 212, 1, R::Store, sbNone, "", kDefaultCharts, "chkPJCHCheckBox(0)"},
    {"chkPJCHCheckBox(2)", "Axes with data range", C::Check, 212, 2, R::Store, sbNone, "", kDefaultCharts, "chkPJCHCheckBox(0)"},
    {"chkPJCHCheckBox(3)", "No charts on X,Y,Z axes", C::Check, 212, 3, R::Store, sbNone, "", kDefaultCharts, "chkPJCHCheckBox(0)"},
};

constexpr const char* kMinMaxOptions = "Min Max|Min Max Meas|Meas";
// Diameters, Profiles and Other are elements 0, 1 and 2 of settings 231, 232 and 233. The check
// box numbers are offset by 5 for setting 231 and by 8 for 232, so chkPJMMWC(6) and chkPJMMWC(9)
// both belong to Profiles. The boxes of the first two settings change what is shown and need a
// reload alone; the options of 233 choose the source of the worst case and so carry kWorst.
const SettingBinding kMinMax[] = {
    {kShowMM, "Show Min Max Meas:", C::Check, 98, -1, R::Compared, kReload},
    {kReportMM, "Report Worst Case From:", C::Check, 99, -1, R::Compared, kWorst},
    {"chkPJMMWC(5)", "Min Max", C::Check, 231, 0, R::Compared, kReload, "", "Diameters:", kShowMM},
    {"chkPJMMWC(8)", "Meas", C::Check, 232, 0, R::Compared, kReload, "", "Diameters:", kShowMM},
    {"optPJMMWC(0)", "", C::Options, 233, 0, R::Compared, kWorst, kMinMaxOptions, "Diameters:", kReportMM},
    {"chkPJMMWC(6)", "Min Max", C::Check, 231, 1, R::Compared, kReload, "", "Profiles:", kShowMM},
    {"chkPJMMWC(9)", "Meas", C::Check, 232, 1, R::Compared, kReload, "", "Profiles:", kShowMM},
    {"optPJMMWC(1)", "", C::Options, 233, 1, R::Compared, kWorst, kMinMaxOptions, "Profiles:", kReportMM},
    {"chkPJMMWC(7)", "Min Max", C::Check, 231, 2, R::Compared, kReload, "", "Other:", kShowMM},
    {"chkPJMMWC(10)", "Meas", C::Check, 232, 2, R::Compared, kReload, "", "Other:", kShowMM},
    {"optPJMMWC(2)", "", C::Options, 233, 2, R::Compared, kWorst, kMinMaxOptions, "Other:", kReportMM},
};

// The disclaimer text has no effect flag, which also leaves it out of the values that
// PJRunningCopies compares.
const SettingBinding kProfiles[] = {
    {"chkPJPRCheckBox(0)", "No tolerances on profile X, Y, Z axes", C::Check, 92, -1, R::Compared, kColumns},
    {"chkPJPRCheckBox(1)", "Show worst case", C::Check, 93, -1, R::Compared, kWorst},
    {"chkPJPRCheckBox(2)", "Double equal bilaterals", C::Check, 94, -1, R::Compared, kColumns},
    {"txtPJPRDisclaimer", "Profile disclaimer:", C::Text, 95, -1, R::Store, sbNone},
};

// These rows ask for a reload and nothing more, so changing a limit leaves the cached statistics
// as they are.
const SettingBinding kAlerts[] = {
    {"txtPJSAJustOutBy", "Just out by <=", C::Text, 85, -1, R::Real, kReload, "", "", "", 4},
    {"txtPJSATolWarning", "Caution (0-100) =>:", C::Text, 63, -1, R::Numeric, kReload},
    {"cboPJSALevel(0)", "Min Cpk level:", C::Combo, 87, -1, R::Real, kReload, "1.33|1.67|2.00", kLevels, "", 2},
    {"cboPJSALevel(1)", "Min Ppk level:", C::Combo, 88, -1, R::Real, kReload, "1.33|1.67|2.00", kLevels, "", 2},
    {"cboPJSARange", "Range:", C::Combo, 86, -1, R::Real, kReload, "0.10|0.25|0.50", kLevels, "", 2},
    {"txtPJSAKurtosis", "Kurtosis:", C::Text, 89, -1, R::Real, kReload, "", kShape, "", 4},
    {"txtPJSASkewness", "Skewness:", C::Text, 90, -1, R::Real, kReload, "", kShape, "", 4},
};

// PJRunningCopies::current walks the tables in this order too. A table added here is watched at
// once, as far as its rows have effects.
const PJPageTable kTables[] = {
    {"PJCompanyInfo", kCompanyInfo}, {"PJStatistics", kStatistics}, {"PJCharting", kCharts},
    {"PJMinMaxWC", kMinMax},         {"PJProfiles", kProfiles},     {"PJStatisticAlerts", kAlerts},
};

const QString kNone = QStringLiteral("[None]");

// An empty setting still gives a list with one empty string, not an empty list. The readers below
// cope with that because the empty string does not parse as a number.
QStringList storedList(long id, long element) { return INIValueGet(id, element).ToString().trimmed().split(QLatin1Char(',')); }

template <std::size_t N>
void readChecks(const QStringList& list, std::array<bool, N>& checks)
{
    // A check is set where its element reads as the number 1; a short list leaves the rest clear.
    for (std::size_t i = 0; i < N; ++i) {
        bool ok = false;
        // ok stays false for an element past the end of the list, so the placeholder 0 is not
        // taken for a stored value. Comparing as a number lets "1", " 1" and "1.0" all set the
        // check, while "2" and "-1" leave it clear.
        const double v = i < std::size_t(list.size()) ? list[qsizetype(i)].trimmed().toDouble(&ok) : 0;
        checks[i] = ok && v == 1;
    }
}

// Writes one digit for each check, whatever the length of the string that was read: three checks
// set, clear, set give "1,0,1". readChecks turns the result back into the same array.
template <std::size_t N>
QString joinChecks(const std::array<bool, N>& checks)
{
    QStringList parts;
    for (bool c : checks)
        parts << (c ? QStringLiteral("1") : QStringLiteral("0"));
    return parts.join(QLatin1Char(','));
}

} // namespace

std::span<const PJPageTable> PJPageTables() { return kTables; }

// The trimming serves the test alone: a name of blanks shows as "[None]", but another name is
// passed on with its blanks, so it still matches what is stored.
QString PJLogoShown(const QString& stored) { return stored.trimmed().isEmpty() ? kNone : stored; }
// The comparison ignores case, so a typed "[none]" is stored as empty too and not as the name of a
// file.
QString PJLogoStored(const QString& shown) { return shown.compare(kNone, Qt::CaseInsensitive) == 0 ? QString() : shown; }

bool PJChartHasCurves(long chartType) { return chartType == 8 || chartType == 9; }

PJChartView PJChartViewRead(long chartType)
{
    PJChartView view;
    readChecks(storedList(215, chartType), view.info);
    readChecks(storedList(214, chartType), view.lines);
    // "Nominal" is kept in both settings 215 and 214 but is one choice on the page. The two
    // strings can disagree, so the value from the lines replaces the one in info; PJChartViewWrite
    // copies it the other way before storing.
    view.info[7] = view.lines[0];
    // For the other chart types the curves stay clear, as they start out.
    if (PJChartHasCurves(chartType))
        readChecks(storedList(217, chartType), view.curves);
    const QStringList box = storedList(216, chartType);
    for (int i = 0; i < kPJBoxStats; ++i) {
        bool ok = false;
        // The 0 is just a filler for a missing element: ok is still false then, and the next line
        // stores -1, the item data of "[None]". A stored "7,x" gives 7 for the first box, -1 for
        // the second and -1 for the other seven.
        const long data = i < box.size() ? static_cast<long>(box[i].trimmed().toDouble(&ok)) : 0;
        view.box[std::size_t(i)] = ok ? data : -1;
    }
    return view;
}

void PJChartViewWrite(long chartType, const PJChartView& view)
{
    PJChartView v = view;
    // The page edits "Nominal" through info, so its value is copied to the lines before the
    // comparison. Without this the old lines[0] would win at the next read and undo the user's
    // change.
    v.lines[0] = v.info[7];
    // Compares what the strings mean, not their text: a stored "1" equals a full string of a one
    // followed by zeros. For a chart type without curves the read gives clear curves, so the view
    // passed in must have them clear as well to count as unchanged.
    if (v == PJChartViewRead(chartType))
        return;
    INIValueSet(215, joinChecks(v.info), chartType);
    INIValueSet(214, joinChecks(v.lines), chartType);
    if (PJChartHasCurves(chartType))
        INIValueSet(217, joinChecks(v.curves), chartType);
    QStringList box;
    for (long data : v.box)
        box << QString::number(data);
    INIValueSet(216, box.join(QLatin1Char(',')), chartType);
}

// Builds 45 entries: "[None]", six column statistics, eight chart values and thirty more
// statistics. The item data is what setting 216 stores, so the texts and the order may change
// freely but the numbers may not.
std::vector<std::pair<QString, long>> PJCHFillListStats()
{
    // The name of a statistic is the caption of its column definition.
    const auto name = [](long id) { return INIValueGet(59, id).ToString().section(QLatin1Char(','), 3, 3); };
    std::vector<std::pair<QString, long>> entries{{kNone, -1}};
    for (long id : {1L, 2L, 5L, 6L, 7L, 8L})
        entries.emplace_back(name(id), id);
    static const char* const chart[] = {"Chart Min", "Chart Max",          "Chart Mean",        "Chart Range",
                                        "Chart LCL", "Chart UCL",          "Chart Points < LCL", "Chart Points > UCL"};
    // The chart values have no column id and get negative data below the -1 of "[None]": "Chart
    // Min" is -2 and "Chart Points > UCL" is -9. This keeps them apart from the positive ids
    // around them.
    for (long i = 0; i < 8; ++i)
        entries.emplace_back(QString::fromLatin1(chart[i]), -2 - i);
    for (long id = 10; id <= 39; ++id)
        entries.emplace_back(name(id), id);
    return entries;
}

// A linear search that gives the first match. A stored id that the list does not offer falls back
// to index 0, so writing the page back after that stores -1 in its place.
int PJCHStatIndex(const std::vector<std::pair<QString, long>>& entries, long data)
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].second == data)
            return static_cast<int>(i);
    return 0;
}

PJDisclaimer PJDisclaimerFromRecord(const QString& record)
{
    // The limit of 2 leaves everything after the first separator in the text, so a separator
    // inside the text does not cut it short. A missing part reads as an empty string through
    // value().
    const QStringList parts = vq::SettingFieldsSplit(record, 2);
    return {parts.value(0), parts.value(1).replace(QLatin1Char('\t'), QStringLiteral("\r\n"))};
}

QString PJDisclaimerRecord(const PJDisclaimer& disclaimer)
{
    QString text = disclaimer.text;
    // A line break is kept as a tab within the record. The CR LF pairs go first; replacing the
    // single LF first would leave a stray CR before each tab. "A", CR LF, "B" is stored as "A",
    // tab, "B" and comes back with its CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\t")).replace(QLatin1Char('\n'), QLatin1Char('\t'));
    // Only the display name can break the record: the text is the rest of it.
    return vq::SettingFieldsJoin({disclaimer.name, text}, true);
}

std::array<PJDisclaimer, 15> PJDisclaimersRead()
{
    std::array<PJDisclaimer, 15> out;
    // The elements of setting 124 count from 1 and the array from 0, so disclaimer 1 is out[0].
    // The write below shifts by the same one.
    for (long n = 1; n <= 15; ++n)
        out[std::size_t(n - 1)] = PJDisclaimerFromRecord(INIValueGet(124, n).ToString());
    return out;
}

bool PJDisclaimersWrite(const std::array<PJDisclaimer, 15>& disclaimers)
{
    bool changed = false;
    for (long n = 1; n <= 15; ++n) {
        const QString record = PJDisclaimerRecord(disclaimers[std::size_t(n - 1)]);
        // The comparison comes first, so an unchanged record is not stored again. The result turns
        // true when a differing record was also accepted by INIValueSet; a store that reports
        // failure does not count as a change.
        if (record != INIValueGet(124, n).ToString() && INIValueSet(124, record, n))
            changed = true;
    }
    return changed;
}

// Gives the values in a fixed order, which Apply depends on: it pairs the old and new lists by
// index, not by id. Rows without effects are left out because a change to them would lead to
// nothing.
std::vector<PJRunningCopies::Value> PJRunningCopies::current()
{
    std::vector<Value> values;
    for (const PJPageTable& table : kTables)
        for (const SettingBinding& b : table.bindings)
            if (b.effects != sbNone)
                values.push_back({b.id, b.element, b.effects, INIValueGet(b.id, b.element).ToString()});
    // Settings 17 and 229 and the fifteen disclaimers stand in none of the binding tables, so they
    // are added by hand with the effect each one needs. A further setting outside the tables has
    // to be added here to be noticed.
    values.push_back({17, -1, sbFormDesign, INIValueGet(17).ToString()});
    values.push_back({229, -1, sbReload, INIValueGet(229).ToString()});
    for (long n = 1; n <= 15; ++n)
        values.push_back({124, n, kDisclaimers, INIValueGet(124, n).ToString()});
    return values;
}

void PJRunningCopies::Take() { m_values = current(); }

// Call Take first: with no recorded values the loop below has nothing to compare and the result is
// 0. Apply leaves the recorded values alone, so a second call finds the same differences and
// applies them again.
unsigned PJRunningCopies::Apply() const
{
    return vq::Trap(QStringLiteral("frmSettings: ST_PJSTReadWrite"), 0U, [&] {
        const std::vector<Value> now = current();
        unsigned effects = 0;
        // Collects the flags before acting on them, so ten changed statistics settings clear the
        // statistics once and not ten times. Texts are compared, so a number rewritten in another
        // form, "1" as "1.0", counts as a change.
        for (std::size_t i = 0; i < now.size() && i < m_values.size(); ++i)
            if (now[i].text != m_values[i].text)
                effects |= m_values[i].effects;
        ProgramState& ps = gProgramState();
        if (effects & sbLineStats)
            DIMXLSClear(false);
        if (effects & sbColumnStats) {
            DIMXCSClear(false, false, false, false, false);
            if (DIServices().ColumnStatResetData)
                DIServices().ColumnStatResetData();
        }
        // Comes after both clearings, so the statistics made under the old settings are gone
        // before the worst cases are made again. Without a data matrix there is nothing to remake
        // and the step is skipped.
        if ((effects & sbWorstCase) && gDataMatrix) {
            DIAXProfileClear(*gDataMatrix);
            DIACTSetMMMeasWCAll(*gDataMatrix);
        }
        // Only leaves a request in the program state; the grids are not refilled here.
        if (effects & sbReload)
            ps.GridReloadRequested = true;
        if (effects & sbFormDesign)
            ps.SettingsKindSaved[0] = true;
        if ((effects & kDisclaimers) && gVQPRServices().MCDataFieldsDCInitialize)
            gVQPRServices().MCDataFieldsDCInitialize();
        return effects;
    });
}
