#pragma once
// "Chart Preview": one chart of one characteristic, large. The kind list switches the kind; a
// click on the chart shows what stands there (hit map); the toolbar exports, prints,
// quick-prints, sets up the chart pages and titles and copies the chart. ActionReturnEvent is
// 3 after a successful "Update" (ChartType then holds the listed kind) and 4 otherwise.

#include "DialogProtocol.h"
#include "PictureBox.h"
#include "basCharting.h"

#include <QMap>
#include <QString>

#include <vector>

class ChartPictureView;
class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QToolBar;

class frmChartPreview : public DialogProtocol {
    Q_OBJECT
public:
    explicit frmChartPreview(QWidget* owner = nullptr);
    ~frmChartPreview() override;

    void setAllowUpdate(bool value) { m_allowUpdate = value; }
    long ChartType() const { return m_chartType; }
    void setChartType(long value) { m_chartType = value; }
    void setFeatID(const QString& id) { m_featID = id; }
    void setAxisID(const QString& id) { m_axisID = id; }
    void setSpecFeatID(const QString& id) { m_specFeatID = id; }
    void setSpecAxisID(const QString& id) { m_specAxisID = id; }

    bool CP_FormLoad();
    bool CP_FormActivate();
    bool CP_FormUnload();
    // Draws the listed kind into the preview (or the copy picture box); false when it cannot.
    bool CP_ChartDraw(bool forCopy);
    bool CP_CaptionSet();
    // The hit-map entry under a pixel of the preview, shown in an information box.
    bool CP_ChartClick(QPoint pixel);
    bool CP_Update();
    bool CP_ToolbarClick(const QString& key);

    // The copy picture box (sized and drawn by "Copy").
    const vq::PictureBox& CopyPicture() const { return m_copyBox; }

protected:
    bool FormLoad() override { return CP_FormLoad(); }
    bool FormActivate() override { return CP_FormActivate(); }
    bool FormUnload() override { return CP_FormUnload(); }
    void FormPlace() override;
    QString FormText() const override;

private:
    long listedKind() const;
    void actionsEnable(bool enabled);
    void warningShow(bool show);

    bool m_allowUpdate = false;
    long m_chartType = 0;
    QString m_featID, m_axisID, m_specFeatID, m_specAxisID;
    QString m_title;
    std::vector<ChartMapEntry> m_map;
    double m_scaleTop = 10000; // the chart's user height of the last preview drawing

    vq::PictureBox m_previewBox;
    vq::PictureBox m_copyBox;
    QToolBar* m_toolbar;
    QMap<QString, QAction*> m_actions;
    QComboBox* m_cboChartType;
    ChartPictureView* m_picChart;
    QLabel* m_lblWarning;
    QPushButton* m_cmdClose;
    QPushButton* m_cmdUpdate;
};
