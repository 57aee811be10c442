#pragma once
// What the grid selection dialog knows without its window: the check tree it offers for its
// form type (rows of the data matrix with their flags of one row kind, the columns of a grid,
// the line statistics), the filters that check or uncheck rows in bulk, the quick selections
// and the write-back on OK.
//
// The tree is a flat list of nodes in tree order; a child names its parent's key.

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class clsAxis;
class clsFeature;

// The purpose of a row selection (RowType).
enum SLRowType : long { slShow = 0, slMark = 1, slChart = 2, slStats = 3, slExport = 4, slChartLink = 5 };
// The group rows of a feature, in tree order.
enum SLGroup : int { slSectionTitle = 0, slSectionNote = 1, slCharacteristic = 2, slFeature = 3 };

struct SLNode {
    QString key;
    QString parent; // "" for a root
    QString text;
    long backColour = -1;
    bool checked = false;
    int group = -1; // SLGroup of a group row, -1 otherwise
    QString featureID, axisID;
    long element = -1; // column-table element or line-statistic id
    bool IsAxis() const { return !axisID.isEmpty(); }
};

// The filter tabs' settings (170 to 178).
struct SLFilters {
    long tab = 0;
    std::array<bool, 5> itemChecks{};   // Section Title, Section Note, Characterist., Feature, Toleranced axes
    QStringList axes;                   // checked names of the "Axes:" list
    std::array<long, 2> options{};      // "All Rows" 0 / "Selected" 1 of the item and the statistic filter
    std::array<bool, 2> statChecks{};   // In spec, Out of spec
    std::array<long, 5> operators{0, 1, 1, 0, 0};
    std::array<QString, 5> values;      // typed values (start blank)
    std::array<QString, 5> savedValues; // the values the lists were saved with
    QString customStat;                 // "LS<id>" or "CS<id>"
    std::array<bool, 9> settings{};     // ST, SN (hidden), Characterist., Feature, Feature Axes,
                                        // Position diam., Position linear, Profile linear, non tol. as in spec
};

class clsSelect {
public:
    long FormType = 0;
    long Grid = 0;
    long RowType = 0;
    std::vector<SLNode> Nodes;
    QStringList AxisNames; // distinct axis names met while building
    std::vector<std::pair<QString, QString>> CustomStats; // key, name
    SLFilters Filters;
    bool ShowDividers = false;

    // The caption and the OK caption of the form type and row kind.
    QString Caption() const;
    QString OKCaption() const;

    bool SL_Build();
    // OK: writes the tree back (rows, columns or line statistics). False when nothing was
    // written because kind 4 has no axis checked.
    bool SL_Write();
    bool AnyAxisChecked() const;

    // Filters (the settings are saved first), quick selections 9-13 and (de)select all.
    bool SL_ItemFilter(bool select);
    bool SL_StatFilter(bool select);
    bool SL_QuickSelect(int button);
    void SL_CheckAll(bool checked);
    bool SL_FiltersRead();
    bool SL_FiltersWrite();

    int Find(const QString& key) const;
    static QString FeatureKey(const QString& featureID) { return QStringLiteral("~FTID") + featureID; }
    static QString AxisKey(const QString& featureID, const QString& axisID)
    {
        return QStringLiteral("~AX") + axisID + FeatureKey(featureID);
    }

    // The comma list of setting 172, a name with a comma kept whole in quotes.
    static QString ListJoin(const QStringList& names);
    static QStringList ListSplit(const QString& text);

private:
    bool buildRows();
    bool buildColumns();
    bool buildLineStats();
    void groupSet(const QString& featureID, int group, bool checked);
    void axisMatched(const clsFeature& feature, const QString& featureID, const QString& axisID, bool checked,
                     bool& wholeFeature, std::vector<QString>& added);
    bool statMatches(const std::shared_ptr<clsAxis>& axis, const QString& featureID) const;
    void filterRun(bool select, bool statFilter);
    std::vector<QString> m_characteristicOf; // parallel to features: the key of the group's CH row
    QStringList m_features;
};

// The four flag indexes of the group rows (FeatureInfo) and the axis flag (AxisInfo) of a kind.
struct SLFlags {
    std::array<long, 4> group;
    long axis;
};
SLFlags SLFlagsOf(long rowType);
