// The tab strip of the main window: the grid tabs with their header and footer regions and the
// selection panel, the report-page tabs with their page surface and scroll bar, the tab layout
// in twips, tab switching and the mouse wheel.
#include "frmVelquor.h"

#include "FlexGridView.h"
#include "GridEvents.h"
#include "GridLayout.h"
#include "MainCommandServices.h"
#include "MainCommands.h"
#include "MainMenuTable.h"
#include "MainTabLayout.h"
#include "MainStatusPanel.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "Units.h"
#include "basMiscFormDesign.h"
#include "basMiscWindows.h"
#include "basSettings.h"
#include "basSystemMessages.h"
#include "clsControl.h"
#include "clsControls.h"
#include "frmVelquorCanvas.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Builds the main window's tab strip, positions what lies on its pages and handles tab clicks and
// wheel messages. buildTabs creates the pages and fills the canvas's shell hooks with lambdas, so
// the canvas can ask for layout, selection, icon and divider changes without holding those
// widgets. Tabs 0 and 1 carry grids and take canvas regions 0 to 3; a later tab t carries a page
// surface in region t + 2. A page resize leads to VQ_TabResize, which lays out all the tabs in
// twips and converts to pixels as it places them. tabClicked also carries out the grid rebuilds
// that GridRefreshRequest has marked as pending.
QString label(const char* procedure) { return QStringLiteral("frmVelquor: ") + QLatin1String(procedure); }

// Both directions round to the nearest whole unit, so a length taken to pixels and back through tx
// or ty can come out slightly different.
int px(double twips) { return static_cast<int>(std::lround(vq::TwipsToPixelsX(twips))); }
int py(double twips) { return static_cast<int>(std::lround(vq::TwipsToPixelsY(twips))); }
long tx(int pixels) { return std::lround(vq::PixelsToTwipsX(pixels)); }
long ty(int pixels) { return std::lround(vq::PixelsToTwipsY(pixels)); }

// A tab's page: lays the tab out again whenever its size changes.
class TabPage : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (onResize)
            onResize();
    }
};

// The designed height of a region in twips (0 when its file has none).
long regionHeight(long region)
{
    // Without a control set, or without a member for this region's id, the height is 0; otherwise
    // the fraction of a twip is cut off.
    const auto member = gControls ? gControls->Control(MCCTGetID(region)) : nullptr;
    return member ? static_cast<long>(member->Height()) : 0;
}

// Takes twips relative to the parent widget. Negative sizes become 0 because callers subtract
// margins freely: a page 30 twips high asks for a scroll bar of 30 - 40 = -10 and gets height 0.
// Left and top are not clamped.
void place(QWidget* w, long left, long top, long width, long height)
{
    w->setGeometry(px(left), py(top), px(std::max(width, 0L)), py(std::max(height, 0L)));
}

// A thin bar between a grid and its header or footer; a click on it toggles headers and footers.
class DividerBar : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void()> onClick;

protected:
    // The base handler is not called, so the press counts as handled and does not travel on to the
    // page underneath.
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && onClick)
            onClick();
    }
};

} // namespace

void frmVelquor::buildTabs()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab"));
    m_tabs->setDocumentMode(true);
    const QStringList captions = MainTabCaptions();
    for (int t = 0; t < captions.size(); ++t) {
        // The builder fills this tab's grid, divider and panel slots before addTab makes the page
        // visible to VQ_TabResize, which indexes those slots by tab number.
        QWidget* page = t < 2 ? buildGridTab(t) : buildPageTab(t);
        m_tabs->addTab(page, QIcon(LoadResPicture(MainTabPicture(t, false), true)), captions[t]);
    }
    setCentralWidget(m_tabs);
    // Connected only after the pages are in: QTabWidget emits currentChanged when its first tab is
    // added, and tabClicked should not run for that.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) { tabClicked(tab); });
    // Qt reports -1 for a double click beside the tabs; the test for 0 or 1 leaves that out along
    // with the report pages.
    connect(m_tabs->tabBar(), &QTabBar::tabBarDoubleClicked, this, [this](int tab) {
        if (tab == 0 || tab == 1)
            vq::TrapOk(label("SSTab_DblClick"), [&] { m_canvas->VQ_HFHideShow(false); });
    });

    // Held by reference, so the assignments below fill the canvas's own hooks. The lambdas capture
    // this window's raw pointer and must not be called once it is destroyed.
    frmVelquorCanvas::ShellHooks& shell = m_canvas->Shell();
    shell.TabResize = [this] { VQ_TabResize(); };
    shell.CurrentTab = [this] { return static_cast<long>(SelectedTab()); };
    shell.TabSelect = [this](long tab) { SelectTab(static_cast<int>(tab)); };
    shell.TabEnabled = [this](long tab) { return m_tabs->isTabEnabled(static_cast<int>(tab)); };
    shell.TabEnable = [this](long tab, bool on) { m_tabs->setTabEnabled(static_cast<int>(tab), on); };
    shell.TabIcon = [this](long tab, const QString& key) {
        m_tabs->setTabIcon(static_cast<int>(tab), QIcon(LoadResPicture(key, true)));
    };
    shell.ViewMenuEnable = [this](long item, bool on) {
        if (QAction* action = MenuItem(mmView, static_cast<int>(item)))
            action->setEnabled(on);
    };
    shell.TabStrip = [this] { return m_tabs; };
    // Dividers are numbered like the grid regions: 2 * tab for the header side and 2 * tab + 1 for
    // the footer side, giving 0 to 3. Other numbers are ignored.
    shell.DividerShow = [this](long divider, bool visible) {
        if (divider >= 0 && divider < 4)
            m_dividers[static_cast<std::size_t>(divider)]->setVisible(visible);
    };
    shell.DividerStyle = [this](long divider, const QString& cursorKey, const QString& toolTip) {
        if (divider < 0 || divider >= 4)
            return;
        QWidget* bar = m_dividers[static_cast<std::size_t>(divider)];
        // Only the key "CTDividerUp" selects the plain vertical sizing cursor; any other key gets
        // the split cursor.
        bar->setCursor(cursorKey == QLatin1String("CTDividerUp") ? Qt::SizeVerCursor : Qt::SplitVCursor);
        bar->setToolTip(toolTip);
    };
    shell.EnablingUpdate = [this] { VQ_MNUTBStatus(); };
    shell.ChartLinkPreview = [this] { VQ_FGADChartPreview(*this, gdAllData, 1, 1, true); };
    shell.SidePanelShow = [this](long tab, bool visible) {
        if (tab >= 0 && tab < 8)
            m_sidePanels[static_cast<std::size_t>(tab)]->setVisible(visible);
    };
}

QWidget* frmVelquor::buildGridTab(int tab)
{
    auto* page = new TabPage(m_tabs);
    page->onResize = [this] { VQ_TabResize(); };
    // Tab 0 takes regions 0 and 1, tab 1 takes 2 and 3. Qt hides a widget when its parent changes,
    // so the regions stay hidden until VQ_TabResize shows them.
    m_canvas->Region(2 * tab)->setParent(page);
    m_canvas->Region(2 * tab + 1)->setParent(page);
    auto* grid = new vq::FlexGridView(page);
    grid->setObjectName(QStringLiteral("msfGD(%1)").arg(tab));
    grid->Grid().setBackColorBkg(0xFFFFFF); // the area below the last row reads as the sheet
    m_grids[static_cast<std::size_t>(tab)] = grid;
    for (int d = 2 * tab; d <= 2 * tab + 1; ++d) {
        auto* bar = new DividerBar(page);
        bar->setObjectName(QStringLiteral("picDivider(%1)").arg(d));
        bar->setAutoFillBackground(true);
        QPalette shade = bar->palette();
        shade.setColor(QPalette::Window, QColor(0x8A, 0x96, 0xA8));
        bar->setPalette(shade);
        // The closing flag is tested at the time of the click, so a click that arrives during
        // shutdown does not start a new layout.
        bar->onClick = [this] {
            if (!gProgramState().Closing)
                vq::TrapOk(label("picDivider_Click"), [&] { m_canvas->VQ_HFHideShow(false); });
        };
        // Only the footer divider (odd number) has a highlight line. VQ_TabResize finds it as the
        // bar's child widget without checking its name, so a second child here would make that
        // lookup ambiguous.
        if (d % 2 == 1) {
            auto* highlight = new QWidget(bar);
            highlight->setObjectName(QStringLiteral("shpDividerHighlight(%1)").arg(d));
            highlight->setAutoFillBackground(true);
            QPalette light = highlight->palette();
            light.setColor(QPalette::Window, QColor(0xC8, 0xD0, 0xDC));
            highlight->setPalette(light);
        }
        m_dividers[static_cast<std::size_t>(d)] = bar;
    }
    auto* panel = new QWidget(page);
    panel->setObjectName(QStringLiteral("picBR(%1)").arg(tab));
    panel->setAutoFillBackground(true);
    auto* info = new QLabel(panel);
    info->setObjectName(QStringLiteral("lblSelInfo(%1)").arg(tab));
    info->setWordWrap(true);
    info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    info->setStyleSheet(QStringLiteral("color: white;"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(px(100), py(100), px(100), py(100));
    column->addWidget(info);
    m_selInfo[static_cast<std::size_t>(tab)] = info;
    m_sidePanels[static_cast<std::size_t>(tab)] = panel;
    connect(grid, &vq::FlexGridView::RowColChange, this, [this] { m_status->VQ_SBUpdateSelection(-1); });
    return page;
}

QWidget* frmVelquor::buildPageTab(int tab)
{
    auto* page = new TabPage(m_tabs);
    page->onResize = [this] { VQ_TabResize(); };
    page->setAutoFillBackground(true);
    QPalette shade = page->palette();
    shade.setColor(QPalette::Window, QColor(0xE6, 0xEA, 0xEF));
    page->setPalette(shade);
    // Tab 2 takes region 4 and tab 7 takes region 9, following on from the four grid regions.
    m_canvas->Region(tab + 2)->setParent(page);
    auto* panel = new QWidget(page);
    panel->setObjectName(QStringLiteral("picBR(%1)").arg(tab));
    // The scroll bar lives inside the side panel, so VQ_TabResize gives its position relative to
    // the panel, not to the page.
    m_canvas->ScrollBar(tab)->setParent(panel);
    m_sidePanels[static_cast<std::size_t>(tab)] = panel;
    return page;
}

// Lays out every tab, not just the selected one, so a page is already in place when it is switched
// to. Errors are trapped under this method's label, and the result tells whether the layout ran
// through.
bool frmVelquor::VQ_TabResize()
{
    return vq::TrapOk(label("VQ_TabResize"), [&] {
        const bool landscape = gProgramState().FormOrientation == 2;
        const long pageWidth = landscape ? 14720 : 11320;
        const long pageHeight = landscape ? 11320 : 14720;
        const bool headersHidden = INIValueGet(8).ToDouble() == 0;
        // The loop goes by the tabs added so far, so a resize during buildTabs does not reach
        // pages that are still to be built.
        for (int t = 0; t < m_tabs->count(); ++t) {
            QWidget* page = m_tabs->widget(t);
            const long W = tx(page->width());
            const long H = ty(page->height());
            QWidget* panel = m_sidePanels[static_cast<std::size_t>(t)];
            // The panel gets what is left to the right of the sheet and a gap of 30. On a page
            // 15000 twips wide, portrait starts it at 11350 with 3650 to spare, landscape at 14750
            // with 250. A narrower page leaves 0.
            long panelLeft = pageWidth + 30;
            long panelWidth = std::max(W - panelLeft, 0L);
            if (t < 2) {
                // The layout rules speak in the tab strip's twips; the page starts below its tab row.
                const long pageTop = ty(page->mapTo(m_tabs, QPoint()).y());
                const GridTabLayout l = GridTabLayoutGet(ty(m_tabs->height()),
                                                         ty(m_tabs->tabBar()->height()), regionHeight(2 * t),
                                                         regionHeight(2 * t + 1), headersHidden, landscape);
                // Moves a rectangle from the strip's coordinates to the page's: a top of 400 on a
                // page that starts at 360 becomes 40.
                const auto at = [&](QWidget* w, const TwipsRect& r) {
                    place(w, r.left, r.top - pageTop, r.width, r.height);
                };
                QWidget* header = m_canvas->Region(2 * t);
                QWidget* footer = m_canvas->Region(2 * t + 1);
                at(header, l.header);
                at(footer, l.footer);
                header->setVisible(l.header.height > 0);
                footer->setVisible(l.footer.height > 0);
                QWidget* upper = m_dividers[static_cast<std::size_t>(2 * t)];
                QWidget* lower = m_dividers[static_cast<std::size_t>(2 * t + 1)];
                at(upper, l.headerDivider);
                at(lower, l.footerDivider);
                if (auto* highlight = lower->findChild<QWidget*>())
                    place(highlight, 0, 0, l.footerHighlightWidth, 15);
                // The bars are raised above their siblings so that neither the grid nor a region
                // can cover them and take their clicks.
                upper->raise();
                lower->raise();
                // Grid and panel share the page width exactly; with a panel width of 0 the grid
                // fills the whole page.
                place(m_grids[static_cast<std::size_t>(t)], 0, l.gridTop - pageTop, W - panelWidth, l.gridHeight);
                place(panel, W - panelWidth, 0, panelWidth, H);
                continue;
            }
            QWidget* region = m_canvas->Region(t + 2);
            QWidget* sheet = m_canvas->Surface(t + 2);
            // At least 25 twips must remain below the sheet. In portrait a page height of 14745
            // still shows the scroll bar, since 14720 < 14720 is false, while 14746 hides it.
            const bool fits = pageHeight < H - 25;
            place(region, 0, 0, pageWidth, H);
            region->show();
            // The current y is kept, so resizing the window does not by itself throw the sheet
            // back to its top.
            sheet->setGeometry(0, sheet->y(), px(pageWidth), py(pageHeight));
            QScrollBar* bar = m_canvas->ScrollBar(t);
            bar->setVisible(!fits);
            long barLeft = panelWidth - 290;
            // The bar needs 290 twips: 250 for itself and 40 beside it. If the panel is narrower,
            // it is widened to 290 and laid over the page's right edge, hence the raise below. In
            // the landscape case of 250 twips on a 15000 page, it moves from 14750 to 14710.
            if (!fits && panelWidth <= 289) {
                panelWidth = 290;
                panelLeft = W - 290;
                barLeft = 0;
            }
            place(panel, panelLeft, 0, panelWidth, H);
            panel->raise();
            place(bar, std::max(barLeft, 0L), 20, 250, H - 40);
            m_canvas->VQ_TabScrollChange(bar, region, sheet, nullptr);
        }
        if (SelectedTab() >= 2)
            m_canvas->VQ_TabCNStatus(SelectedTab(), false);
    });
}

// Only marks the grid; nothing is rebuilt here. Any number other than 0 marks the PPAP grid.
// tabClicked checks the mark when that grid's tab is selected.
void frmVelquor::GridRefreshRequest(int grid)
{
    (grid == 0 ? gGridRefresh().allData : gGridRefresh().ppap) = true;
}

void frmVelquor::GridRefreshClear() { gGridRefresh() = {}; }

void frmVelquor::tabClicked(int tab)
{
    vq::TrapOk(label("SSTab_Click"), [&] {
        m_canvas->VQ_TabCNStatus(tab, false);
        // The choice is stored only for a real change in a visible window, so selections made
        // while the window is hidden leave the setting alone. m_previousTab follows in either
        // case.
        if (isVisible() && tab != m_previousTab)
            INIValueSet(299, static_cast<double>(tab));
        m_previousTab = tab;
        const GridRefreshFlags& pending = gGridRefresh();
        if ((tab == 0 && pending.allData) || (tab == 1 && pending.ppap)) {
            const QString caption = m_tabs->tabText(tab);
            m_tabs->setTabText(tab, QStringLiteral(" Updating... "));
            // Painted at once, because the rebuild below runs in this same call and a queued paint
            // would wait until it was over.
            m_tabs->repaint();
            VQ_TabGridRefresh([](int grid) {
                // The PPAP grid alone is rebuilt as during a specification load: directly.
                SpecState& spec = gSpecState();
                // Saved and put back rather than simply cleared, so a flag that was already true
                // stays true after the rebuild.
                const bool specLoading = spec.SpecLoading;
                if (grid == gdPPAP)
                    spec.SpecLoading = true;
                MWGridServices().DataLoad(false, true);
                spec.SpecLoading = specLoading;
            });
            VQ_FormTitleSet();
            VQ_TabTitleSet(); // which sets tab 1's caption again
            m_status->VQ_SBUpdate(false);
            if (tab == 0)
                m_tabs->setTabText(0, caption);
        }
        VQ_MNUTBStatus();
        m_status->VQ_SBUpdateSelection(-1);
    });
}

// Acts on wheel messages only and ignores the sender, so the wheel scrolls the selected tab
// whichever object the message came from.
void frmVelquor::Form_Events(QObject* lngHandle, long lngMsg, long lngParam)
{
    Q_UNUSED(lngHandle);
    if (lngMsg != smMouseWheel)
        return;
    // The hook's messages are handled quietly: an error here is not reported.
    vq::Trap(QString(), false, [&] {
        wheelScroll(lngParam);
        return true;
    });
}

// Only the sign of lngParam counts, not its size: a negative value moves down and a positive one
// up, by one fixed step per message.
void frmVelquor::wheelScroll(long lngParam)
{
    const int tab = SelectedTab();
    if (tab == 0 || tab == 1) {
        if (tab == 0)
            MWGridServices().EditCheck();
        vq::FlexGrid& grid = m_grids[static_cast<std::size_t>(tab)]->Grid();
        long top = grid.TopRow() + (lngParam < 0 ? m_wheelStep : lngParam > 0 ? -m_wheelStep : 0);
        top = std::min(top, static_cast<long>(grid.Rows()) - 1);
        // Applied after the upper limit, so the lower limit wins and the top row never falls among
        // the fixed rows, even when the grid has no other rows.
        top = std::max(top, static_cast<long>(grid.FixedRows()));
        grid.setTopRow(static_cast<int>(top));
    } else if (tab >= 2 && tab <= 7) {
        QScrollBar* bar = m_canvas->ScrollBar(tab);
        const int step = bar->singleStep();
        const int value = lngParam < 0 ? bar->value() + step : lngParam > 0 ? bar->value() - step : 0;
        // The value is held to 0 to 100: from 95, a step of 10 gives 105 and is set as 100.
        bar->setValue(std::clamp(value, 0, 100));
    }
}
