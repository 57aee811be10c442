#pragma once
// "Edit Feature Information - <number>": the characteristic, feature name, section title and
// section note of one feature of the data matrix, each with its line count. A renamed
// characteristic is renamed on the whole run of features that share it, as the grid does.
// ActionReturnEvent 11 after OK, 0 otherwise.

#include "DialogProtocol.h"

#include <array>

class QPlainTextEdit;

class frmFeatureInfoEdit : public DialogProtocol {
    Q_OBJECT
public:
    explicit frmFeatureInfoEdit(QWidget* owner = nullptr);
    ~frmFeatureInfoEdit() override;

    void setFeatureID(const QString& id) { m_featureID = id; }
    void setFeatureNumber(long number) { m_featureNumber = number; }

    bool FI_FormLoad();
    bool FI_FormActivate();
    bool FI_FormUnload();
    // 0 OK, 1 Cancel.
    bool FI_FormPeformAction(int index);

    // The number of lines a stored text takes: one more than its line breaks.
    static long LineCount(const QString& text);

protected:
    bool FormLoad() override { return FI_FormLoad(); }
    bool FormActivate() override { return FI_FormActivate(); }
    bool FormUnload() override { return FI_FormUnload(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_featureID;
    long m_featureNumber = 0;
    std::array<QPlainTextEdit*, 4> m_txtInfo{};
    QString m_focusText;
};
