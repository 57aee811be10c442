// Column statistics: the entry STColumnStat, its working list of an axis's values and the
// context that keeps the axis and value caches honest.
#include "basStatistics.h"
#include "basStatisticsInternal.h"

#include "DataMatrixGlobals.h"
#include "DataNumber.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "clsActual.h"
#include "clsAxis.h"

#include <algorithm>
#include <unordered_map>

using vq::Variant;

namespace vqstat {

// ---- context ---------------------------------------------------------------------------------

std::uint32_t CurrentContext()
{
    const ProgramState& ps = gProgramState();
    return (gMirrorNegNominal ? 1u : 0u) | ((static_cast<std::uint32_t>(ps.CPUCalcPosition) & 0xFFu) << 1) |
           ((static_cast<std::uint32_t>(ps.SubGroupSize) & 0x7FFFFFu) << 9);
}

namespace {

// The context each axis's caches were filled under. The weak reference tells a live axis from
// a new one that took the address of a released axis.
struct AxisStamp {
    std::weak_ptr<clsAxis> owner;
    std::uint32_t context = 0;
};

struct StampTable {
    std::unordered_map<const clsAxis*, AxisStamp> stamps;
    std::size_t sweepAt = 4096;

    void sweep()
    {
        for (auto it = stamps.begin(); it != stamps.end();)
            it = it->second.owner.expired() ? stamps.erase(it) : std::next(it);
        sweepAt = std::max<std::size_t>(4096, stamps.size() * 2);
    }
};

StampTable& stampTable()
{
    static StampTable table;
    return table;
}

} // namespace

void EnsureContext(const std::shared_ptr<clsAxis>& axis)
{
    if (!axis)
        return;
    const std::uint32_t now = CurrentContext();
    StampTable& table = stampTable();
    auto it = table.stamps.find(axis.get());
    if (it == table.stamps.end() || it->second.owner.expired()) {
        // First sight: whatever the caches hold was stored under the context in force now.
        if (table.stamps.size() >= table.sweepAt)
            table.sweep();
        table.stamps[axis.get()] = AxisStamp{axis, now};
        return;
    }
    const std::uint32_t before = it->second.context;
    if (before == now)
        return;
    axis->ColumnStatClear();
    if ((before ^ now) & kLineContextMask)
        axis->ActualsForEach([](const QString&, const std::shared_ptr<clsActual>& actual) {
            if (actual)
                actual->LineStatClear();
        });
    it->second.context = now;
}

// ---- the working list ------------------------------------------------------------------------

void ColumnStatCache::Clear()
{
    // The vectors keep their storage: the next list is usually as long as this one.
    std::vector<double> keepValues = std::move(values), keepBonus = std::move(bonus), keepScratch = std::move(scratch);
    *this = ColumnStatCache();
    keepValues.clear();
    keepBonus.clear();
    values = std::move(keepValues);
    bonus = std::move(keepBonus);
    scratch = std::move(keepScratch);
}

ColumnStatCache& Cache()
{
    static ColumnStatCache cache;
    return cache;
}

void EnsureMoments()
{
    ColumnStatCache& c = Cache();
    if (c.momentsReady)
        return;
    c.momentsReady = true;
    c.mean = Variant();
    c.sumSquaresSample = c.sumSquaresPop = c.sumCubes = c.sumFourths = 0;
    const std::size_t n = c.values.size();
    if (n == 0)
        return;
    double sum = 0;
    for (double x : c.values)
        sum += x;
    const double nd = static_cast<double>(n);
    const double mean = RoundTo(sum / nd);
    c.mean = mean;
    // Sums in locals: the cache's own fields would be reloaded on every step.
    double squaresSample = 0, squaresPop = 0, cubes = 0, fourths = 0;
    for (double x : c.values) {
        const double dv = x - mean;
        const double sq = dv * dv;
        if (n > 1)
            squaresSample += RoundTo(sq / (nd - 1));
        squaresPop += sq / nd;
        cubes += sq * dv;
        fourths += sq * sq;
    }
    c.sumSquaresSample = squaresSample;
    c.sumSquaresPop = squaresPop;
    c.sumCubes = cubes;
    c.sumFourths = fourths;
}

const ColumnStatCache::OutOfTolerance& EnsureOutOfTolerance(const std::shared_ptr<clsAxis>& axis)
{
    ColumnStatCache& c = Cache();
    ColumnStatCache::OutOfTolerance& o = c.outOfTolerance;
    const Tolerance t = ToleranceOf(axis);
    if (o.ready && o.tolerance == t)
        return o;
    o = ColumnStatCache::OutOfTolerance();
    o.ready = true;
    o.tolerance = t;
    long rejects = 0;
    bool anyOut = false;
    double largestOut = 0, largestDeviation = 0;
    const std::size_t n = c.values.size();
    const double* bonus = c.bonus.empty() ? nullptr : c.bonus.data();
    for (std::size_t i = 0; i < n; ++i) {
        const double deviation = DeviationOf(c.values[i], t);
        if (i == 0 || std::fabs(deviation) > std::fabs(largestDeviation))
            largestDeviation = deviation;
        const double out = OutByOf(deviation, bonus ? bonus[i] : 0, t);
        if (out == 0)
            continue;
        ++rejects;
        if (!anyOut || std::fabs(out) > std::fabs(largestOut))
            largestOut = out;
        anyOut = true;
    }
    o.rejects = rejects;
    o.anyOut = anyOut;
    o.largestOut = largestOut;
    o.largestDeviation = largestDeviation;
    return o;
}

} // namespace vqstat

using namespace vqstat;

namespace {

const QString& columnStatLabel()
{
    static const QString label = Label("STColumnStat");
    return label;
}

const Variant& blankText()
{
    static const Variant blank{QString()};
    return blank;
}

bool cachedId(long id)
{
    return (id >= CS_OK && id <= CS_Skewness) || id == CS_PercentOK || id == CS_PercentReject;
}

// Ids that the total-profile worst-case axis (tolerance kind 5) leaves blank.
bool blankForWorstCase(long id)
{
    return (id >= CS_Ppk && id <= CS_Pp) || (id >= CS_StdDev && id <= CS_Cp) || id == CS_SigmaHat ||
           id == CS_StdDevP;
}

// "ID" followed by a plain number below 1000000: the number, else -1. Within that range the
// numeric order is the order of ActualEnum's sort keys ("ID" & 9000000 + number, as text).
double plainSampleNumber(const QString& key)
{
    const qsizetype size = key.size();
    const QChar* text = key.constData();
    if (size < 3 || size > 8 || text[0] != QLatin1Char('I') || text[1] != QLatin1Char('D'))
        return -1;
    long number = 0;
    for (qsizetype i = 2; i < size; ++i) {
        const unsigned digit = static_cast<unsigned>(text[i].unicode()) - u'0';
        if (digit > 9)
            return -1;
        number = number * 10 + static_cast<long>(digit);
    }
    return static_cast<double>(number);
}

// One value of the list being built.
struct Reading {
    long type = 0;   // DIDTValueType
    double number = 0;
};

// Classifies one value in use; `mirrorNeg` negates a stored number as clsActual does while
// mirroring an axis with a negative nominal.
Reading readValue(const std::shared_ptr<clsActual>& actual, bool cpuCalc, bool useType, bool mirrorNeg)
{
    Reading r;
    if (!actual)
        return r;
    if (cpuCalc) {
        const Variant ratio = actual->LineStat(LS_XRatio);
        if (!Blank(ratio)) {
            r.type = DIDTValueType(ratio);
            r.number = r.type == 1 ? StatNumber(ratio) : 0;
            return r;
        }
    }
    const long index = useType ? DIACTGetType(actual.get()) : 0;
    if (actual->ActualInfoStored(index).TryNumber(&r.number)) {
        if (mirrorNeg)
            r.number = -r.number;
        r.type = 1;
        return r;
    }
    const Variant value = actual->ActualInfo(index);
    r.type = DIDTValueType(value);
    r.number = r.type == 1 ? StatNumber(value) : 0;
    return r;
}

double bonusOf(const clsActual& actual)
{
    double bonus = 0;
    if (actual.ActualInfoStored(3).TryNumber(&bonus))
        return bonus;
    return actual.ActualInfoStored(3).IsEmpty() ? 0 : StatNumber(actual.ActualInfo(3));
}

void addReading(ColumnStatCache& c, const Reading& r, double bonus)
{
    ++c.typeCounts[static_cast<std::size_t>(r.type >= 0 && r.type <= 3 ? r.type : 0)];
    if (r.type != 1)
        return;
    c.values.push_back(r.number);
    if (bonus != 0 && c.bonus.empty())
        c.bonus.assign(c.values.size() - 1, 0.0);
    if (!c.bonus.empty())
        c.bonus.push_back(bonus);
}

// How the values of an axis are read into the list.
struct ReadOptions {
    bool cpuCalc = false;   // "CPU Calc Position" 1: the cached X ratio is the value in use
    bool useType = false;   // "Report Min Max Meas": ActualInfo 5 picks the value in use
    bool bonusAxis = false; // the axis carries bonus: keep each value's bonus
    bool mirrorNeg = false; // mirroring an axis with a negative nominal
};

void readInto(ColumnStatCache& c, const std::shared_ptr<clsAxis>& axis, const std::shared_ptr<clsActual>& actual,
              const ReadOptions& o)
{
    if (o.cpuCalc && o.bonusAxis && actual)
        STLineStat(axis, actual, LS_XRatio); // the value in use is the cached ratio
    addReading(c, readValue(actual, o.cpuCalc, o.useType, o.mirrorNeg),
               o.bonusAxis && actual ? bonusOf(*actual) : 0);
}

// The axis's values in sample-number order. Values are nearly always stored in that order,
// so one walk reads them straight into the list; otherwise they are read again in order.
void readAxisValues(const std::shared_ptr<clsAxis>& axis, ColumnStatCache& c, ReadOptions o)
{
    if (axis->ActualCount() == 0)
        return;
    c.values.reserve(static_cast<std::size_t>(axis->ActualCount()));
    bool first = true, inOrder = true;
    double last = -1;
    axis->ActualsForEach([&](const QString& key, const std::shared_ptr<clsActual>& actual) {
        if (first) {
            // Fetching one value through the axis records its nominal for mirroring.
            axis->Actual(key);
            double nominal = 0;
            o.mirrorNeg = gMirrorNegNominal && DataNumber::ToNumber(gCurrentNominal, &nominal) && nominal < 0;
            first = false;
        }
        const double number = plainSampleNumber(key);
        if (number < 0 || number < last)
            inOrder = false;
        last = number;
        if (inOrder)
            readInto(c, axis, actual, o);
    });
    if (inOrder)
        return;

    // Out of order, or identifiers of another form: the order of ActualEnum (sort by number).
    c.values.clear();
    c.bonus.clear();
    c.typeCounts = {};
    std::vector<std::pair<double, const std::shared_ptr<clsActual>*>> ordered;
    bool plain = true;
    axis->ActualsForEach([&](const QString& key, const std::shared_ptr<clsActual>& actual) {
        const double number = plainSampleNumber(key);
        plain = plain && number >= 0;
        ordered.emplace_back(number, &actual);
    });
    if (plain) {
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& entry : ordered)
            readInto(c, axis, *entry.second, o);
        return;
    }
    const Variant ids = axis->ActualEnum(true);
    for (const Variant& id : Elements(ids))
        readInto(c, axis, axis->Actual(id.ToString()), o);
}

// The values of the given samples, in their order (a missing sample counts as empty).
void readListValues(const std::shared_ptr<clsAxis>& axis, ColumnStatCache& c, const Variant& sampleIDs,
                    const ReadOptions& o)
{
    for (const Variant& id : Elements(sampleIDs)) {
        std::shared_ptr<clsActual> actual = axis->Actual(id.ToString());
        if (o.cpuCalc && o.bonusAxis && actual)
            STLineStat(axis, actual, LS_XRatio);
        Reading r;
        const Variant value = DIACTGet(actual, axis, id.ToString());
        r.type = DIDTValueType(value);
        r.number = r.type == 1 ? StatNumber(value) : 0;
        addReading(c, r, o.bonusAxis && actual ? bonusOf(*actual) : 0);
    }
}

// The key is taken by value: a rebuild under a new context passes the list's own key.
void rebuild(const std::shared_ptr<clsAxis>& axis, QString key, const Variant* sampleIDs)
{
    ColumnStatCache& c = Cache();
    const bool listMode = c.listMode;
    // In list mode without a list given, the list of the last rebuild is read again.
    const Variant ids = !listMode ? Variant() : sampleIDs && sampleIDs->IsArray() ? *sampleIDs : c.sampleIDs;
    c.Clear();
    c.listMode = listMode;
    c.sampleIDs = ids;
    c.keyed = true;
    c.key = std::move(key);
    STActualsSet(axis);
    STColumnStatRBar(axis);
    STColumnStatXBarBar(axis);
}

bool needsRebuild(const std::shared_ptr<clsAxis>& axis, const QString& key)
{
    const ColumnStatCache& c = Cache();
    if (key.isEmpty()) // the list as it is, unless it was read under another context
        return c.keyed && axis.get() == c.axis && c.context != CurrentContext();
    return !c.keyed || c.modeChanged || key != c.key || axis.get() != c.axis || c.context != CurrentContext() ||
           axis->AxisInfo(0).ToString() != c.matchID || axis->AxisInfo(1).ToString() != c.occurrence;
}

Variant dispatch(const std::shared_ptr<clsAxis>& axis, long id)
{
    switch (id) {
    case CS_OK: return STColumnStatOKCount(axis);
    case CS_Reject: return STColumnStatRejectCount(axis);
    case CS_OutBy: return STColumnStatMaxDevTol(axis);
    case CS_Ppk: return STColumnStatPPK(axis);
    case CS_PPU: return STColumnStatPPKUL(axis, true);
    case CS_PPL: return STColumnStatPPKUL(axis, false);
    case CS_Pp: return STColumnStatPP(axis);
    case CS_PR: return STColumnStatPR(axis);
    case CS_StdDev: return STColumnStatStdDevSample(axis);
    case CS_Cpk: return STColumnStatCPK(axis);
    case CS_CPU: return STColumnStatCPKUL(axis, true);
    case CS_CPL: return STColumnStatCPKUL(axis, false);
    case CS_Cp: return STColumnStatCP(axis);
    case CS_CR: return STColumnStatCR(axis);
    case CS_SigmaHat: return STColumnStatStdDevSigmaHat(axis);
    case CS_SampleSize: {
        const ColumnStatCache& c = Cache();
        return static_cast<int>(c.count + c.typeCounts[2] + c.typeCounts[3]);
    }
    case CS_SubgroupSize: return static_cast<int>(gProgramState().SubGroupSize);
    case CS_Mean: return STMiscStatMean(axis);
    case CS_MeanDev: return STColumnStatMeanDev(axis);
    case CS_Min: return STColumnStatMin(axis);
    case CS_Max: return STColumnStatMax(axis);
    case CS_MaxDev: return STColumnStatMaxDevNominal(axis);
    case CS_Range: return STColumnStatRange(axis);
    case CS_Median: return STColumnStatMedian(axis);
    case CS_USL: return STColumnStatUSL(axis);
    case CS_LSL: return STColumnStatLSL(axis);
    case CS_ZMin: return STColumnStatZMin(axis);
    case CS_StdDevP: return STColumnStatStdDevPop(axis);
    case CS_Kurtosis: return STColumnStatKurtosis(axis);
    case CS_Skewness: return STColumnStatSkewness(axis);
    case CS_PercentOK:
    case CS_PercentReject: {
        const Variant x = STColumnStat(axis, id == CS_PercentOK ? CS_OK : CS_Reject, QString());
        const Variant n = STColumnStat(axis, CS_SampleSize, QString());
        if (Blank(x) || !x.IsNumeric() || !(StatNumber(n) > 0))
            return QString();
        return x.ToDouble() / StatNumber(n) * 100;
    }
    default: return QString();
    }
}

Variant columnStatBody(const std::shared_ptr<clsAxis>& axis, long id, const QString& key, const Variant* sampleIDs)
{
    if (!axis)
        return QString();
    EnsureContext(axis);
    ColumnStatCache& c = Cache();
    const bool cached = cachedId(id);
    bool readCache = false;
    if (sampleIDs) {
        const bool listMode = sampleIDs->IsArray();
        if (listMode != c.listMode) {
            c.listMode = listMode;
            c.modeChanged = true;
        }
        readCache = !listMode && cached;
    }
    if (readCache) {
        const Variant stored = axis->ColumnStat(id);
        if (!stored.IsEmpty())
            return stored;
    }
    if (needsRebuild(axis, key))
        rebuild(axis, key.isEmpty() ? c.key : key, sampleIDs);
    const bool worstCaseBlank = blankForWorstCase(id) && StatNumber(axis->AxisInfo(14)) == 5;
    const Variant computed = worstCaseBlank ? Variant(QString()) : dispatch(axis, id);
    const Variant& result = computed.IsEmpty() ? blankText() : computed;
    if (!c.listMode && cached)
        axis->setColumnStat(id, result);
    return result;
}

Variant columnStat(const std::shared_ptr<clsAxis>& axis, long id, const QString& key, const Variant* sampleIDs)
{
    // A failure, too, leaves the statistic as "" (not computed).
    return vq::Trap(columnStatLabel(), blankText(), [&] { return columnStatBody(axis, id, key, sampleIDs); });
}

} // namespace

Variant STColumnStat(const std::shared_ptr<clsAxis>& axis, long id, const QString& key)
{
    return columnStat(axis, id, key, nullptr);
}

Variant STColumnStat(const std::shared_ptr<clsAxis>& axis, long id, const QString& key, const Variant& sampleIDs)
{
    return columnStat(axis, id, key, &sampleIDs);
}

bool STColumnStatResetData()
{
    Cache().Clear();
    return true;
}

bool STActualsSet(const std::shared_ptr<clsAxis>& axis)
{
    static const QString label = Label("STActualsSet");
    return vq::Trap(label, false, [&] {
        if (!axis)
            vq::Raise(vq::errObjectNotSet);
        ColumnStatCache& c = Cache();
        c.values.clear();
        c.bonus.clear();
        c.typeCounts = {};
        c.count = 0;
        c.upper = -1;
        // What was worked out from the values before no longer holds.
        c.rBar = c.xBarBar = c.mean = Variant();
        c.momentsReady = false;
        c.outOfTolerance = ColumnStatCache::OutOfTolerance();
        c.axis = axis.get();
        c.matchID = axis->AxisInfo(0).ToString();
        c.occurrence = axis->AxisInfo(1).ToString();
        c.context = CurrentContext();
        const ProgramState& ps = gProgramState();
        ReadOptions options;
        options.cpuCalc = ps.CPUCalcPosition == 1;
        options.useType = ps.ReportMinMaxMeas;
        options.bonusAxis = DIAXBonusExists(axis);
        if (c.listMode)
            readListValues(axis, c, c.sampleIDs, options);
        else
            readAxisValues(axis, c, options);
        c.count = static_cast<long>(c.values.size());
        c.upper = c.count - 1;
        return true;
    });
}

namespace {

// The mean over the complete subgroups of the list of one value per subgroup (its range or
// its mean), stored in `slot`; Empty when the list holds fewer values than one subgroup.
template <typename PerSubgroup>
Variant subgroupAverage(const QString& label, Variant ColumnStatCache::*slot, PerSubgroup perSubgroup)
{
    return vq::Trap(label, Variant(), [&]() -> Variant {
        ColumnStatCache& c = Cache();
        const long k = gProgramState().SubGroupSize;
        c.*slot = Variant();
        if (k <= 0 || c.count < k)
            return {};
        const long groups = c.count / k;
        double sum = 0;
        for (double v : perSubgroup(c.values, static_cast<int>(k), groups))
            sum += v;
        c.*slot = sum / static_cast<double>(groups);
        return c.*slot;
    });
}

} // namespace

Variant STColumnStatRBar(const std::shared_ptr<clsAxis>&)
{
    static const QString label = Label("STColumnStatRBar");
    return subgroupAverage(label, &ColumnStatCache::rBar, SubgroupRanges);
}

Variant STColumnStatXBarBar(const std::shared_ptr<clsAxis>&)
{
    static const QString label = Label("STColumnStatXBarBar");
    return subgroupAverage(label, &ColumnStatCache::xBarBar, SubgroupMeans);
}

void STServicesInstall()
{
    DIServiceHooks& hooks = DIServices();
    hooks.ColumnStatResetData = [] { STColumnStatResetData(); };
    // The data matrix asks over a list of its own choosing: start that list afresh.
    hooks.ColumnStat = [](const std::shared_ptr<clsAxis>& axis, long id, const Variant& sampleIDs) {
        if (sampleIDs.IsArray())
            STColumnStatResetData();
        return STColumnStat(axis, id, QStringLiteral("DI"), sampleIDs);
    };
    hooks.LineStat = [](const std::shared_ptr<clsAxis>& axis, const std::shared_ptr<clsActual>& actual, long id) {
        return STLineStat(axis, actual, id);
    };
}
