#pragma once
// The status bar of the main window (sample, line, characteristic, feature and item counts, the
// form-design and template names, caps lock, num lock and a clock) and the selection panels
// beside the two grids.

#include <QString>

#include <map>

class frmVelquor;
class QLabel;
class QTimer;

class MainStatusPanel {
public:
    explicit MainStatusPanel(frmVelquor& window);

    // Refreshes every panel, then the selection panel; with noNames the name panels are emptied.
    bool VQ_SBUpdate(bool noNames);
    // Describes the All Data cell at the row (-1: the grid's current row) in the side panels.
    bool VQ_SBUpdateSelection(long row);
    // Sizes the two name panels to the window.
    bool VQ_SBResize();

    QLabel* Panel(const QString& key) const;
    long SampleCount() const;

private:
    void clockUpdate();

    frmVelquor& m_window;
    std::map<QString, QLabel*> m_panels;
    QTimer* m_clock = nullptr;
};
