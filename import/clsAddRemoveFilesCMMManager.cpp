// The two CMM Manager tables of Virtual Dmis reports that the one-line axis parser cannot
// read: coordinate lines (nominal X Y Z, then the DX DY DZ deviations) and profile tables (a
// profile header with tolerance and deviation, then one line per measured point).
#include "clsAddRemoveFiles.h"

#include "ImportInternal.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basDataInterfaceGDT.h"
#include "basDataInterfaceMerge.h"
#include "basTemplate.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsFeature.h"
#include "clsSampleNew.h"

#include <cmath>

using ar::Label;

namespace {

// Turns coordinate lines and profile tables into axes on the feature it is given. A nominal line
// adds one axis per readable label and value; a later deviation line finds those axes again by
// label and stores the measured value for the staged sample, so the nominals have to be read
// first. A profile header becomes one axis, after which the table reader takes the lines below it
// and moves the caller's position along. Both entry points change the feature while answering
// whether the line matched, except that a null feature makes the profile one a plain test.
bool isNumber(const QString& text, double& v) { return ar::ReportNumber(text, v); }

// The word must already be upper case, as it is compared with TextUpper. Upper is the last valid
// index, hence the <=. Empty words are refused because taking the D from a lone D leaves one.
bool isDimensionLabel(const QString& word)
{
    const TemplateList& names = TemplateSettings().AxesList[3].Names;
    for (long i = 0; i <= names.Upper; ++i)
        if (!word.isEmpty() && names.Items[static_cast<std::size_t>(i)].TextUpper == word)
            return true;
    return false;
}

// Creates the sample's actual on first use, so callers can write to the result at once and values
// already stored for that sample stay.
std::shared_ptr<clsActual> actualFor(clsAxis& axis, const QString& sampleID)
{
    if (!axis.ActualExists(sampleID))
        axis.ActualAdd(std::make_shared<clsActual>(), sampleID, false);
    return axis.Actual(sampleID);
}

} // namespace

bool clsAddRemoveFiles::AR_LineIsAxisCMMManagerPosCoord(const QString& line, clsFeature& feature)
{
    return vq::Trap(Label("AR_LineIsAxisCMMManagerPosCoord"), false, [&] {
        QString l = line.trimmed();
        if (l.isEmpty())
            return false;
        // Labels may touch the value before them, so a blank goes in front: "X1.5Y2.5Z3.5" becomes
        // "X1.5 Y2.5 Z3.5". Y is handled before DY, so "DX 0.01 DY 0.02" turns into "DX 0.01 D Y
        // 0.02", leaving a lone D that the second pass empties.
        if (l.startsWith(u'X', Qt::CaseInsensitive) || l.startsWith(QLatin1String("DX"), Qt::CaseInsensitive))
            for (const char* label : {"Y", "Z", "DY", "DZ"})
                l.replace(QLatin1String(label), QLatin1Char(' ') + QLatin1String(label), Qt::CaseInsensitive);
        QStringList words = l.split(u' ', Qt::SkipEmptyParts);
        if (words.size() < 5)
            return false;
        bool deviation = false;
        QList<qsizetype> recorded;
        // The first pass looks for plain labels. If it finds fewer than three, the second drops
        // the first D of each word it visits and looks again, and a match there marks a deviation
        // line. The list is cleared between passes so that partial hits do not count twice.
        for (int pass = 0; pass < 2 && recorded.size() < 3; ++pass) {
            recorded.clear();
            for (qsizetype i = 0; i < words.size() && recorded.size() < 3; ++i) {
                words[i] = words[i].toUpper().trimmed();
                if (pass == 1) {
                    const qsizetype d = words[i].indexOf(u'D');
                    if (d >= 0)
                        words[i].remove(d, 1);
                }
                if (isDimensionLabel(words[i]))
                    recorded << i;
            }
            deviation = pass == 1;
        }
        if (recorded.size() < 3)
            return false;
        const QString sampleID = StagedSample()->SampleID();
        for (qsizetype at : recorded) {
            double value = 0;
            // A label without a readable number after it is skipped, yet the line still counts as
            // a coordinate line.
            if (at + 1 >= words.size() || !isNumber(words[at + 1], value))
                continue;
            if (!deviation) {
                auto axis = std::make_shared<clsAxis>();
                axis->setAxisInfo(2, words[at]);
                axis->setAxisInfo(11, 3);
                axis->setAxisInfo(3, words[at + 1]);
                feature.AxisAdd(axis, feature.AxisIDGetNext());
                continue;
            }
            const QStringList ids = feature.AxisKeys();
            // Searching from the newest axis back pairs the deviation with the latest nominal of
            // that label when the feature holds several. Without a match nothing is stored.
            for (qsizetype k = ids.size() - 1; k >= 0; --k) {
                const std::shared_ptr<clsAxis> axis = feature.Axis(ids[k]);
                if (axis->AxisInfo(2).ToString() != words[at])
                    continue;
                double nominal = 0;
                isNumber(axis->AxisInfo(3).ToString(), nominal);
                // The report gives a deviation, but the actual holds the measured value. Rounding
                // to 12 decimals removes binary noise: 0.1 + 0.2 is stored as 0.3, not
                // 0.30000000000000004.
                actualFor(*axis, sampleID)->setActualInfo(0, vq::NumberToString(std::round((nominal + value) * 1e12) / 1e12));
                break;
            }
        }
        return true;
    });
}

bool clsAddRemoveFiles::AR_LineIsAxisCMMManagerProfileTable(const QString& line, clsFeature* feature, long& position)
{
    return vq::Trap(Label("AR_LineIsAxisCMMManagerProfileTable"), false, [&] {
        const QString l = line.trimmed();
        if (l.isEmpty())
            return false;
        const bool header = l.left(7).toUpper() == QLatin1String("PROFILE") && AR_LineIsMeasHeader(l);
        // The walk probes with a null feature first, so that it can close the running block before
        // the table is stored in a new one.
        if (!feature || !header)
            return header;
        const QStringList words = l.split(u' ', Qt::SkipEmptyParts);
        if (words.size() < 8)
            return header;
        const TemplateSettingsRecord& t = TemplateSettings();
        const QString sampleID = StagedSample()->SampleID();
        auto shared = std::make_shared<clsAxis>();
        clsAxis& axis = *shared;
        axis.setAxisInfo(2, QStringLiteral("Profile"));
        axis.setAxisInfo(11, 14);
        axis.setAxisInfo(3, QStringLiteral("0.0"));
        bool deviation = false;
        for (qsizetype i = 0; i + 1 < words.size(); ++i) {
            const QString w = words[i].toUpper().trimmed();
            const QString next = words[i + 1].trimmed();
            if (w == t.MeasurementHeaders[3].TextUpper || w == t.MeasurementHeaders[2].TextUpper) {
                axis.setAxisInfo(w == t.MeasurementHeaders[3].TextUpper ? 5 : 4, ar::SignRemoved(next));
            } else if (w == t.MeasurementHeaders[6].TextUpper) {
                actualFor(axis, sampleID)->setActualInfo(4, next);
                deviation = true;
            } else {
                continue;
            }
            // Steps over the value just taken, so it is not tested as a label itself.
            ++i;
        }
        AR_ParseAxisNomAsPTol(axis);
        if (deviation)
            AR_ParseAxisDevAsMeas(axis, sampleID);
        AR_ParseAxisUnilateralasZero(axis, QStringLiteral("Profile"));
        AR_ParseAxisGDTInfo(axis, false);
        DIAXParseProfile(*feature, axis, deviation ? sampleID : QString(), QString());
        AR_ParseAxisNomAsEmpty(axis);
        feature->AxisAdd(shared, feature->AxisIDGetNext());
        AR_LineIsAxisCMMManagerProfileTableParse(line, *feature, position);
        return header;
    });
}

// Looks ahead with its own cursor and copies it to position once a line is used. The line that
// ends the table therefore stays unread for the caller, which steps down from position.
bool clsAddRemoveFiles::AR_LineIsAxisCMMManagerProfileTableParse(const QString& line, clsFeature& feature,
                                                                 long& position)
{
    Q_UNUSED(line);
    return vq::Trap(Label("AR_LineIsAxisCMMManagerProfileTableParse"), false, [&] {
        long cursor = position;
        bool pointRead = false;
        while (true) {
            const QString next = AR_LineDown(cursor);
            if (cursor == 0) {
                position = 0;
                return true;
            }
            long kind = 0, index = -1;
            const long type = AR_LineType(next, false, kind, index, cursor);
            if (type != LT_BlankLine && type != LT_Text)
                return true;
            const bool point = next.size() >= 2 && next.at(0).toUpper() == u'P' && next.at(1).isDigit();
            if (point) {
                long noKind = 0, noIndex = -1;
                // The first eleven characters, which hold the point name, give way to a fixed
                // label, so every point goes through the ordinary axis parser under the same name.
                AR_ParseAxisSL(QStringLiteral("Prof_Pt     ") + next.mid(11), feature, noKind, noIndex, QString());
                pointRead = true;
            } else if (pointRead) {
                // Blank and text lines are accepted ahead of the first point; after it, the first
                // line that is not a point ends the table.
                return true;
            } else if (type == LT_Text) {
                AR_ParseFeature(next.trimmed(), feature);
            }
            position = cursor;
        }
    });
}
