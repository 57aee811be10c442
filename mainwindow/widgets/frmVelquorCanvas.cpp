/*
 * Turns stored form designs into widgets on the window's header, footer and page regions and keeps
 * their text in step with the data fields. VQ_FormLoadFormDesign goes through the regions,
 * VQ_CTLoad reads one design's lines, and VQ_CNAdd makes, places and fills a widget for each
 * control. The shared registry gControls leads from a key to the control and its widget, and the
 * widget's "Tag" property leads back to the key. Designs are measured in twips and converted to
 * pixels when drawn. Effects on tabs, icons and dividers go through the optional callbacks in
 * m_shell, so a callback that is not set is skipped.
 */
#include "frmVelquorCanvas.h"

#include "CanvasPicture.h"
#include "CanvasShapes.h"
#include "CanvasTextEntry.h"
#include "DataMatrixGlobals.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "Units.h"
#include "VelquorDataFields.h"
#include "basDataInterface.h"
#include "basMisc.h"
#include "basMiscCTFile.h"
#include "basMiscFormDesign.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "clsControls.h"
#include "clsUtilix.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QFont>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

QString label(const char* name) { return QStringLiteral("frmVelquor: ") + QLatin1String(name); }

// Rounds to the nearest pixel rather than cutting off: at 96 dpi a pixel is 15 twips, so 100 twips
// are 6.67 pixels and become 7.
int px(double twips) { return static_cast<int>(std::lround(vq::TwipsToPixelsX(twips))); }
int py(double twips) { return static_cast<int>(std::lround(vq::TwipsToPixelsY(twips))); }

// The icon keys of the page tabs 2..7 (regions 4..9); the first three have a disabled form "_DB".
const char* const kTabIcons[] = {"Notes_S", "TitlePage_S", "Traceability_S", "CapabilityCharts_S",
                                 "GraphicCharting_S", "Plots_S"};

// The fallback is used when the stored number does not convert to a valid colour; callers pass
// black for text and lines.
QColor color(long value, const QColor& fallback = Qt::white)
{
    const QColor c = vq::ColorFromLong(value);
    return c.isValid() ? c : fallback;
}

// A stored font name is used when it is installed or stands for an installed font (the
// Windows fonts the form designs name are substituted at start-up); else "MS Sans Serif".
QFont controlFont(const clsControl& c)
{
    const QString name = c.FontName();
    const bool known = Utilix().FontExists(name) || !QFont::substitutes(name).isEmpty();
    QFont font(known ? name : kCNDefaultFontName);
    // A stored size of zero or less becomes 8 points, since Qt does not accept such a size.
    font.setPointSizeF(c.FontSize() > 0 ? c.FontSize() : 8);
    font.setBold(c.FontBold());
    font.setItalic(c.FontItalic());
    font.setStrikeOut(c.FontStrikethrough());
    font.setUnderline(c.FontUnderline());
    return font;
}

// Gives the horizontal part only; callers add the vertical flag that suits their widget.
Qt::Alignment alignment(long value)
{
    return value == 1 ? Qt::AlignRight : value == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Text as the window controls show it: a resolved CR LF is one line break.
QString shown(const QString& text)
{
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return out;
}

// The background role depends on the widget: Window for check boxes and labels, Base for the text
// fields. The text colour is set in three roles so that one helper serves all these kinds.
void setColors(QWidget* w, QPalette::ColorRole back, const clsControl& c)
{
    QPalette pal = w->palette();
    pal.setColor(back, color(c.BackColor()));
    const QColor fore = color(c.ForeColor(), Qt::black);
    pal.setColor(QPalette::WindowText, fore);
    pal.setColor(QPalette::Text, fore);
    pal.setColor(QPalette::ButtonText, fore);
    w->setPalette(pal);
}

// Anything other than the two text entry kinds, including nullptr, gives an empty string.
QString textOf(QObject* o)
{
    if (auto* e = qobject_cast<QLineEdit*>(o))
        return e->text();
    if (auto* e = qobject_cast<QPlainTextEdit*>(o))
        return e->toPlainText();
    return QString();
}

// A multi-line field is written only when its text differs, because setPlainText resets the cursor
// and the undo history of a field the user may be typing in. The comparison uses the converted
// text, as toPlainText returns plain line feeds and a CR LF value would otherwise seem different
// each time.
void setTextOf(QObject* o, const QString& text)
{
    if (auto* l = qobject_cast<QLabel*>(o))
        l->setText(shown(text));
    else if (auto* line = qobject_cast<QLineEdit*>(o))
        line->setText(text);
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(o); edit && edit->toPlainText() != shown(text))
        edit->setPlainText(shown(text));
}

} // namespace

frmVelquorCanvas::frmVelquorCanvas(QWidget* window)
    : QObject(window)
    , m_window(window)
    , m_textEntry(new CanvasTextEntry(*this))
{
    for (long i = 0; i < kRegionCount; ++i) {
        auto* region = new QWidget(window);
        region->setObjectName(QStringLiteral("picContainer"));
        region->setProperty("Index", static_cast<int>(i));
        region->setAutoFillBackground(true);
        region->resize(0, 0);
        region->hide();
        m_regions[std::size_t(i)] = region;
        // For headers and footers the surface that carries the controls is the region itself;
        // whole pages replace it below. VQ_CTSetHeightWidth tells the two cases apart by comparing
        // these pointers.
        m_surfaces[std::size_t(i)] = region;
        if (i <= ctPPAPFooter)
            continue;
        // A whole page scrolls inside its region.
        auto* page = new QWidget(region);
        page->setObjectName(QStringLiteral("picScroll"));
        page->setProperty("Index", static_cast<int>(i));
        page->setAutoFillBackground(true);
        page->resize(0, 0);
        m_surfaces[std::size_t(i)] = page;
        // The bar is a child of the window, not of the region, so it does not move with the page.
        // Its number is that of the tab: region 4 belongs to bar 2.
        auto* bar = new QScrollBar(Qt::Vertical, window);
        bar->setObjectName(QStringLiteral("vsScroll"));
        bar->setProperty("Index", static_cast<int>(i - 2));
        bar->hide();
        m_scrollBars[std::size_t(i - 2)] = bar;
        // No focused control is passed, so moving the bar only shifts the page. The widgets are
        // looked up again at each change rather than captured.
        connect(bar, &QScrollBar::valueChanged, this, [this, i] {
            vq::TrapOk(label("vsScroll_Change"), [&] { VQ_TabScrollChange(ScrollBar(i - 2), Region(i), Surface(i), nullptr); });
        });
    }
    // A header or footer turns white itself, while behind a page the region keeps its own colour.
    for (QPointer<QWidget>& w : m_surfaces) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, Qt::white);
        w->setPalette(pal);
    }
}

frmVelquorCanvas::~frmVelquorCanvas() = default;

// An unknown region number gives nullptr, and so does a widget that has been destroyed, as the
// pointers are guarded ones.
QWidget* frmVelquorCanvas::Region(long region) const
{
    return region >= 0 && region < kRegionCount ? m_regions[std::size_t(region)].data() : nullptr;
}

QWidget* frmVelquorCanvas::Surface(long region) const
{
    return region >= 0 && region < kRegionCount ? m_surfaces[std::size_t(region)].data() : nullptr;
}

QScrollBar* frmVelquorCanvas::ScrollBar(long tab) const
{
    // The two grid tabs have no page scroll bar; slots 0 and 1 of the array stay empty.
    return tab >= 2 && tab <= 7 ? m_scrollBars[std::size_t(tab)].data() : nullptr;
}

// ---- registering and loading ---------------------------------------------------------------

bool frmVelquorCanvas::VQ_CTInitialize()
{
    return vq::Trap(label("VQ_CTInitialize"), false, [&] {
        if (!gControls)
            return false;
        // The regions are registered as controls too, so that their height and width in twips can
        // be looked up by the ID from MCCTGetID when controls are checked against the borders.
        for (long i = 0; i < kRegionCount; ++i) {
            auto region = std::make_shared<clsControl>();
            region->SetContainer(i);
            region->SetControlType(ctRegion);
            region->SetObject(Region(i));
            region->SetName(CTRegionName(i));
            gControls->ControlAdd(region);
        }
        return true;
    });
}

bool frmVelquorCanvas::VQ_CTFGInitialize(QObject* allDataGrid, QObject* ppapGrid)
{
    return vq::Trap(label("VQ_CTFGInitialize"), false, [&] {
        if (!gControls)
            return false;
        QObject* grids[] = {allDataGrid, ppapGrid};
        for (long i = 0; i < 2; ++i) {
            auto grid = std::make_shared<clsControl>();
            // For a grid the container is the grid's number, 0 or 1, which is also its tab.
            grid->SetContainer(i);
            grid->SetControlType(ctGrid);
            grid->SetObject(grids[i]);
            gControls->ControlAdd(grid);
            // Kept separately from the registry because the tab order and the enabling per tab
            // need the grids directly.
            m_grids[std::size_t(i)] = qobject_cast<QWidget*>(grids[i]);
        }
        return true;
    });
}

bool frmVelquorCanvas::VQ_FormLoadFormDesign(bool bolNoClear, long enCTName)
{
    clsUtilix& utx = Utilix();
    // Lock and unlock stand outside the trapped block, so an error during the load cannot leave
    // the window's drawing locked.
    utx.WndLock(m_window);
    const bool ok = vq::TrapOk(label("VQ_FormLoadFormDesign"), [&] {
        INIValueSet(107, vq::Variant(QString()));
        // -1 loads the designs from region 0 up to ctTraceability; any other value loads that one
        // region.
        const long first = enCTName == -1 ? 0 : enCTName;
        const long last = enCTName == -1 ? ctTraceability : enCTName;
        bool layout = false;
        for (long i = first; i <= last; ++i) {
            const QString name = INIValueGet(4, i).ToString();
            const bool present = !name.isEmpty();
            if (present) {
                VQ_CTLoad(i, bolNoClear, name);
            } else {
                // A region without a design name is emptied and given height 0, both in the
                // registry and on screen, so that no old size is left behind.
                VQ_CTClear(i);
                if (const auto region = gControls ? gControls->Control(MCCTGetID(i)) : nullptr)
                    region->SetHeight(0);
                Region(i)->resize(Region(i)->width(), 0);
            }
            const QString suffix = present ? QString() : QStringLiteral("_DB");
            if (i <= ctPPAPFooter) {
                // The tabs are laid out again only for a header or footer loaded while the window
                // is visible; during the initial load it is still hidden.
                layout = layout || (m_window && m_window->isVisible());
            } else if (i <= ctTraceability) {
                if (m_shell.TabEnable)
                    m_shell.TabEnable(i - 2, present);
                // A missing design gets the disabled picture: region 5 without a name puts
                // "TitlePage_S_DB" on tab 3.
                if (m_shell.TabIcon)
                    m_shell.TabIcon(i - 2, QLatin1String(kTabIcons[i - 4]) + suffix);
                if (m_shell.ViewMenuEnable)
                    m_shell.ViewMenuEnable(i, present);
            } else if (m_shell.TabIcon) {
                // Reached only when a region above ctTraceability is asked for by number; its icon
                // has no disabled form.
                m_shell.TabIcon(i - 2, QLatin1String(kTabIcons[i - 4]));
            }
        }
        if (layout && m_shell.TabResize)
            m_shell.TabResize();
        // Runs backwards because each call moves its region's controls to the front of the tab
        // sequence. The first region is handled last and so ends up first.
        for (long r = last; r >= first; --r)
            VQ_CNTabOrderSet(r);
        // The load may have disabled the tab being shown; the window then goes back to tab 0.
        if (m_shell.CurrentTab && m_shell.TabEnabled && m_shell.TabSelect && !m_shell.TabEnabled(m_shell.CurrentTab()))
            m_shell.TabSelect(0);
    });
    utx.WndUnLock();
    return ok;
}

bool frmVelquorCanvas::VQ_CTLoad(long region, bool bolNoClear, const QString& ctName)
{
    return vq::TrapOk(label("VQ_CTLoad"), [&] {
        QString path;
        const bool exists = MCCTExists(region, ctName, path);
        // Old controls are also removed when the design does not exist, even if the caller asked
        // to keep them.
        if (!bolNoClear || !exists)
            VQ_CTClear(region);
        QStringList messages;
        bool whole = true;
        if (exists) {
            // The size must be registered before the lines are read, since VQ_CNAdd checks each
            // control against it.
            VQ_CTSetHeightWidth(region, ctName, path);
            for (const QString& line : MCCTControlLines(path)) {
                QString error;
                const std::shared_ptr<clsControl> control = MCCNSettingsLineRead(line, region, &error);
                // An unreadable line is skipped and the rest of the design still loads. It is
                // reported only if the reader gave a text, but it always marks the design as not
                // loaded whole.
                if (!control) {
                    whole = false;
                    if (!error.isEmpty())
                        messages << error;
                    continue;
                }
                // A control outside the region stays placed and is only reported; it does not
                // count as a loss. Any other status but placed means the control is missing, and
                // the design is then not whole.
                const long status = VQ_CNAdd(control);
                if (status == cnAddOutOfBounds)
                    messages << QStringLiteral("Control out of bounds: ") + control->Name();
                else if (status != cnAddPlaced)
                    whole = false;
                if (status == cnAddUnrecognized)
                    messages << MCCNUnrecognizedText(*control);
            }
        } else {
            // A name whose design is not found is replaced by "[None]" in the settings, so it is
            // not looked for again. The test avoids writing the same value back.
            if (ctName != QLatin1String("[None]"))
                INIValueSet(4, vq::Variant(QStringLiteral("[None]")), region);
            VQ_CTSetHeightWidth(region, ctName, path);
        }
        if (region >= 0 && region < kRegionCount)
            m_loadedWhole[std::size_t(region)] = exists && whole;
        // Messages are held back in design mode and unless setting 5 is 1.
        if (messages.isEmpty() || m_designMode || INIValueGet(5).ToLong() != 1)
            return;
        bool inform = true;
        // A window that is not yet visible is not used as the owner of the message box.
        QObject* owner = m_window && m_window->isVisible() ? m_window.data() : nullptr;
        MCMsgBox(QStringLiteral("Form Design Load: ") + MCCTNameGet(region), messages.join(QStringLiteral("\r\n")),
                 mbInformation, owner, false, true, &inform);
        // The box can clear this flag through the pointer; setting 5 then becomes 0 and later
        // loads stay silent.
        if (!inform)
            INIValueSet(5, vq::Variant(0));
    });
}

bool frmVelquorCanvas::VQ_CTSetHeightWidth(long region, const QString& ctName, const QString& path)
{
    return vq::TrapOk(label("VQ_CTSetHeightWidth"), [&] {
        // A copy is passed because MCCTExists takes the path by reference, and the caller's string
        // is const here.
        QString file = path;
        const bool exists = MCCTExists(region, ctName, file);
        const long height = exists ? MCCTRegionHeight(region, file) : 0;
        const long width = exists ? MCCTRegionWidth() : 0;
        // The registry keeps the size in twips, while the widgets below get it in pixels.
        if (const auto member = gControls ? gControls->Control(MCCTGetID(region)) : nullptr) {
            member->SetHeight(height);
            member->SetWidth(width);
        }
        // The tab layout places the region; its page (or the header itself) is the size drawn.
        Surface(region)->resize(px(width), py(height));
        // A page without a design collapses its region to nothing. A page with one leaves the
        // region's size to the tab layout, and a header or footer is resized as a region directly.
        if (Surface(region) != Region(region) && !exists)
            Region(region)->resize(0, 0);
        else if (Surface(region) == Region(region))
            Region(region)->resize(px(width), py(height));
    });
}

// Makes the bare widget; position, look and content follow in VQ_CNAdd. A type with no case gives
// nullptr, which VQ_CNAdd does not test, so a type added between ctCheckBox and ctText needs a
// case here as well.
QWidget* frmVelquorCanvas::createWindowControl(const std::shared_ptr<clsControl>& control, const QString& key, QWidget* parent)
{
    const bool border = control->BorderStyleSM() == 1;
    QString arrayName;
    QWidget* widget = nullptr;
    switch (control->ControlType()) {
    case ctCheckBox:
        widget = new QCheckBox(parent);
        arrayName = QStringLiteral("chkCheckBox");
        break;
    case ctImage:
        widget = newPicture(parent, key);
        arrayName = QStringLiteral("picPicture");
        break;
    case ctMultiLineText: {
        auto* edit = new QPlainTextEdit(parent);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setFrameShape(border ? QFrame::Box : QFrame::NoFrame);
        widget = edit;
        arrayName = border ? QStringLiteral("txtTextBoxMLBR") : QStringLiteral("txtTextBoxML");
        break;
    }
    case ctText: {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(border);
        widget = edit;
        arrayName = border ? QStringLiteral("txtTextBoxBR") : QStringLiteral("txtTextBox");
        break;
    }
    // Labels, lines and shapes are named by their key. The other kinds share an array name and are
    // told apart by "Index".
    case ctLabel: widget = new QLabel(parent); break;
    case ctLine: widget = new vqCanvasLine(parent); break;
    case ctShape: widget = new vqCanvasShape(parent); break;
    default: return nullptr;
    }
    if (arrayName.isEmpty()) {
        widget->setObjectName(key);
    } else {
        // A new member of the kind's control array, after the hidden template 0.
        widget->setObjectName(arrayName);
        widget->setProperty("Index", static_cast<int>(++m_templateUpper[arrayName]));
    }
    // VQ_CNDataFieldSet reads this property to get from a widget back to its control.
    widget->setProperty("Tag", key);
    m_textEntry->Watch(widget);
    return widget;
}

// The casts are unchecked and rely on the pairing of type and widget in createWindowControl, so
// the two switches must be changed together.
void frmVelquorCanvas::applyProperties(const clsControl& c, QWidget* widget) const
{
    switch (c.ControlType()) {
    case ctCheckBox: {
        auto* box = static_cast<QCheckBox*>(widget);
        setColors(box, QPalette::Window, c);
        box->setAutoFillBackground(true);
        box->setChecked(c.Value() == 1);
        box->setFont(controlFont(c));
        // The caption is set directly only for a check box. Labels and text fields get theirs from
        // VQ_CTDataFillVRCN, which combines it with the data field.
        box->setText(c.Caption());
        break;
    }
    case ctImage:
        static_cast<vqCanvasPicture*>(widget)->setBorder(c.BorderStyleSM() == 1);
        break;
    case ctLabel: {
        auto* text = static_cast<QLabel*>(widget);
        // Without this Qt would guess the format, and data that looks like markup would be
        // rendered instead of shown as typed.
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setAlignment(alignment(c.Alignment()) | Qt::AlignTop);
        setColors(text, QPalette::Window, c);
        // The stored 1 is a transparent label, 0 an opaque one.
        text->setAutoFillBackground(std::abs(c.BackStyle() - 1) == 1);
        text->setFrameShape(c.BorderStyleSM() == 1 ? QFrame::Box : QFrame::NoFrame);
        text->setFont(controlFont(c));
        break;
    }
    case ctMultiLineText: {
        auto* edit = static_cast<QPlainTextEdit*>(widget);
        setColors(edit, QPalette::Base, c);
        edit->setFont(controlFont(c));
        // A plain text edit has no alignment of its own; it is set through the default option of
        // its document.
        QTextOption option = edit->document()->defaultTextOption();
        option.setAlignment(alignment(c.Alignment()));
        edit->document()->setDefaultTextOption(option);
        break;
    }
    case ctText: {
        auto* edit = static_cast<QLineEdit*>(widget);
        setColors(edit, QPalette::Base, c);
        edit->setFont(controlFont(c));
        edit->setAlignment(alignment(c.Alignment()) | Qt::AlignVCenter);
        edit->setTextMargins(1, 0, 1, 0);
        // 0 is no limit.
        edit->setMaxLength(c.MaxLength() > 0 ? c.MaxLength() : 32767);
        break;
    }
    case ctShape: {
        const long shape = c.Shape();
        const auto kind = shape == 1 ? vqCanvasShape::Oval : shape == 2 ? vqCanvasShape::RoundedRectangle : vqCanvasShape::Rectangle;
        static_cast<vqCanvasShape*>(widget)->setShape(kind, color(c.ForeColor(), Qt::black), c.BorderStyleSM(),
                                                      color(c.BackColor()), c.FillStyle());
        break;
    }
    default: break;
    }
}

// Places the widget in either case and returns true when it reaches past its region. With a region
// 10000 twips wide, a control at 9000 with width 1000 ends at 10000 and fits, while width 1500
// ends at 10500 and counts as outside. An unregistered region has size 0, so a control with any
// extent is outside.
bool frmVelquorCanvas::placeAndCheck(const clsControl& c, QWidget* widget, long region) const
{
    const auto member = gControls->Control(MCCTGetID(region));
    const long width = member ? member->Width() : 0;
    const long height = member ? member->Height() : 0;
    long left = c.Left(), top = c.Top(), right = 0, bottom = 0;
    if (c.ControlType() == ctLine) {
        // A line stores its end points: X1, Y1 as Left, Top and X2, Y2 as Width, Height.
        right = c.Width();
        bottom = c.Height();
        static_cast<vqCanvasLine*>(widget)->setLine(QPoint(px(c.Left()), py(c.Top())), QPoint(px(c.Width()), py(c.Height())),
                                                    color(c.BackColor(), Qt::black), c.BorderStyleCX(), c.BorderWidth());
    } else {
        right = c.Left() + c.Width();
        bottom = c.Top() + c.Height();
        // A negative stored size is drawn as 0, because Qt widgets cannot have one; the check
        // below still uses the stored values.
        widget->setGeometry(px(c.Left()), py(c.Top()), std::max(0, px(c.Width())), std::max(0, py(c.Height())));
    }
    return left < 0 || top < 0 || right > width || bottom > height;
}

long frmVelquorCanvas::VQ_CNAdd(const std::shared_ptr<clsControl>& control)
{
    // An error caught here is returned as cnAddFailed, so the caller can carry on with the next
    // line of the design.
    return vq::Trap(label("VQ_CNAdd"), static_cast<long>(cnAddFailed), [&]() -> long {
        if (!gControls || !control)
            vq::Raise(vq::errObjectNotSet);
        const long type = control->ControlType();
        // The range test relies on the order of the type constants: the drawable kinds lie between
        // ctCheckBox and ctText.
        if (type < ctCheckBox || type > ctText)
            return cnAddUnrecognized;
        QWidget* parent = Surface(control->Container());
        if (!parent)
            vq::Raise(vq::errInvalidCall, QStringLiteral("No page region ") + QString::number(control->Container()));
        // Registered before the widget is made, because the key returned becomes the widget's tag
        // and, for some kinds, its name.
        const QString key = gControls->ControlAdd(control);
        QWidget* widget = createWindowControl(control, key, parent);
        // Must come before the data is filled in, as VQ_CTDataFillVRCN writes to the widget it
        // finds through the control.
        control->SetObject(widget);
        // Later lines of the file lie on top of earlier ones.
        widget->raise();
        const bool outside = placeAndCheck(*control, widget, control->Container());
        applyProperties(*control, widget);
        // Check boxes, lines and shapes have no content to load; applyProperties and placeAndCheck
        // have already completed them.
        if (type == ctImage)
            VQ_CNPictureLoad(key, true, false);
        else if (type == ctLabel || type == ctMultiLineText || type == ctText)
            VQ_CTDataFillVRCN(key);
        // Done last, so that the widget appears with its final place and text. Any stored value
        // other than 1 hides it.
        widget->setVisible(control->Visible() == 1);
        return outside ? cnAddOutOfBounds : cnAddPlaced;
    });
}

bool frmVelquorCanvas::VQ_CTClear(long region)
{
    return vq::TrapOk(label("VQ_CTClear"), [&] {
        if (!gControls)
            return;
        for (const QString& key : gControls->ControlKeys(ctCheckBox)) {
            const auto c = gControls->Control(key);
            // Controls are chosen by their container, so those of other regions stay untouched.
            if (c && c->Container() == region)
                VQ_CNControlRemove(key);
        }
    });
}

bool frmVelquorCanvas::VQ_CNControlRemove(const QString& strControlID)
{
    return vq::TrapOk(label("VQ_CNControlRemove"), [&] {
        if (!gControls)
            vq::Raise(vq::errObjectNotSet);
        if (const auto c = gControls->Control(strControlID)) {
            if (QObject* widget = c->Object()) {
                // Taken out of the tab sequence while the pointer is still valid, and only then
                // deleted.
                m_tabSequence.removeAll(qobject_cast<QWidget*>(widget));
                delete widget;
            }
            // Others may still share the control object, so its pointer to the deleted widget is
            // cleared before the registry entry goes.
            c->SetObject(nullptr);
        }
        gControls->ControlRemove(strControlID);
    });
}

bool frmVelquorCanvas::VQ_CNTabOrderSet(long region)
{
    return vq::TrapOk(label("VQ_CNTabOrderSet"), [&] {
        // Each window control put first in the window's tab sequence, as a tab index of 0 does.
        const auto putFirst = [this](QWidget* w) {
            if (!w)
                return;
            // Removing the widget first keeps it from being listed twice when a region is loaded
            // again.
            m_tabSequence.removeAll(w);
            m_tabSequence.prepend(w);
        };
        std::vector<std::shared_ptr<clsControl>> controls;
        const vq::Variant keys = MCCNListbyContainer(region);
        if (keys.IsArray())
            for (const vq::Variant& key : keys.Array().Data()) {
                const auto c = gControls->Control(key.ToString());
                const long type = c ? c->ControlType() : 0;
                // Only kinds that take keyboard input are part of the tab sequence.
                if (type == ctCheckBox || type == ctMultiLineText || type == ctText)
                    controls.push_back(c);
            }
        // A stable sort, so controls with the same tab order keep their order in the container's
        // list.
        std::stable_sort(controls.begin(), controls.end(), [](const auto& a, const auto& b) { return a->TabOrder() < b->TabOrder(); });
        // Goes backwards because each call prepends: controls with orders 1, 2, 3 are put first as
        // 3, 2, 1 and end up as 1, 2, 3.
        for (auto it = controls.rbegin(); it != controls.rend(); ++it)
            putFirst(qobject_cast<QWidget*>((*it)->Object()));
        // The grid is placed before the controls of its footer and the tab strip before those of
        // the first header. With the regions handled from last to first, this gives strip, header,
        // grid, footer for the first tab.
        if (region == ctAllDataFooter)
            putFirst(m_grids[0]);
        else if (region == ctAllDataHeader && m_shell.TabStrip)
            putFirst(m_shell.TabStrip());
        else if (region == ctPPAPFooter)
            putFirst(m_grids[1]);
        // Drops the entries of widgets that have been destroyed in the meantime, before neighbours
        // are read.
        m_tabSequence.removeAll(nullptr);
        // Links each widget to the one after it. Qt can order only widgets of the same window, so
        // pairs from different windows are passed over.
        for (qsizetype i = 1; i < m_tabSequence.size(); ++i)
            if (m_tabSequence[i - 1]->window() == m_tabSequence[i]->window())
                QWidget::setTabOrder(m_tabSequence[i - 1], m_tabSequence[i]);
    });
}

// ---- info positions --------------------------------------------------------------------------

vq::Variant frmVelquorCanvas::VQ_CNInfoGet(const clsControl& control, long enCNInfoPos) const
{
    // An error gives an empty value instead of reaching the caller.
    return vq::Trap(label("VQ_CNInfoGet"), vq::Variant(), [&] { return control.InfoGet(enCNInfoPos); });
}

bool frmVelquorCanvas::VQ_CNInfoSet(clsControl& control, long enCNInfoPos, const vq::Variant& varValue) const
{
    return vq::TrapOk(label("VQ_CNInfoSet"), [&] { control.InfoSet(enCNInfoPos, varValue); });
}

// ---- data fields -----------------------------------------------------------------------------

bool frmVelquorCanvas::VQ_CTDataFillVR(bool onlyGeneralNotes)
{
    return vq::TrapOk(label("VQ_CTDataFillVR"), [&] {
        DISMMasterInitialize();
        if (!gControls)
            return;
        for (const QString& key : gControls->ControlKeys(ctCheckBox)) {
            const auto c = gControls->Control(key);
            // The limited refill touches only controls whose field is exactly "[Notes General]".
            if (c && (!onlyGeneralNotes || c->DataField() == QLatin1String("[Notes General]")))
                VQ_CTDataFillVRCN(key);
        }
    });
}

bool frmVelquorCanvas::VQ_CTDataFillVRCN(const QString& key)
{
    return vq::TrapOk(label("VQ_CTDataFillVRCN"), [&] {
        const auto c = gControls ? gControls->Control(key) : nullptr;
        if (!c)
            return;
        const long type = c->ControlType();
        // A picture has no text; its image is loaded again instead.
        if (type == ctImage) {
            VQ_CNPictureLoad(key, false, false);
            return;
        }
        if (type != ctLabel && type != ctMultiLineText && type != ctText)
            return;
        bool isPath = false;
        // The lookup also reports whether the text is a path. Such a text is shortened to fit the
        // control's size, provided the service for it is set; the stored value is not changed.
        QString text = VQ_CNDataFieldGet(type, c->DataField(), c->Caption(), nullptr, &isPath);
        if (isPath && !text.isEmpty() && FDServices().DataFieldShortPath)
            text = FDServices().DataFieldShortPath(text, c->Height(), c->Width());
        setTextOf(c->Object(), text);
    });
}

// Writes what the user entered back to the bound data field, then repeats it in other fields
// showing the same data. Returns false for a widget with no registered control or of a kind that
// cannot be edited, such as a label.
bool frmVelquorCanvas::VQ_CNDataFieldSet(QObject* cnControl, const QString& strAddInfo)
{
    return vq::Trap(label("VQ_CNDataFieldSet"), false, [&] {
        const QString key = cnControl ? cnControl->property("Tag").toString() : QString();
        const auto c = gControls && !key.isEmpty() ? gControls->Control(key) : nullptr;
        if (!c)
            return false;
        const long type = c->ControlType();
        if (type != ctImage && type != ctMultiLineText && type != ctText)
            return false;
        // A picture has no text of its own, so its new value is handed in by the caller.
        const QString value = type == ctImage ? strAddInfo : textOf(cnControl);
        // When nothing was stored there is nothing to repeat, and a picture has no text to pass
        // on; both still return true.
        if (!VQ_CNDataFieldStore(type, c->DataField(), value) || type == ctImage)
            return true;
        // Every text bound to exactly this field shows what was typed; labels wait for the refill.
        for (const QString& other : gControls->ControlKeys(ctCheckBox)) {
            const auto o = gControls->Control(other);
            // The field being typed in is part of this loop too; a multi-line one keeps its cursor
            // because setTextOf skips equal text.
            if (o && o->DataField() == c->DataField() && (o->ControlType() == ctMultiLineText || o->ControlType() == ctText))
                setTextOf(o->Object(), value);
        }
        return true;
    });
}

// ---- tabs, headers, scrolling, design mode ---------------------------------------------------

bool frmVelquorCanvas::VQ_TabCNStatus(long tab, bool sidePanelsOnly)
{
    clsUtilix& utx = Utilix();
    utx.WndLock(m_window);
    const bool ok = vq::TrapOk(label("VQ_TabCNStatus"), [&] {
        // With side panels only, the loop starts at tab 2 and leaves the grids, regions and
        // dividers as they are.
        for (long i = sidePanelsOnly ? 2 : 0; i <= 7; ++i) {
            const bool current = i == tab;
            if (!sidePanelsOnly) {
                if (i <= 1) {
                    if (m_grids[std::size_t(i)])
                        m_grids[std::size_t(i)]->setEnabled(current);
                    // A grid tab owns two regions, its header and its footer: tab 1 has regions 2
                    // and 3. A page tab has one, so tab 4 has region 6 below.
                    for (long r = 2 * i; r <= 2 * i + 1; ++r) {
                        Region(r)->setEnabled(current);
                        if (m_shell.DividerShow)
                            m_shell.DividerShow(r, current);
                    }
                } else {
                    Region(i + 2)->setEnabled(current);
                }
            }
            if (m_shell.SidePanelShow)
                m_shell.SidePanelShow(i, current);
        }
        if (m_window)
            m_window->update();
    });
    // Outside the trapped block, so the lock is released after an error as well.
    utx.WndUnLock();
    return ok;
}

bool frmVelquorCanvas::VQ_HFHideShow(bool keep)
{
    return vq::TrapOk(label("VQ_HFHideShow"), [&] {
        long shown = INIValueGet(8).ToLong();
        // With keep set, the dividers are only drawn to match setting 8. Otherwise the setting is
        // flipped first and the tabs are laid out again.
        if (!keep) {
            shown = shown == 0 ? 1 : 0;
            INIValueSet(8, vq::Variant(static_cast<int>(shown)));
            if (m_shell.TabResize)
                m_shell.TabResize();
        }
        if (!m_shell.DividerStyle)
            return;
        const QString tip = shown == 1 ? QStringLiteral("Hide Header Footers") : QStringLiteral("Show Header Footers");
        for (long d = 0; d <= 3; ++d) {
            // Dividers 0 and 2 belong to the headers, 1 and 3 to the footers. While these are
            // shown the header dividers point up and the footer ones down, the way they would
            // fold; when hidden, both are reversed.
            const bool upper = d == 0 || d == 2;
            const bool up = shown == 1 ? upper : !upper;
            m_shell.DividerStyle(d, up ? QStringLiteral("CTDividerUp") : QStringLiteral("CTDividerDown"), tip);
        }
    });
}

bool frmVelquorCanvas::VQ_ScrollSet()
{
    return vq::TrapOk(label("VQ_ScrollSet"), [&] {
        // The bars run from 0 to 100 per cent of the hidden part of a page. A setting of 5 gives a
        // line step of 5, a page step of 10 and a wheel increment of 10.
        const long change = INIValueGet(11).ToLong();
        for (long tab = 2; tab <= 7; ++tab) {
            QScrollBar* bar = ScrollBar(tab);
            bar->setRange(0, 100);
            bar->setSingleStep(static_cast<int>(change));
            bar->setPageStep(static_cast<int>(2 * change));
        }
        m_wheelIncrement = 2 * change;
    });
}

// Moves a page inside its region to match its scroll bar and, when a control has the focus, first
// sets the bar so that the control comes into view.
bool frmVelquorCanvas::VQ_TabScrollChange(QScrollBar* bar, QWidget* region, QWidget* page, QWidget* focused)
{
    return vq::Trap(label("VQ_TabScrollChange"), false, [&] {
        if (!bar || !region || !page || (m_window && m_window->isMinimized()))
            return false;
        // In twips, as the page is designed.
        const double visible = std::round(vq::PixelsToTwipsY(region->height()) - 25);
        const double pageHeight = vq::PixelsToTwipsY(page->height());
        const int state = m_window ? static_cast<int>(m_window->windowState()) : 0;
        // Goes back to the top when the whole page fits or the window state has changed since the
        // last reset, for example after maximizing.
        if (state != m_lastWindowState || visible - pageHeight >= 0) {
            // Setting the value would otherwise emit valueChanged, whose handler calls this method
            // again.
            const QSignalBlocker block(bar);
            bar->setValue(0);
            page->move(page->x(), 0);
            m_lastWindowState = state;
            return true;
        }
        if (focused && m_loaded) {
            const double top = vq::PixelsToTwipsY(focused->y());
            const double pageTop = vq::PixelsToTwipsY(page->y());
            const double regionTop = vq::PixelsToTwipsY(region->y());
            // Scrolls only when the control starts above the visible part or below its end, so
            // moving between visible fields does not make the page jump.
            if (top < std::abs(pageTop) || pageTop + top > regionTop + visible) {
                long value = std::lround(100 * top / pageHeight);
                // In the lower half the control's bottom edge is used, so that the whole of it
                // shows. With a page of 12000 twips, 5000 visible, a control at 9000 with height
                // 300 first gives 75, then 100 * 9300 / 12000 = 77.5, rounded to 78.
                if (value >= 50)
                    value = std::lround(100 * (top + vq::PixelsToTwipsY(focused->height())) / pageHeight);
                const QSignalBlocker block(bar);
                bar->setValue(static_cast<int>(std::clamp(value, 0L, 100L)));
            }
        }
        // The bar's share applies to the hidden height only, so 100 shows the end of the page. In
        // the same example, 78 moves the page up by 7000 * 78 / 100 = 5460 twips, and the control
        // appears at 3540.
        page->move(page->x(), -py((pageHeight - visible) * bar->value() / 100));
        return true;
    });
}

bool frmVelquorCanvas::VQ_CNFocusGot(QWidget* cnControl)
{
    return vq::TrapOk(label("VQ_CNFocusGot"), [&] {
        const long tab = m_shell.CurrentTab ? m_shell.CurrentTab() : 0;
        // On the two grid tabs there is no page to scroll, and without a CurrentTab callback tab 0
        // is assumed.
        if (tab >= 2 && tab <= 7)
            VQ_TabScrollChange(ScrollBar(tab), Region(tab + 2), Surface(tab + 2), cnControl);
    });
}

bool frmVelquorCanvas::VQ_CNHighlight(long region, const QList<QPoint>& markers)
{
    return vq::TrapOk(label("VQ_CNHighlight"), [&] {
        QWidget* surface = Surface(region);
        for (int i = 0; i < 4; ++i) {
            QPointer<QWidget>& marker = m_markers[std::size_t(i)];
            // The four markers are made on first use and kept. If one is destroyed along with its
            // page, the guarded pointer turns null and a new one is made.
            if (!marker) {
                marker = new QWidget(surface ? surface : m_window.data());
                marker->setObjectName(QStringLiteral("picHighlight(%1)").arg(i));
                marker->setAttribute(Qt::WA_StyledBackground);
                marker->setStyleSheet(QStringLiteral("background: #000080;"));
                marker->setFixedSize(std::max(4, px(60)), std::max(4, py(60)));
            }
            // Markers without a point are hidden, so an empty list removes the highlight.
            if (!surface || i >= markers.size()) {
                marker->hide();
                continue;
            }
            // Changing the parent hides a widget, which is why show() follows; raise() then puts
            // the marker above the controls.
            if (marker->parentWidget() != surface)
                marker->setParent(surface);
            marker->move(px(markers[i].x()), py(markers[i].y()));
            marker->show();
            marker->raise();
        }
    });
}

bool frmVelquorCanvas::VQ_CTEdit(long enCTType, const QString& strCTName, bool bolFinished)
{
    // Keeps VQ_CTLoad from showing its messages during this load. It is reset after the trapped
    // block, so an error cannot leave it set.
    m_designMode = true;
    const bool ok = vq::TrapOk(label("VQ_CTEdit"), [&] {
        // Indexed by region: header and footer share a tab, so region 3 leads to tab 1 and region
        // 5 to tab 3.
        static const long kTabOfRegion[] = {0, 0, 1, 1, 2, 3, 4};
        if (m_shell.TabSelect && enCTType >= 0 && enCTType <= ctTraceability)
            m_shell.TabSelect(kTabOfRegion[enCTType]);
        // An empty name keeps the design already stored for the region and simply loads it again.
        if (!strCTName.isEmpty())
            INIValueSet(4, vq::Variant(strCTName), enCTType);
        VQ_FormLoadFormDesign(false, enCTType);
        if (!bolFinished) {
            // Headers and footers hidden by the user are shown for the editing and remembered, so
            // that the finishing call hides them again. If they were already shown, the flag stays
            // false and nothing is toggled at the end.
            if (INIValueGet(8).ToLong() == 0) {
                m_headersShownForDesign = true;
                VQ_HFHideShow(false);
            }
        } else if (m_headersShownForDesign) {
            m_headersShownForDesign = false;
            VQ_HFHideShow(false);
        }
    });
    m_designMode = false;
    return ok;
}
