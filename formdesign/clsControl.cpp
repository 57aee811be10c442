/*
 * Converts between the 32 info positions of a control and its typed members. InfoSet looks up the
 * position's rule in kRules, lets ValueVerify replace an unusable value by the rule's default, and
 * stores the result through a setter or straight into a member; InfoGet reads the member back. The
 * table and the two switches must keep the same numbering, since the control lines of the
 * page-region files are written and read by position. The name and caption setters keep TABs and
 * line breaks out, because these would split such a line.
 */
#include "clsControl.h"

#include "RuntimeError.h"
#include "basVelquor.h"
#include "clsUtilix.h"

#include <array>

namespace {

// Type, default and accepted range of one info position as a page-region line stores it.
struct InfoRule {
    enValueTypeValue type;
    double defaultValue; // numbers and flags; texts default to ""
    // The bounds count only when ranged is true; the zeros in the other rules are not a range of 0
    // to 0.
    double lower;
    double upper;
    bool ranged;
};

constexpr InfoRule text{VT_String, 0, 0, 0, false};
constexpr InfoRule anyLong(double d) { return {VT_Long, d, 0, 0, false}; }
constexpr InfoRule intIn(double d, double lo, double hi) { return {VT_Integer, d, lo, hi, true}; }
constexpr InfoRule longIn(double d, double lo, double hi) { return {VT_Long, d, lo, hi, true}; }
constexpr InfoRule flag{VT_Boolen, 0, 0, 0, false};

// Index = info position; entry 0 is unused.
constexpr std::array<InfoRule, kCNInfoLast + 1> kRules = {{
    text,                                                         // (none)
    text,                                                         // 1 Name
    anyLong(100), anyLong(100), anyLong(500), anyLong(200),       // 2..5 Left, Top, Width, Height
    intIn(1, 0, 1), intIn(1, 0, 1),                               // 6, 7 Visible, Printable
    text,                                                         // 8 DataField
    intIn(0, 0, 2),                                               // 9 Alignment
    anyLong(16777215),                                            // 10 BackColor (0 for a line)
    intIn(1, 0, 1), intIn(1, 0, 5), intIn(1, 0, 1), intIn(1, 1, 5), // 11..14 BackStyle .. BorderWidth
    text,                                                         // 15 FontName
    {VT_Double, 8, 1, 32, true},                                  // 16 FontSize
    flag, flag, flag, flag,                                       // 17..20 bold, italic, strike, underline
    anyLong(0),                                                   // 21 ForeColor
    longIn(0, 0, 999999),                                         // 22 MaxLength
    intIn(0, 0, 1), intIn(0, 0, 7),                               // 23, 24 Numeric, FillStyle
    anyLong(0), anyLong(0), anyLong(0), anyLong(0),               // 25..28 PDF offsets
    intIn(0, 0, 5),                                               // 29 Shape
    longIn(1, 1, 999999),                                         // 30 TabOrder
    intIn(0, 0, 1),                                               // 31 Value
    text,                                                         // 32 Caption
}};

const QString kLabel = QStringLiteral("clsControl: ");

} // namespace

QString CTRegionName(long region)
{
    static const char* const names[kRegionCount] = {"All Data Header", "All Data Footer", "PPAP Header",
                                                    "PPAP Footer",     "Notes",           "Title Page",
                                                    "Traceability",    "Capability Charts", "Graphic Charting",
                                                    "Plots"};
    // The names stand in order of region number, so a new region needs its name at the matching
    // place; a number outside the table gives an empty string.
    return region >= 0 && region < kRegionCount ? QString::fromLatin1(names[region]) : QString();
}

// Swaps characters one for one, so the length stays the same and a CR LF pair becomes two blanks,
// whereas SetCaption makes one mark of it.
QString clsControl::oneLine(const QString& value)
{
    QString out = value;
    for (QChar& c : out)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return out;
}

bool clsControl::SetName(const QString& name)
{
    return vq::Trap(kLabel + QStringLiteral("Let Name"), false, [&] {
        // The name is refused instead of altered, and the old one stays. A TAB would shift every
        // later field of the control line: the text after it would be read as Left.
        if (name.contains(QLatin1Char('\t')) || name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n')))
            vq::Raise(vq::errInvalidCall, QStringLiteral("A control name cannot hold a TAB or a line break"));
        m_name = name;
        return true;
    });
}

void clsControl::SetCaption(const QString& v)
{
    QString caption = v;
    // The pair has to go first: A, CR, LF, B becomes A~B, while replacing CR and LF singly would
    // give A~~B.
    caption.replace(QLatin1String("\r\n"), QLatin1String("~"));
    caption.replace(QLatin1Char('\r'), QLatin1Char('~'));
    caption.replace(QLatin1Char('\n'), QLatin1Char('~'));
    // A TAB separates fields and the caption is the last of them, so the text behind it would be
    // lost on reading.
    caption.replace(QLatin1Char('\t'), QLatin1Char(' '));
    m_caption = caption;
}

vq::Variant clsControl::InfoGet(long position) const
{
    // MCCNSettingsLineGet tells flags from numbers by the kind of Variant returned here, so
    // changing a member's type also changes the text written to the file.
    switch (position) {
    case cnName: return m_name;
    case cnLeft: return m_left;
    case cnTop: return m_top;
    case cnWidth: return m_width;
    case cnHeight: return m_height;
    case cnVisible: return m_visible;
    case cnPrintable: return m_printable;
    case cnDataField: return m_dataField;
    case cnAlignment: return m_alignment;
    case cnBackColor: return m_backColor;
    case cnBackStyle: return m_backStyle;
    case cnBorderStyleCX: return m_borderStyleCX;
    case cnBorderStyleSM: return m_borderStyleSM;
    case cnBorderWidth: return m_borderWidth;
    case cnFontName: return m_fontName;
    case cnFontSize: return m_fontSize;
    case cnFontBold: return m_fontBold;
    case cnFontItalic: return m_fontItalic;
    case cnFontStrikethrough: return m_fontStrikethrough;
    case cnFontUnderline: return m_fontUnderline;
    case cnForeColor: return m_foreColor;
    case cnMaxLength: return m_maxLength;
    case cnNumeric: return m_numeric;
    case cnFillStyle: return m_fillStyle;
    case cnPDFOffHeight: return m_pdfOffHeight;
    case cnPDFOffLeft: return m_pdfOffLeft;
    case cnPDFOffTop: return m_pdfOffTop;
    case cnPDFOffWidth: return m_pdfOffWidth;
    case cnShape: return m_shape;
    case cnTabOrder: return m_tabOrder;
    case cnValue: return m_value;
    case cnCaption: return m_caption;
    // Empty marks a position that does not exist, such as 0 or 33.
    default: return {};
    }
}

bool clsControl::InfoSet(long position, const vq::Variant& value)
{
    return vq::Trap(kLabel + QStringLiteral("InfoSet"), false, [&] {
        // Position 0 has a table entry but is not a valid position; the test also keeps the index
        // below inside kRules. No error is raised, only false returned.
        if (position < 1 || position > kCNInfoLast)
            return false;
        const InfoRule& rule = kRules[static_cast<std::size_t>(position)];
        double defaultValue = rule.defaultValue;
        // A line control without a stored colour gets 0 where other types get 16777215, so the
        // type must be set before this position.
        if (position == cnBackColor && m_controlType == ctLine)
            defaultValue = 0;
        // The fallback is made in the kind the rule asks for: false for flags, empty text for
        // strings, otherwise the number.
        const vq::Variant fallback = rule.type == VT_Boolen ? vq::Variant(defaultValue != 0)
                                     : rule.type == VT_String ? vq::Variant(QString())
                                                              : vq::Variant(defaultValue);
        // Unranged rules pass Empty bounds. With a range, an Alignment of 5 lies outside 0 to 2
        // and becomes 0, and a FontSize of 40 becomes 8.
        const vq::Variant v = Utilix().ValueVerify(rule.type, value, fallback,
                                                   rule.ranged ? vq::Variant(rule.lower) : vq::Variant(),
                                                   rule.ranged ? vq::Variant(rule.upper) : vq::Variant());
        switch (position) {
        // SetName can refuse a value, so its result is returned in place of the true at the end.
        case cnName: return SetName(v.ToString());
        case cnLeft: m_left = v.ToLong(); break;
        case cnTop: m_top = v.ToLong(); break;
        case cnWidth: m_width = v.ToLong(); break;
        case cnHeight: m_height = v.ToLong(); break;
        case cnVisible: m_visible = v.ToInteger(); break;
        case cnPrintable: m_printable = v.ToInteger(); break;
        case cnDataField: SetDataField(v.ToString()); break;
        case cnAlignment: m_alignment = v.ToInteger(); break;
        case cnBackColor: m_backColor = v.ToLong(); break;
        case cnBackStyle: m_backStyle = v.ToInteger(); break;
        case cnBorderStyleCX: m_borderStyleCX = v.ToInteger(); break;
        case cnBorderStyleSM: m_borderStyleSM = v.ToInteger(); break;
        case cnBorderWidth: m_borderWidth = v.ToInteger(); break;
        case cnFontName: {
            const QString name = v.ToString();
            // The table gives texts no default but the empty one, so the default font is put in
            // here, for a missing field and a stored empty one alike.
            SetFontName(name.isEmpty() ? kCNDefaultFontName : name);
            break;
        }
        case cnFontSize: m_fontSize = v.ToDouble(); break;
        case cnFontBold: m_fontBold = v.ToBool(); break;
        case cnFontItalic: m_fontItalic = v.ToBool(); break;
        case cnFontStrikethrough: m_fontStrikethrough = v.ToBool(); break;
        case cnFontUnderline: m_fontUnderline = v.ToBool(); break;
        case cnForeColor: m_foreColor = v.ToLong(); break;
        case cnMaxLength: m_maxLength = v.ToLong(); break;
        case cnNumeric: m_numeric = v.ToInteger(); break;
        case cnFillStyle: m_fillStyle = v.ToInteger(); break;
        case cnPDFOffHeight: m_pdfOffHeight = v.ToLong(); break;
        case cnPDFOffLeft: m_pdfOffLeft = v.ToLong(); break;
        case cnPDFOffTop: m_pdfOffTop = v.ToLong(); break;
        case cnPDFOffWidth: m_pdfOffWidth = v.ToLong(); break;
        case cnShape: m_shape = v.ToInteger(); break;
        case cnTabOrder: m_tabOrder = v.ToLong(); break;
        case cnValue: m_value = v.ToInteger(); break;
        case cnCaption: SetCaption(v.ToString()); break;
        }
        return true;
    });
}
