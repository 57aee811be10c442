/*
 * Turns the raw text of a report into the form the line engine walks, and keeps what surrounds it:
 * the staged sample, the private matrix, the grouped warnings and the choice of a sample ID.
 * AR_DSInitialize applies the loaded template's settings to a local copy and stores the result in
 * m_text, which the cursor procedures then read. The two helpers in namespace ar serve its replace
 * rules. Sample and matrix are created on first request and shared through shared pointers.
 */
#include "clsAddRemoveFiles.h"

#include "DataMatrixGlobals.h"
#include "ImportAdvancedOptions.h"
#include "ImportInternal.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "basDataInterface.h"
#include "basTemplate.h"
#include "clsDataMatrix.h"
#include "clsSampleNew.h"

#include <cmath>

using ar::Label;

namespace ar {

// A negative count replaces all matches and 0 none. The search resumes behind the inserted text,
// so a replacement that contains the find text is not matched again: "aaa" with "a" to "aa" and
// count 2 gives "aaaaa".
QString ReplaceCount(const QString& text, const QString& find, const QString& replacement, long count,
                     Qt::CaseSensitivity cs)
{
    if (find.isEmpty())
        return text;
    if (count < 0)
        return QString(text).replace(find, replacement, cs);
    QString out = text;
    qsizetype from = 0;
    for (long n = 0; n < count; ++n) {
        const qsizetype at = out.indexOf(find, from, cs);
        if (at < 0)
            break;
        out.replace(at, find.size(), replacement);
        from = at + replacement.size();
    }
    return out;
}

bool ReportNumber(const QString& text, double& value)
{
    const QString t = text.trimmed();
    return !t.isEmpty() && vq::ParseNumber(t, &value);
}

} // namespace ar

clsAddRemoveFiles::clsAddRemoveFiles() = default;
clsAddRemoveFiles::~clsAddRemoveFiles() = default;

// Passing null to setStagedSample makes the next call here start a fresh sample.
std::shared_ptr<clsSampleNew> clsAddRemoveFiles::StagedSample()
{
    if (!m_staged)
        m_staged = std::make_shared<clsSampleNew>();
    return m_staged;
}

void clsAddRemoveFiles::setStagedSample(std::shared_ptr<clsSampleNew> sample) { m_staged = std::move(sample); }

std::shared_ptr<clsDataMatrix> clsAddRemoveFiles::PrivateMatrix()
{
    if (!m_private)
        m_private = std::make_shared<clsDataMatrix>();
    return m_private;
}

// Warnings, staged sample and private matrix survive this reset.
void clsAddRemoveFiles::ReportStateReset()
{
    m_pageDivider = false;
    m_pageDividerCount = 0;
    CharacteristicGDT.Clear();
    FeatureGDT.Clear();
    PCDPendingType = 0;
    PCDPendingTypeName.clear();
    MeasureMaxPendingBonus[0] = MeasureMaxPendingBonus[1] = 0;
    CappsPendingMMC.clear();
    BalloonMemory.clear();
    MCosmosBasicAxisIDs.clear();
}

bool clsAddRemoveFiles::AR_MsgWarning(const QString& text)
{
    return vq::TrapOk(Label("AR_MsgWarning"), [&] {
        if (text.toUpper().trimmed().remove(ar::kCrLf) == QLatin1String(".END"))
            return;
        // The heading is written once, when its line is not yet in the list; a group after the
        // first is set off by an empty line, because one line end closes the previous warning and
        // a second follows it.
        const QString headingLine = m_heading + QLatin1Char(':') + ar::kCrLf;
        if (!m_warnings.isEmpty())
            m_warnings += ar::kCrLf;
        if (!m_warnings.contains(headingLine)) {
            if (!m_warnings.isEmpty())
                m_warnings += ar::kCrLf;
            m_warnings += headingLine;
        }
        m_warnings += text;
    });
}

QString clsAddRemoveFiles::AR_SMGetID()
{
    return vq::Trap(Label("AR_SMGetID"), QString(), [&] {
        // "First" and "Custom" put the files into the existing samples, in their order.
        const ImportAdvancedOptionsRecord& advanced = ImportAdvancedOptions();
        if (advanced.Active && (advanced.FileStartOption == 1 || advanced.FileStartOption == 2) && gDataMatrix) {
            // The sum is a zero-based place in the sample list: with m_currentFile 2,
            // ExtraSampleOffset 1 and option 1 it is 2, the third ID. A place outside the list
            // falls through to the ordinary ID below.
            const long position = m_currentFile + ExtraSampleOffset - 1 + (advanced.FileStartOption == 2 ? advanced.FileStart : 0);
            const vq::Variant ids = gDataMatrix->SampleEnum(false);
            if (ids.IsArray() && position >= 0 && position < ids.Array().Count())
                return ids.Array().Data()[static_cast<std::size_t>(position)].ToString();
        }
        if (gSpecState().SpecLoading)
            return QStringLiteral("ID1");
        return DISMIDGetNext(false);
    });
}

bool clsAddRemoveFiles::AR_DSInitialize(const QString& source)
{
    return vq::TrapOk(Label("AR_DSInitialize"), [&] {
        const TemplateSettingsRecord& t = TemplateSettings();
        QString text = source;
        if (t.AdvancedCR == 1) {
            // CR CR LF must collapse first, or it would become two line ends. Going through lone
            // CR then unifies the mixed forms without doubling existing CR LF pairs.
            text.replace(QLatin1String("\r\r\n"), ar::kCrLf);
            text.replace(ar::kCrLf, QLatin1String("\r"));
            text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
            text.replace(QLatin1Char('\r'), ar::kCrLf);
        }
        // Rules run in ascending order, each on the result of the one before, so their order
        // matters.
        for (long i = 1; i <= 20; ++i) {
            const ReplaceRule& rule = t.ReplaceRules[static_cast<std::size_t>(i)];
            if (rule.Active != 1 || rule.Find.isEmpty())
                continue;
            if (rule.Find.startsWith(QLatin1String("CHR("), Qt::CaseInsensitive)) {
                // "CHR(9)" has its bracket at 5, so the one character from 4 is parsed as code 9.
                // Rules without a closing bracket, a number or a code in 0..255 are skipped;
                // CompareMode plays no part here.
                const qsizetype close = rule.Find.indexOf(QLatin1Char(')'), 4);
                double code = 0;
                if (close < 0 || !ar::ReportNumber(rule.Find.mid(4, close - 4), code))
                    continue;
                const long c = static_cast<long>(std::trunc(code));
                if (c < 0 || c >= 256)
                    continue;
                text = ar::ReplaceCount(text, QString(QChar(static_cast<char16_t>(c))),
                                        TMControlWordsReplace(rule.Replace), rule.Occurrences, Qt::CaseSensitive);
            } else {
                text = ar::ReplaceCount(text, TMControlWordsReplace(rule.Find), TMControlWordsReplace(rule.Replace),
                                        rule.Occurrences, rule.CompareMode == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive);
            }
        }
        switch (t.SoftwareType) {
        case 4:
            if (t.CalypsoExtractRIFromCM == 1)
                text = AR_DSInitializeCalypso(text);
            break;
        case 12:
            text.remove(QChar(12));
            break;
        case 15: case 16: case 19: case 20: case 21: {
            const QString header = t.SoftwareType == 15   ? t.CSVCMHeader
                                   : t.SoftwareType == 16 ? t.QC5000CMHeader
                                   : t.SoftwareType == 19 ? t.MetrologicCMHeader
                                   : t.SoftwareType == 20 ? t.Cam2CMHeader
                                                          : t.StatsExportCMHeader;
            // The template's header becomes the first line of the text.
            if (!header.isEmpty())
                text = header + ar::kCrLf + text;
            break;
        }
        default:
            break;
        }
        // Only spaces at the very end go; tabs and line ends stay.
        qsizetype end = text.size();
        while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
            --end;
        text.truncate(end);
        // Stored before the row offset is sought, since the line procedures below read m_text. An
        // error trapped earlier leaves the previous report text in place.
        m_text = std::move(text);

        m_rowOffset = 0;
        if (t.SoftwareType == 16) {
            long cursor = m_text.isEmpty() ? 0 : 1;
            QString line = AR_LineCurrent(cursor);
            while (cursor > 0 && line.trimmed().isEmpty())
                line = AR_LineDown(cursor);
            const QStringList cells = line.split(t.InfoDelimiters.TextUpper, Qt::KeepEmptyParts, Qt::CaseInsensitive);
            // The offset is the index of the first cell holding more than quotes and blanks on the
            // first non-blank line: with a comma as delimiter, the line ,"",Name gives 2. Without
            // such a cell it stays 0.
            for (qsizetype i = 0; i < cells.size(); ++i)
                if (!QString(cells[i]).remove(QLatin1Char('"')).trimmed().isEmpty()) {
                    m_rowOffset = static_cast<long>(i);
                    break;
                }
        }
    });
}
