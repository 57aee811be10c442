#pragma once
// "Select Chart": the chart kind, or the three-chart Combo, of the chart documents of the
// selected axes. ActionReturnEvent 18 export, 19 print, 20 back to the axis selection, 4
// cancelled; ChartType the chosen kind (-1 Combo) and ChartCount the axes to be charted.
// "Preview" runs the export engine and the document preview and stays open.

#include "DialogProtocol.h"
#include "PictureBox.h"

#include <QMap>
#include <QString>

#include <array>

class ChartPictureView;
class QComboBox;
class QLabel;
class QPushButton;

class frmChartSelect : public DialogProtocol {
    Q_OBJECT
public:
    explicit frmChartSelect(QWidget* owner = nullptr);
    ~frmChartSelect() override;

    long ChartType() const { return m_chartType; }
    long ChartCount() const { return m_chartCount; }

    bool CS_FormLoad();
    bool CS_FormActivate();
    bool CS_FormUnload();
    bool CS_ChartDraw();
    bool CS_OptionsSet();
    // 0 Export, 1 Print, 2 Preview, 3 Back, 4 Cancel, 5 print set-up, 6 settings.
    bool CS_PeformAction(int index);

protected:
    bool FormLoad() override { return CS_FormLoad(); }
    bool FormActivate() override { return CS_FormActivate(); }
    bool FormUnload() override { return CS_FormUnload(); }
    QString FormText() const override;

private:
    long listedKind() const;
    void actionsEnable(bool enabled);
    void comboPictureDraw();
    void settingsSave();

    long m_chartType = 0;
    long m_chartCount = 0;
    // Per kind, the first selected axis that can draw it ("featID,axisID"; "" for none).
    QMap<long, QString> m_firstDrawable;

    vq::PictureBox m_previewBox;
    QComboBox* m_cboChartType;
    std::array<QComboBox*, 3> m_cboCombo{};
    std::array<QComboBox*, 2> m_cboHF{};
    std::array<QLabel*, 5> m_lblCombo{};
    ChartPictureView* m_picPreview;
    QLabel* m_lblWarning;
    std::array<QPushButton*, 7> m_cmdAction{};
};
