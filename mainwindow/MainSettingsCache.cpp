/*
 * Copies numbered settings into typed fields of the program state record. Four small helpers turn
 * a stored setting into a whole number, a yes/no, a real number or a number format, and one
 * function applies them in sequence inside an error trap. An error part way leaves the fields
 * assigned so far with their new values and the rest with their old ones.
 */
#include "MainSettingsCache.h"

#include "ProgramState.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "clsUtilix.h"

namespace {

// Reads the setting as a double and cuts it toward zero, so 2.9 gives 2.
long whole(long id, long element = -1) { return static_cast<long>(INIValueGet(id, element).ToDouble()); }
bool flag(long id) { return whole(id) != 0; }
double real(long id) { return INIValueGet(id).ToDouble(); }
QString format(long id) { return Utilix().NumFormatString(static_cast<std::int16_t>(whole(id))); }

} // namespace

bool VQ_STReadWrite(bool write)
{
    return vq::TrapOk(QStringLiteral("frmVelquor: VQ_STReadWrite"), [&] {
        if (write)
            return;
        ProgramState& ps = gProgramState();
        ps.DecimalPlacesFormat = flag(223);
        ps.DecimalPlaces = whole(62);
        // Setting 62 feeds two fields, the plain number and the format made from it, so both must
        // be refreshed together.
        ps.DecimalFormat = format(62);
        ps.MEDecimalFormat = format(150);
        ps.BonusUse = flag(64);
        ps.SubGroupSize = whole(69);
        ps.NonTolAsOK = flag(71);
        ps.MatchGDDecimalPlaces = flag(74);
        ps.StatDecimalFormat = format(75);
        ps.SigmaDecimalFormat = format(76);
        ps.CRPRAsPercentage = flag(77);
        ps.RejOutByAsZero = flag(78);
        ps.TolWarningCutoff = whole(63);
        ps.CPPPUnilateralsReport = whole(84);
        ps.JustOutByWarning = real(85);
        ps.RangeWarning = real(86);
        ps.CpkWarning = real(87);
        ps.PpkWarning = real(88);
        // The limits lie at equal distances around 3, the kurtosis of a normal distribution: a
        // setting of 1.5 gives 4.5 here and 1.5 for the lower limit.
        ps.KurtosisUpper = 3 + real(89);
        ps.KurtosisLower = 3 - real(89);
        ps.SkewnessWarning = real(90);
        ps.CPUCalcPosition = whole(97);
        ps.CPUCalcPositionShowMeas = whole(240);
        ps.ProfilesNoXYZTol = flag(92);
        ps.ProfilesShowWorstCase = flag(93);
        ps.ShowMinMaxMeas = flag(98);
        ps.ReportMinMaxMeas = flag(99);
        // Settings 231 to 233 are lists; element i fills slot i of the matching array.
        for (long i = 0; i < 3; ++i) {
            ps.ShowMeasAxes[static_cast<std::size_t>(i)] = whole(232, i);
            ps.ShowMinMaxAxes[static_cast<std::size_t>(i)] = whole(231, i);
            ps.UseMinMaxMeas[static_cast<std::size_t>(i)] = whole(233, i);
        }
        ps.FNRemoveExt = whole(244);
        ps.InfoLastChars = whole(247);
        ps.ModifiedOP = whole(245);
        ps.InfoChars = whole(246);
        DICDListEnum(203, ps.OKKeywords, ps.OKKeywordCount);
        DICDListEnum(204, ps.RejectKeywords, ps.RejectKeywordCount);
        ps.ImagesSaveRelative = flag(256);
        ps.FIUseInspectionDate = flag(351);
    });
}
