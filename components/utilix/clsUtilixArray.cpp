// clsUtilix: arrays held in Variants.

#include "clsUtilix.h"

#include "clsUtilixMember.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Elements compare as Variants with texts ignoring case.
int compareElements(const vq::Variant& a, const vq::Variant& b) { return a.Compare(b, vq::CompareMode::Text); }

const vq::VArray& oneDimension(const vq::Variant& v)
{
    const vq::VArray& a = v.Array();
    if (a.Dimensions() != 1)
        vq::Raise(vq::errSubscript);
    return a;
}

// The ascending order of a[lower..upper] as a list of indexes. The sort is stable, so equal
// elements keep their order and a sync array keeps each element's partner.
std::vector<long> sortOrder(const vq::VArray& a, long lower, long upper)
{
    std::vector<long> order(static_cast<std::size_t>(upper - lower + 1));
    std::iota(order.begin(), order.end(), lower);
    std::stable_sort(order.begin(), order.end(),
                     [&a](long x, long y) { return compareElements(a(x), a(y)) < 0; });
    return order;
}

// Puts the elements of `order` (indexes of `a`) into the positions from `first` on; `shift`
// maps an index of the sorted array onto `target` (a sync array with another lower bound).
void applyOrder(vq::VArray& target, const std::vector<long>& order, long first, long shift)
{
    std::vector<vq::Variant> moved;
    moved.reserve(order.size());
    for (long from : order)
        moved.push_back(std::move(target(from + shift)));
    for (std::size_t k = 0; k < moved.size(); ++k)
        target(first + static_cast<long>(k) + shift) = std::move(moved[k]);
}

} // namespace

std::int32_t clsUtilix::EnumRange(const vq::Variant& varArray)
{
    return Member("EnumRange", std::int32_t(0), [&]() -> std::int32_t {
        // An array without elements (an empty key list) has no bounds here: -1 as its upper one.
        if (!AryInitialized(varArray))
            return -1;
        return static_cast<std::int32_t>(varArray.Array().UBound(1));
    });
}

double clsUtilix::AryDimCount(const vq::Variant& varArray)
{
    return Member("AryDimCount", 0.0, [&]() -> double {
        if (!AryInitialized(varArray))
            return 0;
        const vq::VArray& a = varArray.Array();
        return static_cast<double>(a.UBound(1)) - a.LBound(1) + 1;
    });
}

double clsUtilix::AryFindValue(const vq::Variant& varArray, const vq::Variant& varValue)
{
    return Member("AryFindValue", 0.0, [&]() -> double {
        if (!AryInitialized(varArray))
            return -1;
        const vq::VArray& a = oneDimension(varArray);
        for (long i = a.LBound(); i <= a.UBound(); ++i)
            if (a(i).Equals(varValue, vq::CompareMode::Text))
                return static_cast<double>(i);
        return -1;
    });
}

bool clsUtilix::AryValuesRemove(vq::Variant& varArray, const vq::Variant& varRemoveValue)
{
    return Member("AryValuesRemove", false, [&] {
        if (!AryInitialized(varArray))
            return false;
        const vq::VArray& a = oneDimension(varArray);
        std::vector<vq::Variant> kept;
        kept.reserve(static_cast<std::size_t>(a.Count()));
        for (const vq::Variant& v : a.Data())
            if (!v.Equals(varRemoveValue, vq::CompareMode::Text))
                kept.push_back(v);
        // Nothing left: the array stays an array, without elements.
        varArray = kept.empty() ? vq::VArray() : vq::VArray::FromList(kept, a.LBound());
        return true;
    });
}

bool clsUtilix::AryInvert(vq::Variant& varArray)
{
    return Member("AryInvert", false, [&] {
        if (!AryInitialized(varArray))
            return false;
        oneDimension(varArray);
        std::vector<vq::Variant>& data = varArray.Array().Data();
        std::reverse(data.begin(), data.end());
        return true;
    });
}

bool clsUtilix::AryTransfer(const vq::Variant& varSourceArray, vq::Variant& varTargetArray, bool bolAddArray)
{
    return Member("AryTransfer", false, [&] {
        if (!AryInitialized(varSourceArray)) {
            if (!bolAddArray)
                varTargetArray = vq::VArray();
            return true;
        }
        const vq::VArray source = oneDimension(varSourceArray); // a copy: the source may be the target
        if (bolAddArray && AryInitialized(varTargetArray)) {
            vq::VArray& target = varTargetArray.Array();
            if (target.Dimensions() != 1)
                vq::Raise(vq::errSubscript);
            const long first = target.UBound() + 1;
            target.ReDim(target.LBound(), target.UBound() + source.Count(), true);
            for (long k = 0; k < source.Count(); ++k)
                target(first + k) = source.Data()[static_cast<std::size_t>(k)];
            return true;
        }
        varTargetArray = source;
        return true;
    });
}

bool clsUtilix::ArySort(vq::Variant& varArray, const vq::Variant& varStartPoint, const vq::Variant& varEndPoint,
                        vq::Variant* varSyncArray)
{
    return Member("ArySort", false, [&] {
        if (!AryInitialized(varArray)) {
            ErrorRelay(0, QString(), QStringLiteral("Utilix: ArySort"));
            return false;
        }
        const vq::VArray& a = oneDimension(varArray);
        const long lower = varStartPoint.IsEmpty() ? a.LBound() : varStartPoint.ToLong();
        const long upper = varEndPoint.IsEmpty() ? a.UBound() : varEndPoint.ToLong();
        if (lower > upper)
            return true;
        if (lower < a.LBound() || upper > a.UBound())
            vq::Raise(vq::errSubscript);
        const bool withSync = varSyncArray && AryInitialized(*varSyncArray) &&
                              varSyncArray->Array().Dimensions() == 1 && varSyncArray->Array().Count() == a.Count();
        // The order is worked out first, so an element that cannot be compared leaves both untouched.
        const std::vector<long> order = sortOrder(a, lower, upper);
        applyOrder(varArray.Array(), order, lower, 0);
        if (withSync)
            applyOrder(varSyncArray->Array(), order, lower, varSyncArray->Array().LBound() - varArray.Array().LBound());
        return true;
    });
}
