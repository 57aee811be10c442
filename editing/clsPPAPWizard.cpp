/*
 * Pairs specification axes with measured result axes and keeps the state of each pair inside the
 * two matrices, not in the wizard itself. PW_Rebuild turns the matrices into flat row and result
 * tables that hold only IDs and match keys; later calls take positions in those tables and look
 * the axis up again. A result belongs to a row when its four keys equal the keys stored in the
 * row's main link or in one of its places. Changes go through clearRow and linkSet, which keep
 * links, statuses and item numbers in step. PW_Open has to run before PW_Restore, because it
 * records the state that is put back.
 */
#include "clsPPAPWizard.h"

#include "DataMatrixGlobals.h"
#include "IdentifierArray.h"
#include "DataNumber.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "basDataInterface.h"
#include "basDataInterfacePPAP.h"
#include "basSettings.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsPrintJobAxis.h"
#include "clsPrintJobItem.h"

#include <map>
#include <set>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmPPAPWizard: ") + QLatin1StringView(procedure); }

// Empty and null variants both become an empty string, so the emptiness tests below need not tell
// an unset field from a blank one.
QString text(const vq::Variant& v) { return v.IsEmpty() || v.IsNull() ? QString() : v.ToString(); }
double number(const vq::Variant& v) { return DataNumber::Val(text(v)); }
bool numeric(const QString& t) { return !t.trimmed().isEmpty() && DIDTValueType(t) == 1; }

// Occurrences are compared as numbers, so a stored text "1" and a stored number 1 give equal keys,
// while the match IDs stay plain text.
PWKeys keys(const vq::Variant& f, const vq::Variant& fo, const vq::Variant& a, const vq::Variant& ao)
{
    return PWKeys{text(f), number(fo), text(a), number(ao)};
}

bool mirroring() { return INIValueGet(305).ToDouble() != 0; }

// A cell of the list or tree: numbers in the display format while no specification file names
// its own, blank cells two spaces.
QString cell(const vq::Variant& v)
{
    const QString t = text(v);
    if (t.trimmed().isEmpty())
        return QStringLiteral("  ");
    if (numeric(t) && gSpecState().SpecName.isEmpty())
        return DIDTValueFormat(t, true).ToString();
    return t;
}

// Keeps the columns of ResultText aligned: a shorter text is filled up to 16 characters, and one
// of 17 or more is replaced by 16 blanks instead of being cut.
QString padded(const QString& t) { return t.size() > 16 ? QString(16, QLatin1Char(' ')) : t.leftJustified(16); }

} // namespace

// The match IDs compare exactly, including their case. All four parts must agree, so the second
// occurrence of a feature is a different result from the first.
bool PWKeys::operator==(const PWKeys& other) const
{
    return featureMatch == other.featureMatch && featureOccurrence == other.featureOccurrence &&
           axisMatch == other.axisMatch && axisOccurrence == other.axisOccurrence;
}

// The flag is global, so it affects everything that runs while the scope lives. The destructor
// sets it to false and does not bring back an earlier value; a scope opened inside another would
// therefore end the mirroring for the outer one as well.
PWMirrorScope::PWMirrorScope() { gMirrorNegNominal = mirroring(); }
PWMirrorScope::~PWMirrorScope() { gMirrorNegNominal = false; }

// Reads the same four fields that linkSet copies into the specification, which is why a stored
// link can later be compared with a result. PW_Rebuild caches these keys in m_results, so a change
// of match ID or occurrence needs a rebuild before links are compared again.
PWKeys clsPPAPWizard::KeysOf(const clsFeature& feature, const clsAxis& axis)
{
    return keys(feature.FeatureInfo(0), feature.FeatureInfo(1), axis.AxisInfoStored(0), axis.AxisInfoStored(1));
}

PWKeys clsPPAPWizard::linkOf(const clsAxis& spec) const
{
    return keys(spec.AxisInfoStored(41), spec.AxisInfoStored(42), spec.AxisInfoStored(43), spec.AxisInfoStored(44));
}

// Places hold the four keys in fields 3 to 6, in the same order as fields 41 to 44 of the main
// link, so both kinds of link can be compared with the same result keys.
PWKeys clsPPAPWizard::placeKeys(const std::shared_ptr<clsAxis>& spec, const QString& placeID) const
{
    const std::shared_ptr<clsPrintJobAxis> p = spec->AxisPlace(placeID);
    return keys(p->AxisInfo(3), p->AxisInfo(4), p->AxisInfo(5), p->AxisInfo(6));
}

// The row holds IDs instead of a pointer, so the axis is fetched from SM on each call. A row
// outside the table, including -1, which the cast turns into a huge index, makes at() throw.
std::shared_ptr<clsAxis> clsPPAPWizard::SpecAxis(int row) const
{
    const PWRow& r = m_rows.at(static_cast<std::size_t>(row));
    return SM->Feature(r.featureID)->Axis(r.axisID);
}

std::shared_ptr<clsAxis> clsPPAPWizard::ResultAxis(int result) const
{
    const PWResult& r = m_results.at(static_cast<std::size_t>(result));
    return DM->Feature(r.featureID)->Axis(r.axisID);
}

// Positions in both tables serve as handles for the other methods, so row and result numbers taken
// before a rebuild must not be used after it. Without SM there are no rows, and without DM no
// results; neither case is an error.
bool clsPPAPWizard::PW_Rebuild()
{
    return vq::TrapOk(label("PW_Rebuild"), [&] {
        PWMirrorScope mirror;
        m_rows.clear();
        m_results.clear();
        if (SM) {
            PPAPItemList items = DIMXPPAPItemList(*SM);
            for (const QString& key : items.Keys()) {
                const std::shared_ptr<clsPrintJobItem> item = items.Item(key);
                const QStringList axes = IdentifierList(item->AxisEnum());
                for (const QString& a : axes) {
                    const std::shared_ptr<clsPrintJobAxis> ref = item->Axis(a);
                    // The last value tells whether the item consists of one axis only; RowCells
                    // then leaves out the axis's own place text.
                    m_rows.push_back({key.toUpper(), text(ref->AxisInfo(0)), text(ref->AxisInfo(1)), axes.size() == 1});
                }
            }
        }
        if (!DM)
            return;
        const bool worstCase = INIValueGet(93).ToDouble() != 0;
        for (const QString& featureID : DM->FeatureKeys()) {
            const std::shared_ptr<clsFeature> feature = DM->Feature(featureID);
            // When setting 93 is on, the worst case axis goes in ahead of the feature's other
            // axes. The order matters, because PW_Assign sorts by result position and makes the
            // lowest one the main link.
            if (worstCase && feature->AxisExists(kProfileWorstCaseAxisID))
                m_results.push_back({featureID, kProfileWorstCaseAxisID, true,
                                     KeysOf(*feature, *feature->Axis(kProfileWorstCaseAxisID))});
            for (const QString& axisID : IdentifierList(feature->AxisEnum(false)))
                m_results.push_back({featureID, axisID, false, KeysOf(*feature, *feature->Axis(axisID))});
        }
    });
}

// Rebuilds first, since the snapshot walks the new tables. Each call replaces the previous
// snapshot, so opening again makes the current links the state that PW_Restore goes back to.
bool clsPPAPWizard::PW_Open()
{
    return vq::TrapOk(label("PW_Open"), [&] {
        PW_Rebuild();
        m_rowSnapshot.clear();
        m_resultSnapshot.clear();
        for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
            const std::shared_ptr<clsAxis> spec = SpecAxis(r);
            RowSnapshot s{m_rows[static_cast<std::size_t>(r)].featureID, m_rows[static_cast<std::size_t>(r)].axisID, {}, {}};
            // The values land in order, so AxisInfo 41 is link[0] and 45 is link[4]; PW_Restore
            // relies on this offset of 41.
            for (long i = 41; i <= 45; ++i)
                s.link.push_back(spec->AxisInfoStored(i));
            for (const QString& pid : IdentifierList(spec->AxisPlaceEnum())) {
                const std::shared_ptr<clsPrintJobAxis> p = spec->AxisPlace(pid);
                std::vector<std::pair<long, vq::Variant>> info;
                // Only filled fields are kept, each with its index, so a restored place leaves the
                // same fields unset as before.
                for (long i = 0; i <= 8; ++i)
                    if (!p->AxisInfo(i).IsEmpty())
                        info.emplace_back(i, p->AxisInfo(i));
                s.places.push_back(info);
            }
            m_rowSnapshot.push_back(s);
        }
        for (int i = 0; i < static_cast<int>(m_results.size()); ++i)
            m_resultSnapshot.push_back({m_results[static_cast<std::size_t>(i)].featureID,
                                        m_results[static_cast<std::size_t>(i)].axisID, text(ResultAxis(i)->AxisInfoStored(30))});
    });
}

QString clsPPAPWizard::StatusText(long status)
{
    switch (status) {
    case PPAPMatchMatched: return QStringLiteral("OK");
    case PPAPMatchResolved: return QStringLiteral("RS");
    case PPAPMatchMismatched: return QStringLiteral("MM");
    default: return QString();
    }
}

// Evaluates the main link first and then the places, and merges them into one status for the row.
// The evaluation works on the matrices, so this is more than a read, and ResultStatus later
// reports the statuses stored there.
long clsPPAPWizard::PW_RowStatus(int row)
{
    return vq::Trap(label("PW_RowStatus"), 0L, [&] {
        const PWRow& r = m_rows.at(static_cast<std::size_t>(row));
        const std::shared_ptr<clsAxis> spec = SpecAxis(row);
        long status = 0;
        // An empty axis match ID in field 43 means there is no main link, the same test as
        // PWKeys::IsEmpty. The places are still evaluated in that case.
        if (!text(spec->AxisInfoStored(43)).isEmpty())
            status = DIPPAPSMAxisStatusSet(*SM, *DM, r.featureID, r.axisID, spec->AxisInfoStored(41),
                                           spec->AxisInfoStored(42), spec->AxisInfoStored(43), spec->AxisInfoStored(44),
                                           QString(), false, true);
        // A mismatch outranks every other status, so the places are not evaluated once the main
        // link has failed.
        if (status == PPAPMatchMismatched)
            return status;
        for (const QString& pid : IdentifierList(spec->AxisPlaceEnum())) {
            const std::shared_ptr<clsPrintJobAxis> p = spec->AxisPlace(pid);
            if (text(p->AxisInfo(5)).isEmpty())
                continue;
            const long s = DIPPAPSMAxisStatusSet(*SM, *DM, r.featureID, r.axisID, p->AxisInfo(3), p->AxisInfo(4),
                                                 p->AxisInfo(5), p->AxisInfo(6), pid, false, true);
            // A place whose result is gone does not blank a link that matched.
            if (s != PPAPMatchNone || status == PPAPMatchNone)
                status = s;
            if (s == PPAPMatchMismatched)
                break;
        }
        return status;
    });
}

// The place cell joins the axis's own text with the number of linked positions. With text "X" and
// two places it reads "X(3)", the main link being the added one; an item with a single axis shows
// just "(3)".
QStringList clsPPAPWizard::RowCells(int row) const
{
    return vq::Trap(label("PW_RowCells"), QStringList(), [&] {
        const PWRow& r = m_rows.at(static_cast<std::size_t>(row));
        const std::shared_ptr<clsAxis> spec = SpecAxis(row);
        QString place = r.singleAxis ? QString() : text(spec->AxisInfo(46));
        if (spec->AxisPlaceCount() > 0)
            place += QStringLiteral("(%1)").arg(spec->AxisPlaceCount() + 1);
        return QStringList{r.item, place.isEmpty() ? QStringLiteral("  ") : place, cell(spec->AxisInfo(31)),
                           cell(spec->AxisInfo(3)), cell(spec->AxisInfo(4)), cell(spec->AxisInfo(5)),
                           cell(spec->AxisInfo(32))};
    });
}

// Evaluates each row through PW_RowStatus, so counting also refreshes the stored statuses. Each
// row falls into exactly one group, and the three groups add up to total; resolved rows count as
// matched.
PWCounts clsPPAPWizard::Counts()
{
    PWCounts c;
    c.total = static_cast<long>(m_rows.size());
    for (int r = 0; r < c.total; ++r) {
        const long s = PW_RowStatus(r);
        if (s == PPAPMatchMatched || s == PPAPMatchResolved)
            ++c.matched;
        else if (s == PPAPMatchMismatched)
            ++c.mismatched;
        else
            ++c.unassigned;
    }
    return c;
}

// The scan does not stop at the first hit, so the last row holding the keys wins: if rows 2 and 5
// both hold them, the answer is 5. ResultStatus walks the rows the same way, which keeps the two
// answers about the same row.
int clsPPAPWizard::ResultRow(int result) const
{
    const PWKeys& k = m_results.at(static_cast<std::size_t>(result)).keys;
    int found = -1;
    for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
        const std::shared_ptr<clsAxis> spec = SpecAxis(r);
        if (linkOf(*spec) == k)
            found = r;
        for (const QString& pid : IdentifierList(spec->AxisPlaceEnum()))
            if (placeKeys(spec, pid) == k)
                found = r;
    }
    return found;
}

// Reads stored statuses without evaluating them, so PW_RowStatus has to run first for a current
// answer. The places pointer may be null; otherwise it is set to 0 before the search.
long clsPPAPWizard::ResultStatus(int result, long* places) const
{
    return vq::Trap(label("PW_ResultStatus"), 0L, [&] {
        const PWKeys& k = m_results.at(static_cast<std::size_t>(result)).keys;
        long status = 0;
        bool linked = false;
        if (places)
            *places = 0;
        for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
            const std::shared_ptr<clsAxis> spec = SpecAxis(r);
            // Shared by main links and places, so a later hit replaces both the status and the
            // place count of an earlier one.
            auto found = [&](long s) {
                status = s;
                linked = true;
                if (places)
                    *places = spec->AxisPlaceCount();
            };
            if (linkOf(*spec) == k)
                found(static_cast<long>(number(spec->AxisInfoStored(45))));
            for (const QString& pid : IdentifierList(spec->AxisPlaceEnum()))
                if (placeKeys(spec, pid) == k)
                    found(static_cast<long>(number(spec->AxisPlace(pid)->AxisInfo(7))));
        }
        // The result carries an item number but no row holds it, which is reported as unassigned.
        // A linked result keeps its stored status even when that is 0.
        if (!linked && !text(ResultAxis(result)->AxisInfoStored(30)).trimmed().isEmpty())
            return static_cast<long>(PPAPMatchUnassigned);
        return status;
    });
}

QString clsPPAPWizard::ResultText(int result) const
{
    return vq::Trap(label("PW_ResultText"), QString(), [&] {
        const std::shared_ptr<clsAxis> axis = ResultAxis(result);
        const QString item = text(axis->AxisInfoStored(30)).trimmed();
        QString nominal = text(axis->AxisInfo(15)).trimmed();
        // Field 15 may carry the nominal in brackets. They are removed before the sign is tested,
        // so with mirroring on "[-12.5]" becomes "-12.5" and then "12.5". A missing bracket gives
        // a count of 0 and removes nothing.
        if (!nominal.isEmpty()) {
            nominal.remove(nominal.indexOf(QLatin1Char('[')), nominal.contains(QLatin1Char('[')) ? 1 : 0);
            nominal.remove(nominal.indexOf(QLatin1Char(']')), nominal.contains(QLatin1Char(']')) ? 1 : 0);
            if (mirroring() && nominal.startsWith(QLatin1Char('-')))
                nominal.remove(0, 1);
        }
        // Field 15 is used only if a number is left after the cleanup; otherwise the nominal comes
        // from field 3.
        const vq::Variant shownNominal = numeric(nominal) ? vq::Variant(nominal) : axis->AxisInfo(3);
        return padded(text(axis->AxisInfo(2))) +
               padded(item.isEmpty() ? QString(11, QLatin1Char(' ')) : QStringLiteral("Item ") + item + QString(6, QLatin1Char(' '))) +
               padded(cell(shownNominal)) + padded(cell(axis->AxisInfo(4))) + padded(cell(axis->AxisInfo(5)));
    });
}

// Adds the old keys to cleared before blanking them, since afterwards nothing would tell which
// results the row held. The item numbers of those results are left alone here; the caller decides
// whether to remove them.
void clsPPAPWizard::clearRow(int row, std::vector<PWKeys>& cleared)
{
    const std::shared_ptr<clsAxis> spec = SpecAxis(row);
    const PWKeys link = linkOf(*spec);
    if (!link.IsEmpty())
        cleared.push_back(link);
    spec->setAxisInfo(45, 0);
    for (long i = 41; i <= 44; ++i)
        spec->setAxisInfo(i, QString());
    for (const QString& pid : IdentifierList(spec->AxisPlaceEnum())) {
        const std::shared_ptr<clsPrintJobAxis> p = spec->AxisPlace(pid);
        const PWKeys k = placeKeys(spec, pid);
        if (!k.IsEmpty())
            cleared.push_back(k);
        // A place with field 8 set belongs to the row permanently: only its keys and status are
        // blanked, and placeFree can offer it again. Other places are removed altogether.
        if (p->AxisInfo(8).ToBool()) {
            p->setAxisInfo(7, 0);
            for (long i = 3; i <= 6; ++i)
                p->setAxisInfo(i, QString());
        } else {
            spec->AxisPlaceRemove(pid);
        }
    }
}

// Works in two steps: the rows give up their links and report the keys, then the results with
// those keys lose their item numbers. With itemNumbers set, the results are wiped regardless of
// the row chosen.
bool clsPPAPWizard::PW_Clear(int row, bool itemNumbers)
{
    return vq::TrapOk(label("PW_Clear"), [&] {
        std::vector<PWKeys> cleared;
        for (int r = 0; r < static_cast<int>(m_rows.size()); ++r)
            if (row < 0 || r == row)
                clearRow(r, cleared);
        for (int i = 0; i < static_cast<int>(m_results.size()); ++i) {
            const PWKeys& k = m_results[static_cast<std::size_t>(i)].keys;
            if (itemNumbers || std::find(cleared.begin(), cleared.end(), k) != cleared.end())
                ResultAxis(i)->setAxisInfo(30, vq::Variant());
        }
    });
}

// A place counts as free when its axis match ID is empty, which is the state clearRow leaves
// behind in the places it keeps. An empty return tells linkSet to create a new place.
QString clsPPAPWizard::placeFree(const std::shared_ptr<clsAxis>& spec) const
{
    for (const QString& pid : IdentifierList(spec->AxisPlaceEnum()))
        if (text(spec->AxisPlace(pid)->AxisInfo(5)).isEmpty())
            return pid;
    return QString();
}

// Writes one link, has its status evaluated and copies the item number to the result. It does not
// release what was linked before, so callers run clearRow on the row first.
void clsPPAPWizard::linkSet(int row, const PWResult& result, bool asPlace)
{
    const PWRow& r = m_rows.at(static_cast<std::size_t>(row));
    const std::shared_ptr<clsAxis> spec = SpecAxis(row);
    const std::shared_ptr<clsFeature> feature = DM->Feature(result.featureID);
    const std::shared_ptr<clsAxis> axis = feature->Axis(result.axisID);
    const vq::Variant k[4] = {feature->FeatureInfo(0), feature->FeatureInfo(1), axis->AxisInfoStored(0),
                              axis->AxisInfoStored(1)};
    QString placeID;
    if (!asPlace) {
        for (long i = 0; i < 4; ++i)
            spec->setAxisInfo(41 + i, k[i]);
    } else {
        placeID = placeFree(spec);
        // Blanked places are filled before new ones are made. A new place gets its feature, axis
        // and place IDs in fields 0 to 2 and is added to the axis at once, because the lookup
        // below fetches it by ID.
        if (placeID.isEmpty()) {
            placeID = spec->AxisPlaceIDGetNext();
            auto place = std::make_shared<clsPrintJobAxis>();
            place->setAxisInfo(0, r.featureID);
            place->setAxisInfo(1, r.axisID);
            place->setAxisInfo(2, placeID);
            spec->AxisPlaceAdd(place, placeID);
        }
        const std::shared_ptr<clsPrintJobAxis> place = spec->AxisPlace(placeID);
        for (long i = 0; i < 4; ++i)
            place->setAxisInfo(3 + i, k[i]);
    }
    // Runs after the keys are stored. An empty placeID stands for the main link, as in
    // PW_RowStatus.
    DIPPAPSMAxisStatusSet(*SM, *DM, r.featureID, r.axisID, k[0], k[1], k[2], k[3], placeID, false, false);
    // The result takes over the item number of the specification axis, which also makes it a
    // candidate for a later PW_AutoAssign.
    axis->setAxisInfo(30, spec->AxisInfo(30));
}

// Everything is released before anything is linked; linking first would let the clearing wipe the
// new links and item numbers. Results 7, 3 and 5 are sorted to 3, 5, 7, so 3 becomes the main link
// and 5 and 7 become places. A negative row or an empty list changes nothing.
bool clsPPAPWizard::PW_Assign(int row, const std::vector<int>& results)
{
    return vq::TrapOk(label("PW_Assign"), [&] {
        if (row < 0 || results.empty())
            return;
        std::vector<int> chosen = results;
        std::sort(chosen.begin(), chosen.end());
        std::vector<PWKeys> cleared;
        // Another row whose main link is one of the chosen results gives up all its links,
        // including its places, so the result does not stay the main link of two rows.
        for (int c : chosen)
            for (int r = 0; r < static_cast<int>(m_rows.size()); ++r)
                if (r != row && linkOf(*SpecAxis(r)) == m_results.at(static_cast<std::size_t>(c)).keys)
                    clearRow(r, cleared);
        clearRow(row, cleared);
        for (int i = 0; i < static_cast<int>(m_results.size()); ++i)
            if (std::find(cleared.begin(), cleared.end(), m_results[static_cast<std::size_t>(i)].keys) != cleared.end())
                ResultAxis(i)->setAxisInfo(30, vq::Variant());
        bool first = true;
        for (int c : chosen) {
            linkSet(row, m_results.at(static_cast<std::size_t>(c)), !first);
            first = false;
        }
    });
}

// Only marks the stored statuses; the link keys and the result axes stay as they are.
bool clsPPAPWizard::PW_Resolve(int row)
{
    return vq::TrapOk(label("PW_Resolve"), [&] {
        const std::shared_ptr<clsAxis> spec = SpecAxis(row);
        spec->setAxisInfo(45, static_cast<long>(PPAPMatchResolved));
        for (const QString& pid : IdentifierList(spec->AxisPlaceEnum()))
            spec->AxisPlace(pid)->setAxisInfo(7, static_cast<long>(PPAPMatchResolved));
    });
}

std::vector<int> clsPPAPWizard::AutoCandidates() const
{
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(m_results.size()); ++i)
        if (!text(ResultAxis(i)->AxisInfoStored(30)).trimmed().isEmpty())
            out.push_back(i);
    return out;
}

// Two passes over the candidates: the first gives each one a row of its own as main link, the
// second adds the leftovers as places. With two rows for item 5 and three results numbered 5, the
// first two results take the rows and the third becomes a place of the first row, giving assigned
// 2, notFound 0 and notInSpecification 0.
PWAutoResult clsPPAPWizard::PW_AutoAssign()
{
    PWAutoResult result;
    vq::TrapOk(label("PW_AutoAssign"), [&] {
        PWMirrorScope mirror;
        const std::vector<int> candidates = AutoCandidates();
        std::vector<bool> taken(m_rows.size(), false);
        std::set<int> placed;
        // Remembers the first row taken for an item; emplace ignores later rows with the same
        // item, so extra results gather on that first row.
        std::map<QString, int> firstTaken;
        // Trimmed and in upper case, as the row's item is in the comparison below, so " 5a" finds
        // "5A".
        auto itemOf = [&](int c) { return text(ResultAxis(c)->AxisInfoStored(30)).trimmed().toUpper(); };
        for (int c : candidates) {
            if (m_results[static_cast<std::size_t>(c)].worstCase)
                continue;
            const QString item = itemOf(c);
            for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
                if (taken[static_cast<std::size_t>(r)] || m_rows[static_cast<std::size_t>(r)].item.trimmed().toUpper() != item)
                    continue;
                taken[static_cast<std::size_t>(r)] = true;
                // The released keys are dropped on purpose of the matching: item numbers drive
                // both passes, so removing them here would take candidates out of the second one.
                std::vector<PWKeys> ignored;
                clearRow(r, ignored);
                linkSet(r, m_results[static_cast<std::size_t>(c)], false);
                placed.insert(c);
                firstTaken.emplace(item, r);
                break;
            }
        }
        for (int c : candidates) {
            // The first pass has to be complete before this one starts, otherwise a result could
            // become a place while a row with its item was still free.
            if (placed.count(c) || m_results[static_cast<std::size_t>(c)].worstCase)
                continue;
            const auto first = firstTaken.find(itemOf(c));
            if (first == firstTaken.end())
                continue;
            linkSet(first->second, m_results[static_cast<std::size_t>(c)], true);
            placed.insert(c);
        }
        // The counts are set last. A row that no candidate took in this run counts as not found,
        // and a candidate that got neither a row nor a place counts as not in the specification.
        result.assigned = static_cast<long>(std::count(taken.begin(), taken.end(), true));
        result.notFound = static_cast<long>(m_rows.size()) - result.assigned;
        result.notInSpecification = static_cast<long>(candidates.size() - placed.size());
    });
    return result;
}

// Goes by the IDs in the snapshot, not by the row table, and skips axes that have since
// disappeared. The snapshot is left unchanged, so it can be applied again.
bool clsPPAPWizard::PW_Restore()
{
    return vq::TrapOk(label("PW_Restore"), [&] {
        for (const RowSnapshot& s : m_rowSnapshot) {
            if (!SM->FeatureExists(s.featureID) || !SM->Feature(s.featureID)->AxisExists(s.axisID))
                continue;
            const std::shared_ptr<clsAxis> spec = SM->Feature(s.featureID)->Axis(s.axisID);
            for (long i = 41; i <= 45; ++i)
                if (!spec->AxisInfoStored(i).SameAs(s.link[static_cast<std::size_t>(i - 41)]))
                    spec->setAxisInfo(i, s.link[static_cast<std::size_t>(i - 41)]);
            // All current places go before the saved ones are built anew, so places added since
            // opening disappear and removed ones return.
            for (const QString& pid : IdentifierList(spec->AxisPlaceEnum()))
                spec->AxisPlaceRemove(pid);
            for (const auto& info : s.places) {
                const QString pid = spec->AxisPlaceIDGetNext();
                auto place = std::make_shared<clsPrintJobAxis>();
                for (const auto& [index, value] : info)
                    place->setAxisInfo(index, value);
                // The saved fields include the old place ID, so it must be overwritten after the
                // loop with the ID under which the place is now added.
                place->setAxisInfo(2, pid);
                spec->AxisPlaceAdd(place, pid);
            }
        }
        for (const ResultSnapshot& s : m_resultSnapshot) {
            if (!DM->FeatureExists(s.featureID) || !DM->Feature(s.featureID)->AxisExists(s.axisID))
                continue;
            const std::shared_ptr<clsAxis> axis = DM->Feature(s.featureID)->Axis(s.axisID);
            // An item number that was blank goes back as an empty variant, the same form PW_Clear
            // writes, and not as an empty string.
            if (text(axis->AxisInfoStored(30)) != s.item)
                axis->setAxisInfo(30, s.item.isEmpty() ? vq::Variant() : vq::Variant(s.item));
        }
    });
}
