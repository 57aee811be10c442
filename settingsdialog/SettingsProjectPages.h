#pragma once
// The pages under "Projects": the binding tables of Company Info, Statistics, Charts, Min Max
// WC, Profiles and Statistic Alerts, the Chart View strings and the disclaimer records.
//
// The pages edit the project file loaded on the Projects page, which need not be the project
// in use: they are filled from the store and written into it, never from or into the running
// copies of the program state. What the data matrix must do about a changed value (statistics
// cleared, worst cases made again, grids refilled) is decided once at the end of the dialog by
// PJRunningCopies, from the values of the project in use before and after.

#include "SettingsBinder.h"

#include <QString>
#include <QStringList>

#include <array>
#include <span>
#include <utility>
#include <vector>

// Extra effect of a project setting: the form design shows it and is loaded again.
constexpr unsigned sbFormDesign = 2048;

struct PJPageTable {
    const char* key; // the node key of the page tree
    std::span<const SettingBinding> bindings;
};

// Company Info (without the logo name), Statistics, Charts, Min Max WC, Profiles, Statistic
// Alerts, in the order they are written.
std::span<const PJPageTable> PJPageTables();

// The logo name as the combo shows it ("[None]" for an empty one) and as it is stored.
QString PJLogoShown(const QString& stored);
QString PJLogoStored(const QString& shown);

// ---- Chart View -------------------------------------------------------------------------------

inline constexpr int kPJChartTypes = 12;
inline constexpr int kPJInfoChecks = 9;  // setting 215; the eighth is "Nominal"
inline constexpr int kPJLineChecks = 8;  // setting 214; the first is "Nominal"
inline constexpr int kPJCurveChecks = 4; // setting 217, histograms only
inline constexpr int kPJBoxStats = 9;    // setting 216

// The options of one chart type as the page shows them.
struct PJChartView {
    std::array<bool, kPJInfoChecks> info{};
    std::array<bool, kPJLineChecks> lines{};
    std::array<bool, kPJCurveChecks> curves{};
    std::array<long, kPJBoxStats> box{};
    bool operator==(const PJChartView&) const = default;
};

// True for the chart types whose distribution curves are kept (the two histograms).
bool PJChartHasCurves(long chartType);
// Reads the four strings of a chart type; "Nominal" of the control lines wins over the view's.
PJChartView PJChartViewRead(long chartType);
// Stores the four strings of a chart type (the curves only for the histograms), unless they
// already read as the view: a string stored in a shorter form is not rewritten, so an
// unchanged project is not marked as changed.
void PJChartViewWrite(long chartType, const PJChartView& view);
// The entries of a control-box statistic list: text and item data.
std::vector<std::pair<QString, long>> PJCHFillListStats();
// The index in that list of an item data; 0 ("[None]") when it is not listed.
int PJCHStatIndex(const std::vector<std::pair<QString, long>>& entries, long data);

// ---- Disclaimers ------------------------------------------------------------------------------

struct PJDisclaimer {
    QString name;
    QString text; // lines end with CR LF
};
// Element n of setting 124 as the page shows it, and the record stored for one.
PJDisclaimer PJDisclaimerFromRecord(const QString& record);
QString PJDisclaimerRecord(const PJDisclaimer& disclaimer);
// Reads the fifteen disclaimers; writes those that differ and tells whether any did.
std::array<PJDisclaimer, 15> PJDisclaimersRead();
bool PJDisclaimersWrite(const std::array<PJDisclaimer, 15>& disclaimers);

// ---- the project in use -----------------------------------------------------------------------

// The values of the project in use, taken when the dialog opens; at its end the effects of
// every value that now differs are applied once.
class PJRunningCopies {
public:
    void Take();
    // Returns the effects applied (sb* flags).
    unsigned Apply() const;

private:
    struct Value {
        long id;
        long element;
        unsigned effects;
        QString text;
    };
    static std::vector<Value> current();
    std::vector<Value> m_values;
};
