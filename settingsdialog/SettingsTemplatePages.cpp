/*
 * Turns short item lists into the binding tables of the template pages, and reads, checks and
 * stores the replace rules, the sample texts and the language packs. A page lists setting ids with
 * optional control names and captions; expand fills in the rest from the setting declarations, so
 * type and element range are kept in one place. The tables are built on first use and then kept,
 * with their generated names in a store that is not emptied. The last two functions rework the
 * loaded data matrix after a template change, and clear caches and ask for a grid reload just when
 * something did change.
 */
#include "SettingsTemplatePages.h"

#include "ProgramState.h"
#include "RichTextBox.h"
#include "SettingFields.h"
#include "DataMatrixGlobals.h"
#include "basDataInterface.h"
#include "basDataInterfaceMerge.h"
#include "clsDataMatrix.h"
#include "basMisc.h"
#include "basSettings.h"
#include "basSettingsTable.h"
#include "basVelquor.h"
#include "clsUtilix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <deque>
#include <functional>
#include <map>

namespace {

using C = SBControl;
using R = SBRule;

// One control of a page: the setting and, where the page names them, the control's name, its
// caption, its option captions and the check box that enables it.
struct Item {
    // The text members default to "" and must not be null, because expand looks at their first
    // character to tell whether the page gave a value.
    long id;
    const char* control = "";
    const char* caption = "";
    const char* options = "";
    const char* enabledBy = "";
    const char* frame = "";
};

// Names made for generated controls live as long as the tables.
const char* keep(const QString& text)
{
    // A deque is needed here: adding at its end leaves the earlier elements where they are, so
    // pointers handed out before stay good. Entries are not removed, which is acceptable because
    // the tables are built once. The text goes through Latin-1, so captions must keep to that
    // character set.
    static std::deque<QByteArray> store;
    store.push_back(text.toLatin1());
    return store.back().constData();
}

// A plain search through the declarations; it runs once for each item while a table is built and
// not when pages are shown. Null means that the id is not declared.
const basSettingsData::SettingDeclaration* declaration(long id)
{
    for (const auto& d : basSettingsData::Declarations())
        if (d.id == id)
            return &d;
    return nullptr;
}

// Adds one row for a single setting and one row per element for a list. An id without a
// declaration adds nothing and gives no message, so a mistyped id shows up as a missing control.
void expand(const Item& item, std::vector<SettingBinding>& out)
{
    const auto* d = declaration(item.id);
    if (!d)
        return;
    const bool list = d->lastElement > 0;
    // The setting's key stands in for a missing caption, and "txtTM" with the id for a missing
    // control name: the bare item {80} becomes the control txtTM80. That prefix is used whatever
    // the kind, so a flag without a given name is a check box called txtTM and its number.
    const QString caption = *item.caption ? QString::fromLatin1(item.caption) : QString::fromLatin1(d->key);
    const QString control = *item.control ? QString::fromLatin1(item.control) : QStringLiteral("txtTM%1").arg(item.id);
    // Option captions win over the declared type, so a flag or a number with options becomes an
    // option group. Without options a flag is a check box and everything else a text box.
    const SBControl kind = *item.options ? C::Options : d->type == stFlag ? C::Check : C::Text;
    // Text boxes over a setting that is not declared as text take the Numeric rule. Check boxes
    // and option groups are stored as they are, whatever their type.
    const SBRule rule = kind == C::Text && d->type != stText ? R::Numeric : R::Store;
    if (!list) {
        out.push_back({keep(control), keep(caption + (kind == C::Text ? QStringLiteral(":") : QString())), kind, item.id, -1,
                       rule, sbNone, item.options, item.frame, item.enabledBy});
        return;
    }
    // A list setting: one box per element, in a frame of the setting's caption.
    const char* frame = *item.frame ? item.frame : keep(caption);
    // Both ends of the range are included. A list declared for elements 1 to 3 with the control
    // name txtA gives txtA(1), txtA(2) and txtA(3), captioned "1:", "2:" and "3:". The setting's
    // caption becomes the frame title, unless the item names a frame of its own.
    for (int e = d->firstElement; e <= d->lastElement; ++e)
        out.push_back({keep(control + QStringLiteral("(%1)").arg(e)), keep(QString::number(e) + QLatin1Char(':')), kind,
                       item.id, e, rule, sbNone, "", frame, item.enabledBy});
}

std::vector<SettingBinding> expandAll(std::initializer_list<Item> items)
{
    std::vector<SettingBinding> out;
    for (const Item& item : items)
        expand(item, out);
    return out;
}

// Names of check boxes that enable other controls. Using one constant for the box and for the rows
// that depend on it keeps the two from drifting apart.
constexpr const char* kExcel = "chkTMCheckBox(4)";
constexpr const char* kPack = "chkTMLanguagePackUse";
constexpr const char* kAdjust = "chkTMBomAdjustLines";
constexpr const char* kMulti = "chkTMMSMulitSample";
constexpr const char* kExtract = "chkTMRIExtractInfo";

// The keys are those of the tree nodes under "Templates" in SettingsTreeNodes. The pages for the
// replace table and the software have nodes but no table here: their data comes from the TMReplace
// functions and from TMSoftwareBindings.
std::vector<TMPageTable> makeTables()
{
    std::vector<TMPageTable> t;
    t.push_back({QStringLiteral("TMGeneral"), expandAll({
        {297, "txtTemplateVersion", "Template version"},
        {28, "chkTMCRAdvanced", "Advanced carriage return check"},
        {353, kPack, "Use language pack"},
        {354, "txtTMLanguagePackName", "Language pack", "", kPack},
        {343, kExcel, "Convert from Excel when necessary", "", "", "Excel"},
        {344, "cboTMTabrosk", "Conversion type", "Formatted text|Text|CSV", kExcel, "Excel"},
        {345, "chkTMCheckBox(5)", "Save copy in source folder", "", kExcel, "Excel"},
    })});
    t.push_back({QStringLiteral("TMAxes"), expandAll({
        {38, "chkTMAxisLineTrim", "Trim axis line"}, {40, "txtTMAxesPostDelim", "Post delimiter"},
        {36, "txtTMAxis", "Axis names"}, {37, "txtTMAxisType", "Specification types"},
        {81, "txtTMPCDUnilateral", "GDT unilateral axes"},
        {82, "txtTMPCDAxis", "GDT axis names"}, {83, "txtTMPCDAxisType", "GDT specification types"},
    })});
    // The name chkTMCMHeaderRage is written out twice, as the box of setting 189 and as the
    // enabler of setting 190. Both must change together or the ranges lose their link to the box.
    t.push_back({QStringLiteral("TMColumns"), expandAll({
        {41, "txtTMMeasHeadMarkers", "Measurement header markers"}, {42, "txtTMMeasHeader", "Measurement headers"},
        {189, "chkTMCMHeaderRage", "Column Header Range"},
        {190, "txtTMCMHeaderRange", "Column ranges", "", "chkTMCMHeaderRage"},
    })});
    t.push_back({QStringLiteral("TMFeatures"), expandAll({
        {34, "txtTMFeatureDividers", "Feature dividers"},
        {53, "optTMNTAction", "", "Append|Ignore|Overwrite", "", "Section note and title"},
        {52, "chkFeatIDRequired", "Feature ID required"}, {54, "chkAxisIDRequired", "Axis ID required"},
        {241, "chkAxisIDOverwriteFL", "Axis ID overwrite"},
    })});
    t.push_back({QStringLiteral("TMGDTBonus"), expandAll({
        {39, "txtTMBonusApplicable", "Bonus applicable"}, {67, "txtTMDevAsMeas", "Deviation as measured"},
        {239, "chkTMCheckBox(0)", "Only when no actual"}, {161, "txtTMNomAsPlusTol", "Nominal as plus tolerance"},
        {271, "chkTMCheckBox(2)", "Only when no +tol"}, {79, "txtTMUnilateral", "Unilateral axes"},
        {200, "txtTMNomAsEmpty", "Nominal as empty"},
        {267, "chkTMCheckBox(1)", "Allow zero tolerancel GDT control frames"},
        {334, "chkTMCheckBox(3)", "GDT set all tolerance as bonus"},
        {350, "chkTMCheckBox(6)", "Set zero toleranced Linear axes as tolerance undeclared"},
    })});
    // The frame titles group the rows on the page: "Then" holds the search action with its text
    // and line count, "Adjust" depends on kAdjust, and the sample markers depend on kMulti.
    t.push_back({QStringLiteral("TMMeasStart"), expandAll({
        {30, "txtTMBomMarkers", "Markers"}, {258, "txtTMBomOccurences", "Occurrences"},
        {31, "optTMBOMFind", "", "Find|Find blank line|Find feature divider|Go up", "", "Then"},
        {32, "txtTMBomFindText", "Find text", "", "", "Then"}, {33, "txtTMBomGoUp", "Go up lines", "", "", "Then"},
        {153, kAdjust, "Adjust position:", "", "", "Adjust"},
        {154, "optTMBomAdjustLines", "", "Go down|Go up", kAdjust, "Adjust"},
        {155, "txtTMBomAdjustLines", "Lines", "", kAdjust, "Adjust"},
        {327, kMulti, "Break file into multiple samples", "", "", "Multiple samples"},
        {328, "txtTMMSMarker", "Sample markers", "", kMulti, "Multiple samples"},
    })});
    t.push_back({QStringLiteral("TMMisc"), expandAll({
        {35, "txtTMPageDividers", "Page dividers"}, {269, "txtTMPageDividerLines", "Page divider lines"},
        {57, "chkTMNotesNoDups", "Ignore duplicate notes"},
        {101, "chkTMFeatNameCRRemove", "Remove carriage returns from feature name"},
    })});
    // Setting 29 is the master box of this page: all the other rows name it as their enabler. The
    // doubled ampersand in its caption shows as a single one in a Qt check box.
    t.push_back({QStringLiteral("TMReportInfo"), expandAll({
        {29, kExtract, "Extract sample && job information"},
        {47, "chkTMRIKeyNames", "Key names only (1-3)", "", kExtract},
        {43, "chkTMRISearchAll", "Search entire document", "", kExtract},
        {46, "txtTMRIPreDelim", "Pre delimiters", "", kExtract, "Search"},
        {44, "txtTMRIPostDelim", "Post delimiters", "", kExtract, "Search"},
        {45, "txtTMRIStrip", "Strip characters", "", kExtract, "Search"},
        {48, "txtTMRIResultDelim", "Result delimiters", "", kExtract, "Search"},
    })});
    t.push_back({QStringLiteral("TMTextMarkers"), expandAll({
        {50, "txtTMInfoDelimiters", "Info delimiters"}, {56, "txtTMStripLineChars", "Strip line characters"},
        {55, "txtTMEOFMarker", "End of file marker"}, {228, "txtTMSkipLines", "Skip lines"},
        {49, "txtTMLineMarkers", "Line markers"}, {51, "txtTMBPMarkers", "Balloon markers"},
    })});
    return t;
}

// The software types in the order of their panels, which is not numeric order. A position in this
// list must therefore not be used as a type: position 6 holds type 13.
const long kPanelTypes[] = {0, 1, 2, 3, 4, 5, 13, 12, 14, 15, 16, 19, 20, 21, 6, 11, 22, 24, 23, 25};

// Most items are bare ids, so their captions and kinds come from the declarations. Type 14 is
// listed in kPanelTypes but has no case here, which gives it a panel without settings; an unknown
// type ends in the same empty result.
std::vector<SettingBinding> softwareBindings(long type)
{
    switch (type) {
    case 0: return expandAll({{80}, {100}, {254}, {255}});
    case 1: return expandAll({{157}, {158}, {159}, {160}});
    case 2: return expandAll({{182}, {183}, {230}});
    case 3: return expandAll({{319, "optTMMCosOutputFormat", "", "Mode 1|Mode 2|Mode 3|Mode 4|Mode 5", "", "Output Format"},
                              {191}, {199}, {355}});
    case 4: return expandAll({{192}, {193}, {201}, {202}, {250}, {251}, {252}, {253}});
    case 5: return expandAll({{194}, {296}});
    case 13: return expandAll({{259}, {260}, {261}, {263}});
    case 12: return expandAll({{293}, {356}});
    case 15: return expandAll({{315}, {316}, {359}});
    case 16: return expandAll({{317}, {318}});
    case 19: return expandAll({{329}, {330}, {331}});
    case 20: return expandAll({{332}, {333}, {335}, {336}});
    case 21: return expandAll({{337}, {338}});
    case 6: return expandAll({{339}});
    case 11: return expandAll({{340}});
    case 22: return expandAll({{341}, {342}});
    case 24: return expandAll({{346}, {347}});
    case 23: return expandAll({{348}});
    case 25: return expandAll({{349}});
    default: return {};
    }
}

// The position is the software type, so entries can be added at the end but not moved. The list
// covers types 0 to 14, while the panel types go up to 25.
const char* const kSamples[] = {
    "PC-Dmis Sample.txt",      "Geomeasure Sample.txt",   "MeasureMax Sample.txt", "MCosmos Sample.txt",
    "Calypso Sample.txt",      "Virtual DMIS Sample.txt", "OGP Smart Scope Sample.txt", "Capps & Edges Sample.txt",
    "Yachiyo CSV Sample.txt",  "Tutor Sample.txt",        "Tarus Sample.txt",      "Faro Cam2 Sample.txt",
    "LK-Dmis Sample.txt",      "PowerInspect Sample.txt", "Open DMIS Sample.txt",
};

} // namespace

// The tables are made at the first call and shared from then on, so the reference and the strings
// in the rows may be kept.
const std::vector<TMPageTable>& TMPageTables()
{
    static const std::vector<TMPageTable> tables = makeTables();
    return tables;
}

std::span<const long> TMSoftwarePanelTypes() { return kPanelTypes; }

// Builds the rows of a type when they are first asked for. Keeping them matters beyond speed,
// since each build adds its generated names to the permanent store in keep. The map does not move
// its values when others are added, so references given out earlier stay valid.
const std::vector<SettingBinding>& TMSoftwareBindings(long type)
{
    static std::map<long, std::vector<SettingBinding>> made;
    auto it = made.find(type);
    if (it == made.end())
        it = made.emplace(type, softwareBindings(type)).first;
    return it->second;
}

QString TMSampleFileName(long type)
{
    // The lower bound is tested as well, so a negative type gives an empty name and does not index
    // the array. Types from 15 up also give an empty name.
    return type >= 0 && type < long(std::size(kSamples)) ? QString::fromLatin1(kSamples[type]) : QString();
}

QString TMSampleText(long type)
{
    const QString name = TMSampleFileName(type);
    const QString path = QDir(VQPRProgramFolder()).filePath(QStringLiteral("Input Data Examples/") + name);
    vq::RichTextBox box;
    // The tests run from left to right: the name must be known and the file must exist before a
    // load is tried. Each of the three failures ends in the same message, so the caller always has
    // some text to show.
    if (name.isEmpty() || !QFileInfo(path).isFile() || !Utilix().FilLoadtoRTF(path, &box))
        return QStringLiteral("No sample available.");
    return box.Text();
}

// Writes five fields: find, with, count, case and checked. The case field is reversed, 0 for case
// sensitive and 1 for not, and TMReplaceFromRecord reverses it again. A checked, case-sensitive
// rule with -1 occurrences ends in the fields -1, 0, 1.
QString TMReplaceRecord(const TMReplaceRule& rule)
{
    return vq::SettingFieldsJoin({rule.find, rule.with, QString::number(rule.occurrences),
                                  rule.caseSensitive ? QStringLiteral("0") : QStringLiteral("1"),
                                  rule.checked ? QStringLiteral("1") : QStringLiteral("0")});
}

bool TMReplaceFromRecord(const QString& record, TMReplaceRule& rule)
{
    const QStringList parts = vq::SettingFieldsSplit(record);
    // Refuses a record before touching rule, so the caller's rule is unchanged on false. The empty
    // elements that TMReplaceWrite leaves behind the last rule are sorted out here.
    if (parts.size() != 5)
        return false;
    rule.find = parts[0];
    rule.with = parts[1];
    // Text that is no number converts to 0 in this and the next two fields, which reads as 0
    // occurrences, case sensitive and not checked. Such a record is still accepted.
    rule.occurrences = static_cast<long>(parts[2].trimmed().toDouble());
    rule.caseSensitive = parts[3].trimmed().toDouble() == 0;
    rule.checked = parts[4].trimmed().toDouble() != 0;
    return true;
}

QString TMOccurrencesShown(long occurrences) { return occurrences < 0 ? QStringLiteral("All") : QString::number(occurrences); }

long TMOccurrencesEntered(const QString& text)
{
    bool ok = false;
    const double n = MCEntryNumber(text, &ok);
    // Fractions are cut off, so 2.9 gives 2. A negative number or an entry that is not a number
    // becomes -1, which TMOccurrencesShown displays as "All"; 0 is kept as it is.
    return ok && n >= 0 ? static_cast<long>(n) : -1;
}

// Elements count from 1. Those that are not a full record are passed over, so the rules come back
// without gaps and a rule's index need not be its element number minus one.
std::vector<TMReplaceRule> TMReplaceRead()
{
    std::vector<TMReplaceRule> rules;
    for (long n = 1; n <= kTMReplaceRules; ++n) {
        TMReplaceRule rule;
        if (TMReplaceFromRecord(INIValueGet(27, n).ToString(), rule))
            rules.push_back(rule);
    }
    return rules;
}

void TMReplaceWrite(const std::vector<TMReplaceRule>& rules)
{
    for (long n = 1; n <= kTMReplaceRules; ++n) {
        const std::size_t i = std::size_t(n - 1);
        // Goes through all the elements and not just the used ones: after a rule is deleted the
        // list is shorter, and the old last record would come back at the next read if it were not
        // overwritten with an empty string. Rules beyond kTMReplaceRules are not stored.
        INIValueSet(27, i < rules.size() ? TMReplaceRecord(rules[i]) : QString(), n);
    }
}

// Replaces the rule at update when that index exists, and otherwise appends, so -1 means a new
// rule. It changes the list in memory alone; TMReplaceWrite stores it. On false the user has been
// told why and the list is unchanged.
bool TMReplaceAdd(std::vector<TMReplaceRule>& rules, const TMReplaceRule& rule, int update)
{
    if (rule.find.isEmpty()) {
        MCMsgBox(QStringLiteral("Invalid Entry"), QStringLiteral("You must enter a replace string."), mbExclamation);
        return false;
    }
    // Stands before the limit test on purpose: replacing a rule does not lengthen the list, so it
    // must still work when the list is full.
    if (update >= 0 && update < int(rules.size())) {
        rules[std::size_t(update)] = rule;
        return true;
    }
    if (int(rules.size()) >= kTMReplaceRules) {
        MCMsgBox(QStringLiteral("Maximum Limit"),
                 QStringLiteral("The maximum number of replace items is %1.").arg(kTMReplaceRules), mbExclamation);
        return false;
    }
    rules.push_back(rule);
    return true;
}

// A bare file name is looked up in the folder of settings kind 2, the templates. A name with a
// slash of either sort is taken as a path and returned as given, relative paths included.
QString TMLanguagePackPath(const QString& name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return name;
    return QDir(gProgramState().SettingsFolder[2]).filePath(name);
}

// Gives the plain text of the pack without its formatting. A file that is missing or cannot be
// loaded gives an empty string, so the caller cannot tell that from an empty pack.
QString TMLanguagePackText(const QString& path)
{
    vq::RichTextBox box;
    if (!QFileInfo(path).isFile() || !Utilix().FilLoadtoRTF(path, &box))
        return QString();
    return box.Text();
}

bool TMLanguagePackSave(const QString& path, const QString& text)
{
    // Plain RTF: the control characters escaped, every other character outside ASCII as \uN.
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1 ";
    // Brings the three line endings down to a single LF so that each break is written as one
    // paragraph. The pair has to be replaced first; the other order would turn a CR LF into two
    // breaks.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QChar c : lines) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('\n'))
            rtf += "\\par\r\n";
        else if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
            rtf += '\\' + QByteArray(1, char(u));
        else if (c == QLatin1Char('\t'))
            rtf += "\\tab ";
        else if (u < 0x80)
            rtf += char(u);
        else
            rtf += "\\u" + QByteArray::number(short(u)) + '?';
    }
    rtf += "}";
    QFile file(path);
    // The file is emptied when it is opened, so after a failed write the former content is gone.
    // The result is true when the write took the full number of bytes.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(rtf) == rtf.size();
}

namespace {

// The common frame for reworking the loaded data: it runs the change and does the follow-up work
// when the change reports that it altered something.
bool matrixChanged(const std::function<bool(clsDataMatrix&)>& change)
{
    // The change runs last in this chain, so it is not called without a matrix or with a matrix
    // that holds no samples. False therefore means either that there was nothing to work on or
    // that nothing was altered.
    if (!gDataMatrix || gDataMatrix->SampleCount(false) == 0 || !change(*gDataMatrix))
        return false;
    // The cached statistics were made from the matrix as it was before the change, so they are
    // dropped before the grid reload is requested.
    DIMXStatCachesClear();
    gProgramState().GridReloadRequested = true;
    return true;
}

} // namespace

// Sets again which axes of the loaded data have a bonus, so a changed bonus setting takes effect
// without importing the files again. True tells the caller that the data changed.
bool TMGDTApplyNow() { return matrixChanged([](clsDataMatrix& m) { return DIMXBonusApplicableAXSet(m); }); }

// Does the same for the matching of ids across the loaded data. As above, the grids are not
// refilled by this call; it leaves the request for that in the program state.
bool TMMatrixRestructure() { return matrixChanged([](clsDataMatrix& m) { return DIMXMatchIDsSet(m); }); }
