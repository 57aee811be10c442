// The feature and axis builder: the column map of a header line, one axis from a
// column-aligned axis line, the template's per-axis rules, feature names, characteristics,
// section texts, notes, balloon items and the report information of the report's head.
#include "clsAddRemoveFiles.h"

#include "DataNumber.h"
#include "ImportInternal.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basDataInterfaceGDT.h"
#include "basDataInterfaceMerge.h"
#include "basTemplate.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsSample.h"
#include "clsSampleNew.h"

#include <cmath>

using ar::kCrLf;
using ar::Label;

namespace {

long softwareType() { return TemplateSettings().SoftwareType; }

bool listed(const QString& name, const TemplateList& list)
{
    QString n = name;
    return DIAXIsListed(n, list.Items, list.Upper);
}

bool isNumber(const QString& text, double& v) { return ar::ReportNumber(text, v); }
bool isNumber(const QString& text)
{
    double v = 0;
    return ar::ReportNumber(text, v);
}

// Rounding to 12 decimals drops the binary noise of an addition or subtraction before the value
// becomes text: 0.3 - 0.1 is held as 0.19999999999999998 and is written as 0.2.
QString numberText(double v) { return vq::NumberToString(std::round(v * 1e12) / 1e12); }

// A number typed and written as the data matrix writes it; other words stay as they are.
QString formatted(const QString& word)
{
    // An empty result means the formatter had nothing to offer for this word, so the word itself
    // is kept and no text from the report gets lost.
    const vq::Variant f = DIDTValueFormat(vq::Variant(word), true);
    return f.IsEmpty() ? word : f.ToString();
}

// "d,m,s" as decimal degrees; the sign of the degrees applies to the whole angle.
bool degreesMinutesSeconds(const QString& word, QString& out)
{
    if (!word.contains(u','))
        return false;
    // With its first two commas removed the word must still read as one number, which turns away
    // words that merely contain commas. "12,30,36" packs to "123036" and passes.
    QString packed = word;
    for (int n = 0; n < 2; ++n) {
        const qsizetype comma = packed.indexOf(u',');
        if (comma >= 0)
            packed.remove(comma, 1);
    }
    const QStringList parts = word.split(u',');
    double d = 0, m = 0, s = 0;
    if (!isNumber(packed) || parts.size() != 3 || !isNumber(parts[0], d) || !isNumber(parts[1], m) ||
        !isNumber(parts[2], s))
        return false;
    // The sign is read from the text, because the degrees of "-0,30,0" compare equal to zero as a
    // number and would lose it; that word gives -0.5. In the plain case "12,30,36" is 12 + 30/60 +
    // 36/3600 = 12.51.
    const bool negative = parts[0].trimmed().startsWith(u'-');
    const double value = std::fabs(d) + m / 60.0 + s / 3600.0;
    // The result is written last, after all reads of the input, so a caller may pass the same
    // string as word and out, as AR_ParseAxisSL does. On each failing path out keeps its old
    // content.
    out = numberText(negative ? -value : value);
    return true;
}

// "(M=" in a tolerance or nominal word: the bonus stated after it is taken off the word.
void materialConditionRule(QString& word, QString& bonus)
{
    // Without the mark both arguments stay as they are, so a bonus found earlier on the same line
    // survives.
    const qsizetype at = word.indexOf(QLatin1String("(M="), 0, Qt::CaseInsensitive);
    if (at < 0)
        return;
    QString b = word.mid(at + 3).trimmed();
    if (b.endsWith(u')'))
        b.chop(1);
    // "0.5(M=0.2)" becomes the word 0.3 and the bonus "0.2". If either part is not a number, or
    // the bonus exceeds the word, the word is just cut before the mark and the bonus text is still
    // handed back.
    word = word.left(at);
    double w = 0, bv = 0;
    if (isNumber(word, w) && isNumber(b, bv) && bv <= w)
        word = numberText(w - bv);
    bonus = b.trimmed();
}

QString text(const clsAxis& axis, long i) { return axis.AxisInfo(i).ToString(); }

} // namespace

// ---- column map ----------------------------------------------------------------------------------

bool clsAddRemoveFiles::AR_ParseMeasHeader(const QString& line, bool rangeMode)
{
    return vq::TrapOk(Label("AR_ParseMeasHeader"), [&] {
        TemplateSettingsRecord& t = TemplateSettings();
        const long type = t.SoftwareType;
        // These types leave before the map is cleared, so whatever column map is already there
        // stays in force for them.
        for (long own : {1, 4, 15, 16, 19, 20, 21, 25, 26, 29, 30})
            if (type == own)
                return;
        TemplateColumnMap& map = t.ColumnMap;
        map.Clear();
        const long last = type == 22 ? 13 : 8;
        if (!rangeMode) {
            const QString upper = line.toUpper();
            for (long h = 0; h <= last; ++h) {
                const QString& word = t.MeasurementHeaders[static_cast<std::size_t>(h)].TextUpper;
                if (word.isEmpty())
                    continue;
                // A hit counts if it starts the line or follows a blank; otherwise the search
                // moves on by one character. When indexOf answers -1 the loop ends through the at
                // > 0 test.
                qsizetype at = upper.indexOf(word);
                while (at > 0 && upper.at(at - 1) != u' ')
                    at = upper.indexOf(word, at + 1);
                if (at < 0)
                    continue;
                const qsizetype after = at + word.size();
                // A header word may end the line.
                if (after < upper.size() && upper.at(after) != u' ')
                    continue;
                // Map keys are 1-based columns while at is a 0-based index. A seven-letter header
                // found at index 10 therefore fills columns 11 to 17.
                for (qsizetype p = at + 1; p <= after; ++p)
                    map.Add(static_cast<long>(p), h);
            }
            return;
        }
        // Range mode ignores the header line and takes the columns from the settings: entry 2h of
        // CMHeaderRange is the first column of header h and entry 2h + 1 the last.
        for (long h = 0; h <= 8; ++h) {
            const QString first = t.CMHeaderRange[static_cast<std::size_t>(2 * h)];
            const QString lastText = t.CMHeaderRange[static_cast<std::size_t>(2 * h + 1)];
            // Both ends must carry the S for the range to count as split. Its columns are stored
            // as negative keys, so "S3" and "S5" fill -3, -4 and -5. AR_ParseAxisSL looks up
            // positive columns and so does not meet them.
            const bool split = first.startsWith(u'S', Qt::CaseInsensitive) && lastText.startsWith(u'S', Qt::CaseInsensitive);
            double a = 0, b = 0;
            if (!isNumber(split ? first.mid(1) : first, a) || !isNumber(split ? lastText.mid(1) : lastText, b))
                continue;
            const long from = static_cast<long>(a), to = static_cast<long>(b);
            // A range that is empty, reversed or starts below column 1 is skipped, leaving that
            // header without columns; the other headers are still mapped.
            if (from <= 0 || to <= 0 || to < from)
                continue;
            // The range list holds headers 4 and 5 in the opposite order to MeasurementHeaders, so
            // the two are exchanged here. Without this the words of one column would be stored as
            // the other.
            const long header = h == 4 ? 5 : h == 5 ? 4 : h;
            for (long p = from; p <= to; ++p)
                map.Add(split ? -p : p, header);
        }
        if (type == 10) {
            // Each fixed block fills up to the first column that a configured range already holds
            // and then stops, so configured ranges win. Columns given header 14 are dropped by
            // AR_ParseAxisSL, which accepts headers up to 13.
            for (long p = 136; p <= 167 && !map.Exists(p); ++p)
                map.Add(p, 13);
            for (long p = 103; p <= 113 && !map.Exists(p); ++p)
                map.Add(p, 14);
        }
    });
}

// ---- one axis ---------------------------------------------------------------------------------------

void clsAddRemoveFiles::valueWordSet(clsAxis& axis, clsFeature& feature, const QString& sampleID, long header,
                                     const QString& word, const QString& line, long wordEnd, bool& bonusColumn)
{
    const TemplateSettingsRecord& t = TemplateSettings();
    const std::shared_ptr<clsActual> actual = ar::ActualFor(axis, sampleID);
    if (header == 6) {
        // The mark beside a deviation: one character after the separator, a blank after it.
        const qsizetype mark = wordEnd + 1; // 0-based index of the character two places on
        if (mark + 1 < line.size() && !line.at(mark).isDigit() && line.at(mark) != u' ' && line.at(mark + 1) == u' ')
            actual->setLineStat(5, QString(line.at(mark)));
    }
    // Here one word carries two values: the part before the delimiter goes to slot 2 and the next
    // one to slot 1. The return keeps the undivided word out of the usual slot; a word without the
    // delimiter falls through to the normal store.
    if (header == 4 && t.SoftwareType == 12) {
        const QStringList parts = word.split(t.InfoDelimiters.TextUpper, Qt::KeepEmptyParts, Qt::CaseInsensitive);
        if (parts.size() >= 2) {
            actual->setActualInfo(2, parts[0]);
            actual->setActualInfo(1, parts[1]);
            return;
        }
    }
    // When axisWordSet has created the Basic axes earlier on this line, the measured word belongs
    // to the first of them, matching the nominal that was moved there. The current axis gets an
    // empty reading instead; AR_ParseAxisSL may fill it later from slot 4. This depends on the
    // nominal column being read before the measured one.
    if (header == 4 && t.SoftwareType == 3 && !MCosmosBasicAxisIDs.isEmpty()) {
        if (const std::shared_ptr<clsAxis> basic = feature.Axis(MCosmosBasicAxisIDs.constFirst()))
            ar::ActualFor(*basic, sampleID)->setActualInfo(0, word);
        actual->setActualInfo(0, QString());
        return;
    }
    actual->setActualInfo(t.MeasurementHeaders[static_cast<std::size_t>(header)].InfoIndex, word);
    // Slot 6 of the axis counts its bonus entries. The flag tells AR_ParseAxisSL that this line
    // has been counted, so that a bonus text supplied separately does not raise the count a second
    // time.
    if (header == 5) {
        axis.setAxisInfo(6, axis.AxisInfo(6).ToDouble() + 1);
        bonusColumn = true;
    }
}

// Stores a word that describes the axis itself rather than a reading. Each case may rewrite the
// word or fill other slots first, and then a single store at the end puts it in the slot
// configured for its header; a case that returns early suppresses that store. Some cases look at
// slots filled by earlier words, so words must arrive in line order.
void clsAddRemoveFiles::axisWordSet(clsAxis& axis, clsFeature& feature, long header, QString word, long axisKind,
                                    long axisIndex, QString& bonus)
{
    const TemplateSettingsRecord& t = TemplateSettings();
    const long type = t.SoftwareType;
    const bool vdmisLowerAsUpper = type == 5 && t.VirtualDmisSetLTasUT == 1 && axisKind == 13;
    switch (header) {
    case 0:
        // What follows the control name is kept in slot 15, and the whole word still goes to its
        // own slot below. "POSITION|A|B" leaves "|A|B" in slot 15.
        if (word.startsWith(QLatin1String("POSITION"), Qt::CaseInsensitive))
            axis.setAxisInfo(15, word.mid(8).trimmed());
        else if (word.startsWith(QLatin1String("SURFACE PROFILE"), Qt::CaseInsensitive))
            axis.setAxisInfo(15, word.mid(15).trimmed());
        break;
    case 3:
        word = formatted(word);
        // The word for header 3 is put in slot 4 in place of its own slot, overwriting what is
        // there. The check under header 2 is the counterpart: once slot 4 is filled, a later
        // header 2 word is dropped.
        if (vdmisLowerAsUpper) {
            axis.setAxisInfo(4, word);
            return;
        }
        break;
    case 2:
        // The bonus is included in the plus tolerance here and is recovered as the difference to
        // slot 5. With 0.2 in slot 5 and the word 0.5, the bonus is 0.3, the word becomes 0.2 and
        // slot 5 is emptied. Equal values give no bonus. Slot 5 must have been filled by an
        // earlier word of the line, otherwise the word is stored unchanged.
        if (type == 12 && t.LKDmisBonusInPlusTol == 1) {
            // The kind and index may still be undetermined at this point, since
            // AR_ParseAxisInfoSet runs after the words. An empty label stands in then, so the name
            // list is not indexed with a negative number.
            const QString label = axisKind > 0 && axisIndex >= 0
                                      ? t.AxesList[static_cast<std::size_t>(axisKind)].Names.Items[static_cast<std::size_t>(axisIndex)].TextUpper
                                      : QString();
            double minus = 0, w = 0;
            if (listed(label, t.AxesBonusApplicable) && isNumber(text(axis, 5), minus) && isNumber(word, w) && minus <= w) {
                const double b = std::round((w - minus) * 1e12) / 1e12;
                bonus = b == 0 ? QString() : numberText(b);
                word = text(axis, 5);
                axis.setAxisInfo(5, QString());
            }
        } else if (type == 12) {
            materialConditionRule(word, bonus);
        }
        if (vdmisLowerAsUpper && !ar::IsBlank(axis.AxisInfo(4)))
            return;
        break;
    case 1:
        if (type == 12) {
            const QStringList parts = word.split(t.InfoDelimiters.TextUpper, Qt::KeepEmptyParts, Qt::CaseInsensitive);
            if (parts.size() >= 2)
                word = parts[0];
            else
                materialConditionRule(word, bonus);
        }
        // Three Basic axes are added to the feature ahead of the axis being read, which
        // AR_ParseAxisSL adds at its end. The first takes this word as its nominal, and the word
        // is then cleared so the current axis does not carry it too. The collected IDs let
        // valueWordSet route the measured value to the first one.
        if (type == 3 && axisKind == 13) {
            MCosmosBasicAxisIDs.clear();
            for (int n = 1; n <= 3; ++n) {
                auto basic = std::make_shared<clsAxis>();
                basic->setAxisInfo(2, QStringLiteral("Basic") + QString::number(n));
                basic->setAxisInfo(11, 3);
                if (n == 1)
                    basic->setAxisInfo(3, word);
                const QString id = feature.AxisIDGetNext();
                feature.AxisAdd(basic, id);
                MCosmosBasicAxisIDs << id;
            }
            word.clear();
        }
        break;
    default:
        break;
    }
    axis.setAxisInfo(t.MeasurementHeaders[static_cast<std::size_t>(header)].InfoIndex, word);
}

// Cuts the line into words from left to right and lets the column map decide which header each
// word belongs to. Readings go through valueWordSet, feature names through AR_ParseFeature and the
// rest through axisWordSet. The bonus, the axis name and the template rules follow once all words
// are in, and the finished axis joins the feature last.
bool clsAddRemoveFiles::AR_ParseAxisSL(const QString& line, clsFeature& feature, long& axisKind, long& axisIndex,
                                       const QString& bonusText)
{
    return vq::TrapOk(Label("AR_ParseAxisSL"), [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        const long type = t.SoftwareType;
        auto axis = std::make_shared<clsAxis>();
        const QString sampleID = StagedSample()->SampleID();
        // Type 22 separates its words by two blanks, so a single blank stays inside a word.
        const QString separator = type == 22 ? QStringLiteral("  ") : QStringLiteral(" ");
        const TemplateColumnMap& map = t.ColumnMap;
        bool bonusColumn = false;
        QString bonus;
        // The list belongs to one line. IDs left from an earlier line would send this line's
        // measured value to an axis that is not its own.
        MCosmosBasicAxisIDs.clear();

        const qsizetype length = line.size();
        qsizetype i = 0;
        while (i < length) {
            if (line.at(i) == u' ') {
                ++i;
                continue;
            }
            qsizetype end = line.indexOf(separator, i);
            if (end < 0)
                end = length;
            QString word = line.mid(i, end - i);
            long header = -1;
            // The first mapped column under any character of the word decides, so a word may start
            // left of its header. With columns 11 to 17 mapped, a word at indexes 9 to 12 misses
            // at column 10 and hits at 11. The loop relies on Item giving a negative number for an
            // unmapped column.
            for (qsizetype p = i; p < end && header < 0; ++p)
                header = map.Item(static_cast<long>(p) + 1);
            const qsizetype wordEnd = end - 1;
            i = end;
            if (header < 0 || header > 13)
                continue;
            // Angles written as degrees, minutes and seconds are converted before the word is
            // stored; any other word comes back unchanged.
            if (type == 0 && axisKind == 1)
                degreesMinutesSeconds(word, word);
            const ColumnHeader& h = t.MeasurementHeaders[static_cast<std::size_t>(header)];
            if (!h.IsAxisValue)
                valueWordSet(*axis, feature, sampleID, header, word, line, static_cast<long>(wordEnd), bonusColumn);
            else if (h.IsFeatureName)
                AR_ParseFeature(word, feature);
            else
                axisWordSet(*axis, feature, header, word, axisKind, axisIndex, bonus);
        }

        // A bonus text handed in by the caller takes precedence over one worked out from the
        // line's own words. The count in slot 6 is raised only when no header 5 word has done so
        // already.
        if (!bonusText.isEmpty() || (type == 12 && !bonus.isEmpty())) {
            ar::ActualFor(*axis, sampleID)->setActualInfo(3, bonusText.isEmpty() ? bonus : bonusText);
            if (!bonusColumn)
                axis->setAxisInfo(6, axis->AxisInfo(6).ToDouble() + 1);
        }
        // If the line gave a tolerance only in slot 5, it is moved to slot 4, because a geometric
        // tolerance has a single value and the later rules look for it there.
        if (type == 14 && DIAXIsGDT(axisKind, false) && ar::IsBlank(axis->AxisInfo(4))) {
            axis->setAxisInfo(4, axis->AxisInfo(5));
            axis->setAxisInfo(5, QString());
        }
        // With this option the value in slot 4 is the bonus: it moves to slot 3 of the reading, is
        // counted, and leaves slot 4 blank. After that a filled slot 4 of the reading, the
        // deviation, is taken as the measured value, which also refills the reading that
        // valueWordSet emptied.
        if (type == 3 && t.MCosmosOutputFormat != 0 && t.MCosmosOutputFormat != 3 && axisKind == 13 && t.TolAsBonus == 1) {
            const std::shared_ptr<clsActual> actual = ar::ActualFor(*axis, sampleID);
            if (!ar::IsBlank(axis->AxisInfo(4))) {
                actual->setActualInfo(3, axis->AxisInfo(4));
                axis->setAxisInfo(6, axis->AxisInfo(6).ToDouble() + 1);
                axis->setAxisInfo(4, QString());
                axis->setAxisInfo(15, QStringLiteral(";|0]"));
            }
            if (!ar::IsBlank(actual->ActualInfo(4)))
                actual->setActualInfo(0, actual->ActualInfo(4));
        }

        // The name and kind must be set before the steps below: the "M" test, the bonus check and
        // the rules in axisFinish all go by the name in slot 2.
        AR_ParseAxisInfoSet(line, *axis, axisKind, axisIndex);
        // The kind noted by AR_ParseFeaturePCDName replaces the one just set, and its name goes to
        // slot 12 for the unilateral rule. Resetting the pending kind to 0 makes it serve one M
        // axis, so later ones keep their own kind.
        if (type == 0 && text(*axis, 2) == QLatin1String("M") && PCDPendingType != 0) {
            axis->setAxisInfo(11, PCDPendingType);
            axis->setAxisInfo(12, PCDPendingTypeName);
            PCDPendingType = 0;
        }
        AR_ParseAxisBonusApplicable(axis, text(*axis, 2));
        axisFinish(axis, feature, sampleID);
        feature.AxisAdd(axis, feature.AxisIDGetNext());
    });
}

// Applies the template rules to an axis whose words and name are complete, for the listed types
// and for type 3 with a nonzero output format; other types leave the axis as read. The order
// matters: the nominal has to be moved to the plus tolerance before AR_ParseAxisNomAsEmpty may
// blank it. Type 0 goes without the GD&T bonus step.
void clsAddRemoveFiles::axisFinish(const std::shared_ptr<clsAxis>& shared, clsFeature& feature, const QString& sampleID)
{
    clsAxis& axis = *shared;
    const TemplateSettingsRecord& t = TemplateSettings();
    const long type = t.SoftwareType;
    bool finishing = false;
    for (long f : {0, 2, 5, 6, 7, 9, 11, 12, 14, 22, 24})
        finishing = finishing || type == f;
    if (type == 3 && t.MCosmosOutputFormat != 0)
        finishing = true;
    if (!finishing)
        return;
    AR_ParseAxisNomAsPTol(axis);
    AR_ParseAxisDevAsMeas(axis, sampleID);
    AR_ParseAxisUnilateralasZero(axis, text(axis, 2));
    AR_ParseAxisGDTInfo(axis, false);
    DIAXParseProfile(feature, axis, sampleID, QString());
    if (type != 0)
        AR_ParseAxisGDTBonus(axis, sampleID);
    AR_ParseAxisNomAsEmpty(axis);
    DIACTSetMMMeasWC(shared, sampleID);
}

// Uses the kind and index it is given when they are usable, and otherwise asks AR_LineIsAxis to
// recognise the line. The index found is written back to the caller, but the kind is not, as it is
// passed by value. An axis that cannot be named is stored as "AX" with kind 0.
bool clsAddRemoveFiles::AR_ParseAxisInfoSet(const QString& strAxisLine, clsAxis& clsAxisTarget, long enAxisType,
                                            long& intAxisIndex) const
{
    return vq::TrapOk(Label("AR_ParseAxisInfoSet"), [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        long kind = enAxisType;
        QString name;
        if (kind < 1 || kind > 18 || intAxisIndex < 0) {
            kind = 0;
            long index = -1;
            if (!AR_LineIsAxis(strAxisLine, kind, index, 0))
                kind = 0;
            intAxisIndex = index;
        }
        // List 0 merely keeps the array access in range for an unknown kind; the test below reads
        // no name unless the kind is at least 1.
        const TemplateList& names = t.AxesList[static_cast<std::size_t>(kind >= 1 && kind <= 18 ? kind : 0)].Names;
        if (kind >= 1 && intAxisIndex >= 0 && intAxisIndex <= names.Upper)
            name = names.Items[static_cast<std::size_t>(intAxisIndex)].Text;
        else {
            name = QStringLiteral("AX");
            kind = 0;
        }
        clsAxisTarget.setAxisInfo(2, name);
        clsAxisTarget.setAxisInfo(11, kind);
    });
}

// ---- per-axis rules --------------------------------------------------------------------------------

bool clsAddRemoveFiles::AR_ParseAxisNomAsPTol(clsAxis& axis)
{
    return vq::TrapOk(Label("AR_ParseAxisNomAsPTol"), [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        // With this option a plus tolerance that the report did state is left alone, and the
        // nominal stays a nominal.
        if (t.AxesNomAsPTolNoActual == 1 && !ar::IsBlank(axis.AxisInfo(4)))
            return;
        if (listed(text(axis, 2), t.AxesNomAsPlusTol)) {
            // Copy first, then blank: the nominal moves to slot 4, so the axis no longer shows it
            // as a nominal as well.
            axis.setAxisInfo(4, axis.AxisInfo(3));
            axis.setAxisInfo(3, QString());
        }
    });
}

bool clsAddRemoveFiles::AR_ParseAxisDevAsMeas(clsAxis& axis, const QString& sampleID)
{
    return vq::TrapOk(Label("AR_ParseAxisDevAsMeas"), [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        // An axis without a reading for this sample is left so; no empty entry is created just to
        // look at it.
        if (!axis.ActualExists(sampleID))
            return;
        const std::shared_ptr<clsActual> actual = axis.Actual(sampleID);
        if (t.AxesDevAsMeasNoActual == 1 && !ar::IsBlank(actual->ActualInfo(0)))
            return;
        // The deviation is copied, not moved, so slot 4 of the reading still holds it. A blank
        // deviation does not wipe out an existing measured value.
        if (!ar::IsBlank(actual->ActualInfo(4)) && listed(text(axis, 2), t.AxesDevAsMeas))
            actual->setActualInfo(0, actual->ActualInfo(4));
    });
}

bool clsAddRemoveFiles::AR_ParseAxisUnilateralasZero(clsAxis& axis, const QString& axisName)
{
    return vq::TrapOk(Label("AR_ParseAxisUnilateralasZero"), [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        double minus = 1;
        if (!isNumber(text(axis, 5), minus) || minus != 0)
            return;
        // A lower tolerance of zero on a unilateral axis is blanked, so that it reads as not
        // stated. An M axis is judged by the PC-DMIS name in slot 12, which means the pending name
        // must already have been assigned.
        if (listed(axisName, t.AxesUnilateral) ||
            (t.SoftwareType == 0 && t.ExtractMeasInfoFromM == 1 && axisName.toUpper() == QLatin1String("M") &&
             listed(text(axis, 12), t.PCDAxesUnilateral)))
            axis.setAxisInfo(5, QString());
    });
}

bool clsAddRemoveFiles::AR_ParseAxisNomAsEmpty(clsAxis& axis)
{
    return vq::TrapOk(Label("AR_ParseAxisNomAsEmpty"), [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        const QString name = text(axis, 2);
        if (listed(name, t.AxesNomAsEmpty))
            axis.setAxisInfo(3, QString());
        double plus = 1, minus = 1;
        // A linear axis with both tolerances at zero is treated as having none, so both are
        // blanked. One nonzero or unreadable tolerance keeps the pair as it is.
        if (t.LinearZerosTolsUndeclared == 1 && listed(name, t.AxesList[3].Names) && isNumber(text(axis, 4), plus) &&
            isNumber(text(axis, 5), minus) && plus == 0 && minus == 0) {
            axis.setAxisInfo(4, QString());
            axis.setAxisInfo(5, QString());
        }
    });
}

bool clsAddRemoveFiles::AR_ParseAxisProfileRelated(clsFeature& feature)
{
    return vq::TrapOk(Label("AR_ParseAxisProfileRelated"), [&] {
        // A feature marked in slot 18 with several axes gets the value 4 in slot 14 of those axes
        // that have none. A single axis needs no such link and is left alone.
        if (feature.FeatureInfo(18).ToDouble() == 0 || feature.AxisCount(false) <= 1)
            return;
        for (const QString& id : feature.AxisKeys()) {
            const std::shared_ptr<clsAxis> axis = feature.Axis(id);
            if (axis && axis->AxisInfo(14).ToDouble() == 0)
                axis->setAxisInfo(14, 4);
        }
    });
}

// Two separate cleanings of the feature name, chosen by the flag. With units set, the name is cut
// before "UNITS=" and loses the blanks in front of it, so "HOLE 1 UNITS=MM" becomes "HOLE 1"; the
// line count is not touched. Without it, line breaks are taken out and the line count in slot 3
// follows.
bool clsAddRemoveFiles::AR_ParseFeatureCleanUnitsCR(clsFeature& feature, bool units)
{
    return vq::TrapOk(Label("AR_ParseFeatureCleanUnitsCR"), [&] {
        QString name = feature.FeatureInfo(2).ToString();
        if (units) {
            const QString upper = name.toUpper();
            const qsizetype at = upper.indexOf(QLatin1String("UNITS="));
            if (at >= 0) {
                QString before = upper.left(at);
                while (!before.isEmpty() && before.back() == u' ')
                    before.chop(1);
                feature.setFeatureInfo(2, before);
            }
            return;
        }
        const long count = static_cast<long>(feature.FeatureInfo(3).ToDouble());
        // The search starts at index 1, so a name that begins with "DIM " is not split here.
        // Otherwise the lines before it keep their breaks: "A", "B", "DIM C" and "D" count 4 lines
        // and end as "A", "B" and "DIM CD" with a count of 3.
        const qsizetype dim = name.indexOf(QLatin1String("DIM "), 1, Qt::CaseInsensitive);
        if (softwareType() == 0 && dim >= 1) {
            QString tail = name.mid(dim);
            const long breaks = static_cast<long>(tail.count(kCrLf));
            tail.remove(kCrLf);
            feature.setFeatureInfo(2, name.left(dim) + tail);
            feature.setFeatureInfo(3, std::max(0L, count - breaks));
            return;
        }
        feature.setFeatureInfo(2, name.remove(kCrLf));
        // All breaks are gone, so one line is left; a count of 0 stays 0.
        if (count >= 1)
            feature.setFeatureInfo(3, 1);
    });
}

// ---- feature lines --------------------------------------------------------------------------------

namespace {

// A text kept with its line count (feature name, characteristic, pending section texts): the
// line goes after a CR LF, the count one up.
template <typename Get, typename Set> void appendCounted(Get get, Set set, long textIndex, const QString& line)
{
    // The text sits in slot textIndex and its line count in the slot after it, so the two must be
    // adjacent. The first line goes in without a break: adding "A" and then "B" to empty slots
    // gives two lines and a count of 2.
    const QString before = get(textIndex).ToString();
    set(textIndex, before.isEmpty() ? line : before + kCrLf + line);
    set(textIndex + 1, vq::Variant(get(textIndex + 1).ToDouble() + 1));
}

void appendLine(clsFeature& feature, long textIndex, const QString& line)
{
    appendCounted([&](long i) { return feature.FeatureInfo(i); },
                  [&](long i, const vq::Variant& v) { feature.setFeatureInfo(i, v); }, textIndex, line);
}

} // namespace

// Feature-name and characteristic lines alike: the reader's own lines are left out, the line is
// appended, and its GD&T annotation is noted as pending.
bool clsAddRemoveFiles::textLineParse(const QString& line, clsFeature& feature, bool isCharacteristic)
{
    const TemplateSettingsRecord& t = TemplateSettings();
    QString l = line;
    // A line consumed as a measuring or maximum statement does not become part of the name or
    // characteristic; false tells the caller it was not appended.
    if (t.SoftwareType == 2 && AR_ParseGDTMeasureMax(l, isCharacteristic))
        return false;
    // Only the part before the equals sign is text. "DIAM = 5" is kept as "DIAM", while "= 5"
    // leaves nothing and is refused.
    if (t.SoftwareType == 3 && l.contains(u'=')) {
        l = l.left(l.indexOf(u'=')).trimmed();
        if (l.isEmpty())
            return false;
    }
    // Characteristics go to slot 11 with their count in 12, names to slot 2 with their count in 3.
    appendLine(feature, isCharacteristic ? 11 : 2, l);
    if (!isCharacteristic && (t.SoftwareType == 0 || t.SoftwareType == 26) && t.ExtractMeasInfoFromM == 1)
        AR_ParseFeaturePCDName(l, feature);
    if (!isCharacteristic && t.SoftwareType == 7)
        AR_ParseFeatureCappsMMC(l, feature);
    if (t.SoftwareType != 10) {
        long type = 0;
        bool keyword = false;
        QString item, basicWord;
        const QString gdt = DIGDTLineParse(l, type, keyword, item, QString(), basicWord);
        AR_ParseGDT(feature, gdt, type, keyword, isCharacteristic, item);
    }
    return true;
}

bool clsAddRemoveFiles::AR_ParseFeature(const QString& line, clsFeature& feature)
{
    return vq::Trap(Label("AR_ParseFeature"), false, [&] { return textLineParse(line, feature, false); });
}

bool clsAddRemoveFiles::AR_ParseCharacteristic(const QString& line, clsFeature& feature)
{
    return vq::Trap(Label("AR_ParseCharacteristic"), false, [&] { return textLineParse(line, feature, true); });
}

bool clsAddRemoveFiles::AR_ParseFeaturePCDName(const QString& line, clsFeature& feature)
{
    Q_UNUSED(feature);
    return vq::TrapOk(Label("AR_ParseFeaturePCDName"), [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        if (t.ExtractMeasInfoFromM != 1)
            return;
        QString rest = line;
        // With a delimiter configured, the name is looked for after its first occurrence, and a
        // line without it changes nothing. With none configured the whole line is examined.
        if (!t.PCDmisCSVMDelimiter.isEmpty()) {
            const qsizetype at = line.indexOf(t.PCDmisCSVMDelimiter, 0, Qt::CaseInsensitive);
            if (at < 0)
                return;
            rest = line.mid(at + t.PCDmisCSVMDelimiter.size());
        }
        rest = rest.trimmed().toUpper();
        // The first name that starts the remaining text wins, so list order decides when one name
        // is the beginning of another. List k stands for axis kind k + 6, giving kinds 7 to 18.
        // Without a match an earlier pending kind stays.
        for (long k = 1; k <= 12; ++k) {
            const TemplateList& names = t.PCDAxesNamesGDT[static_cast<std::size_t>(k)].Names;
            for (long i = 0; i <= names.Upper; ++i) {
                const QString name = names.Items[static_cast<std::size_t>(i)].TextUpper.trimmed();
                if (!name.isEmpty() && rest.startsWith(name)) {
                    PCDPendingType = k + 6;
                    PCDPendingTypeName = name;
                    return;
                }
            }
        }
    });
}

// Completes a feature and puts it in the staged sample, returning its new ID. If it is to be
// joined to the previous feature, and that one exists, its axes and balloon items go there instead
// and the result is empty. Without an existing previous feature, toPrevious has no effect.
QString clsAddRemoveFiles::AR_DSFeatureAdd(std::shared_ptr<clsFeature> feature, QString& previousID,
                                           bool hasCharacteristic, bool toPrevious)
{
    return vq::Trap(Label("AR_DSFeatureAdd"), QString(), [&]() -> QString {
        const TemplateSettingsRecord& t = TemplateSettings();
        const std::shared_ptr<clsSampleNew> staged = StagedSample();
        AR_ParseAxisProfileRelated(*feature);
        AR_SectionTNAdd(*feature);
        const std::shared_ptr<clsFeature> previous = previousID.isEmpty() ? nullptr : staged->Feature(previousID);
        // A feature without its own characteristic inherits the previous one's text, line count
        // and remembered balloon items. The kind passed on must differ from TL_Characteristic, or
        // AR_ParseBPItem would append to BalloonMemory while this loop is walking it.
        if (!hasCharacteristic && previous) {
            feature->setFeatureInfo(11, previous->FeatureInfo(11));
            feature->setFeatureInfo(12, previous->FeatureInfo(12));
            for (const QString& item : BalloonMemory)
                AR_ParseBPItem(item, *feature, 0, false);
        }
        if (t.FeatNameRemoveCR == 1)
            AR_ParseFeatureCleanUnitsCR(*feature, false);
        if (t.SoftwareType == 0 && t.StripsUnits == 1)
            AR_ParseFeatureCleanUnitsCR(*feature, true);
        if (toPrevious && previous) {
            const QStringList axisIDs = feature->AxisKeys();
            QString firstName;
            for (const QString& id : axisIDs) {
                const std::shared_ptr<clsAxis> axis = feature->Axis(id);
                if (firstName.isEmpty())
                    firstName = axis->AxisInfo(2).ToString();
                // The axis object itself is handed over, not a copy. It needs a fresh ID from the
                // previous feature, since its old one was numbered within the feature being given
                // up and could clash.
                previous->AxisAdd(axis, previous->AxisIDGetNext());
            }
            const vq::Variant items = feature->BPInfoEnum();
            if (items.IsArray())
                for (const vq::Variant& v : items.Array().Data()) {
                    QString item = v.ToString();
                    const qsizetype comma = item.indexOf(u',');
                    // The name of the first named axis is inserted to tie the item to the joined
                    // axes: with "X", the item "12" becomes "12,X" and "12,A" becomes "12,XA".
                    item = comma < 0 ? item + QLatin1Char(',') + firstName
                                     : item.left(comma + 1) + firstName + item.mid(comma + 1);
                    previous->setBPInfo(item);
                }
            return QString();
        }
        const QString id = staged->FeatureIDGetNext();
        staged->FeatureAdd(feature, id);
        return id;
    });
}

// Joins only the axes to the previous feature; texts and balloon items stay behind, unlike in
// AR_DSFeatureAdd. The previous ID is returned unchanged, even when no such feature is found.
QString clsAddRemoveFiles::AR_DSFeatureAddPrevious(clsFeature& feature, QString& previousID)
{
    return vq::Trap(Label("AR_DSFeatureAddPrevious"), QString(), [&] {
        const std::shared_ptr<clsFeature> previous = StagedSample()->Feature(previousID);
        if (previous)
            for (const QString& id : feature.AxisKeys())
                previous->AxisAdd(feature.Axis(id), previous->AxisIDGetNext());
        return previousID;
    });
}

// ---- section texts, notes, balloon items -------------------------------------------------------------

bool clsAddRemoveFiles::AR_ParseNote(const QString& text)
{
    // A note goes straight to the matrix, whereas section titles and section notes wait in the
    // staged sample for the next feature.
    return vq::TrapOk(Label("AR_ParseNote"), [&] { DIMXNoteAdd(*PrivateMatrix(), 1, vq::Variant(text)); });
}

namespace {
void pendingAppend(clsSampleNew& staged, long textIndex, const QString& text)
{
    appendCounted([&](long i) { return staged.SampleInfo(i); },
                  [&](long i, const vq::Variant& v) { staged.setSampleInfo(i, v); }, textIndex, text);
}
} // namespace

// The title waits in slots 0 and 1 of the staged sample, the section note in 2 and 3, until
// AR_SectionTNAdd hands them to a feature. Several lines in a row build up one text.
bool clsAddRemoveFiles::AR_ParseSectionTitle(const QString& text)
{
    return vq::TrapOk(Label("AR_ParseSectionTitle"), [&] { pendingAppend(*StagedSample(), 0, text); });
}

bool clsAddRemoveFiles::AR_ParseSectionNote(const QString& text)
{
    return vq::TrapOk(Label("AR_ParseSectionNote"), [&] { pendingAppend(*StagedSample(), 2, text); });
}

// Hands the waiting title to slots 5 and 6 of the feature and the waiting note to slots 8 and 9.
// AR_DSFeatureAdd calls it for each feature, so the first one completed after the section line
// receives the texts.
bool clsAddRemoveFiles::AR_SectionTNAdd(clsFeature& feature)
{
    return vq::TrapOk(Label("AR_SectionTNAdd"), [&] {
        clsSampleNew& staged = *StagedSample();
        for (long i : {0L, 2L}) {
            if (staged.SampleInfo(i + 1).ToDouble() <= 0)
                continue;
            feature.setFeatureInfo(i == 0 ? 5 : 8, staged.SampleInfo(i));
            feature.setFeatureInfo(i == 0 ? 6 : 9, staged.SampleInfo(i + 1));
            // Text and count are both reset; otherwise the next section's title would be appended
            // to this one and the next feature would get it again.
            staged.setSampleInfo(i, QString());
            staged.setSampleInfo(i + 1, 0);
        }
    });
}

// Each line of the text is a balloon item of its own. Items of a characteristic are also
// remembered, so AR_DSFeatureAdd can repeat them on later features that share it. With noStore
// they are remembered without being put on this feature.
bool clsAddRemoveFiles::AR_ParseBPItem(const QString& text, clsFeature& feature, long textKind, bool noStore)
{
    return vq::TrapOk(Label("AR_ParseBPItem"), [&] {
        for (const QString& part : text.split(kCrLf)) {
            if (!noStore)
                feature.setBPInfo(part);
            if (textKind == TL_Characteristic)
                BalloonMemory << part;
        }
    });
}

// ---- report information ---------------------------------------------------------------------------------

bool clsAddRemoveFiles::AR_RIExtract(long start, long end, bool keyNamesOnly)
{
    return vq::Trap(Label("AR_RIExtract"), false, [&] {
        const long length = ReportLength();
        // Positions are 1-based, and an end of 0 means the end of the report. In a report of 100
        // characters, start 91 with end 0 takes the last 10. Positions outside the text are
        // refused before anything is read.
        if (start < 1 || start > length || end < 0 || end > length)
            return false;
        const long last = end == 0 ? length : end;
        if (last - start + 1 < 2)
            return false;
        const TemplateSettingsRecord& t = TemplateSettings();
        const long type = t.SoftwareType;
        QString span = m_text.mid(start - 1, last - start + 1).toUpper();
        // For these types the span is rewritten before the search, and removing quotes shifts its
        // characters. Its positions then no longer match m_text, so -1 is passed in place of the
        // 0-based offset.
        const bool prepared = type == 18 || type == 26 || type == 29 || type == 30;
        if (type == 18) {
            span.remove(u'"');
            span.replace(u'\t', u' ');
        } else if (type == 26 || type == 29 || type == 30) {
            span.replace(t.InfoDelimiters.TextUpper, QStringLiteral(" "), Qt::CaseInsensitive);
            if (type == 29)
                span.remove(u'"');
        }
        const std::shared_ptr<clsSample> sample = StagedSample()->Sample();
        for (long item = 1; item <= (keyNamesOnly ? 3 : 28); ++item) {
            const QString value = DIRIExtractResult(item, span, prepared ? -1 : start - 1, m_text);
            // An item not found in this span keeps the value it got from an earlier one.
            if (!value.isEmpty())
                sample->setReportInfo(item, value);
        }
        return true;
    });
}

QStringList ar::InfoCells(const QString& row)
{
    const QString& d = TemplateSettings().InfoDelimiters.TextUpper;
    // An empty delimiter leaves the row as one cell, because Qt would otherwise split it between
    // all characters. Empty cells are kept so that later cells hold their positions.
    return d.isEmpty() ? QStringList{row} : row.split(d, Qt::KeepEmptyParts, Qt::CaseInsensitive);
}

// Gives the reading of a sample, creating an empty one at first use. The pointer comes from the
// axis, so what callers set through it lands in the stored reading.
std::shared_ptr<clsActual> ar::ActualFor(clsAxis& axis, const QString& sampleID)
{
    if (!axis.ActualExists(sampleID))
        axis.ActualAdd(std::make_shared<clsActual>(), sampleID, false);
    return axis.Actual(sampleID);
}

// The same rules in the same order as axisFinish, but for every software type and with the GD&T
// bonus step included. The caller supplies the axis name for the unilateral and profile steps,
// while the other rules still read the name in slot 2, which must be set beforehand.
void ar::AxisFinishAll(clsAddRemoveFiles& e, const std::shared_ptr<clsAxis>& shared, clsFeature& feature,
                       const QString& sampleID, const QString& axisName)
{
    clsAxis& axis = *shared;
    e.AR_ParseAxisNomAsPTol(axis);
    e.AR_ParseAxisDevAsMeas(axis, sampleID);
    e.AR_ParseAxisUnilateralasZero(axis, axisName);
    e.AR_ParseAxisGDTInfo(axis, false);
    DIAXParseProfile(feature, axis, sampleID, axisName);
    e.AR_ParseAxisGDTBonus(axis, sampleID);
    e.AR_ParseAxisNomAsEmpty(axis);
    DIACTSetMMMeasWC(shared, sampleID);
}
