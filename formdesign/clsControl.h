#pragma once
// One member of the form-design collection gControls: a page region (type 1), a data grid
// (type 2) or a designed control (types 10 to 16) placed on a region. Every attribute starts
// at zero, false or the empty text.
//
// The 32 stored attributes are also reached by their info position (enCNInfoPos), the order
// of the fields of a control line in a page-region file: InfoGet and InfoSet coerce a value to
// the position's type, default and accepted range, so a file's out-of-range or malformed field
// becomes the default, never a clamped value.

#include "Variant.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>

enum enControlType : long {
    ctRegion = 1,
    ctGrid = 2,
    ctCheckBox = 10,
    ctImage = 11,
    ctLabel = 12,
    ctLine = 13,
    ctMultiLineText = 14,
    ctShape = 15,
    ctText = 16,
};

// Page regions of the report-page canvas.
enum enCTType : long {
    ctAllDataHeader = 0,
    ctAllDataFooter = 1,
    ctPPAPHeader = 2,
    ctPPAPFooter = 3,
    ctNotes = 4,
    ctTitlePage = 5,
    ctTraceability = 6,
    ctCapabilityCharts = 7,
    ctGraphicCharting = 8,
    ctPlots = 9,
};
constexpr long kRegionCount = 10;
// The region's name ("All Data Header" ... "Plots"); "" outside 0..9.
QString CTRegionName(long region);

enum enCNInfoPos : long {
    cnName = 1, cnLeft, cnTop, cnWidth, cnHeight, cnVisible, cnPrintable, cnDataField, cnAlignment,
    cnBackColor, cnBackStyle, cnBorderStyleCX, cnBorderStyleSM, cnBorderWidth, cnFontName, cnFontSize,
    cnFontBold, cnFontItalic, cnFontStrikethrough, cnFontUnderline, cnForeColor, cnMaxLength, cnNumeric,
    cnFillStyle, cnPDFOffHeight, cnPDFOffLeft, cnPDFOffTop, cnPDFOffWidth, cnShape, cnTabOrder, cnValue,
    cnCaption,
};
constexpr long kCNInfoLast = cnCaption;

// The font a control without a font name, or with one that is not installed, is shown in.
inline const QString kCNDefaultFontName = QStringLiteral("MS Sans Serif");

class clsControl : public vq::Object {
public:
    using Integer = std::int16_t;
    using Long = std::int32_t;

    Long ControlType() const { return m_controlType; }
    void SetControlType(Long v) { m_controlType = v; }
    Long Container() const { return m_container; }
    void SetContainer(Long v) { m_container = v; }
    // The live window control that shows this member (not stored).
    QObject* Object() const { return m_object; }
    void SetObject(QObject* object) { m_object = object; }

    QString Name() const { return m_name; }
    // A TAB, CR or LF would split the control's line in its page-region file: such a name is
    // refused (reported, false) and the old name kept.
    bool SetName(const QString& name);
    Long Left() const { return m_left; }
    void SetLeft(Long v) { m_left = v; }
    Long Top() const { return m_top; }
    void SetTop(Long v) { m_top = v; }
    Long Width() const { return m_width; }
    void SetWidth(Long v) { m_width = v; }
    Long Height() const { return m_height; }
    void SetHeight(Long v) { m_height = v; }
    Integer Visible() const { return m_visible; }
    void SetVisible(Integer v) { m_visible = v; }
    Integer Printable() const { return m_printable; }
    void SetPrintable(Integer v) { m_printable = v; }
    QString DataField() const { return m_dataField; }
    void SetDataField(const QString& v) { m_dataField = oneLine(v); }
    Integer Alignment() const { return m_alignment; }
    void SetAlignment(Integer v) { m_alignment = v; }
    Long BackColor() const { return m_backColor; }
    void SetBackColor(Long v) { m_backColor = v; }
    Integer BackStyle() const { return m_backStyle; }
    void SetBackStyle(Integer v) { m_backStyle = v; }
    Integer BorderStyleCX() const { return m_borderStyleCX; }
    void SetBorderStyleCX(Integer v) { m_borderStyleCX = v; }
    Integer BorderStyleSM() const { return m_borderStyleSM; }
    void SetBorderStyleSM(Integer v) { m_borderStyleSM = v; }
    Integer BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(Integer v) { m_borderWidth = v; }
    QString FontName() const { return m_fontName; }
    void SetFontName(const QString& v) { m_fontName = oneLine(v); }
    double FontSize() const { return m_fontSize; }
    void SetFontSize(double v) { m_fontSize = v; }
    bool FontBold() const { return m_fontBold; }
    void SetFontBold(bool v) { m_fontBold = v; }
    bool FontItalic() const { return m_fontItalic; }
    void SetFontItalic(bool v) { m_fontItalic = v; }
    bool FontStrikethrough() const { return m_fontStrikethrough; }
    void SetFontStrikethrough(bool v) { m_fontStrikethrough = v; }
    bool FontUnderline() const { return m_fontUnderline; }
    void SetFontUnderline(bool v) { m_fontUnderline = v; }
    Long ForeColor() const { return m_foreColor; }
    void SetForeColor(Long v) { m_foreColor = v; }
    Long MaxLength() const { return m_maxLength; }
    void SetMaxLength(Long v) { m_maxLength = v; }
    Integer Numeric() const { return m_numeric; }
    void SetNumeric(Integer v) { m_numeric = v; }
    Integer FillStyle() const { return m_fillStyle; }
    void SetFillStyle(Integer v) { m_fillStyle = v; }
    Long PDFOffHeight() const { return m_pdfOffHeight; }
    void SetPDFOffHeight(Long v) { m_pdfOffHeight = v; }
    Long PDFOffLeft() const { return m_pdfOffLeft; }
    void SetPDFOffLeft(Long v) { m_pdfOffLeft = v; }
    Long PDFOffTop() const { return m_pdfOffTop; }
    void SetPDFOffTop(Long v) { m_pdfOffTop = v; }
    Long PDFOffWidth() const { return m_pdfOffWidth; }
    void SetPDFOffWidth(Long v) { m_pdfOffWidth = v; }
    Integer Shape() const { return m_shape; }
    void SetShape(Integer v) { m_shape = v; }
    Long TabOrder() const { return m_tabOrder; }
    void SetTabOrder(Long v) { m_tabOrder = v; }
    Integer Value() const { return m_value; }
    void SetValue(Integer v) { m_value = v; }
    // The stored form: a line break is "~". A line break given here becomes "~" and a TAB a
    // blank, so the caption always fits on its line of the page-region file.
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& v);

    // The attribute of an info position 1..32 (Empty outside).
    vq::Variant InfoGet(long position) const;
    // Stores a value into the attribute of an info position after coercion to its type, its
    // default and its range (an Empty or unreadable value takes the default). BackColor's default
    // depends on ControlType, so set the type first. False for a position outside 1..32 and for
    // a refused name.
    bool InfoSet(long position, const vq::Variant& value);

private:
    static QString oneLine(const QString& text);

    Long m_controlType = 0;
    Long m_container = 0;
    QPointer<QObject> m_object;
    QString m_name;
    Long m_left = 0;
    Long m_top = 0;
    Long m_width = 0;
    Long m_height = 0;
    Integer m_visible = 0;
    Integer m_printable = 0;
    QString m_dataField;
    Integer m_alignment = 0;
    Long m_backColor = 0;
    Integer m_backStyle = 0;
    Integer m_borderStyleCX = 0;
    Integer m_borderStyleSM = 0;
    Integer m_borderWidth = 0;
    QString m_fontName;
    double m_fontSize = 0;
    bool m_fontBold = false;
    bool m_fontItalic = false;
    bool m_fontStrikethrough = false;
    bool m_fontUnderline = false;
    Long m_foreColor = 0;
    Long m_maxLength = 0;
    Integer m_numeric = 0;
    Integer m_fillStyle = 0;
    Long m_pdfOffHeight = 0;
    Long m_pdfOffLeft = 0;
    Long m_pdfOffTop = 0;
    Long m_pdfOffWidth = 0;
    Integer m_shape = 0;
    Long m_tabOrder = 0;
    Integer m_value = 0;
    QString m_caption;
};
