#pragma once
// "Control Design": the editor of the designed controls of one page region. The caller puts the
// canvas into design mode for the region and sets ControlContainer; the dialog shows one control
// at a time, writes the edited fields into it on a save and rewrites the region's page-region
// file, and reloads the canvas on "Apply". ActionReturnEvent is 3 after "Close", 4 after the
// close box.
//
// Reloading the canvas recreates every designed control under a new key, so the dialog always
// finds its controls by name.

#include "DialogProtocol.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class QComboBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class clsControl;

class frmControlEdit : public DialogProtocol {
    Q_OBJECT
public:
    explicit frmControlEdit(QWidget* owner = nullptr);
    ~frmControlEdit() override;

    void setControlContainer(long region) { m_container = region; }
    long ControlContainer() const { return m_container; }

    // The command buttons cmdCEAction(0..9): new, copy, rename, delete, add image, remove image,
    // edit text, select font, bring to front, resize container. False after a reported failure.
    bool CE_PeformActionGeneral(int index);
    // The bottom buttons: 0 Save, 1 Restore, 2 Apply, 3 Close.
    bool CE_FormPeformAction(int index);

protected:
    bool FormLoad() override { return CE_FormLoad(); }
    bool FormActivate() override { return CE_FormActivate(); }
    bool FormUnload() override { return CE_FormUnload(); }

private:
    // The dialog font: what the "Font:" box shows and a save writes.
    struct DesignFont {
        QString Name;
        double Size = 8;
        bool Bold = false;
        bool Italic = false;
        bool Underline = false;
        bool Strikethrough = false;
    };

    void buildWindow();
    bool CE_FormLoad();
    bool CE_FormActivate();
    bool CE_FormUnload();
    void closeActions();

    // ---- selection and fields (frmControlEdit.cpp)
    bool CE_CNChange(bool skipSave);
    bool CE_CNInitialize();
    std::shared_ptr<clsControl> CE_CNControlbyName(const QString& name) const;
    QString controlKeyByName(const QString& name) const;
    bool CE_CNListInitialize(const QString& selectName);
    bool CE_FormListsInitialize();
    bool CE_DFListInitialize(const QString& value);
    bool CE_CNEnable();
    bool CE_CNImageOptionStatus();
    bool CE_CNSettingsReadWrite(bool write);
    bool CE_CNSettingsSave(bool askFirst);
    bool CE_CNSettingsRestore();
    bool CE_CNTypeSelect(long type);
    bool CE_CNControlHighlight();
    bool reloadCanvas();
    QStringList fieldSnapshot() const;
    bool settingsChanged() const { return m_selected && fieldSnapshot() != m_remembered; }
    bool isUserImage() const;
    QString fontDescription() const;
    void colourShow(int index, long colour);

    // ---- commands (frmControlEditCommands.cpp)
    bool CE_CNControlNew(const QString& name, long type, bool copy);
    long CE_CNTabOrderSet(bool nextForNew);
    bool CE_CNTextEdit();
    bool CE_CNFontSet(bool ask);
    bool CE_CTResize(bool labelOnly);
    bool CE_CNColourGet(int index);
    bool commandNewOrCopy(bool copy);
    bool commandRename();
    bool commandDelete();
    bool commandBringToFront();
    void commandButtonsEnable();

    long m_container = 0;
    long m_kind = -1;
    std::shared_ptr<clsControl> m_selected;
    QStringList m_remembered;
    bool m_savedSinceApply = false;
    bool m_closedByButton = false;
    DesignFont m_font;
    std::array<long, 2> m_colours{};

    std::array<QComboBox*, 5> m_cboSettings{};
    std::array<QLineEdit*, 12> m_txtSettings{}; // index 4 is the caption box below
    QPlainTextEdit* m_txtCaption = nullptr;
    std::array<QCheckBox*, 6> m_chkSettings{};
    std::array<QPushButton*, 2> m_picSettings{};
    std::array<QPushButton*, 4> m_cmdAction{};
    std::array<QPushButton*, 10> m_cmdCEAction{};
    std::array<QPushButton*, 7> m_lblType{};
    QLabel* m_imgHighlight = nullptr;
    QLabel* m_lblFormName = nullptr;
    QLabel* m_lblOrientation = nullptr;
    QLabel* m_lblHeight = nullptr;
    std::array<QLabel*, 4> m_lblPosition{};
    std::array<QLabel*, 4> m_lblPDF{};
    QLabel* m_lblStyle = nullptr;
    QLabel* m_lblWidth = nullptr;
    QLabel* m_lblDataField = nullptr;
    QLabel* m_lblCaption = nullptr;
    QLabel* m_lblFont = nullptr;
    QLabel* m_lblBack = nullptr;
    QLabel* m_lblFore = nullptr;
    QLabel* m_lblTabOrder = nullptr;
    QLabel* m_lblAlignment = nullptr;
    QLabel* m_lblMaxLength = nullptr;
};
