// GD&T, bonus and manual-entry lines: the GD&T annotation noted from a block's text lines, the
// GD&T text of each GD&T axis, the bonus a position axis gains when the report states it only
// as a larger tolerance, and the features built from manual-entry lines.
#include "clsAddRemoveFiles.h"

#include "ImportInternal.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basDataInterfaceGDT.h"
#include "basTemplate.h"
#include "basVelquor.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsFeature.h"
#include "clsSampleNew.h"
#include "clsUtilix.h"

#include <cmath>

using ar::Label;

namespace {

// A tolerance as a number; an empty (or unreadable) one counts as 0.
double tolerance(const clsAxis& axis, long index)
{
    double v = 0;
    return ar::ReportNumber(axis.AxisInfo(index).ToString(), v) ? v : 0;
}

// Keeps a blank tolerance apart from a stated "0"; tolerance() gives 0 for both.
bool isSet(const clsAxis& axis, long index) { return !axis.AxisInfo(index).ToString().trimmed().isEmpty(); }

// A zone number written with at least one decimal ("0.0", "1.0", "0.25").
QString zoneText(double v)
{
    // Rounding to 12 decimals drops the binary noise of summed tolerances, so 0.1 + 0.2 is written
    // "0.3" without a long tail of digits.
    QString s = vq::NumberToString(std::round(v * 1e12) / 1e12);
    if (!s.contains(u'.'))
        s += QStringLiteral(".0");
    return s;
}

bool listed(const QString& name, const TemplateList& list)
{
    QString n = name;
    return DIAXIsListed(n, list.Items, list.Upper);
}

// The first run of digits, points and "u" of a GD&T text replaced by the zone (after the first
// two characters when the text has no digit).
QString zoneInto(const QString& source, const QString& zone)
{
    qsizetype start = -1;
    for (qsizetype i = 0; i < source.size(); ++i)
        if (source.at(i).isDigit()) {
            start = i;
            break;
        }
    // The split after two characters leaves a leading symbol and bar in place: "X|" gives "X|"
    // plus the zone. A shorter text just gets the zone at its end.
    if (start < 0)
        return source.left(2) + zone + source.mid(2);
    // Steps back over a leading point, so ".05" is replaced whole and no stray point is left
    // before the new zone.
    while (start > 0 && source.at(start - 1) == u'.')
        --start;
    qsizetype end = start;
    // Counting "u" as part of the run lets an unequal zone go in one piece: "X|0.3u0.1|A" with the
    // zone "0.5u0.2" becomes "X|0.5u0.2|A".
    while (end < source.size() && (source.at(end).isDigit() || source.at(end) == u'.' || source.at(end) == u'u'))
        ++end;
    return source.left(start) + zone + source.mid(end);
}

QString typed(const QString& field)
{
    // A field that formatting turns into nothing is returned as it was read, so its text is not
    // lost.
    const vq::Variant f = DIDTValueFormat(vq::Variant(field), true);
    return f.IsEmpty() ? field : f.ToString();
}

} // namespace

// Notes the annotation in one of two slots, characteristic or feature, from which
// AR_ParseAxisGDTInfo later builds the axis text. The result tells whether the text was
// recognised, not whether it was stored.
bool clsAddRemoveFiles::AR_ParseGDT(clsFeature& feature, const QString& gdtText, long typeCode, bool keyword,
                                    bool isCharacteristic, QString& item)
{
    Q_UNUSED(feature);
    Q_UNUSED(item);
    // Nothing to report: a text that cannot be noted is simply not noted.
    const QString t = gdtText.trimmed();
    if (t.isEmpty())
        return false;
    // These bare words are accepted but fill no slot, so a real frame that follows can still be
    // noted. The match is exact and case-sensitive.
    static const char* const basics[] = {"BASIC", "BASICANGLE", "BASICDIA", "BASICRAD"};
    for (const char* b : basics)
        if (t == QLatin1String(b))
            return true;
    PendingGDT& pending = isCharacteristic ? CharacteristicGDT : FeatureGDT;
    // The first annotation wins: later ones leave a filled slot unchanged and still return true.
    if (pending.Text.isEmpty()) {
        pending.Text = gdtText;
        pending.Type = typeCode;
        pending.Keyword = keyword;
    }
    return true;
}

// Builds field 15 from the axis type in field 11, the tolerances in fields 4 and 5, and the best
// matching annotation. Type 0 is not GD&T and gives false. The tolerances must be final before the
// call, because the zone is computed from them.
bool clsAddRemoveFiles::AR_ParseAxisGDTInfo(clsAxis& axis, bool force)
{
    return vq::Trap(Label("AR_ParseAxisGDTInfo"), false, [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        const long softwareType = t.SoftwareType;
        const long type = static_cast<long>(axis.AxisInfo(11).ToDouble());
        if (type == 0)
            return false;
        // Without a tolerance there is no zone to state, so the axis gets no text unless the
        // caller forces it or the template allows it. For software type 22, field 15 may already
        // hold comma-separated text, which would otherwise stay behind as if it were a finished
        // frame.
        if (t.GDTNoNom != 1 && !force && tolerance(axis, 4) == 0 && tolerance(axis, 5) == 0) {
            if (softwareType == 22)
                axis.setAxisInfo(15, QString());
            return false;
        }
        const QString name = axis.AxisInfo(2).ToString();
        // An annotation serves an axis of its own type. For software type 2, a type 14 annotation
        // also serves axes of another type whose name is in the template's profile list.
        const auto fits = [&](const PendingGDT& p) {
            if (p.Text.isEmpty())
                return false;
            return p.Type == type ||
                   (softwareType == 2 && p.Type == 14 && listed(name, t.MeasureMaxProfileApplicableAxes));
        };
        PendingGDT source;
        const bool characteristicFirst = !CharacteristicGDT.Text.isEmpty() || (!FeatureGDT.Text.isEmpty() && FeatureGDT.Keyword);
        // The characteristic's annotation goes before the feature's, and the type's default text
        // comes last. The slots are copied and not cleared, so one annotation can serve several
        // axes.
        if (characteristicFirst && fits(CharacteristicGDT))
            source = CharacteristicGDT;
        else if (fits(FeatureGDT))
            source = FeatureGDT;
        else {
            // The default text has no zone of its own, so it is marked as a keyword to have one
            // added below. A type with no default text leaves field 15 unchanged and still counts
            // as handled.
            source.Text = DIGDTAXTypeParse(type);
            source.Type = type;
            source.Keyword = true;
            if (source.Text.isEmpty())
                return true;
        }
        // A stated zero is blanked so that the profile test below sees only one tolerance: 0.2
        // with "0" then gives the zone "0.2" and not "0.2u0.2".
        if (softwareType == 2 && isSet(axis, 5) && tolerance(axis, 5) == 0)
            axis.setAxisInfo(5, QString());

        const double plus = tolerance(axis, 4), minus = tolerance(axis, 5);
        QString zone;
        // An unequal profile needs both tolerances stated and different. With 0.3 in field 4 and
        // 0.1 in field 5 the zone is "0.4u0.3": the total width, then the plus share.
        const bool unequalProfile = source.Type == 14 && isSet(axis, 4) && isSet(axis, 5) && plus != minus;
        if (unequalProfile)
            zone = zoneText(plus + minus) + QLatin1Char('u') + zoneText(plus);
        else if (source.Keyword)
            zone = zoneText(plus + minus);

        QString text;
        if (source.Keyword) {
            text = source.Text + QLatin1Char('|') + zone;
            // Field 15 is read before it is overwritten: its former "A,B" becomes further
            // compartments, as in "X|0.4|A|B]".
            if (softwareType == 22) {
                const QString former = axis.AxisInfo(15).ToString();
                text += QLatin1Char('|') + QString(former).replace(u',', u'|');
            }
            text += QLatin1Char(']');
        } else {
            // A complete frame already states its zone and is kept as reported; only an unequal
            // profile has the zone rewritten.
            text = unequalProfile ? zoneInto(source.Text, zone) : source.Text;
        }
        // A profile of a line is drawn with the line-profile symbol.
        if (type == 14 && name.contains(QLatin1String("Line"), Qt::CaseInsensitive))
            text.replace(QChar(0x2313), QChar(0x2312));
        axis.setAxisInfo(15, text);
        return true;
    });
}

// Works on one sample's actual and only while its bonus, field 3, is blank, so a reported bonus is
// not overwritten and a repeated call does not add one twice. Field 15 should be filled first,
// since the general case reads the stated tolerance from it.
bool clsAddRemoveFiles::AR_ParseAxisGDTBonus(clsAxis& axis, const QString& sampleID)
{
    return vq::TrapOk(Label("AR_ParseAxisGDTBonus"), [&] {
        if (!axis.ActualExists(sampleID))
            return;
        const std::shared_ptr<clsActual> actual = axis.Actual(sampleID);
        if (!actual->ActualInfo(3).ToString().trimmed().isEmpty())
            return;
        const TemplateSettingsRecord& t = TemplateSettings();
        const long softwareType = t.SoftwareType;
        const QString name = axis.AxisInfo(2).ToString();
        // Writes the bonus and raises the axis's field 6 together, so that the two stay in step.
        const auto bonusAdd = [&](const QString& bonus) {
            actual->setActualInfo(3, bonus);
            axis.setAxisInfo(6, axis.AxisInfo(6).ToDouble() + 1);
        };

        // Each pending bonus is used once, the first slot before the second: with 0.02 and 0.03
        // waiting, the first listed axis takes 0.02 and the next takes 0.03. While one waits, an
        // unlisted axis gets no bonus from its frame text either.
        if (softwareType == 2 && (MeasureMaxPendingBonus[0] > 0 || MeasureMaxPendingBonus[1] > 0)) {
            if (listed(name, t.AxesList[13].Names)) {
                double& pending = MeasureMaxPendingBonus[0] > 0 ? MeasureMaxPendingBonus[0] : MeasureMaxPendingBonus[1];
                bonusAdd(vq::NumberToString(pending));
                pending = 0;
            }
        } else if (isSet(axis, 15)) {
            const long kind = static_cast<long>(axis.AxisInfo(14).ToDouble());
            QString minus, plus;
            double stated = 0;
            DIDTGDTTolsGet(axis.AxisInfo(15).ToString(), minus, plus, kind == 2 || kind == 3, &stated);
            if (stated > 0) {
                const bool nomAsPlus = listed(name, t.AxesNomAsPlusTol);
                // Picks the field that holds the larger, reported tolerance: field 3 for software
                // type 1 unless the axis name is listed as nominal-as-plus, otherwise field 4.
                long reportedIndex = softwareType == 1 && !nomAsPlus ? 3 : 4;
                bool possible = true;
                // Here the stated tolerance comes from the pending MMC value and not from the
                // frame. If it cannot be read, no bonus is given. It is cleared either way, so it
                // cannot reach the next axis.
                if (softwareType == 7 && !nomAsPlus) {
                    double mmc = 0;
                    possible = ar::ReportNumber(CappsPendingMMC, mmc);
                    if (possible)
                        stated = mmc;
                    CappsPendingMMC.clear();
                }
                // A reported 0.25 against a stated 0.2 gives a bonus of 0.05. Rounding also keeps
                // two equal tolerances from leaving a tiny positive rest that would count as a
                // bonus.
                const double bonus = std::round((tolerance(axis, reportedIndex) - stated) * 1e12) / 1e12;
                if (possible && bonus > 0) {
                    bonusAdd(vq::NumberToString(bonus));
                    const QString statedText = vq::NumberToString(stated);
                    if (softwareType == 7 && !nomAsPlus) {
                        // The old tolerance text must be read before field 4 is overwritten below,
                        // because it is what gets replaced in the frame.
                        const QString oldPlus = axis.AxisInfo(4).ToString();
                        axis.setAxisInfo(15, axis.AxisInfo(15).ToString().replace(oldPlus, statedText));
                    }
                    axis.setAxisInfo(reportedIndex, statedText);
                    axis.setAxisInfo(5, QString());
                }
            }
        }

        // Turns the whole tolerance into bonus: a tolerance of 0.2 with a bonus of 0.05 from above
        // becomes a bonus of 0.25, a frame zone of "0.0" and a blank field 4.
        if (t.TolAsBonus == 1 && axis.AxisInfo(27).ToBool()) {
            // Raised only from 0, so a bonus already counted above is not counted again.
            if (axis.AxisInfo(6).ToDouble() == 0)
                axis.setAxisInfo(6, 1);
            double bonus = 0;
            ar::ReportNumber(actual->ActualInfo(3).ToString(), bonus);
            actual->setActualInfo(3, vq::NumberToString(std::round((bonus + tolerance(axis, 4)) * 1e12) / 1e12));
            QString gdt = axis.AxisInfo(15).ToString();
            const QString first = Utilix().StrNumberGet(gdt, false).ToString();
            if (!first.isEmpty())
                gdt.replace(gdt.indexOf(first), first.size(), QStringLiteral("0.0"));
            axis.setAxisInfo(15, gdt);
            axis.setAxisInfo(4, QString());
        }
    });
}

// Turns one manual-entry line into a feature with one axis per value. A plain line holds the GD&T
// text in field 0, nominal and tolerances in 1 to 3 and values from 4; a balloon line holds them
// in 3, 4 to 6 and from 7.
bool clsAddRemoveFiles::AR_ParseMEAxis(const QString& line, bool fromBalloon)
{
    return vq::TrapOk(Label("AR_ParseMEAxis"), [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        const std::shared_ptr<clsSampleNew> staged = StagedSample();
        const QString sampleID = staged->SampleID();
        auto feature = std::make_shared<clsFeature>();
        feature->setFeatureInfo(11, QStringLiteral("Manual Entry"));
        feature->setFeatureInfo(12, 1);
        feature->setFeatureInfo(2, QStringLiteral("CMM ME ") + staged->FeatureIDGetNextME());
        feature->setFeatureInfo(3, 1);
        AR_SectionTNAdd(*feature);

        const QString& separator = t.BPMarkers[3].TextUpper;
        // Empty parts are kept because fields are found by position. Without a separator the whole
        // line is field 0.
        const QStringList fields = separator.isEmpty() ? QStringList{line}
                                                       : line.split(separator, Qt::KeepEmptyParts, Qt::CaseInsensitive);
        const auto field = [&](qsizetype i) { return i < fields.size() ? fields[i] : QString(); };
        if (!fields.isEmpty() && !fields[0].trimmed().isEmpty()) {
            QString second = fields[0].trimmed();
            if (fromBalloon)
                second += QLatin1Char(' ') + field(2).trimmed() + QLatin1Char(' ') + field(3).trimmed();
            feature->setFeatureInfo(2, feature->FeatureInfo(2).ToString() + ar::kCrLf + second);
            // Field 3 follows the number of lines in the name, which has just grown to two.
            feature->setFeatureInfo(3, 2);
        }
        const qsizetype gdtField = fromBalloon ? 3 : 0;
        const qsizetype firstValue = fromBalloon ? 7 : 4;
        // A line without values still yields one axis, just without an actual. A plain line of six
        // fields gives 6 - 4 = 2 axes.
        const qsizetype valueCount = std::max<qsizetype>(1, fields.size() - firstValue);
        for (qsizetype v = 0; v < valueCount; ++v) {
            auto axis = std::make_shared<clsAxis>();
            axis->setAxisInfo(2, QStringLiteral("M.E."));
            axis->setAxisInfo(11, 3);
            axis->setAxisInfo(31, QString());
            axis->setAxisInfo(13, fromBalloon ? 2 : 1);
            if (fromBalloon) {
                QString item = field(0);
                const QString& word = t.BPMarkers[1].Text;
                const qsizetype at = word.isEmpty() ? -1 : item.indexOf(word, 0, Qt::CaseInsensitive);
                if (at >= 0)
                    item.remove(at, word.size());
                axis->setAxisInfo(30, item.trimmed());
                if (fields.size() > 2)
                    axis->setAxisInfo(35, fields[2]);
            }
            const qsizetype base = gdtField + 1;
            for (qsizetype k = 0; k < 3; ++k)
                if (base + k < fields.size())
                    axis->setAxisInfo(3 + static_cast<long>(k), typed(fields[base + k].trimmed()));
            if (gdtField < fields.size()) {
                long code = 0;
                bool keyword = false;
                QString item, basicWord;
                const QString gdt = DIGDTLineParse(fields[gdtField], code, keyword, item, axis->AxisInfo(3).ToString(), basicWord);
                if (!gdt.isEmpty()) {
                    const long kind = static_cast<long>(axis->AxisInfo(14).ToDouble());
                    // A frame states the tolerance; a bare keyword keeps the tolerance fields.
                    QString minus, plus;
                    if (DIDTGDTTolsGet(gdt, minus, plus, kind == 2 || kind == 3)) {
                        axis->setAxisInfo(5, minus);
                        axis->setAxisInfo(4, plus);
                    }
                    // The frame takes the place of a nominal. It is cleared only now because
                    // DIGDTLineParse above still needs it.
                    axis->setAxisInfo(3, QString());
                    axis->setAxisInfo(11, code);
                    // Overwrites the slot on purpose, unlike AR_ParseGDT: its type equals the axis
                    // type just set, so the call below picks this frame. A basic word forces the
                    // text even without tolerances.
                    CharacteristicGDT.Text = gdt;
                    CharacteristicGDT.Type = code;
                    CharacteristicGDT.Keyword = keyword;
                    AR_ParseAxisGDTInfo(*axis, !basicWord.isEmpty());
                }
                QString spec = fields[gdtField].trimmed();
                if (!basicWord.isEmpty()) {
                    const qsizetype at = spec.indexOf(basicWord, 0, Qt::CaseInsensitive);
                    if (at >= 0)
                        spec.remove(at, basicWord.size());
                }
                spec = DIFTBPSpecClean(spec.trimmed());
                if (!spec.trimmed().isEmpty())
                    axis->setAxisInfo(32, spec);
            }
            const qsizetype valueAt = firstValue + v;
            if (valueAt < fields.size() && !fields[valueAt].trimmed().isEmpty()) {
                auto actual = std::make_shared<clsActual>();
                actual->setActualInfo(0, typed(fields[valueAt].trimmed()));
                axis->ActualAdd(actual, sampleID, false);
            }
            feature->AxisAdd(axis, feature->AxisIDGetNext());
        }
        // Staged last, so an exception while the axes are built leaves no half-filled feature in
        // the sample.
        staged->FeatureAdd(feature, staged->FeatureIDGetNext());
    });
}
