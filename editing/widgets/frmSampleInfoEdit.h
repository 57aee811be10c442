#pragma once
// "Edit File Information": the report items 1..28 and file items 1..5 of every sample of the
// data matrix (the sample master first), one sample at a time, on private copies that are
// written back only by Save. ActionReturnEvent 11 after a Save with changes, 4 otherwise.

#include "DialogProtocol.h"
#include "Variant.h"

#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

class frmSampleInfoEdit : public DialogProtocol {
    Q_OBJECT
public:
    explicit frmSampleInfoEdit(QWidget* owner = nullptr);
    ~frmSampleInfoEdit() override;

    void setSample(const QString& sampleID) { m_sample = sampleID; }

    bool SI_FormLoad();
    bool SI_FormActivate();
    bool SI_FormUnload();
    // 0 Save, 1 Cancel.
    bool SI_FormPeformAction(int index);
    // 0 first, 1 previous, 2 next, 3 last.
    bool SI_Navigate(int direction);
    // Enter in the jump box: file n (1..count) shows that file.
    bool SI_Jump();
    // The focused box's value into that item of every sample.
    bool SI_PasteAcross(int box);

    int Shown() const { return m_index; }
    QString Position() const;

protected:
    bool FormLoad() override { return SI_FormLoad(); }
    bool FormActivate() override { return SI_FormActivate(); }
    bool FormUnload() override { return SI_FormUnload(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Copy {
        QString id;
        std::array<vq::Variant, 34> values; // 1..28 report items, 29..33 file items 1..5
    };
    void show(int index);
    void store();
    void apply();
    bool closeAsked();

    QString m_sample;
    std::vector<Copy> m_copies;
    int m_index = -1;
    bool m_changed = false;
    int m_focusedBox = -1;
    std::array<QLineEdit*, 33> m_txtInfo{};
    std::array<QLabel*, 33> m_lblInfo{};
    std::array<QPushButton*, 4> m_cmdNav{};
    QLineEdit* m_txtJump;
    QLabel* m_lblPosition;
    QPushButton* m_cmdPaste;
    std::array<QPushButton*, 2> m_cmdAction{};
};
