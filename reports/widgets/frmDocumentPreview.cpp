/*
 * Shows the preview PDFs one at a time in an embedded viewer and drives paging, zoom, view mode,
 * rotation, printing and exporting. The caller's tab-separated strings must be set before the form
 * load, which splits them into parallel path, name and flag lists; the combo box index selects the
 * entry to open. Toolbar clicks reach DP_TBAction through the key of their table row, while page
 * keys go through the event filter or keyPressEvent to DP_DocPGGoTo. The page label is redrawn
 * after each successful load and on the viewer's page change signal. Settings 179 and 180 carry
 * the zoom and view mode from one document to the next.
 */
#include "frmDocumentPreview.h"

#include "ProgramPictures.h"
#include "RuntimeError.h"
#include "Units.h"
#include "basMisc.h"
#include "basMiscWindows.h"
#include "basSettings.h"
#include "clsPDFViewer.h"
#include "frmExportAction.h"
#include "frmExportSettings.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmDocumentPreview: ") + QLatin1String(procedure); }

// The key serves as the action's object name and as the string DP_TBAction compares, so both
// places must be changed together. A key that matches no branch there does nothing when clicked.
struct ToolButton {
    const char* key;
    const char* tooltip;
    const char* icon;
};
// Row order is button order; the constructor appends the rows after the document box.
const ToolButton kButtons[] = {
    {"Export", "Export to PDF", "Export_S"},
    {"Print", "Print", "Print_S"},
    {"QuickPrint", "Quick Print", "QuickPrint_S"},
    {"ZoomOut", "Zoom Out", "ZoomOut_S"},
    {"ZoomIn", "Zoom In", "ZoomIn_S"},
    {"ZoomPageWidth", "Fit Page Width", "ZoomPageWidth_S"},
    {"ZoomPage", "Fit Page", "ZoomPage_S"},
    {"ZoomPageActualSize", "Page Actual Size", "ZoomPageActualSize_S"},
    {"PageFirst", "First Page", "PageFirst_S"},
    {"PagePrevious", "Previous Page", "PagePrevious_S"},
    {"PageNext", "Next Page", "PageNext_S"},
    {"PageLast", "Last Page", "PageLast_S"},
    {"PageRotateLeft", "Rotate Counterclockwise", "RotateCounterclockwise_S"},
    {"PageRotateRight", "Rotate Clockwise", "RotateClockwise_S"},
    {"PageSingle", "View Single Page", "PageSingle_S"},
    {"PageContinuous", "View Continuous Pages", "PageContinuous_S"},
    {"PagesSingle", "View Columns Single Page", "PagesSingle_S"},
    {"PagesContinuous", "View Columns Continuous Page", "PagesContinuous_S"},
    {"PageCopy", "Copy Page", "Copy_S"},
};

// The zoom or view mode a toolbar key sets; 0 for none.
long zoomModeOf(const QString& key)
{
    if (key == QLatin1String("ZoomPageWidth"))
        return clsPDFViewer::zmPageWidth;
    if (key == QLatin1String("ZoomPage"))
        return clsPDFViewer::zmPage;
    if (key == QLatin1String("ZoomPageActualSize"))
        return clsPDFViewer::zmActualSize;
    // DP_TBAction takes 0 to mean "not a zoom key" and goes on to its later branches, so this
    // works as long as none of the three zoom constants is 0.
    return 0;
}
// Unlike zoomModeOf this answers -1 for a key it does not know, and the caller tests for >= 0, so
// a view constant of 0 would still count as a mode.
long viewModeOf(const QString& key)
{
    if (key == QLatin1String("PageSingle"))
        return clsPDFViewer::vmSinglePage;
    if (key == QLatin1String("PageContinuous"))
        return clsPDFViewer::vmContinuous;
    if (key == QLatin1String("PagesSingle"))
        return clsPDFViewer::vmColumnsSingle;
    if (key == QLatin1String("PagesContinuous"))
        return clsPDFViewer::vmColumnsContinuous;
    return -1;
}

// Sizes in this form are given in twips and rounded to whole pixels here. At 15 twips to the
// pixel, px(3990) is 266.
int px(double twips) { return qRound(vq::TwipsToPixelsX(twips)); }
int py(double twips) { return qRound(vq::TwipsToPixelsY(twips)); }

} // namespace

// Builds and connects the controls but opens no document. The viewer and the Close button start
// hidden behind the loading label until the first activation. Every control has the form or one of
// its children as parent, so Qt deletes them with it.
frmDocumentPreview::frmDocumentPreview(QWidget* owner)
    : DialogProtocol(owner, QStringLiteral("frmDocumentPreview"), QStringLiteral("Document Preview"))
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    resize(px(12765), py(9465));
    setAutoFillBackground(true);
    m_tlbTB = new QToolBar(this);
    m_tlbTB->setObjectName(QStringLiteral("tlbTB"));
    m_tlbTB->setIconSize(QSize(16, 16));
    m_cboDocuments = new QComboBox(this);
    m_cboDocuments->setObjectName(QStringLiteral("cboDocuments"));
    m_cboDocuments->setMinimumWidth(px(3990));
    m_tlbTB->addWidget(m_cboDocuments);
    m_tlbTB->addSeparator();
    for (const ToolButton& b : kButtons) {
        QAction* action = m_tlbTB->addAction(QLatin1String(b.tooltip));
        // DP_FormLoad finds the action again by this name when it sets the icons.
        action->setObjectName(QLatin1String(b.key));
        action->setToolTip(QLatin1String(b.tooltip));
        const QString key = QLatin1String(b.key);
        // The lambda keeps its own copy of the key, because it runs long after the loop variable
        // is gone.
        connect(action, &QAction::triggered, this, [this, key] { DP_TBAction(key); });
    }
    auto* pageCount = new QWidget(this);
    pageCount->setObjectName(QStringLiteral("picPageCount"));
    auto* pageLayout = new QHBoxLayout(pageCount);
    pageLayout->setContentsMargins(8, 0, 0, 0);
    m_lblPageInfo[0] = new QLabel(QStringLiteral("Go To Page:"), pageCount);
    m_lblPageInfo[0]->setObjectName(QStringLiteral("lblPageInfo(0)"));
    m_txtPageGoTo = new QLineEdit(pageCount);
    m_txtPageGoTo->setObjectName(QStringLiteral("txtPageGoTo"));
    // Five characters hold page numbers up to 99999. The text itself is checked in DP_DocPGGoTo
    // when Enter is pressed.
    m_txtPageGoTo->setMaxLength(5);
    m_txtPageGoTo->setFixedWidth(px(720));
    m_lblPageInfo[1] = new QLabel(pageCount);
    m_lblPageInfo[1]->setObjectName(QStringLiteral("lblPageInfo(1)"));
    pageLayout->addWidget(m_lblPageInfo[0]);
    pageLayout->addWidget(m_txtPageGoTo);
    pageLayout->addWidget(m_lblPageInfo[1]);
    pageLayout->addStretch(1);
    m_tlbTB->addWidget(pageCount);

    m_viewer = new clsPDFViewer(this);
    m_viewer->hide();
    // The page label follows this signal, which is why the paging code further down does not touch
    // the label itself.
    connect(m_viewer, &clsPDFViewer::OnPageChange, this, [this] { pageInfoShow(); });
    m_lblMsg = new QLabel(QStringLiteral("LOADING..."), this);
    m_lblMsg->setObjectName(QStringLiteral("lblMsg"));
    QFont big(QStringLiteral("Arial"), 18);
    m_lblMsg->setFont(big);
    m_lblMsg->adjustSize();
    m_imgCommandBar = new QLabel(this);
    m_imgCommandBar->setObjectName(QStringLiteral("imgCommandBar"));
    m_imgCommandBar->setScaledContents(true);
    m_cmdClose = new QPushButton(QStringLiteral("Close"), this);
    m_cmdClose->setObjectName(QStringLiteral("cmdAction(0)"));
    m_cmdClose->resize(px(1250), py(350));
    m_cmdClose->hide();
    connect(m_cmdClose, &QPushButton::clicked, this, [this] { close(); });
    // The page keys work wherever the focus is.
    for (QWidget* child : {static_cast<QWidget*>(m_txtPageGoTo), static_cast<QWidget*>(m_cboDocuments),
                           static_cast<QWidget*>(m_viewer), static_cast<QWidget*>(m_cmdClose)})
        child->installEventFilter(this);
}

frmDocumentPreview::~frmDocumentPreview() = default;

QString frmDocumentPreview::PageInfo() const { return m_lblPageInfo[1]->text(); }

// Order matters here: DP_DocFillList sets m_last, from which the title takes its count, and it
// also opens the first document while the viewer is still hidden. The layout is done at the end.
bool frmDocumentPreview::DP_FormLoad()
{
    return vq::TrapOk(label("DP_FormLoad"), [&] {
        m_actionReturnEvent = 0;
        for (const ToolButton& b : kButtons) {
            QAction* action = m_tlbTB->findChild<QAction*>(QLatin1String(b.key));
            const QPixmap icon = vq::ProgramPicture(QLatin1String(b.icon));
            // A button whose picture is not found keeps its caption as text, so it stays usable
            // without an icon.
            if (action && !icon.isNull()) {
                action->setIcon(icon);
                if (auto* button = qobject_cast<QToolButton*>(m_tlbTB->widgetForAction(action)))
                    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            }
        }
        m_imgCommandBar->setPixmap(vq::ProgramPicture(QStringLiteral("CommandBar")));
        // Setting 121 holds the window placement that DP_FormUnload wrote.
        MCFormPositionSet(this, INIValueGet(121).ToString());
        m_lblMsg->move(px(200), m_tlbTB->height() + py(100));
        DP_DocFillList();
        // m_last is the index of the last document and -1 when there is none. Three files give
        // m_last 2 and "3 Documents", one file gives "1 Document", and an empty list gives "0
        // Documents".
        const long count = m_last + 1;
        setWindowTitle(QStringLiteral("Document Preview - %1 Document%2").arg(count).arg(count == 1 ? "" : "s"));
        // Called directly, since a window whose size did not change gets no resize event and would
        // keep its controls unplaced.
        DP_FormResize();
    });
}

void frmDocumentPreview::FormPlace()
{
    // The stored placement of the window is restored at load.
}

// Replaces the loading label by the viewer on the first activation. Later activations return at
// once, so coming back to the window does not move the focus to Close again.
bool frmDocumentPreview::DP_FormActivate()
{
    return vq::TrapOk(label("DP_FormActivate"), [&] {
        if (!FirstActivation())
            return;
        // repaint draws immediately instead of queueing, so the loading label is painted before it
        // is swapped for the viewer.
        repaint();
        m_lblMsg->hide();
        m_viewer->show();
        m_cmdClose->show();
        m_cmdClose->setFocus();
    });
}

// Returns true whatever happened inside the trap, so a placement that cannot be saved does not
// keep the window open.
bool frmDocumentPreview::DP_FormUnload()
{
    vq::TrapOk(label("DP_FormUnload"), [&] {
        ActionReturnDefault();
        // The placement is read before hide, while the window still stands where the user left it.
        INIValueSet(121, vq::Variant(MCFormPositionGet(this)));
        QCoreApplication::processEvents();
        hide();
        QCoreApplication::processEvents();
    });
    return true;
}

// Places the controls by hand, as the form has no layout manager. Window sizes are turned into
// twips for the comparisons and widths, then back into pixels for the widgets.
bool frmDocumentPreview::DP_FormResize()
{
    return vq::TrapOk(label("DP_FormResize"), [&] {
        const double w = vq::PixelsToTwipsX(width()), h = vq::PixelsToTwipsY(height());
        m_tlbTB->setGeometry(0, 0, width(), m_tlbTB->sizeHint().height());
        const int top = m_tlbTB->height() + py(60);
        int viewerHeight = m_viewer->height();
        int barTop = m_imgCommandBar->y(), closeTop = m_cmdClose->y();
        // At 2500 twips or less the vertical positions keep their last values and only the widths
        // follow. Above that, with 15 twips to the pixel, a window 631 pixels high and a toolbar
        // of 30, the viewer starts at 34 and is 631 - 34 - 67 = 530 high, the bar starts at 584
        // and the Close button at 596.
        if (h > 2500) {
            viewerHeight = height() - top - py(1000);
            barTop = height() - py(705);
            closeTop = height() - py(525);
        }
        // A window 851 pixels wide is 12765 twips, so the viewer gets 825 + 16 = 841 pixels from x
        // = 5 and leaves 5 pixels free on the right. The lower limit of 10 keeps a tiny window
        // from producing a negative size.
        m_viewer->setGeometry(px(75), top, std::max(10, px(w - 390) + px(240)), std::max(10, viewerHeight));
        // The bar starts left of the window and is wider than it, so its picture covers both
        // edges.
        m_imgCommandBar->setGeometry(-px(30), barTop, px(w + 100), py(705));
        m_cmdClose->move(width() - px(240) - m_cmdClose->width(), closeTop);
    });
}

void frmDocumentPreview::resizeEvent(QResizeEvent* event)
{
    DialogProtocol::resizeEvent(event);
    DP_FormResize();
}

// Splits the three strings at tabs and opens the first document. "a.pdf", a tab and "b.pdf" give
// two paths and m_last 1; an empty string returns false with m_last at -1 and an empty box.
bool frmDocumentPreview::DP_DocFillList()
{
    return vq::Trap(label("DP_DocFillList"), false, [&] {
        m_last = -1;
        m_cboDocuments->clear();
        if (m_files.isEmpty())
            return false;
        m_paths = m_files.split(u'\t');
        m_names = m_filesFD.split(u'\t');
        m_flags = m_filesOR.split(u'\t');
        m_last = long(m_paths.size()) - 1;
        {
            // Adding the first item changes the box's current index; the blocker keeps that from
            // being signalled while the list is half filled.
            const QSignalBlocker quiet(m_cboDocuments);
            // value() yields an empty string past the end, so a name list shorter than the path
            // list gives a blank entry instead of an index error.
            for (long i = 0; i <= m_last; ++i)
                m_cboDocuments->addItem(m_names.value(int(i)));
        }
        connect(m_cboDocuments, &QComboBox::activated, this, [this] { DP_DocLoad(); }, Qt::UniqueConnection);
        // The activated signal comes from a user's choice and not from setCurrentIndex, so the
        // first document has to be opened by the direct call that follows.
        m_cboDocuments->setCurrentIndex(0);
        return DP_DocLoad();
    });
}

// Opens the document chosen in the box and applies the stored view and zoom modes. Every path that
// has called BeginDocLoad must also reach EndDocLoad.
bool frmDocumentPreview::DP_DocLoad()
{
    return vq::Trap(label("DP_DocLoad"), false, [&] {
        const int index = m_cboDocuments->currentIndex();
        // An empty box has index -1.
        if (index < 0 || index >= m_paths.size())
            return false;
        m_viewer->BeginDocLoad();
        if (!m_viewer->OpenFile(m_paths[index], QString())) {
            // The load is ended before the error is raised, because the failing path does not
            // reach the EndDocLoad further down.
            m_viewer->EndDocLoad();
            vq::Raise(vq::errFileNotFound, QStringLiteral("The preview file cannot be opened: ") + m_paths[index]);
        }
        // The modes are read again for each document, so one picked on the toolbar carries over to
        // the next file. Rotation and the stepwise zoom are not stored by this form.
        m_viewer->setViewMode(INIValueGet(180).ToLong());
        m_viewer->setZoomMode(INIValueGet(179).ToLong());
        const long pages = m_viewer->PageCount();
        m_pageCountText = QStringLiteral("%1 Page%2").arg(pages).arg(pages == 1 ? "" : "s");
        m_lblPageInfo[1]->setProperty("Tag", m_pageCountText);
        m_viewer->EndDocLoad();
        pageInfoShow();
        // While the form is hidden the focus is left alone; the first activation gives it to
        // Close.
        if (isVisible())
            m_cboDocuments->setFocus();
        return true;
    });
}

// With 12 pages and page 3 current the label starts with "12 Pages" and ends with "Page 3 of 12".
// The first part is the text DP_DocLoad stored, the rest is asked of the viewer on each call.
void frmDocumentPreview::pageInfoShow()
{
    m_lblPageInfo[1]->setText(m_pageCountText + QStringLiteral("  -  Page ") + QString::number(m_viewer->CurrentPage()) +
                              QStringLiteral(" of ") + QString::number(m_viewer->PageCount()));
}

// Turns a key code into a target page and goes there if that page exists. Targets outside the
// document are ignored rather than clamped: on page 4 of 5 with a stride of 2, Page Down aims at 6
// and the page stays 4.
bool frmDocumentPreview::DP_DocPGGoTo(long keyCode)
{
    return vq::Trap(label("DP_DocPGGoTo"), false, [&] {
        const long view = m_viewer->ViewModeGet();
        const long stride = view == 2 || view == 4 ? 2 : 1;
        const long current = m_viewer->CurrentPage();
        long target = 0;
        bool haveTarget = true;
        switch (keyCode) {
        case 33: target = current - stride; break;
        case 34: target = current + stride; break;
        case 35: target = m_viewer->PageCount(); break;
        case 36: target = 1; break;
        case -1: {
            bool numeric = false;
            const double value = m_txtPageGoTo->text().trimmed().toDouble(&numeric);
            // The size test comes before the rounding so that the conversion to long cannot
            // overflow. "3.6" goes to page 4, while "abc", an empty box, "inf" and "1e99" give no
            // target.
            haveTarget = numeric && std::isfinite(value) && std::fabs(value) < 1e9;
            target = haveTarget ? long(std::lround(value)) : 0;
            break;
        }
        default: return true;
        }
        // A refused target still returns true, and the typed text stays in the box; it is cleared
        // after a jump that was accepted.
        if (!haveTarget || target < 1 || target > m_viewer->PageCount())
            return true;
        m_viewer->setCurrentPage(target);
        if (keyCode == -1)
            m_txtPageGoTo->clear();
        return true;
    });
}

// Handles page keys that arrive at the form itself; eventFilter takes the ones aimed at its
// watched children. The code table must match the one there.
void frmDocumentPreview::keyPressEvent(QKeyEvent* event)
{
    static const QHash<int, long> codes{{Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_End, 35}, {Qt::Key_Home, 36}};
    if (codes.contains(event->key())) {
        DP_DocPGGoTo(codes.value(event->key()));
        return;
    }
    DialogProtocol::keyPressEvent(event);
}

// Sees a key before the watched child does, and returning true keeps it from the child. Home and
// End in the go-to box therefore page the document instead of moving the text cursor, and Page
// Down in the document box does not change the document.
bool frmDocumentPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        static const QHash<int, long> codes{{Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_End, 35}, {Qt::Key_Home, 36}};
        if (codes.contains(key->key())) {
            DP_DocPGGoTo(codes.value(key->key()));
            return true;
        }
        // Enter is consumed here, so it does not travel on to the form after the jump.
        if (watched == m_txtPageGoTo && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            DP_DocPGGoTo(-1);
            return true;
        }
    }
    return DialogProtocol::eventFilter(watched, event);
}

// Kind 0 prints the whole list at once without asking; 3 (print) and 4 (export) show the settings
// dialog first. The result is true when the run itself ended with arDataChanged, not merely when
// the dialog was accepted.
bool frmDocumentPreview::exportRun(long kind)
{
    QString fileName;
    QStringList paths = m_paths, flags = m_flags;
    if (kind != 0) {
        frmExportSettings settings(this);
        // The lowest bit picks the dialog's form: 3 & 1 is 1, the print form, and 4 & 1 is 0, the
        // export form.
        settings.setFormType(kind & 1);
        // One zero per document; the dialog changes the entry of a deselected document to -1.
        settings.setPreviewDocuments(std::vector<long>(std::size_t(m_paths.size()), 0));
        settings.setPreviewDocumentsFD(m_names);
        if (settings.ShowModal() != arDataChanged)
            return false;
        fileName = settings.FileName();
        const std::vector<long> chosen = settings.PreviewDocuments();
        paths.clear();
        flags.clear();
        // With three documents and {0, -1, 0} the first and third are kept. Path and flag are
        // appended together, and a missing flag becomes an empty string, so both lists stay
        // aligned.
        for (int i = 0; i < m_paths.size(); ++i)
            if (std::size_t(i) < chosen.size() && chosen[std::size_t(i)] != -1) {
                paths << m_paths[i];
                flags << m_flags.value(i);
            }
        if (paths.isEmpty())
            return false;
    }
    // Created before its setters are called, because its constructor resets the job they write to.
    frmExportAction run(this);
    // Quick print is an ordinary print run, type 3, but with the unfiltered strings and an empty
    // file name.
    run.setFormType(kind == 0 ? 3 : kind);
    run.setFileName(fileName);
    run.setPreviewFiles(kind == 0 ? m_files : paths.join(u'\t'), QString(), kind == 0 ? m_filesOR : flags.join(u'\t'));
    return run.ShowModal() == arDataChanged;
}

// Runs one toolbar key through a single chain of comparisons. An unknown key passes through it
// without effect and still returns true.
bool frmDocumentPreview::DP_TBAction(const QString& key)
{
    return vq::Trap(label("DP_TBAction"), false, [&] {
        // The chain assigns these inside its conditions, so the value is at hand for storing
        // afterwards. Zoom Out steps by 20 down to a floor of 10: from 25 the result would be 5,
        // so 10 is set. Zoom In has no ceiling here.
        long zoomMode = 0, viewMode = -1;
        bool done = false;
        if (key == QLatin1String("Export"))
            done = exportRun(4);
        else if (key == QLatin1String("Print"))
            done = exportRun(3);
        else if (key == QLatin1String("QuickPrint"))
            done = exportRun(0);
        else if (key == QLatin1String("ZoomOut"))
            m_viewer->setZoom(std::max(10.0, m_viewer->Zoom() - 20));
        else if (key == QLatin1String("ZoomIn"))
            m_viewer->setZoom(m_viewer->Zoom() + 20);
        else if ((zoomMode = zoomModeOf(key)) != 0)
            m_viewer->setZoomMode(zoomMode);
        else if (key == QLatin1String("PageFirst"))
            m_viewer->GotoPage(clsPDFViewer::gpFirst);
        else if (key == QLatin1String("PagePrevious"))
            m_viewer->GotoPage(clsPDFViewer::gpPrevious);
        else if (key == QLatin1String("PageNext"))
            m_viewer->GotoPage(clsPDFViewer::gpNext);
        else if (key == QLatin1String("PageLast"))
            m_viewer->GotoPage(clsPDFViewer::gpLast);
        else if (key == QLatin1String("PageRotateLeft"))
            m_viewer->RotateLeft();
        else if (key == QLatin1String("PageRotateRight"))
            m_viewer->RotateRight();
        else if ((viewMode = viewModeOf(key)) >= 0)
            m_viewer->setViewMode(viewMode);
        else if (key == QLatin1String("PageCopy"))
            m_viewer->CopyPage();
        // Stored after the viewer has been given the mode; DP_DocLoad reads it back for the next
        // document.
        if (zoomMode != 0)
            INIValueSet(179, vq::Variant(zoomMode));
        if (viewMode >= 0)
            INIValueSet(180, vq::Variant(viewMode));
        // A cancelled dialog or a run that made nothing leaves done false and skips this call.
        if (done)
            MCPRExternal();
        return true;
    });
}
