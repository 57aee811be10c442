#pragma once
// What the object browser shows of a report before it is imported: which software template fits
// it (a line holding five of the template's measurement-header words, each followed by the
// separator of its software type), and the report-information rows of the preview strip.

#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

// The templates of the Templates folder as far as detection needs them. Built once per browser
// window and kept in the order the folder listing gives the files.
struct OBTemplateHeaders {
    QString Name;                 // file name without extension
    std::array<QString, 9> Header; // AX, NOMINAL, +TOL, -TOL, MEAS, BONUS, DEV, MAX, MIN (upper case)
    long Type = -1;               // software type 0..30, -1 when not known
};

class OBReportPreview {
public:
    // Reads the templates of the folder in use (with their extension); false after an error.
    bool OB_SBSoftwareTypeIN();
    // For tests and for callers that already hold the dictionaries.
    void setTemplates(std::vector<OBTemplateHeaders> templates);
    const std::vector<OBTemplateHeaders>& templates() const { return m_templates; }
    void release();

    // The template fitting the report text: "Unknown", the name, or "Multiple; " and the first
    // fitting name; in import form empty, the name, or the first name.
    QString OB_SBSoftwareTypeGet(const QString& text, bool import);
    bool OB_LineIsMeasHeader(const QString& line, const QString& templateName) const;

    // The first 3000 characters of a text or RTF report; empty for excluded kinds and files
    // that are no text. `locked` is set when the file exists but cannot be read.
    static QString OB_ReportTextRead(const QString& path, bool* locked = nullptr);

    // One preview row: item -1 the software template, otherwise a report-information item.
    // The text is read again only when the path differs from the one read last.
    bool OB_SBReportGetInfo(const QString& path, long item, QString* caption, QString& value, int captionLength,
                            int valueLength, bool import, bool detect = true);

    // A display name cut to n characters ("..." in the last three) and ended by ":".
    static QString OB_CaptionFormat(const QString& name, int n);
    // The report-information item of preview row 1..8.
    static long OB_RowItem(int row);

private:
    std::vector<OBTemplateHeaders> m_templates;
    bool m_templatesRead = false;
    QString m_cachedPath;
    QString m_cachedText;
    bool m_cachedLocked = false;
    bool m_cacheValid = false;
};

// Line cursor over a text whose lines end in CR LF; positions count from 1, 0 marks the end.
QString OB_LineCurrent(const QString& text, long& position);
QString OB_LineDown(const QString& text, long& position);
