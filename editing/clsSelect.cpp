/*
 * Builds the check tree of the selection dialog, changes its checks in bulk and writes them back.
 * SL_Build fills Nodes by FormType: data matrix rows, grid columns or line statistics. The filters
 * and quick selections change only the checks in Nodes, reaching rows through keys that Find looks
 * up; SL_Write then turns the checks into feature and axis flags or settings. For rows, m_features
 * and m_characteristicOf run in parallel and tie each feature to the characteristic row it shares
 * with its neighbours. SL_Build therefore has to run before the filters, the quick selections and
 * SL_Write.
 */
#include "clsSelect.h"

#include "DataMatrixGlobals.h"
#include "IdentifierArray.h"
#include "GridColumns.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basDataInterfaceGDT.h"
#include "basMisc.h"
#include "basSettings.h"
#include "basStatistics.h"
#include "basTemplate.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"

#include <map>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmSelect: ") + QLatin1StringView(procedure); }

QString text(const vq::Variant& v) { return v.IsEmpty() || v.IsNull() ? QString() : v.ToString(); }
// Axis and group rows take one line each, so line breaks become blanks. The CR LF pair goes first;
// replacing LF first would leave a stray CR in the text.
QString flat(const vq::Variant& v)
{
    return text(v).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
}
bool numeric(const QString& t) { return !t.trimmed().isEmpty() && DIDTValueType(t) == 1; }

// A column of an axis text: the value and blanks up to 16 characters, two blanks after a
// longer value.
QString column(const QString& value) { return value.size() > 15 ? value + QStringLiteral("  ") : value.leftJustified(16); }
QString shown(const QString& value) { return numeric(value) ? DIDTValueFormat(value, true).ToString() : value; }

const char* const kGroupTags[4] = {"~ST", "~SN", "~CH", "~FT"};
const long kGroupColours[4] = {4567550, 7658494, 16767935, 16772061};

// The template's axis kind (its code, "TP", "Profile", "Dia.", "Dim." ...) of an axis name.
QString axisKindOf(const QString& name)
{
    // The comparison ignores case and outer blanks because it is made against TextUpper. The
    // search starts at entry 1 and the first hit wins. An unknown name gives an empty string,
    // which equals none of the kinds axisMatched asks for, so such an axis pulls in no others.
    const QString upper = name.trimmed().toUpper();
    const auto& kinds = TemplateSettings().AxesList;
    for (std::size_t k = 1; k < kinds.size(); ++k)
        for (int i = 0; i <= kinds[k].Names.Upper; ++i)
            if (kinds[k].Names.Items[static_cast<std::size_t>(i)].TextUpper == upper)
                return kinds[k].SpecCode;
    return QString();
}

// A statistic as the grid shows it, read back as a number; false when it is empty.
bool shownNumber(const vq::Variant& formatted, double& out)
{
    // Filters compare the number as formatted for display, not the raw result, so a match agrees
    // with what the user reads in the grid. When false is returned for an empty text, out is left
    // untouched.
    const QString t = text(formatted).trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    out = MCEntryNumber(t, &ok);
    return ok;
}

// The operator is the stored number of settings 175: 0 is greater, 1 less, 2 equal, 3 at least, 4
// at most. With operator 1 and value 1.33, a statistic of 1.2 matches and 1.33 does not. A number
// outside 0 to 4 matches nothing.
bool compare(double statistic, long op, double value)
{
    switch (op) {
    case 0: return statistic > value;
    case 1: return statistic < value;
    case 2: return statistic == value;
    case 3: return statistic >= value;
    case 4: return statistic <= value;
    default: return false;
    }
}

} // namespace

// The group array is indexed by SLGroup, not sorted by flag number: for slMark the characteristic
// flag is group[2] = 17 and the feature flag is group[3] = 14. The default set serves slShow,
// slChartLink and unknown kinds. Its flags mean hidden, so callers must invert them; the other
// sets mean selected.
SLFlags SLFlagsOf(long rowType)
{
    switch (rowType) {
    case slMark: return {{15, 16, 17, 14}, 9};
    case slChart: return {{20, 21, 22, 19}, 16};
    case slStats: return {{24, 25, 26, 23}, 28};
    case slExport: return {{28, 29, 30, 27}, 29};
    default: return {{7, 10, 13, 4}, 7};
    }
}

QString clsSelect::Caption() const
{
    if (FormType == 2)
        return QStringLiteral("Select ") + (Grid == 1 ? QStringLiteral("PPAP") : QStringLiteral("All Data")) +
               QStringLiteral(" Columns to Show");
    if (FormType == 3)
        return QStringLiteral("Select Line Stats to Show");
    switch (RowType) {
    case slMark: return QStringLiteral("Select Rows to Mark");
    case slChart: return QStringLiteral("Select Rows to Chart");
    case slStats: return QStringLiteral("Select Rows to Perform Statistics");
    case slExport: return QStringLiteral("Select Axes to Export or Print");
    case slChartLink: return QStringLiteral("Select Chart for Link");
    default: return QStringLiteral("Select Rows to Show");
    }
}

QString clsSelect::OKCaption() const
{
    if (FormType != 1)
        return QStringLiteral("Show");
    switch (RowType) {
    case slMark: return QStringLiteral("Mark");
    case slChart: return QStringLiteral("Chart");
    case slStats: return QStringLiteral("Show Stats");
    case slExport:
    case slChartLink: return QStringLiteral("Select");
    default: return QStringLiteral("Show");
    }
}

// The result is an index into Nodes and holds only until the tree is rebuilt. A result of -1 is a
// normal case, since empty section titles and notes have no row and features can share a
// characteristic row; callers skip it.
int clsSelect::Find(const QString& key) const
{
    for (int i = 0; i < static_cast<int>(Nodes.size()); ++i)
        if (Nodes[static_cast<std::size_t>(i)].key == key)
            return i;
    return -1;
}

bool clsSelect::SL_Build()
{
    // Everything derived from the last build goes first, because m_features and m_characteristicOf
    // are appended to in step. Leftovers would shift the pairing of features and characteristic
    // rows.
    return vq::TrapOk(label("SL_Build"), [&] {
        Nodes.clear();
        AxisNames.clear();
        m_features.clear();
        m_characteristicOf.clear();
        if (FormType == 1)
            buildRows();
        else if (FormType == 2)
            buildColumns();
        else if (FormType == 3)
            buildLineStats();
    });
}

bool clsSelect::buildRows()
{
    ShowDividers = INIValueGet(58).ToDouble() != 0;
    SL_FiltersRead();
    if (!gDataMatrix)
        return true;
    const SLFlags flags = SLFlagsOf(RowType);
    // This must list the same kinds that get the default set in SLFlagsOf. For slShow a stored
    // true means hidden and gives an unchecked row, while for slMark a stored true gives a checked
    // one.
    const bool hiddenMeaning = RowType == slShow || RowType == slChartLink || RowType < 0 || RowType > 5;
    auto checkedOf = [&](const vq::Variant& flag) { return hiddenMeaning ? !flag.ToBool() : flag.ToBool(); };
    QString previousCharacteristic, characteristicKey;
    long characteristics = 0, position = 0;
    for (const QString& featureID : gDataMatrix->FeatureKeys()) {
        const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(featureID);
        ++position;
        const QString texts[4] = {flat(feature->FeatureInfo(5)), flat(feature->FeatureInfo(8)), flat(feature->FeatureInfo(11)),
                                  flat(feature->FeatureInfo(2))};
        for (int g = 0; g < 4; ++g) {
            QString t = texts[g];
            if ((g == slSectionTitle || g == slSectionNote) && t.isEmpty())
                continue;
            if (g == slCharacteristic) {
                // Adjacent features with the same characteristic share one row, keyed by the first
                // of them; the same text further down starts a new row. The position test matters
                // when the first feature has an empty characteristic: it would equal the initial
                // empty string, and no row would be made for it.
                if (position > 1 && t == previousCharacteristic)
                    continue;
                // The raw text is remembered before the substitute name replaces it, so a
                // following empty characteristic still compares equal and joins the row. If
                // features 1 and 2 are empty and 3 is "Hole", the rows are "Characteristic: 1" and
                // "Hole", and the next empty one becomes "Characteristic: 3".
                previousCharacteristic = t;
                ++characteristics;
                if (t.isEmpty())
                    t = QStringLiteral("Characteristic: %1").arg(characteristics);
            }
            // Unlike the characteristic number, this one counts features by their place in the
            // matrix, so an unnamed fourth feature reads "Feature: 4" even when the others have
            // names.
            if (g == slFeature && t.isEmpty())
                t = QStringLiteral("Feature: %1").arg(position);
            SLNode node;
            node.key = QString::fromLatin1(kGroupTags[g]) + QStringLiteral("ID") + featureID;
            node.text = t;
            node.backColour = kGroupColours[g];
            node.group = g;
            node.featureID = featureID;
            node.checked = checkedOf(feature->FeatureInfo(flags.group[static_cast<std::size_t>(g)]));
            if (g == slCharacteristic)
                characteristicKey = node.key;
            Nodes.push_back(node);
        }
        m_features << featureID;
        // Pushed for each feature, also when it made no characteristic row of its own, so that
        // index f in m_features and here mean the same feature. SL_Write and groupSet depend on
        // that.
        m_characteristicOf.push_back(characteristicKey);
        for (const QString& axisID : IdentifierList(feature->AxisEnum(false))) {
            const std::shared_ptr<clsAxis> axis = feature->Axis(axisID);
            const QString name = text(axis->AxisInfo(2));
            QString plus = text(axis->AxisInfo(4)), minus = text(axis->AxisInfo(5));
            const QString gdt = text(axis->AxisInfo(15));
            // When the axis has a GDT text, its tolerances replace the plain plus and minus
            // values. The first result goes to the minus column and the second to the plus column.
            if (!gdt.isEmpty()) {
                QString first, second;
                DIDTGDTTolsGet(gdt, first, second, axis->AxisInfo(14).ToDouble() == 2);
                plus = second;
                minus = first;
            }
            SLNode node;
            node.key = AxisKey(featureID, axisID);
            node.parent = FeatureKey(featureID);
            node.text = column(name) + column(shown(text(axis->AxisInfo(3)))) + column(shown(plus)) + column(shown(minus));
            node.featureID = featureID;
            node.axisID = axisID;
            // A chart link starts with no axis checked, since the stored hide flags say nothing
            // about which chart is wanted. The group rows still follow those flags.
            node.checked = RowType == slChartLink ? false : checkedOf(axis->AxisInfo(flags.axis));
            Nodes.push_back(node);
            // Kept in the order first met. The names come from the same AxisInfo(2) text that
            // filterRun compares with the checked names, so they must not be trimmed or reworded
            // here.
            if (!AxisNames.contains(name))
                AxisNames << name;
        }
    }
    // The custom statistics: line statistics 1, 3, 4, 6 named in setting 61, then column
    // statistics 12 to 39 but 26 by the grid's captions.
    CustomStats.clear();
    for (long id : {1L, 3L, 4L, 6L}) {
        const QStringList parts = INIValueGet(61, id).ToString().split(QLatin1Char(','));
        // A setting without exactly three comma parts has no usable name in parts[2], so that
        // statistic is left out of the list.
        if (parts.size() == 3)
            CustomStats.emplace_back(QStringLiteral("LS%1").arg(id), parts[2].trimmed() + QStringLiteral(" - Line Stat"));
    }
    for (long id = 12; id <= 39; ++id)
        if (id != 26)
            CustomStats.emplace_back(QStringLiteral("CS%1").arg(id),
                                     GridColumnDefinitionParse(INIValueGet(59, id).ToString()).title);
    return true;
}

bool clsSelect::buildColumns()
{
    for (long i = 1; i <= gcLastColumn; ++i) {
        const GridColumnDefinition def = GridColumnDefinitionParse(INIValueGet(59, i).ToString());
        SLNode node;
        node.key = QStringLiteral("ID%1").arg(i);
        node.element = i;
        node.text = def.title;
        // Chart columns get the suffix only when the title does not already end in it, in any
        // case: "Histogram" becomes "Histogram Chart" while "Run chart" stays as it is. Only the
        // node text changes; SL_Write stores the title from the setting.
        if (i >= gcChart1 && i <= gcChartLast && !def.title.right(5).toUpper().endsWith(QLatin1String("CHART")))
            node.text += QStringLiteral(" Chart");
        if (i == gcSamples)
            node.text = QStringLiteral("Samples");
        node.checked = !GridColumnHidden(def.show, static_cast<int>(Grid));
        Nodes.push_back(node);
    }
    return true;
}

bool clsSelect::buildLineStats()
{
    for (long i = 0; i <= 6; ++i) {
        const QStringList parts = INIValueGet(61, i).ToString().split(QLatin1Char(','));
        SLNode node;
        node.key = QStringLiteral("ID%1").arg(i);
        node.element = i;
        // value() gives an empty string for a missing part, so a short or empty setting yields an
        // unnamed, unchecked row instead of an index error.
        node.text = parts.value(2).trimmed();
        node.checked = parts.value(0).trimmed() == QLatin1String("1");
        Nodes.push_back(node);
    }
    return true;
}

bool clsSelect::AnyAxisChecked() const
{
    for (const SLNode& n : Nodes)
        if (n.IsAxis() && n.checked)
            return true;
    return false;
}

bool clsSelect::SL_Write()
{
    return vq::Trap(label("SL_Write"), false, [&] {
        if (FormType == 2) {
            for (const SLNode& n : Nodes) {
                const GridColumnDefinition def = GridColumnDefinitionParse(INIValueGet(59, n.element).ToString());
                // One show code covers both grids, so the state of the grid not being edited is
                // read back from the setting and kept. Writing the edited grid alone would lose
                // the other one's choice.
                const bool other = !GridColumnHidden(def.show, Grid == 1 ? 0 : 1);
                const bool allData = Grid == 1 ? other : n.checked, ppap = Grid == 1 ? n.checked : other;
                // Code 1 shows the column in both grids, 2 in All Data only, 3 in PPAP only and 0
                // in neither. If Grid is 1, the column is checked here and All Data hides it, then
                // allData is false, ppap is true and the code is 3.
                const long code = allData && ppap ? 1 : allData ? 2 : ppap ? 3 : 0;
                INIValueSet(59, QStringLiteral("%1,%2,%3,%4").arg(code).arg(def.width).arg(def.alignment)
                                    .arg(n.element == gcSamples ? QStringLiteral("Samples") : def.title),
                            n.element);
            }
            return true;
        }
        if (FormType == 3) {
            for (const SLNode& n : Nodes) {
                const QStringList parts = INIValueGet(61, n.element).ToString().split(QLatin1Char(','));
                // Only the first part changes. The second and third are copied from the stored
                // setting, not from the node, whose text was trimmed.
                INIValueSet(61, QStringLiteral("%1,%2,%3").arg(n.checked ? 1 : 0).arg(parts.value(1)).arg(parts.value(2)),
                            n.element);
            }
            return true;
        }
        if (FormType != 1)
            return false;
        // The filter settings are saved ahead of the axis test, so they persist even when the
        // export selection is refused. The feature and axis flags are what a refusal leaves alone.
        SL_FiltersWrite();
        // Kind 4 needs an axis before anything is written, so a refusal changes nothing.
        if (RowType == slExport && !AnyAxisChecked())
            return false;
        // A chart link only reads the choice from the tree. Going on would write its checks into
        // the hide flags, because SLFlagsOf gives this kind the default set.
        if (RowType == slChartLink)
            return true;
        const SLFlags flags = SLFlagsOf(RowType);
        const bool hiddenMeaning = RowType == slShow || RowType < 0 || RowType > 5;
        auto flagOf = [&](bool checked) { return vq::Variant(hiddenMeaning ? !checked : checked); };
        for (std::size_t f = 0; f < static_cast<std::size_t>(m_features.size()); ++f) {
            const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(m_features[static_cast<int>(f)]);
            for (int g = 0; g < 4; ++g) {
                // The feature's own ID finds the other group rows, but a characteristic row
                // carries the ID of the first feature in its run. With features 1 to 3 sharing a
                // row, all three look up feature 1's key and receive the same flag.
                const QString key = g == slCharacteristic
                                        ? m_characteristicOf[f]
                                        : QString::fromLatin1(kGroupTags[g]) + QStringLiteral("ID") + m_features[static_cast<int>(f)];
                const int n = Find(key);
                // No row, such as for an empty section title, means the user had nothing to
                // decide, so the stored flag stays as it was.
                if (n < 0)
                    continue;
                const bool checked = Nodes[static_cast<std::size_t>(n)].checked;
                feature->setFeatureInfo(flags.group[static_cast<std::size_t>(g)], flagOf(checked));
                // The worst-case profile axis is not in the tree: it follows its characteristic.
                if (g == slCharacteristic && RowType != slShow && feature->AxisExists(kProfileWorstCaseAxisID))
                    feature->Axis(kProfileWorstCaseAxisID)->setAxisInfo(flags.axis, checked);
            }
        }
        for (const SLNode& n : Nodes)
            if (n.IsAxis())
                gDataMatrix->Feature(n.featureID)->Axis(n.axisID)->setAxisInfo(flags.axis, flagOf(n.checked));
        if (RowType == slShow) {
            INIValueSet(58, ShowDividers ? 1 : 0);
        }
        return true;
    });
}

void clsSelect::SL_CheckAll(bool checked)
{
    for (SLNode& n : Nodes)
        n.checked = checked;
}

// Setting the characteristic of one feature changes the row it shares with its neighbours, since
// the key is taken from m_characteristicOf. A feature without a row for the group is passed over.
void clsSelect::groupSet(const QString& featureID, int group, bool checked)
{
    QString key = QString::fromLatin1(kGroupTags[group]) + QStringLiteral("ID") + featureID;
    if (group == slCharacteristic) {
        const qsizetype f = m_features.indexOf(featureID);
        if (f >= 0)
            key = m_characteristicOf[static_cast<std::size_t>(f)];
    }
    const int n = Find(key);
    if (n >= 0)
        Nodes[static_cast<std::size_t>(n)].checked = checked;
}

bool clsSelect::SL_QuickSelect(int button)
{
    return vq::TrapOk(label("SL_QuickSelect"), [&] {
        // Button 13 checks the axes whose AxisInfo(30) is not blank and unchecks the others. Group
        // rows keep their state, unlike with the other buttons.
        if (button == 13) {
            for (SLNode& n : Nodes)
                if (n.IsAxis())
                    n.checked = !text(gDataMatrix->Feature(n.featureID)->Axis(n.axisID)->AxisInfo(30)).trimmed().isEmpty();
            return;
        }
        // The flags come from the button's kind, not from RowType, so the stored choice of one
        // purpose can seed another. Button 11 gives kind 2, which reads the chart flags 20, 21, 22
        // and 19 and axis flag 16. Nothing is stored until SL_Write.
        const long kind = button - 9; // 0 shown, 1 marked, 2 chart, 3 statistics
        const SLFlags flags = SLFlagsOf(kind);
        auto stored = [&](const vq::Variant& flag) { return kind == slShow ? !flag.ToBool() : flag.ToBool(); };
        for (const QString& featureID : m_features) {
            const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(featureID);
            for (int g = 0; g < 4; ++g)
                groupSet(featureID, g, stored(feature->FeatureInfo(flags.group[static_cast<std::size_t>(g)])));
        }
        for (SLNode& n : Nodes)
            if (n.IsAxis())
                n.checked = stored(gDataMatrix->Feature(n.featureID)->Axis(n.axisID)->AxisInfo(flags.axis));
    });
}

// A name with a comma or a quote is wrapped in quotes and its inner quotes are doubled, which
// ListSplit undoes. The names A and B,C become A,"B,C".
QString clsSelect::ListJoin(const QStringList& names)
{
    QStringList parts;
    for (const QString& n : names)
        parts << (n.contains(QLatin1Char(',')) || n.contains(QLatin1Char('"'))
                      ? QLatin1Char('"') + QString(n).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"')
                      : n);
    return parts.join(QLatin1Char(','));
}

QStringList clsSelect::ListSplit(const QString& text)
{
    QStringList out;
    // An empty setting means no names. Without this the last step would return a list holding one
    // empty name.
    if (text.isEmpty())
        return out;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Two quotes inside a quoted name stand for one, and the extra step of i skips the
            // second. The length test keeps at() in range when the closing quote is the last
            // character.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                current += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == QLatin1Char('"') && current.isEmpty()) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            out << current;
            current.clear();
        } else {
            current += c;
        }
    }
    // The last name has no comma after it, so it is added here. A text ending in a comma gives an
    // empty last name.
    out << current;
    return out;
}

bool clsSelect::SL_FiltersRead()
{
    return vq::TrapOk(label("SL_FiltersRead"), [&] {
        SLFilters& f = Filters;
        f.tab = static_cast<long>(INIValueGet(170).ToDouble());
        for (long i = 0; i < 5; ++i) {
            f.itemChecks[static_cast<std::size_t>(i)] = INIValueGet(171, i).ToDouble() != 0;
            f.operators[static_cast<std::size_t>(i)] = static_cast<long>(INIValueGet(175, i).ToDouble());
            // Stored values go to savedValues, not to values, so a value from an earlier session
            // does not take part in a filter until it is entered again.
            f.savedValues[static_cast<std::size_t>(i)] = INIValueGet(176, i).ToString();
        }
        f.axes = ListSplit(INIValueGet(172).ToString());
        for (long i = 0; i < 2; ++i) {
            f.options[static_cast<std::size_t>(i)] = static_cast<long>(INIValueGet(173, i).ToDouble());
            f.statChecks[static_cast<std::size_t>(i)] = INIValueGet(174, i).ToDouble() != 0;
        }
        f.customStat = INIValueGet(177).ToString();
        for (long i = 0; i < 9; ++i)
            f.settings[static_cast<std::size_t>(i)] = INIValueGet(178, i).ToDouble() != 0;
    });
}

bool clsSelect::SL_FiltersWrite()
{
    return vq::TrapOk(label("SL_FiltersWrite"), [&] {
        const SLFilters& f = Filters;
        INIValueSet(170, f.tab);
        for (long i = 0; i < 5; ++i) {
            INIValueSet(171, f.itemChecks[static_cast<std::size_t>(i)] ? 1 : 0, i);
            INIValueSet(175, f.operators[static_cast<std::size_t>(i)], i);
            // A blank entry leaves the stored value alone, so running a filter with an empty field
            // does not erase what was saved before.
            if (!f.values[static_cast<std::size_t>(i)].trimmed().isEmpty())
                INIValueSet(176, f.values[static_cast<std::size_t>(i)], i);
        }
        INIValueSet(172, ListJoin(f.axes));
        for (long i = 0; i < 2; ++i) {
            INIValueSet(173, f.options[static_cast<std::size_t>(i)], i);
            INIValueSet(174, f.statChecks[static_cast<std::size_t>(i)] ? 1 : 0, i);
        }
        INIValueSet(177, f.customStat);
        for (long i = 0; i < 9; ++i)
            INIValueSet(178, f.settings[static_cast<std::size_t>(i)] ? 1 : 0, i);
    });
}

// The conditions are joined by or: one passing check or one passing row is enough. Blank rows and
// rows that are not numbers are skipped, so with nothing checked and nothing typed no axis
// matches.
bool clsSelect::statMatches(const std::shared_ptr<clsAxis>& axis, const QString& featureID) const
{
    const SLFilters& f = Filters;
    auto columnStat = [&](long id, double& out) {
        return shownNumber(DIDTCSFormat(STColumnStat(axis, id, featureID, vq::Variant(true)), id), out);
    };
    double rejects = 0;
    const bool counted = columnStat(CS_Reject, rejects);
    // An axis counts as in spec when its reject count is readable and zero. One without tolerances
    // can have no rejects for that reason alone, so it needs settings[8] to be accepted.
    if (f.statChecks[0] && counted && rejects == 0 && (f.settings[8] || DIAXTolExists(axis, true)))
        return true;
    if (f.statChecks[1] && counted && rejects > 0)
        return true;
    const QStringList samples = IdentifierList(gDataMatrix->SampleEnum(false));
    for (std::size_t row = 0; row < 5; ++row) {
        const QString typed = f.values[row].trimmed();
        if (typed.isEmpty())
            continue;
        bool ok = false;
        const double value = MCEntryNumber(typed, &ok);
        if (!ok)
            continue;
        QString key;
        switch (row) {
        case 0: key = QStringLiteral("LS4"); break;
        case 1: key = QStringLiteral("CS13"); break;
        case 2: key = QStringLiteral("CS19"); break;
        case 3: key = QStringLiteral("CS32"); break;
        default: key = f.customStat; break;
        }
        // The key is a two-letter prefix and an ID, so "CS13" gives 13. An empty customStat gives
        // 0 and, lacking the CS prefix, takes the line statistic path.
        const long id = key.mid(2).toLong();
        if (key.startsWith(QLatin1String("CS"))) {
            double statistic = 0;
            if (columnStat(id, statistic) && compare(statistic, f.operators[row], value))
                return true;
            continue;
        }
        // A line statistic has one value for each sample, so one sample that passes is enough for
        // the axis. A column statistic was settled above with a single comparison.
        for (const QString& sample : samples) {
            const std::shared_ptr<clsActual> actual = axis->Actual(sample);
            if (!actual)
                continue;
            double statistic = 0;
            if (!shownNumber(DIDTLSFormat(STLineStat(axis, actual, id), id), statistic))
                break;
            if (compare(statistic, f.operators[row], value))
                return true;
        }
    }
    return false;
}

// Carries a match over to related rows, with checked as the new state, so the same settings serve
// selecting and deselecting. Companion axes are only collected in added; filterRun sets them
// later.
void clsSelect::axisMatched(const clsFeature& feature, const QString& featureID, const QString& axisID, bool checked,
                            bool& wholeFeature, std::vector<QString>& added)
{
    const int n = Find(AxisKey(featureID, axisID));
    if (n >= 0)
        Nodes[static_cast<std::size_t>(n)].checked = checked;
    const SLFilters& f = Filters;
    for (int g = 0; g < 4; ++g)
        if (f.settings[static_cast<std::size_t>(g)])
            groupSet(featureID, g, checked);
    const QStringList axes = IdentifierList(feature.AxisEnum(false));
    // With this setting one match settles all axes of the feature. wholeFeature tells filterRun to
    // stop testing the rest, and the companion rules below have nothing left to add.
    if (f.settings[4]) {
        for (const QString& a : axes)
            if (const int m = Find(AxisKey(featureID, a)); m >= 0)
                Nodes[static_cast<std::size_t>(m)].checked = checked;
        wholeFeature = true;
        return;
    }
    const QString kind = axisKindOf(text(feature.Axis(axisID)->AxisInfo(2)));
    auto addKind = [&](const QString& wanted) {
        for (const QString& a : axes)
            if (axisKindOf(text(feature.Axis(a)->AxisInfo(2))) == wanted)
                added.push_back(a);
    };
    // A matched TP axis brings in the feature's "Dia." axes under settings[5] and its "Dim." axes
    // under settings[6]; both can apply. A Profile axis brings in only "Dim." axes, under
    // settings[7].
    if (kind == QLatin1String("TP")) {
        if (f.settings[5])
            addKind(QStringLiteral("Dia."));
        if (f.settings[6])
            addKind(QStringLiteral("Dim."));
    } else if (kind == QLatin1String("Profile") && f.settings[7]) {
        addKind(QStringLiteral("Dim."));
    }
}

void clsSelect::filterRun(bool select, bool statFilter)
{
    SL_FiltersWrite();
    const SLFilters& f = Filters;
    // The "Selected" option limits deselecting only. When selecting, it is ignored, because the
    // rows to be found are the unchecked ones.
    const bool selectedOnly = !select && f.options[statFilter ? 1 : 0] == 1;
    for (const QString& featureID : m_features) {
        const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(featureID);
        if (!statFilter)
            for (int g = 0; g < 4; ++g)
                if (f.itemChecks[static_cast<std::size_t>(g)])
                    groupSet(featureID, g, select);
        bool wholeFeature = false;
        std::vector<QString> added;
        for (const QString& axisID : IdentifierList(feature->AxisEnum(false))) {
            if (wholeFeature)
                break;
            const int n = Find(AxisKey(featureID, axisID));
            // An axis without a row is skipped, and under the "Selected" option so is one that is
            // already unchecked.
            if (n < 0 || (selectedOnly && !Nodes[static_cast<std::size_t>(n)].checked))
                continue;
            const std::shared_ptr<clsAxis> axis = feature->Axis(axisID);
            const bool matched =
                statFilter ? statMatches(axis, featureID)
                           : f.axes.contains(text(axis->AxisInfo(2))) || (f.itemChecks[4] && DIAXTolExists(axis, true));
            if (matched)
                axisMatched(*feature, featureID, axisID, select, wholeFeature, added);
        }
        // Companions are set after the loop. Unchecking them during it would make the "Selected"
        // test skip them, and their own match, with the group rows it carries, would be lost.
        for (const QString& a : added)
            if (const int m = Find(AxisKey(featureID, a)); m >= 0)
                Nodes[static_cast<std::size_t>(m)].checked = select;
    }
}

bool clsSelect::SL_ItemFilter(bool select)
{
    return vq::TrapOk(label("SL_ItemFilter"), [&] { filterRun(select, false); });
}

bool clsSelect::SL_StatFilter(bool select)
{
    return vq::TrapOk(label("SL_StatFilter"), [&] {
        STColumnStatResetData();
        filterRun(select, true);
    });
}
