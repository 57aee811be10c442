#pragma once
// The report-page canvas of the main window: the ten page regions of the current form design
// (the All Data and PPAP headers and footers, Notes, Title Page, Traceability and the three
// chart pages) with their designed controls as live window controls, placed in twips as the
// page-region files have them and filled from their data fields.
//
// The canvas owns the region widgets (picContainer) and, for the whole pages 4 to 9, the page
// surface inside each (picScroll); the main window's tab layout places them. What the canvas
// asks of that shell (the tab layout, the tabs' state, the View menu) goes through
// frmVelquorCanvas::Shell; an unset entry is skipped.
//
// Every designed control is a member of gControls; its window control carries the member's key
// in its "Tag" property, and the member's Object is the window control.

#include "Variant.h"
#include "clsControl.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "ServiceHooks.h"

#include <array>
#include <functional>
#include <map>
#include <memory>

class CanvasTextEntry;
class QLabel;
class QScrollBar;
class vqCanvasPicture;
namespace vq {
class PictureBox;
}


class frmVelquorCanvas : public QObject {
    Q_OBJECT
public:
    // What the canvas asks of the window that holds it; the window sets every one of them, and
    // the hook table lets a test find one that was left empty.
    struct ShellHooks : vq::HookTable {
        vq::Hook<void()> TabResize{*this, "TabResize"};                                     // VQ_TabResize
        vq::Hook<long()> CurrentTab{*this, "CurrentTab"};                                   // SSTab.Tab
        vq::Hook<void(long tab)> TabSelect{*this, "TabSelect"};                             // SSTab.Tab = tab
        vq::Hook<bool(long tab)> TabEnabled{*this, "TabEnabled"};                           // SSTab.TabEnabled
        vq::Hook<void(long tab, bool enabled)> TabEnable{*this, "TabEnable"};               // SSTab.TabEnabled =
        vq::Hook<void(long tab, const QString& iconKey)> TabIcon{*this, "TabIcon"};         // SSTab.TabPicture
        vq::Hook<void(long item, bool enabled)> ViewMenuEnable{*this, "ViewMenuEnable"};    // mnuView(item).Enabled
        vq::Hook<QWidget*()> TabStrip{*this, "TabStrip"};                                   // SSTab
        vq::Hook<void(long divider, bool visible)> DividerShow{*this, "DividerShow"};       // picDivider(i).Visible
        // picDivider(i): the cursor resource ("CTDividerUp" / "CTDividerDown") and tool tip
        vq::Hook<void(long divider, const QString& cursorKey, const QString& toolTip)> DividerStyle{*this, "DividerStyle"};
        vq::Hook<void(long tab, bool visible)> SidePanelShow{*this, "SidePanelShow"};       // picBR(tab).Visible
        vq::Hook<void()> EnablingUpdate{*this, "EnablingUpdate"};                           // VQ_MNUTBStatus
        // The chart preview of the report image chart held in gChartLinkInfo (VQ_FGADChartPreview)
        vq::Hook<void()> ChartLinkPreview{*this, "ChartLinkPreview"};
    };

    // Load result of VQ_CNAdd.
    enum CNAddStatus : long { cnAddFailed = 0, cnAddPlaced = 3, cnAddUnrecognized = 8, cnAddOutOfBounds = 9 };

    // The window gives the message box its owner and the redraw lock its window.
    explicit frmVelquorCanvas(QWidget* window);
    ~frmVelquorCanvas() override;

    ShellHooks& Shell() { return m_shell; }
    // Typing into the canvas text boxes.
    CanvasTextEntry& TextEntry() const { return *m_textEntry; }
    QWidget* Window() const { return m_window; }
    // picContainer(region) 0..9; nullptr outside.
    QWidget* Region(long region) const;
    // The surface that holds a region's designed controls: picScroll(region) for the whole
    // pages 4..9, the region itself for the headers and footers; nullptr outside 0..9.
    QWidget* Surface(long region) const;
    // vsScroll(tab) of tabs 2..7 (the page of region tab + 2); nullptr outside.
    QScrollBar* ScrollBar(long tab) const;

    // ---- registering and loading ----------------------------------------------------------
    bool VQ_CTInitialize();
    // The two data grids (All Data, PPAP) as members of type 2.
    bool VQ_CTFGInitialize(QObject* allDataGrid, QObject* ppapGrid);
    // Loads regions 0..6 (region -1) or one region from the current form design.
    bool VQ_FormLoadFormDesign(bool bolNoClear, long enCTName);
    bool VQ_CTLoad(long region, bool bolNoClear, const QString& ctName);
    bool VQ_CTSetHeightWidth(long region, const QString& ctName, const QString& path);
    // Creates the window control of a designed control and adds the control to gControls.
    long VQ_CNAdd(const std::shared_ptr<clsControl>& control);
    bool VQ_CTClear(long region);
    bool VQ_CNControlRemove(const QString& strControlID);
    bool VQ_CNTabOrderSet(long region);

    // ---- info positions (the Control Design dialog reads and writes controls through these)
    vq::Variant VQ_CNInfoGet(const clsControl& control, long enCNInfoPos) const;
    bool VQ_CNInfoSet(clsControl& control, long enCNInfoPos, const vq::Variant& varValue) const;

    // ---- data fields ------------------------------------------------------------------------
    // Rebuilds the sample master and refills every bound control (only those of the general
    // notes when asked).
    bool VQ_CTDataFillVR(bool onlyGeneralNotes);
    bool VQ_CTDataFillVRCN(const QString& key);
    // A text typed into a bound text control, or a picture chosen for a bound image, stored
    // into the data matrix; the other texts bound to the same field show the new text.
    bool VQ_CNDataFieldSet(QObject* cnControl, const QString& strAddInfo);
    // ---- pictures (frmVelquorCanvasPictures.cpp) ---------------------------------------------
    // Loads the picture an image control's binding names into it: a first load (the control was
    // just added), a reload (another image of its slot changed) or a plain refill, which leaves
    // a picture the program saved itself ("[CB]") as it is.
    bool VQ_CNPictureLoad(const QString& key, bool firstLoad, bool reload);
    // Reloads every other image bound to the same data field.
    bool VQ_CTDataImageVRUpdate(const QString& key);
    // Redraws every chart image linked to that axis (and the Scatter and Target charts of the feature).
    bool VQ_CTDataFillVRChartImage(const QString& featureID, const QString& axisID, const QString& specFeatureID,
                                   const QString& specAxisID);
    // The picture menu of a user image at x, y twips of the image, and its commands.
    bool VQ_PicMenuShow(vqCanvasPicture* picture, double x, double y);
    bool VQ_PicMNUEvent(int id, vqCanvasPicture* picture);
    // The chart preview of a chart-linked image; the image is redrawn when the kind was updated.
    bool VQ_CHCBPreview(vqCanvasPicture* picture);
    // Stores a data-field value for the image control showing this picture box.
    bool VQ_CNDataFieldSetPicture(vq::PictureBox* box, const QString& value);
    // The image control of a gControls key (nullptr for another kind).
    vqCanvasPicture* Picture(const QString& key) const;

    // ---- tabs, headers, scrolling, design mode -------------------------------------------
    bool VQ_TabCNStatus(long tab, bool sidePanelsOnly);
    bool VQ_HFHideShow(bool keep);
    bool VQ_ScrollSet();
    bool VQ_TabScrollChange(QScrollBar* bar, QWidget* region, QWidget* page, QWidget* focused);
    bool VQ_CNFocusGot(QWidget* cnControl);
    bool VQ_CTEdit(long enCTType, const QString& strCTName, bool bolFinished);
    // picHighlight(0..3): the corner markers of the control being designed, moved onto the
    // region's surface at the places given in twips; markers without a place are hidden.
    bool VQ_CNHighlight(long region, const QList<QPoint>& markers);
    QWidget* Marker(int index) const { return index >= 0 && index < 4 ? m_markers[std::size_t(index)].data() : nullptr; }
    long WheelIncrement() const { return m_wheelIncrement; }
    bool DesignMode() const { return m_designMode; }
    void setLoaded(bool loaded) { m_loaded = loaded; }

private:
    vqCanvasPicture* newPicture(QWidget* parent, const QString& key);
    QWidget* createWindowControl(const std::shared_ptr<clsControl>& control, const QString& key, QWidget* parent);
    void applyProperties(const clsControl& control, QWidget* widget) const;
    bool placeAndCheck(const clsControl& control, QWidget* widget, long region) const;

    QPointer<QWidget> m_window;
    std::array<QPointer<QWidget>, kRegionCount> m_regions;
    std::array<QPointer<QWidget>, kRegionCount> m_surfaces;
    std::array<QPointer<QScrollBar>, 8> m_scrollBars;
    std::array<QPointer<QWidget>, 2> m_grids;
    std::array<QPointer<QWidget>, 4> m_markers;
    QList<QPointer<QWidget>> m_tabSequence; // the window's tab order, first to last
    std::map<QString, long> m_templateUpper; // upper bound of each template array (0 the hidden template)
    ShellHooks m_shell;
    CanvasTextEntry* m_textEntry = nullptr; // child of the canvas
    std::array<bool, kRegionCount> m_loadedWhole{}; // every line of the region's file became a control
    bool m_designMode = false;
    bool m_headersShownForDesign = false;
    bool m_loaded = false;
    int m_lastWindowState = -1;
    long m_wheelIncrement = 0;
};
