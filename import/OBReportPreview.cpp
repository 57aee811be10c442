/*
 * Works out what the preview strip shows for a report. OB_SBReportGetInfo is the way in: it keeps
 * the text of the path read last and either matches that text against the templates or hands it to
 * the report-item extraction. The match loads the templates on first use, walks the text with the
 * line cursor and tests the lines for header words until one fits. Templates and text are held
 * between calls, so a change on disk is not seen until they are read again.
 */
#include "OBReportPreview.h"

#include "ProgramState.h"
#include "RuntimeError.h"
#include "basDataInterfaceMerge.h"
#include "basSettings.h"
#include "basTemplate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString label(const char* name) { return QStringLiteral("frmObjectBrowser: ") + QLatin1String(name); }

const QString kCRLF = QStringLiteral("\r\n");
constexpr int kPreviewCharacters = 3000;

// Indexes of the five header words a header line must hold.
constexpr std::array<int, 5> kTestedHeaders = {1, 4, 3, 2, 6}; // NOMINAL, MEAS, -TOL, +TOL, DEV

bool isTabType(long type)
{
    switch (type) {
    case 4: case 13: case 15: case 16: case 19: case 20: case 21: return true;
    default: return false;
    }
}

// Blanks only, not tabs: a tab is a header word of its own for some software types.
bool blanksOnly(const QString& word)
{
    // Empty text counts as blank too, since all_of holds for no characters; the header test relies
    // on this to refuse empty lines and empty header words.
    return std::all_of(word.begin(), word.end(), [](QChar c) { return c == u' '; });
}

OBTemplateHeaders readTemplate(const QString& path)
{
    // Words come from the template's own section first and from the defaults of setting 42 for the
    // rest, so a partly filled section still gives nine headers.
    OBTemplateHeaders t;
    t.Name = QFileInfo(path).completeBaseName();
    std::array<bool, 9> found{};
    const vq::Variant lines = INISectionGet(path, QStringLiteral("Measurement Headers"));
    if (lines.IsArray()) {
        const vq::VArray& a = lines.Array();
        for (long i = a.LBound(); i <= a.UBound(); ++i) {
            QString line = a(i).ToString().toUpper();
            // Header4=Meas becomes 4=MEAS here, so index 4 receives MEAS. The line was upper-cased
            // before, hence the case of the key does not matter.
            const qsizetype at = line.indexOf(QStringLiteral("HEADER"));
            if (at >= 0)
                line.remove(at, 6);
            line = line.trimmed();
            const qsizetype eq = line.indexOf(u'=');
            if (eq < 0)
                continue;
            bool ok = false;
            const int index = line.left(eq).trimmed().toInt(&ok);
            if (!ok || index < 0 || index > 8)
                continue;
            t.Header[static_cast<std::size_t>(index)] = line.mid(eq + 1);
            // A key with an empty value counts as found and gets no default; a blank NOMINAL, MEAS
            // or DEV then keeps the template from fitting any line.
            found[static_cast<std::size_t>(index)] = true;
        }
    }
    for (int h = 0; h < 9; ++h)
        if (!found[static_cast<std::size_t>(h)])
            t.Header[static_cast<std::size_t>(h)] = INIValueDefault(42, h).ToString().toUpper();
    bool ok = false;
    const double type = INICTValueRead(path, QStringLiteral("Software Interface"), QStringLiteral("Type"),
                                       QStringLiteral("-1")).trimmed().toDouble(&ok);
    // Text that is no number, or a number outside 0 to 30, gives -1, which the header test treats
    // as a blank-separated type.
    t.Type = ok && type >= 0 && type <= 30 ? static_cast<long>(type) : -1;
    return t;
}

} // namespace

bool OBReportPreview::OB_SBSoftwareTypeIN()
{
    return vq::TrapOk(label("OB_SBSoftwareTypeIN"), [&] {
        m_templates.clear();
        // Set before the folder is read, so a failed read is not tried again for each report.
        // After release() the next detection reads the folder anew.
        m_templatesRead = true;
        const ProgramState& ps = gProgramState();
        const QString extension = ps.SettingsExtension[2].toUpper();
        const QFileInfoList files = QDir(ps.SettingsFolder[2]).entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo& file : files)
            if (file.suffix().toUpper() == extension)
                m_templates.push_back(readTemplate(file.absoluteFilePath()));
    });
}

void OBReportPreview::setTemplates(std::vector<OBTemplateHeaders> templates)
{
    // Marking the templates as read keeps the first detection from replacing them with those of
    // the folder.
    m_templates = std::move(templates);
    m_templatesRead = true;
}

void OBReportPreview::release()
{
    m_templates.clear();
    m_templatesRead = false;
    m_cacheValid = false;
}

bool OBReportPreview::OB_LineIsMeasHeader(const QString& line, const QString& templateName) const
{
    if (blanksOnly(line))
        return false;
    const auto it = std::find_if(m_templates.begin(), m_templates.end(),
                                 [&](const OBTemplateHeaders& t) { return t.Name == templateName; });
    const QString upper = line.toUpper();
    std::array<QString, 9> headers;
    QString separator;
    // A name not in the list leaves all header words empty, and the test below then fails on the
    // first of them.
    if (it != m_templates.end()) {
        headers = it->Header;
        if (isTabType(it->Type))
            separator = QStringLiteral("\t");
        else if (it->Type != 1 && it->Type != 12)
            separator = QStringLiteral(" ");
        // For type 13 both tolerance words are a tab; with the tab separator added, the line must
        // hold two tabs in a row.
        if (it->Type == 13)
            headers[2] = headers[3] = QStringLiteral("\t");
    }
    // Each word must be followed directly by the separator, but the words may stand in any order.
    // For a blank-separated type, MEAS followed by a blank fits, while MEAS as the very end of the
    // line does not.
    for (int h : kTestedHeaders) {
        const QString& word = headers[static_cast<std::size_t>(h)];
        if (blanksOnly(word) || !upper.contains(word + separator))
            return false;
    }
    return true;
}

QString OBReportPreview::OB_SBSoftwareTypeGet(const QString& text, bool import)
{
    return vq::Trap(label("OB_SBSoftwareTypeGet"), QString(), [&] {
        if (!m_templatesRead)
            OB_SBSoftwareTypeIN();
        QString first;
        bool several = false;
        for (const OBTemplateHeaders& t : m_templates) {
            long p = 1;
            bool fits = false;
            // OB_LineDown sets p to 0 after the last line, which ends the walk; for empty text
            // OB_LineCurrent does so before the first test.
            for (QString line = OB_LineCurrent(text, p); p > 0 && p <= text.size(); line = OB_LineDown(text, p))
                if (OB_LineIsMeasHeader(line, t.Name)) {
                    fits = true;
                    break;
                }
            if (!fits)
                continue;
            // A second fit settles the answer, so the remaining templates are not tested.
            if (!first.isEmpty()) {
                several = true;
                break;
            }
            first = t.Name;
        }
        if (first.isEmpty())
            return import ? QString() : QStringLiteral("Unknown");
        return several && !import ? QStringLiteral("Multiple; ") + first : first;
    });
}

QString OBReportPreview::OB_ReportTextRead(const QString& path, bool* locked)
{
    if (locked)
        *locked = false;
    static const QStringList excluded = {"EXE", "PDF", "VQM", "XLS", "HTML"};
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || excluded.contains(info.suffix().toUpper()))
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (locked)
            *locked = true;
        return QString();
    }
    // Enough bytes for 3000 characters of a plain report; RTF needs more for its mark-up.
    const QByteArray head = file.read(256 * 1024);
    if (head.contains('\0'))
        return QString(); // no text document
    QString text;
    if (head.startsWith("{\\rtf")) {
        // A light reading of the RTF body: drop groups of control words, keep the paragraphs.
        QString raw = QString::fromLatin1(head);
        // Paragraph marks turn into CR LF before the general removal of control words below, which
        // would otherwise delete them. The word boundary leaves longer control words that begin
        // with par alone.
        raw.replace(QRegularExpression(QStringLiteral("\\\\par[d]?\\b ?")), kCRLF);
        raw.remove(QRegularExpression(QStringLiteral("\\{\\\\\\*[^{}]*\\}")));
        raw.remove(QRegularExpression(QStringLiteral("\\{\\\\(fonttbl|colortbl|stylesheet)[^}]*(\\}[^}]*)*\\}")));
        raw.remove(QRegularExpression(QStringLiteral("\\\\[a-zA-Z]+-?\\d* ?")));
        raw.remove(u'{').remove(u'}');
        text = raw;
    } else {
        text = QString::fromLocal8Bit(head);
    }
    return text.left(kPreviewCharacters);
}

QString OBReportPreview::OB_CaptionFormat(const QString& name, int n)
{
    QString caption = name;
    // With n = 10, Part Number becomes Part Nu... and the colon comes after that, so a result can
    // be n + 1 characters long.
    if (n > 3 && caption.size() > n)
        caption = caption.left(n - 3) + QStringLiteral("...");
    QString trimmed = caption;
    while (trimmed.endsWith(u' '))
        trimmed.chop(1);
    // Blanks are set aside just for this test: a name ending in a colon and blanks keeps them and
    // gets no second colon.
    if (!trimmed.endsWith(u':'))
        caption += u':';
    return caption;
}

long OBReportPreview::OB_RowItem(int row)
{
    // Row 1 gives item 8 and row 6 gives item 19. Row 0 and rows out of range give -1, which
    // OB_SBReportGetInfo takes as the software template.
    static constexpr std::array<long, 9> items = {-1, 8, 7, 1, 2, 3, 19, 15, 28};
    return row >= 0 && row < 9 ? items[static_cast<std::size_t>(row)] : -1;
}

bool OBReportPreview::OB_SBReportGetInfo(const QString& path, long item, QString* caption, QString& value,
                                         int captionLength, int valueLength, bool import, bool detect)
{
    return vq::TrapOk(label("OB_SBReportGetInfo"), [&] {
        // The caption is set before the file is read, so a locked or empty report still gets one.
        // For an item that is neither -1 nor 1 to 28 it stays as the caller left it.
        if (caption) {
            if (item == -1)
                *caption = QStringLiteral("Software Type:");
            else if (item >= 1 && item <= 28)
                *caption = OB_CaptionFormat(TemplateSettings().ReportInfoItems[static_cast<std::size_t>(item)].DisplayName,
                                            captionLength);
        }
        // Locked and empty results are cached as well, so filling all rows for one report costs a
        // single read.
        if (!m_cacheValid || path != m_cachedPath) {
            m_cachedPath = path;
            m_cachedText = OB_ReportTextRead(path, &m_cachedLocked);
            m_cacheValid = true;
        }
        if (m_cachedLocked) {
            value = QStringLiteral("File Locked");
            return;
        }
        if (m_cachedText.isEmpty()) {
            value.clear();
            return;
        }
        if (item == -1) {
            // With detection off in import form, value keeps what the caller put in.
            if (detect)
                value = OB_SBSoftwareTypeGet(m_cachedText, import);
            else if (!import)
                value = QStringLiteral("N/A");
            return;
        }
        value = DIRIExtractResult(item, m_cachedText, 0, m_cachedText);
        // With valueLength 10 a longer value keeps 7 characters plus the dots; a limit of 3 or
        // less cuts nothing.
        if (valueLength > 3 && !value.trimmed().isEmpty() && value.size() > valueLength)
            value = value.left(valueLength - 3) + QStringLiteral("...");
    });
}

// Moves position back to the start of its line and returns that line without its CR LF. For AB,
// CR, LF, CD, position 6 becomes 5 and gives CD. Below position 3 no earlier CR LF can fit, and a
// negative start would make lastIndexOf count from the end of the text.
QString OB_LineCurrent(const QString& text, long& position)
{
    if (position <= 0 || position > text.size()) {
        position = 0;
        return QString();
    }
    // A line feed at the position itself belongs to the line before.
    const qsizetype before = position >= 3 ? text.lastIndexOf(kCRLF, position - 3) : -1;
    const qsizetype begin = before >= 0 ? before + 2 : 0;
    position = static_cast<long>(begin) + 1;
    const qsizetype end = text.indexOf(kCRLF, begin);
    return text.mid(begin, end < 0 ? -1 : end - begin);
}

QString OB_LineDown(const QString& text, long& position)
{
    if (position <= 0 || position > text.size()) {
        position = 0;
        return QString();
    }
    const QChar c = text.at(position - 1);
    if (c == u'\r') {
        position += 2;
    } else if (c == u'\n') {
        // On the line feed the break is half passed already; a search for the next CR LF from here
        // would skip a whole line.
        position += 1;
    } else {
        const qsizetype next = text.indexOf(kCRLF, position - 1);
        if (next < 0) {
            position = 0;
            return QString();
        }
        // The found index counts from 0 and position from 1, so 3 steps over the CR LF: for AB,
        // CR, LF, CD, index 2 gives position 5.
        position = static_cast<long>(next) + 3;
    }
    // A text that ends in CR LF therefore yields no empty last line.
    if (position > text.size()) {
        position = 0;
        return QString();
    }
    const qsizetype end = text.indexOf(kCRLF, position - 1);
    return text.mid(position - 1, end < 0 ? -1 : end - (position - 1));
}
