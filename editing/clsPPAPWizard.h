#pragma once
// What the PPAP wizard knows without its window: the rows of the specification list (one per
// specification axis of each item), the result axes of the data matrix in tree order, the links
// between them with their statuses, the assignments (by hand, automatic, clearing, resolving)
// and the snapshot taken at opening that Discard puts back.
//
// Links live in the matrices: specification AxisInfo 41-45 (main link and status), the axis's
// places (further results, AxisInfo 3-8) and the result axes' item numbers (AxisInfo 30).

#include "Variant.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class clsAxis;
class clsDataMatrix;
class clsFeature;

// The four keys of a result axis: feature match ID and occurrence, axis match ID and occurrence.
struct PWKeys {
    QString featureMatch;
    double featureOccurrence = 0;
    QString axisMatch;
    double axisOccurrence = 0;
    bool IsEmpty() const { return axisMatch.isEmpty(); }
    bool operator==(const PWKeys& other) const;
};

struct PWRow {
    QString item; // the item number as the list groups it (upper case)
    QString featureID, axisID;
    bool singleAxis = true;
};

struct PWResult {
    QString featureID, axisID;
    bool worstCase = false;
    PWKeys keys;
};

struct PWCounts {
    long total = 0, unassigned = 0, matched = 0, mismatched = 0;
};

struct PWAutoResult {
    long assigned = 0, notFound = 0, notInSpecification = 0;
};

class clsPPAPWizard {
public:
    std::shared_ptr<clsDataMatrix> DM;
    std::shared_ptr<clsDataMatrix> SM;

    // The rows, the results and the snapshot.
    bool PW_Open();
    // Rows and results again (after Reset); the snapshot stays.
    bool PW_Rebuild();

    const std::vector<PWRow>& Rows() const { return m_rows; }
    const std::vector<PWResult>& Results() const { return m_results; }
    std::shared_ptr<clsAxis> SpecAxis(int row) const;
    std::shared_ptr<clsAxis> ResultAxis(int result) const;

    // The row's status (0, 1, 2, 4), evaluated and stored, a resolved link kept.
    long PW_RowStatus(int row);
    static QString StatusText(long status); // "OK", "MM", "RS" or ""
    // The cells of the list row: Item, Plc, Type, Nominal, + Tol, - Tol, Note.
    QStringList RowCells(int row) const;
    PWCounts Counts();

    // The status of a result as the tree shows it (0, 1, 2, 3 unassigned, 4) and the places of
    // the row that holds it (0 when none).
    long ResultStatus(int result, long* places = nullptr) const;
    QString ResultText(int result) const;
    // The row whose main link or a place holds the result, -1 when none.
    int ResultRow(int result) const;

    // Assigns the results (indexes in tree order) to the row: the first as main link, the
    // others as places.
    bool PW_Assign(int row, const std::vector<int>& results);
    // Clears the links of one row (-1 every row); with itemNumbers every result's item number.
    bool PW_Clear(int row, bool itemNumbers = false);
    bool PW_Resolve(int row);
    // The candidates of Auto Assign (results with an item number); assigns them.
    std::vector<int> AutoCandidates() const;
    PWAutoResult PW_AutoAssign();
    // Puts every link, place and result item number back as they were at opening.
    bool PW_Restore();

    static PWKeys KeysOf(const clsFeature& feature, const clsAxis& axis);

private:
    struct RowSnapshot {
        QString featureID, axisID;
        std::vector<vq::Variant> link;                                  // AxisInfo 41-45
        std::vector<std::vector<std::pair<long, vq::Variant>>> places; // AxisInfo 0-8 of each place
    };
    struct ResultSnapshot {
        QString featureID, axisID, item;
    };

    PWKeys linkOf(const clsAxis& spec) const;
    PWKeys placeKeys(const std::shared_ptr<clsAxis>& spec, const QString& placeID) const;
    void clearRow(int row, std::vector<PWKeys>& cleared);
    void linkSet(int row, const PWResult& result, bool asPlace);
    QString placeFree(const std::shared_ptr<clsAxis>& spec) const;

    std::vector<PWRow> m_rows;
    std::vector<PWResult> m_results;
    std::vector<RowSnapshot> m_rowSnapshot;
    std::vector<ResultSnapshot> m_resultSnapshot;
};

// Turns the mirroring of negative nominals on while it lives (when setting 305 asks for it)
// and always off again when it goes, also after an error.
class PWMirrorScope {
public:
    PWMirrorScope();
    ~PWMirrorScope();
    PWMirrorScope(const PWMirrorScope&) = delete;
    PWMirrorScope& operator=(const PWMirrorScope&) = delete;
};
