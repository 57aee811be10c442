#pragma once
// The chart pages' "Print Setup" (FormType 0: the eight information lines of the page header
// and footer, each a data-field code and a caption, settings 221 and 222) and the chart
// "Settings" (FormType 1: the parts of chart titles, setting 219, the text added to them,
// setting 220, and the data-point pages of combo charts, setting 275). "OK" stores the shown
// page and returns 3; "Cancel" and the close box return 4 and store nothing.

#include "DialogProtocol.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QStackedWidget;

class frmChartPSST : public DialogProtocol {
    Q_OBJECT
public:
    explicit frmChartPSST(QWidget* owner = nullptr);
    ~frmChartPSST() override;

    void setFormType(long value) { m_formType = value; }

    bool PS_FormLoad();
    bool PS_FormActivate();
    bool PS_FormUnload();
    bool PS_PeformAction(int index);

    // The entries of an information-line code list: "[None]", then "CI01 - ..." and so on.
    static QStringList PS_CodeListEntries();

protected:
    bool FormLoad() override { return PS_FormLoad(); }
    bool FormActivate() override { return PS_FormActivate(); }
    bool FormUnload() override { return PS_FormUnload(); }

private:
    long m_formType = 0;
    QStackedWidget* m_pages;
    std::array<QComboBox*, 8> m_cboCode{};
    std::array<QLineEdit*, 8> m_txtCaption{};
    std::array<QCheckBox*, 3> m_chkTitle{};
    QLineEdit* m_txtTitleAppend;
    QCheckBox* m_chkDataPoints;
};
