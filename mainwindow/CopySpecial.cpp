/*
 * Turns rows of the data matrix into tab-separated text for pasting into a spreadsheet.
 * VQ_MNUCopySpecialText checks the row, then sets up one Context with the grid, its layout, the
 * options and the growing text, which the helpers below extend piece by piece. Titles come from
 * the fixed rows of the grid, while names and values come from the global data matrix, so the grid
 * layout and the matrix have to describe the same data during a copy. The caller passes the
 * options, which CopyOptionsRead can fill from the settings.
 */
#include "CopySpecial.h"

#include "DataMatrixGlobals.h"
#include "FlexGrid.h"
#include "GridColumns.h"
#include "GridInfo.h"
#include "MainEnablingTable.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basSettings.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"

namespace {

QString label(const char* name) { return QStringLiteral("frmVelquor: ") + QLatin1String(name); }

const QString kTab = QStringLiteral("\t");
const QString kLine = QStringLiteral("\r\n");

// Leading blanks are skipped, so "  =A1" counts as a formula just as "=A1" does. An empty or
// all-blank piece does not.
bool startsLikeFormula(const QString& piece, bool withAt)
{
    for (const QChar c : piece) {
        if (c == QLatin1Char(' '))
            continue;
        return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') ||
               (withAt && c == QLatin1Char('@'));
    }
    return false;
}

// The text being built: a piece follows its separator unless it starts the text or a line.
class CopyText {
public:
    // Line ends are written in front of a line rather than behind it, so the first line adds none.
    // The flag then keeps the separator away from the first piece of the new line.
    void LineStart()
    {
        if (!m_text.isEmpty())
            m_text += kLine;
        m_lineStart = true;
    }
    void Piece(const QString& piece, const QString& separator = kTab)
    {
        if (!m_text.isEmpty() && !m_lineStart)
            m_text += separator;
        m_text += piece;
        m_lineStart = false;
    }
    // A text from a report: kept as text when a spreadsheet would read a formula.
    void Text(const QString& piece, const QString& separator = kTab)
    {
        // A leading sign alone is not enough here: a piece whose DIDTValueType is 1 goes out
        // unchanged. Guarded has no such exception.
        const bool formula = startsLikeFormula(piece, true) && DIDTValueType(vq::Variant(piece)) != 1;
        Piece(formula ? CopyFormulaText(piece) : piece, separator);
    }
    // A title or a piece of a column line: anything that starts like a formula stays text.
    void Guarded(const QString& piece) { Piece(startsLikeFormula(piece, true) ? CopyFormulaText(piece) : piece); }
    // A last line that received no characters leaves a line end behind; its two characters are cut
    // off, once.
    QString Result() const { return m_text.endsWith(kLine) ? m_text.chopped(2) : m_text; }
    bool Empty() const { return m_text.isEmpty(); }

private:
    QString m_text;
    bool m_lineStart = true;
};

// Lives for a single copy and holds the grid and its layout by reference. It is filled by position
// in VQ_MNUCopySpecialText, so the order of the fields must match that call.
struct Context {
    const vq::FlexGrid& g;
    const GridInfo& info;
    CopyOptions o;
    bool comma = false;
    CopyText t;

    // An empty value becomes one blank, so its cell still has content. With comma set, 12.5 is
    // written as 12,5.
    QString value(const vq::Variant& v) const
    {
        QString s = v.ToString();
        if (s.isEmpty())
            return QStringLiteral(" ");
        if (comma)
            s.replace(QLatin1Char('.'), QLatin1Char(','));
        return s;
    }
    QString title(long row, long columnID) const
    {
        // A column the grid does not have gives an empty title, which still takes up its place in
        // the line.
        const long col = info.Column(columnID);
        return col < 0 ? QString() : g.TextMatrix(static_cast<int>(row), static_cast<int>(col));
    }
    // Lists the samples in grid column order, which both the header and the value lines rely on.
    // The loop ends at the sample count or at the end of the column table, whichever comes first,
    // so a shorter table is not overrun.
    QStringList sampleKeys() const
    {
        QStringList keys;
        const long samples = gDataMatrix->SampleCount(false);
        for (long c = info.lngSampleColStart; c < info.lngSampleColStart + samples &&
                                                c < static_cast<long>(info.tpColumns.size());
             ++c)
            keys << info.tpColumns[static_cast<std::size_t>(c)].strSampleID;
        return keys;
    }
};

// The feature's own text wins; if it is blank, the name is derived by DIMXFeatGetCHFTName. The
// same pattern serves featureName, with the other flag. The key returned in first is not needed
// here, but featuresOf uses it.
QString characteristicName(const QString& featureID)
{
    const QString text = gDataMatrix->Feature(featureID)->FeatureInfo(11).ToString();
    QString first;
    return text.trimmed().isEmpty() ? DIMXFeatGetCHFTName(featureID, false, QString(), first) : text;
}

QString featureName(const QString& featureID)
{
    const QString text = gDataMatrix->Feature(featureID)->FeatureInfo(2).ToString();
    QString first;
    return text.trimmed().isEmpty() ? DIMXFeatGetCHFTName(featureID, true, QString(), first) : text;
}

QString flat(QString text)
{
    // The pair has to go before the single characters, otherwise one line break would turn into
    // two blanks.
    text.replace(kLine, QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

// The names as lines of their own.
void nameLines(Context& x, const QString& featureID)
{
    if (x.o.chars) {
        x.t.LineStart();
        x.t.Text(characteristicName(featureID));
    }
    if (x.o.features) {
        x.t.LineStart();
        x.t.Text(featureName(featureID));
    }
}

// The order and the conditions of the pieces must mirror axisLine, or the titles no longer stand
// over their values. With axisNames, axisSpec and bonus on and two samples, both write 2 + 3 + 4 =
// 9 pieces a line.
void headerBlock(Context& x)
{
    const QStringList samples = x.sampleKeys();
    for (long r = 0; r < x.info.lngFixedRows; ++r) {
        x.t.LineStart();
        if (x.o.singleLine) {
            if (x.o.chars)
                x.t.Guarded(x.title(r, gcChar));
            if (x.o.features)
                x.t.Guarded(x.title(r, gcFeat));
        }
        if (x.o.axisNames) {
            x.t.Guarded(x.title(r, gcItem));
            x.t.Guarded(x.title(r, gcAxis));
        }
        if (x.o.axisSpec)
            for (const long id : {gcNominal, gcPlusTol, gcMinusTol})
                x.t.Guarded(x.title(r, id));
        for (int k = 0; k < samples.size(); ++k) {
            const long col = x.info.Column(samples[k]);
            x.t.Guarded(col < 0 ? QString() : x.g.TextMatrix(static_cast<int>(r), static_cast<int>(col)));
            // Only the first fixed row carries the bonus title, numbered by the sample's position
            // from 1; further rows get a blank to keep the columns in step.
            if (x.o.bonus)
                x.t.Piece(r == 0 ? QStringLiteral("Bonus: ") + QString::number(k + 1) : QStringLiteral(" "));
        }
    }
}

// A sample without an actual on this axis gives an empty value, which value() writes as a blank,
// so the columns after it do not shift.
vq::Variant shownValue(const clsAxis& axis, const QString& sampleID)
{
    return axis.ActualExists(sampleID) ? DIACTGet(axis.Actual(sampleID)) : vq::Variant();
}

vq::Variant bonusOf(const clsAxis& axis, const QString& sampleID)
{
    // The axis flag is tested first: with it off, the bonus stays empty even if the actual exists.
    if (!axis.AxisInfo(27).ToBool() || !axis.ActualExists(sampleID))
        return vq::Variant();
    return axis.Actual(sampleID)->ActualInfo(3);
}

void axisLine(Context& x, const QString& featureID, const clsAxis& axis)
{
    x.t.LineStart();
    if (x.o.singleLine) {
        // Names are flattened because a line break inside one would split the row. In nameLines
        // they stand on their own and keep their breaks.
        if (x.o.chars)
            x.t.Text(flat(characteristicName(featureID)));
        if (x.o.features)
            x.t.Text(flat(featureName(featureID)));
    }
    if (x.o.axisNames) {
        x.t.Text(axis.AxisInfo(30).ToString());
        x.t.Text(axis.AxisInfo(2).ToString());
    }
    if (x.o.axisSpec)
        for (const long i : {3L, 4L, 5L})
            x.t.Text(x.value(axis.AxisInfo(i)));
    for (const QString& id : x.sampleKeys()) {
        x.t.Text(x.value(shownValue(axis, id)));
        if (x.o.bonus)
            x.t.Text(x.value(bonusOf(axis, id)));
    }
}

// Writes one line per value instead of one line per axis. There is no header block, so with
// columnIDs on each line starts with the titles of its column, one piece per fixed row. The names
// always come as lines of their own here, whatever singleLine says.
void verticalCopy(Context& x, const QString& featureID, const clsAxis& axis)
{
    nameLines(x, featureID);
    auto line = [&](long col, const QString& value) {
        x.t.LineStart();
        if (x.o.columnIDs)
            for (long r = 0; r < x.info.lngFixedRows; ++r)
                x.t.Guarded(col < 0 ? QString() : x.g.TextMatrix(static_cast<int>(r), static_cast<int>(col)));
        // Guarded looks at the first character only, so a value such as -0.5 is written as formula
        // text.
        x.t.Guarded(value);
    };
    if (x.o.axisNames) {
        line(x.info.Column(gcItem), axis.AxisInfo(30).ToString());
        line(x.info.Column(gcAxis), axis.AxisInfo(2).ToString());
    }
    if (x.o.axisSpec) {
        line(x.info.Column(gcNominal), x.value(axis.AxisInfo(3)));
        line(x.info.Column(gcPlusTol), x.value(axis.AxisInfo(4)));
        line(x.info.Column(gcMinusTol), x.value(axis.AxisInfo(5)));
    }
    const QStringList samples = x.sampleKeys();
    for (int k = 0; k < samples.size(); ++k) {
        line(x.info.Column(samples[k]), x.value(shownValue(axis, samples[k])));
        if (x.o.bonus) {
            x.t.LineStart();
            x.t.Piece(QStringLiteral("Bonus: ") + QString::number(k + 1));
            for (long r = 0; r < x.info.lngFixedRows; ++r)
                x.t.Piece(QString());
            x.t.Guarded(x.value(bonusOf(axis, samples[k])));
        }
    }
}

// The features a copy of that kind walks, in the matrix's order.
QStringList featuresOf(long kind, const QString& featureID)
{
    const QStringList all = gDataMatrix->FeatureKeys();
    if (kind == ckReport || kind == ckMarked)
        return all;
    // Any kind other than report, marked and characteristic stays with the one feature of the row.
    if (kind != ckCharacteristic)
        return {featureID};
    QString first;
    const QString name = DIMXFeatGetCHFTName(featureID, false, QString(), first);
    QStringList run;
    // Collects neighbours from the key the lookup returned and stops at the first other name. With
    // the names A, A, B, A and a start at the first, the result is two features; the last A is not
    // reached. A start key missing from the list gives an empty run.
    for (qsizetype i = all.indexOf(first); i >= 0 && i < all.size(); ++i) {
        QString ignored;
        if (DIMXFeatGetCHFTName(all[i], false, QString(), ignored) != name)
            break;
        run << all[i];
    }
    return run;
}

} // namespace

// Builds a formula that joins a blank and the quoted piece, so the spreadsheet shows the piece
// instead of calculating it: +A1 becomes =" "&"+A1". Quotes inside are doubled, as a formula
// string requires, since a single one would end the string early.
QString CopyFormulaText(const QString& piece)
{
    QString inner = piece;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QStringLiteral("=\" \"&\"") + inner + QStringLiteral("\"");
}

CopyOptions CopyOptionsRead()
{
    // Any number other than zero switches an option on.
    auto on = [](long id) { return INIValueGet(id).ToDouble() != 0; };
    CopyOptions o;
    o.singleLine = on(270);
    o.columnIDs = on(166);
    o.chars = on(185);
    o.features = on(186);
    o.axisNames = on(167);
    o.axisSpec = on(168);
    o.bonus = on(184);
    o.matchRegion = on(277);
    o.notes = on(187);
    o.trace = on(188);
    return o;
}

bool VQ_MNUCopySpecialText(const vq::FlexGrid& g, long kind, long row, const CopyOptions& options, QString& text)
{
    // Cleared first and assigned only once a copy is complete, so a refused copy leaves an empty
    // text and not the caller's old one.
    text.clear();
    return vq::Trap(label("VQ_MNUCopySpecial"), false, [&] {
        const GridInfo& info = gGridInfo[gdAllData];
        // The range test must come before tpRows is indexed; title rows are refused as well.
        if (!gDataMatrix || row < info.lngFixedRows || row >= static_cast<long>(info.tpRows.size()))
            return false;
        const GridRow& record = info.tpRows[static_cast<std::size_t>(row)];
        if (record.enRowType == rkBlank || record.strFeatureID.isEmpty() ||
            !gDataMatrix->FeatureExists(record.strFeatureID))
            return false;
        // Only the two axis copies need a usable axis in the row. The other kinds take just the
        // feature from it, so they also work from a row without an axis.
        const bool axisCopy = kind == ckAxis || kind == ckAxisVertical;
        const std::shared_ptr<clsFeature> rowFeature = gDataMatrix->Feature(record.strFeatureID);
        if (axisCopy && (record.strAxisID.isEmpty() || record.strAxisID == kProfileWorstCaseAxisID ||
                         !rowFeature->AxisExists(record.strAxisID)))
            return false;
        const ProgramState& ps = gProgramState();
        // matchRegion picks which program setting decides about the decimal comma: the locale's
        // when on, the euro zone format when off.
        Context x{g, info, options, options.matchRegion ? ps.DecimalCommaLocale : ps.EuroZoneFormat, {}};
        if (kind == ckAxisVertical) {
            verticalCopy(x, record.strFeatureID, *rowFeature->Axis(record.strAxisID));
            text = x.t.Result();
            return true;
        }
        if (options.columnIDs)
            headerBlock(x);
        const bool ownLines = !options.singleLine;
        if (kind == ckAxis) {
            if (ownLines)
                nameLines(x, record.strFeatureID);
            axisLine(x, record.strFeatureID, *rowFeature->Axis(record.strAxisID));
        } else {
            for (const QString& featureID : featuresOf(kind, record.strFeatureID)) {
                const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(featureID);
                // Names stand once above the axes of a feature. FeatureInfo(4) suppresses these
                // lines only; the axes are still tested one by one below.
                if (ownLines && kind != ckMarked && !feature->FeatureInfo(4).ToBool())
                    nameLines(x, featureID);
                for (const QString& axisID : feature->AxisKeys()) {
                    if (axisID == kProfileWorstCaseAxisID)
                        continue;
                    const std::shared_ptr<clsAxis> axis = feature->Axis(axisID);
                    // A marked copy keeps the axes with flag 9 and does not look at flag 7; the
                    // other kinds drop those with flag 7.
                    if (kind == ckMarked ? !axis->AxisInfo(9).ToBool() : axis->AxisInfo(7).ToBool())
                        continue;
                    // Written per axis, so a feature without marked axes leaves no names behind,
                    // and one with two marked axes has its names above both.
                    if (ownLines && kind == ckMarked)
                        nameLines(x, featureID);
                    axisLine(x, featureID, *axis);
                }
            }
        }
        // Each text follows its title on a new line. If the last one is empty, Result removes the
        // line end left after the title.
        if (kind == ckReport) {
            const struct {
                bool on;
                const char* title;
                long note;
            } notes[] = {{options.notes, "Notes:", 1}, {options.trace, "Traceability:", 2}};
            for (const auto& n : notes) {
                if (!n.on)
                    continue;
                x.t.LineStart();
                x.t.Piece(QLatin1String(n.title));
                x.t.LineStart();
                x.t.Text(gDataMatrix->NoteInfo(n.note).ToString());
            }
        }
        text = x.t.Result();
        return true;
    });
}
