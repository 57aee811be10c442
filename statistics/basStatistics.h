#pragma once
// Statistics of the inspection results: the control-chart and gauge-study constants, plain
// array statistics for the charts and report pages, line statistics of one measured value
// and column statistics of one axis (characteristic).
//
// Results are variants: a number, the empty text "" when computed without a value, or Empty
// ("nothing") when not computed. Computed results are rounded to 12 decimal places (halves to
// even) where the statistic says so. Every procedure traps its own errors, reports them under
// "basStatistics: <procedure>" and returns its failure value (Empty, or 0 for the counts).
//
// Line statistics are cached in the value (clsActual::LineStat), column statistics in the
// axis (clsAxis::ColumnStat). Both caches are dropped by themselves when the mirror mode
// (gMirrorNegNominal), the subgroup size or the "CPU Calc Position" setting differ from the
// ones they were computed under.

#include "Variant.h"

#include <QString>
#include <memory>

class clsAxis;
class clsActual;

// ---- ids -----------------------------------------------------------------------------------

// Column statistics (the grid's default headers in comments).
enum ColumnStatId : long {
    CS_OK = 10,            // "OK": good values
    CS_Reject = 11,        // "Reject"
    CS_OutBy = 12,         // "Out By": largest out-of-tolerance amount
    CS_Ppk = 13,           // "Ppk"
    CS_PPU = 14,           // "PPU"
    CS_PPL = 15,           // "PPL"
    CS_Pp = 16,            // "Pp"
    CS_PR = 17,            // "PR" = 1 / Pp
    CS_StdDev = 18,        // "Std Dev": sample standard deviation
    CS_Cpk = 19,           // "Cpk"
    CS_CPU = 20,           // "CPU"
    CS_CPL = 21,           // "CPL"
    CS_Cp = 22,            // "Cp"
    CS_CR = 23,            // "CR" = 1 / Cp
    CS_SigmaHat = 24,      // "Sigma^" = R-bar / d2
    CS_SampleSize = 25,    // "Sample Size"
    CS_SubgroupSize = 26,  // "Subgroup Size"
    CS_Mean = 27,          // "Mean"
    CS_MeanDev = 28,       // "Mean Dev"
    CS_Min = 29,           // "Min"
    CS_Max = 30,           // "Max"
    CS_MaxDev = 31,        // "Max Dev"
    CS_Range = 32,         // "Range"
    CS_Median = 33,        // "Median"
    CS_USL = 34,           // "USL"
    CS_LSL = 35,           // "LSL"
    CS_ZMin = 36,          // "Z Min"
    CS_StdDevP = 37,       // "Std Dev P": population standard deviation
    CS_Kurtosis = 38,      // "Kurtosis"
    CS_Skewness = 39,      // "Skewness"
    CS_PercentOK = 62,     // "% OK"
    CS_PercentReject = 63, // "% Reject"
};

// Line statistics (the grid's default row titles in comments).
enum LineStatId : long {
    LS_Note = 0,           // "Note": the stored note (ActualInfo 7)
    LS_Deviation = 1,      // "Deviation"
    LS_OKReject = 2,       // "OK\Reject"
    LS_OutBy = 3,          // "Out By"
    LS_TolPercentUsed = 4, // "% Tol. Used"
    LS_CarPosition = 5,    // "Car Position": the stored position (ActualInfo 6)
    LS_XRatio = 6,         // "X Ratio": bonus-scaled value
};

// Kinds of STConstant.
enum STConstantKind : long {
    STC_A2 = 1,
    STC_MedianA2 = 2,
    STC_A3 = 3,
    STC_B3 = 4,
    STC_B4 = 5,
    STC_d2 = 7,
    STC_D3 = 8,
    STC_D4 = 9,
    STC_E2 = 10,
    STC_K1 = 11, // gauge study, by trials (2..3)
    STC_K2 = 12, // gauge study, by appraisers (2..3)
    STC_K3 = 13, // gauge study, by parts (2..10)
};

// ---- constants -----------------------------------------------------------------------------

// The factor of a kind for subgroup size n, or Empty: for an unknown kind (6 included), n = 1,
// n outside the kind's range and where the published table has 0 (B3 for n <= 5, D3 for n <= 6).
vq::Variant STConstant(long kind, long n);

// ---- array statistics ----------------------------------------------------------------------
// `values` is an array (any lower bound); anything else counts as no elements. Where the
// elements are "converted", Empty reads 0 and a text that is no number is an error (Empty
// result); where only "numbers" count, Empty and other texts are skipped.

// Mean of all elements (converted); Empty without elements.
vq::Variant STMiscStatMean(const vq::Variant& values);
// Sum, and max - min, of the numbers (0 when there are none).
vq::Variant STMiscStatSum(const vq::Variant& values);
vq::Variant STMiscStatRange(const vq::Variant& values);
// Count of the numbers strictly below (below true) or above the target.
long STMiscStatTargetAboveBelow(const vq::Variant& values, double target, bool below);
// The same count over the elements from the lower bound up to lastIndex (-1: all).
double STMiscNumberHGLWValue(const vq::Variant& values, double target, bool below, long lastIndex = -1);
// value - nominal, both read as numbers ("." decimal point), rounded.
vq::Variant STMiscStatDevFNom(const vq::Variant& nominal, const vq::Variant& value);
// count div k for k in 2..25, else 0; a negative count takes the element count.
long STMiscSubGroupsGet(const vq::Variant& values, long k, long count = -1);

// One result per complete subgroup of k consecutive elements (converted), rounded, as an
// array of doubles; Empty unless k is 2..25 and a subgroup exists. groups < 0: all complete
// subgroups; more than the values hold are not formed.
vq::Variant STMiscStatXBar(const vq::Variant& values, long k, long groups = -1);        // means
vq::Variant STMiscStatRanges(const vq::Variant& values, long k, long groups = -1);      // max - min
vq::Variant STMiscStatStdDevGroup(const vq::Variant& values, long k, long groups = -1); // std. deviations
vq::Variant STMiscStatMedians(const vq::Variant& values, long k, long groups = -1);     // medians

// |x(i) - x(i+1)|, rounded; *lastIndex = count - 2 (-1, and Empty, for fewer than two elements).
vq::Variant STMiscStatMovingRanges(const vq::Variant& values, long* lastIndex = nullptr);
// Sample standard deviation of elements 0..lastIndex (-1: all), rounded; Empty for fewer than
// two elements, a variance that is not positive or a result of 0.
vq::Variant STMiscStdDev(const vq::Variant& values, long lastIndex = -1);
// Mean subgroup range / d2(k), rounded; Empty for k outside 2..25, no subgroup or 0.
vq::Variant STMiscStdDevSigmaHat(const vq::Variant& values, long k);
// Cumulative sums C0 = 0, Cj = C(j-1) + (mean of subgroup j - target), each rounded. With
// `individuals` every element is its own subgroup. An Empty target is the mean of all
// elements. *count in: the elements to use (negative: all); out: the points, C0 included.
vq::Variant STMiscStatCumulativeSums(const vq::Variant& values, long k, const vq::Variant& target, long* count,
                                     bool individuals);
// round(log2(n) + 1), halves to even; n = count, or the element count when count < 0; 0 for n <= 0.
long STMiscStatBinCount(const vq::Variant& values, long count = -1);
// Histogram counts of the first `count` elements (negative: all) in `bins` bins from low to
// high (both 0: the values' minimum and maximum), the bin width widened by 0.5 %. An array of
// whole numbers, lower bound 0; a width of 0 puts every element in bin 0. *maxCount rises to
// the largest bin total.
vq::Variant STMiscStatBinData(const vq::Variant& values, long bins, long* maxCount, long count = -1, double low = 0,
                              double high = 0);

// ---- line statistics -----------------------------------------------------------------------

// One line statistic (LineStatId) of a value: Empty when the value or axis is missing or the id
// unknown; "" when the value in use is not a number; otherwise the cached entry, or the computed
// one, which is then cached ("" for computed without a value). Id 6 is "" unless the axis
// carries bonus; ids 0 and 5 read the stored note and car position and never write them.
vq::Variant STLineStat(const std::shared_ptr<clsAxis>& axis, const std::shared_ptr<clsActual>& actual, long id);

// The procedures behind STLineStat (each computes afresh and caches nothing itself).
vq::Variant STLineStatLineNote(const std::shared_ptr<clsAxis>& axis, const std::shared_ptr<clsActual>& actual);
vq::Variant STLineStatDevFNom(const std::shared_ptr<clsAxis>& axis, const std::shared_ptr<clsActual>& actual);
vq::Variant STLineStatOkRej(const std::shared_ptr<clsAxis>& axis, const std::shared_ptr<clsActual>& actual);
// fresh: the deviation is computed directly instead of read through STLineStat id 1.
vq::Variant STLineStatDevFTol(const std::shared_ptr<clsAxis>& axis, const std::shared_ptr<clsActual>& actual,
                              bool fresh);
vq::Variant STLineStatTolPecentUsed(const std::shared_ptr<clsAxis>& axis, const std::shared_ptr<clsActual>& actual);
vq::Variant STLineStatCarPosition(const std::shared_ptr<clsAxis>& axis, const std::shared_ptr<clsActual>& actual);
vq::Variant STLineStatXRatio(const std::shared_ptr<clsAxis>& axis, const std::shared_ptr<clsActual>& actual);

// ---- column statistics ---------------------------------------------------------------------

// One column statistic (ColumnStatId) of an axis over a working list of its values.
//   key: the caller's feature ID ("ME" from manual entry); "" reuses the current list as it is.
//   sampleIDs given as a text array: statistics over exactly those samples, nothing cached;
//   given as anything else (callers pass true): the axis's values, the axis cache read first.
//   Not given: the mode stays as it was; the cache is not read, but written in axis mode.
// The list is rebuilt when the key is not "" and the key, the axis (its match ID, occurrence
// or object), the mode or the statistics context changed, and with key "" when the list is
// this axis's but was read under another context. Call STColumnStatResetData before a run over
// a different list of sample IDs. Results not computed (and failures) come back as "".
vq::Variant STColumnStat(const std::shared_ptr<clsAxis>& axis, long id, const QString& key);
vq::Variant STColumnStat(const std::shared_ptr<clsAxis>& axis, long id, const QString& key,
                         const vq::Variant& sampleIDs);
// Empties the working list and its key and sets axis mode. True.
bool STColumnStatResetData();
// Reads the working list again from the axis: in axis mode all its values in sample order, in
// list mode the values of the list's sample IDs; counts them by value type and keeps the
// numbers. The list's key text stays; R-bar and X-double-bar are left to be worked out again.
// True; false (reported) without an axis.
bool STActualsSet(const std::shared_ptr<clsAxis>& axis);

// Mean of the working list (the axis form of STMiscStatMean); Empty without values.
vq::Variant STMiscStatMean(const std::shared_ptr<clsAxis>& axis);
// R-bar and X-double-bar of the working list at the current subgroup size, stored in the list;
// Empty when the list holds fewer values than one subgroup.
vq::Variant STColumnStatRBar(const std::shared_ptr<clsAxis>& axis);
vq::Variant STColumnStatXBarBar(const std::shared_ptr<clsAxis>& axis);

// The procedures behind STColumnStat; they read the working list that STColumnStat set up.
vq::Variant STColumnStatOKCount(const std::shared_ptr<clsAxis>& axis);
vq::Variant STColumnStatRejectCount(const std::shared_ptr<clsAxis>& axis);
vq::Variant STColumnStatMaxDevTol(const std::shared_ptr<clsAxis>& axis);
vq::Variant STColumnStatPPK(const std::shared_ptr<clsAxis>& axis);
vq::Variant STColumnStatPPKUL(const std::shared_ptr<clsAxis>& axis, bool upper);
vq::Variant STColumnStatPP(const std::shared_ptr<clsAxis>& axis);
vq::Variant STColumnStatPR(const std::shared_ptr<clsAxis>& axis);
vq::Variant STColumnStatStdDevSample(const std::shared_ptr<clsAxis>& axis);
vq::Variant STColumnStatCPK(const std::shared_ptr<clsAxis>& axis);
vq::Variant STColumnStatCPKUL(const std::shared_ptr<clsAxis>& axis, bool upper);
vq::Variant STColumnStatCP(const std::shared_ptr<clsAxis>& axis);
vq::Variant STColumnStatCR(const std::shared_ptr<clsAxis>& axis);
vq::Variant STColumnStatStdDevSigmaHat(const std::shared_ptr<clsAxis>& axis);
vq::Variant STColumnStatMeanDev(const std::shared_ptr<clsAxis>& axis);
vq::Variant STColumnStatMin(const std::shared_ptr<clsAxis>& axis);
vq::Variant STColumnStatMax(const std::shared_ptr<clsAxis>& axis);
vq::Variant STColumnStatMaxDevNominal(const std::shared_ptr<clsAxis>& axis);
vq::Variant STColumnStatRange(const std::shared_ptr<clsAxis>& axis);
vq::Variant STColumnStatMedian(const std::shared_ptr<clsAxis>& axis);
vq::Variant STColumnStatUSL(const std::shared_ptr<clsAxis>& axis);
vq::Variant STColumnStatLSL(const std::shared_ptr<clsAxis>& axis);
vq::Variant STColumnStatZMin(const std::shared_ptr<clsAxis>& axis);
vq::Variant STColumnStatStdDevPop(const std::shared_ptr<clsAxis>& axis);
vq::Variant STColumnStatKurtosis(const std::shared_ptr<clsAxis>& axis);
vq::Variant STColumnStatSkewness(const std::shared_ptr<clsAxis>& axis);

// ---- wiring --------------------------------------------------------------------------------

// Installs the statistics engine in the data matrix's service hooks (reset of the working
// list, column statistics over sample lists, line statistics). The program's wiring calls it;
// calling it again is harmless.
void STServicesInstall();
