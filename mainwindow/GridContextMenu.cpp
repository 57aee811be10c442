/*
 * Builds the right-click menu from one fixed table and answers two questions about its commands.
 * VQ_FGADMNUItems walks the table in order, sets the hide flag for the PPAP grid and lets
 * disabled() turn the entry's rule into the greyed flag, mostly by asking the VQ_MNU tests about
 * the cell. The other two functions tell whether a command counts as a data change and which show
 * flag fits both grids after a sample toggle. No state is kept between calls.
 */
#include "GridContextMenu.h"

#include "GridInfo.h"

namespace {

// How an entry is greyed.
enum class Rule { Never, NoSamples, FeatureNTRM, SampleRemove, SampleMerge, CopyAxis, CopyMarked, PasteDown, FeatureEdit,
                  Chart, Separator };

// An entry of a submenu names its heading in parent without the trailing ">": "Copy Axis" names
// "Copy Special", the heading reads "Copy Special>". Id 0 stands for separators and that heading,
// which are not commands.
struct Entry {
    const char* text;
    int id;
    const char* parent;
    bool hiddenInPPAP;
    Rule rule;
};

// Separators have their own PPAP flag, so a group hidden there, such as "Merge File", takes its
// separator with it.
constexpr Entry kEntries[] = {
    {"Add Feature", 9, "", false, Rule::Never},
    {"Remove Feature", 10, "", true, Rule::FeatureNTRM},
    {"-", 0, "", false, Rule::Separator},
    {"Add Feature Note", 14, "", true, Rule::FeatureNTRM},
    {"-", 0, "", true, Rule::Separator},
    {"Add File(s)", 11, "", false, Rule::NoSamples},
    {"Remove File", 12, "", false, Rule::SampleRemove},
    {"-", 0, "", false, Rule::Separator},
    {"Merge File", 13, "", true, Rule::SampleMerge},
    {"-", 0, "", true, Rule::Separator},
    {"Copy", 2, "", false, Rule::NoSamples},
    {"Copy Special>", 0, "", true, Rule::NoSamples},
    {"Copy Report", 19, "Copy Special", true, Rule::Never},
    {"Copy Characteristic", 17, "Copy Special", false, Rule::Never},
    {"Copy Feature", 18, "Copy Special", false, Rule::Never},
    {"Copy Axis", 15, "Copy Special", false, Rule::CopyAxis},
    {"Copy Axis - Vertical", 16, "Copy Special", false, Rule::CopyAxis},
    {"Copy Axis - Marked", 20, "Copy Special", false, Rule::CopyMarked},
    {"Copy as Chart", 40, "", false, Rule::CopyAxis},
    {"Custom Field Paste Down", 43, "", false, Rule::PasteDown},
    {"-", 0, "", false, Rule::Separator},
    {"Edit Axis in Manual Entry", 22, "", true, Rule::CopyAxis},
    {"-", 0, "", true, Rule::Separator},
    {"Edit File Information", 21, "", false, Rule::NoSamples},
    {"-", 0, "", false, Rule::Separator},
    {"Edit Feature Information", 36, "", true, Rule::FeatureEdit},
    {"-", 0, "", true, Rule::Separator},
    {"Chart Preview", 35, "", false, Rule::Chart},
    {"-", 0, "", true, Rule::Separator},
    {"", 42, "", true, Rule::NoSamples}, // "Show Samples" / "Hide Samples"
};

// The VQ_MNU tests answer whether a command is possible, hence the negations. A new rule needs its
// case here, or its entries stay enabled.
bool disabled(Rule rule, const GridMenuState& s)
{
    const bool data = s.sampleCount > 0;
    switch (rule) {
    case Rule::Never:
    case Rule::Separator: return false;
    case Rule::NoSamples: return !data;
    case Rule::FeatureNTRM: return !VQ_MNUFeatureNTRMPBL(s.cell, data);
    case Rule::SampleRemove: return !VQ_MNUSampleRMMGPBL(s.cell, false, s.sampleCount);
    case Rule::SampleMerge: return !VQ_MNUSampleRMMGPBL(s.cell, true, s.sampleCount);
    case Rule::CopyAxis: return !VQ_MNUCopyAxisPBL(s.cell, data);
    case Rule::CopyMarked: return !s.anyAxisMarked;
    case Rule::PasteDown: return !VQ_MNUCustomeFieldPasteDownPBL(s.cell, data);
    case Rule::FeatureEdit: return !VQ_MNUFeatureFTEditPBL(s.cell, data);
    case Rule::Chart: return !VQ_MNUChartPBL(s.cell, data);
    }
    return false;
}

} // namespace

std::vector<tpMNUStructureGroup> VQ_FGADMNUItems(const GridMenuState& state)
{
    std::vector<tpMNUStructureGroup> items;
    items.reserve(std::size(kEntries));
    for (const Entry& e : kEntries) {
        tpMNUStructureGroup item;
        item.intID = e.id;
        item.strParent = QString::fromLatin1(e.parent);
        item.strText = e.id == 42 ? (state.samplesHidden ? QStringLiteral("Show Samples") : QStringLiteral("Hide Samples"))
                                  : QString::fromLatin1(e.text);
        // Hidden entries stay in the list with the flag set, so both grids get a list of the same
        // length.
        item.bolHide = state.grid == gdPPAP && e.hiddenInPPAP;
        item.bolDisabled = disabled(e.rule, state);
        items.push_back(item);
    }
    return items;
}

// Lists the harmless ids, so a command added to the table counts as a change until it is named
// here: 12 gives true, 17 false.
bool GridMenuCommandChangesData(int id)
{
    // The copies, the preview and the sample toggle leave the data as it was.
    return id != 0 && id != 2 && !(id >= 15 && id <= 20) && id != 35 && id != 40 && id != 42;
}

// A grid that was hidden before the toggle is shown after it. Toggling a hidden PPAP grid while
// All Data is hidden leaves PPAP alone shown, which gives '3'.
char GridSampleToggleFlag(int toggledGrid, bool toggledHidden, bool otherHidden)
{
    // The toggled grid flips, the other keeps its state.
    const bool toggledShown = toggledHidden;
    const bool otherShown = !otherHidden;
    const bool allData = toggledGrid == gdPPAP ? otherShown : toggledShown;
    const bool ppap = toggledGrid == gdPPAP ? toggledShown : otherShown;
    return allData && ppap ? '1' : allData ? '2' : ppap ? '3' : '0';
}
