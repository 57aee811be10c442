// Match IDs: the texts that line features and axes up across result files, built from the
// parts the software template chooses (settings 52 and 54).

#include "basDataInterface.h"

#include "DataNumber.h"
#include "RuntimeError.h"
#include "basDataInterfaceInternal.h"
#include "clsAxis.h"
#include "clsFeature.h"

#include "ProgramState.h"
#include "basSettings.h"

namespace {

using di::Label;

bool partUsed(long settingID, long element)
{
    double d;
    const vq::Variant v = INIValueGet(settingID, element);
    return !v.IsEmpty() && DataNumber::ToNumber(v, &d) && d == 1;
}

// A nominal or tolerance as it goes into a match ID: numbers with six decimals and a point,
// whatever the display options, so "10" and "10.00" of two reports give the same match ID.
QString matchNumber(const vq::Variant& value)
{
    const vq::Variant f = DIDTValueFormat(value, true, false, QStringLiteral("0.000000"), true, true);
    return f.IsEmpty() ? value.ToString() : f.ToString();
}

QString finish(QString text)
{
    text.remove(QStringLiteral("\r\n"));
    text.remove(QLatin1Char(' '));
    return text.toUpper();
}

// Hidden tolerances count while a match ID is built; the option is restored on every path.
struct TolerancesShown {
    bool saved = gProgramState().ProfilesNoXYZTol;
    TolerancesShown() { gProgramState().ProfilesNoXYZTol = false; }
    ~TolerancesShown() { gProgramState().ProfilesNoXYZTol = saved; }
};

} // namespace

QString DIAXMatchIDCreate(const std::shared_ptr<clsAxis>& axis)
{
    return vq::Trap(Label("DIAXMatchIDCreate"), QString(), [&] {
        if (!axis)
            vq::Raise(vq::errObjectNotSet);
        TolerancesShown shown;
        QStringList parts;
        for (long part = 0; part <= 3; ++part) {
            if (!partUsed(54, part))
                continue;
            if (part == 0) {
                parts.push_back(axis->AxisInfo(2).ToString());
                continue;
            }
            vq::Variant value = axis->AxisInfo(part + 2);
            if (part == 1) {
                const QString upper = value.ToString().toUpper();
                if (upper == QLatin1String("MMC") || upper == QLatin1String("RFS"))
                    value = vq::Variant();
            }
            if (di::IsBlank(value))
                value = vq::Variant(0);
            parts.push_back(DataNumber::IsNumeric(value) ? matchNumber(value) : value.ToString());
        }
        return finish(parts.join(QLatin1Char(',')));
    });
}

QString DIFTMatchIDCreate(const std::shared_ptr<clsFeature>& feature)
{
    return vq::Trap(Label("DIFTMatchIDCreate"), QString(), [&] {
        if (!feature)
            vq::Raise(vq::errObjectNotSet);
        QStringList axisIDs = feature->AxisKeys();
        axisIDs.removeAll(kProfileWorstCaseAxisID);
        bool manualEntry = false;
        if (axisIDs.size() == 1 && axisIDs.first() == QLatin1String("ID1")) {
            const double kind = DataNumber::Val(feature->Axis(axisIDs.first())->AxisInfo(13).ToString());
            manualEntry = kind == 1 || kind == 2;
        }
        QStringList parts;
        for (long part = 0; part <= 5; ++part) {
            if (!manualEntry && !partUsed(52, part))
                continue;
            QString value;
            if (part == 0) {
                value = feature->FeatureInfo(11).ToString();
            } else if (part == 1) {
                value = feature->FeatureInfo(2).ToString();
            } else {
                for (const QString& id : axisIDs) {
                    const vq::Variant v = feature->Axis(id)->AxisInfo(part == 2 ? 2 : part);
                    if (part == 2)
                        value += v.ToString();
                    else if (!di::IsBlank(v))
                        value += DataNumber::IsNumeric(v) ? matchNumber(v) : v.ToString();
                }
            }
            parts.push_back(value);
        }
        return finish(parts.join(QLatin1Char(',')));
    });
}
