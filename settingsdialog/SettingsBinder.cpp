/*
 * Moves setting values between a page's controls and the settings store, guided row by row by a
 * binding table. Reading converts each stored value into what its control shows; writing applies
 * the row's rule and learns whether the stored value really changed. Only a real change refreshes
 * the copies in the shared program state and runs the row's side effects. These read the new value
 * back from the store, so they must follow the write.
 */
#include "SettingsBinder.h"

#include "ProgramState.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basMisc.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "clsUtilix.h"

#include <cmath>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmSettings: ") + QLatin1String(procedure); }

// The cast cuts towards zero: a stored 2.9 gives 2.
long whole(long id, long element = -1) { return static_cast<long>(INIValueGet(id, element).ToDouble()); }

// The program state keeps copies of some settings; they follow the store after a write.
void copyToState(long id)
{
    ProgramState& ps = gProgramState();
    switch (id) {
    case 62: ps.DecimalPlaces = whole(62); break;
    case 223: ps.DecimalPlacesFormat = whole(223) != 0; break;
    case 244: ps.FNRemoveExt = whole(244); break;
    case 245: ps.ModifiedOP = whole(245); break;
    case 246: ps.InfoChars = whole(246); break;
    case 247: ps.InfoLastChars = whole(247); break;
    case 256: ps.ImagesSaveRelative = whole(256) != 0; break;
    // True only for exactly 1; a stored 2 gives false here, while the other flags accept any
    // nonzero value.
    case 276: ps.EuroZoneFormat = whole(276) == 1; break;
    case 351: ps.FIUseInspectionDate = whole(351) != 0; break;
    default: break; // the other copies are read again from the store by the main window
    }
}

QString formatOf(long id) { return Utilix().NumFormatString(static_cast<std::int16_t>(whole(id))); }

// Each bit is tested on its own, so one row can combine several effects. The reload flag is only
// ever set here, so one outcome can collect the changes of several passes.
void changeEffects(const SettingBinding& b, SBOutcome& outcome)
{
    ProgramState& ps = gProgramState();
    if (b.effects & sbReload)
        outcome.reload = true;
    if (b.effects & sbOkMarkers)
        DICDListEnum(203, ps.OKKeywords, ps.OKKeywordCount);
    if (b.effects & sbRejectMarkers)
        DICDListEnum(204, ps.RejectKeywords, ps.RejectKeywordCount);
    // Runs after both marker lists are rebuilt, and just once even if a row carries both bits.
    if (b.effects & (sbOkMarkers | sbRejectMarkers))
        DIMXStatCachesClear();
    if (b.effects & sbFormSelection)
        INIValueSet(107, QString());
    if (b.effects & sbDecimalFormat)
        ps.DecimalFormat = formatOf(62);
    if (b.effects & sbMEDecimalFormat)
        ps.MEDecimalFormat = formatOf(150);
    // The state copy is refreshed before the mismatch is computed, even when the row lacks sbCopy.
    if (b.effects & sbEuroFormat) {
        copyToState(276);
        ps.EuroFormatMismatch = DIDTFormatEuroNAMismatch();
    }
}

bool differs(const vq::Variant& entered, const vq::Variant& stored, SBControl kind)
{
    // Text compares as typed, so "2" and "2.0" differ; checks and options compare as numbers.
    if (kind == SBControl::Text || kind == SBControl::Combo)
        return entered.ToString() != stored.ToString();
    return entered.ToDouble() != stored.ToDouble();
}

// Stores one control by its rule; true when the stored value changed.
bool writeOne(const SettingBinding& b, const vq::Variant& entered)
{
    // Fetched before any write, because Store compares against the old value after writing.
    const vq::Variant stored = INIValueGet(b.id, b.element);
    switch (b.rule) {
    case SBRule::Store:
        // An equal value is still written but reports no change; Compared tests first and skips
        // that write.
        return INIValueSet(b.id, entered, b.element, {}, true) && differs(entered, stored, b.kind);
    case SBRule::Compared:
        return differs(entered, stored, b.kind) && INIValueSet(b.id, entered, b.element, {}, true);
    case SBRule::Numeric:
    case SBRule::Rounded:
    case SBRule::Real: {
        // An entry that is no number, or lies outside the bounds, keeps the old value quietly.
        bool ok = false;
        double number = MCEntryNumber(entered.ToString(), &ok);
        if (!ok)
            return false;
        // An entry of 2.7 becomes 2 under Numeric, 3 under Rounded and stays 2.7 under Real. The
        // comparison follows, so 2.7 typed over a stored 2 is no change under Numeric.
        if (b.rule != SBRule::Real)
            number = b.rule == SBRule::Numeric ? std::floor(number) : std::round(number);
        if (number == stored.ToDouble())
            return false;
        return INIValueSet(b.id, number, b.element, {}, true);
    }
    case SBRule::InvertedOneWay:
        return entered.ToDouble() != 0 && stored.ToDouble() != 0 && INIValueSet(b.id, 0, b.element, {}, true);
    }
    return false;
}

QString shownText(const SettingBinding& b, const vq::Variant& stored)
{
    if (b.decimals < 0)
        return stored.ToString();
    return QString::number(stored.ToDouble(), 'f', b.decimals);
}

QString controlName(const SettingBinding& b)
{
    return *b.caption ? QString::fromLatin1(b.caption) : QString::fromLatin1(b.control);
}

} // namespace

QStringList SBOptionCaptions(const SettingBinding& binding)
{
    // Empty parts are dropped, so a binding without options yields an empty list.
    return QString::fromLatin1(binding.options).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

bool SBRead(std::span<const SettingBinding> table, SBControls& controls)
{
    // One trap encloses the whole loop: an error ends the fill, leaving earlier controls already
    // set.
    return vq::Trap(label("SBRead"), false, [&] {
        for (const SettingBinding& b : table) {
            const vq::Variant stored = INIValueGet(b.id, b.element);
            vq::Variant shown;
            switch (b.kind) {
            case SBControl::Check:
                shown = b.rule == SBRule::InvertedOneWay ? (stored.ToDouble() == 0 ? 1 : 0) : (stored.ToDouble() != 0 ? 1 : 0);
                break;
            case SBControl::Text:
            case SBControl::Combo: shown = shownText(b, stored); break;
            // With optionBase 1, a stored 3 selects index 2; SBWrite adds the base again.
            case SBControl::Options: shown = static_cast<int>(stored.ToDouble()) - b.optionBase; break;
            }
            controls.SetValue(QString::fromLatin1(b.control), shown);
        }
        return true;
    });
}

void SBWrite(std::span<const SettingBinding> table, const SBControls& controls, SBOutcome& outcome)
{
    for (const SettingBinding& b : table) {
        const bool ok = vq::Trap(label("ST_STReadWrite"), false, [&] {
            vq::Variant entered = controls.Value(QString::fromLatin1(b.control));
            // An empty value is left alone, since adding the base would turn it into a real option
            // value.
            if (b.kind == SBControl::Options && b.optionBase != 0 && !entered.IsEmpty())
                entered = static_cast<int>(entered.ToDouble()) + b.optionBase;
            if (writeOne(b, entered)) {
                if (b.effects & sbCopy)
                    copyToState(b.id);
                changeEffects(b, outcome);
            }
            return true;
        });
        // Unchanged or refused entries also return true above, so they are not listed as failures.
        if (!ok)
            outcome.failed << controlName(b);
    }
}
