// The pages under "Templates".
#include "SettingsKindPanels.h"

#include "DataMatrixGlobals.h"
#include "ProgramState.h"
#include "clsDataMatrix.h"
#include "RuntimeError.h"
#include "SettingsBoundPage.h"
#include "SettingsTemplatePages.h"
#include "basMisc.h"
#include "basMiscWindows.h"
#include "basSettings.h"
#include "basTemplate.h"
#include "frmInputBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>

namespace {

// Gives trap labels the same "frmSettings: " start that the dialog's own file uses.
QString label(const char* procedure) { return QStringLiteral("frmSettings: ") + QLatin1String(procedure); }

// indexed("cmdTMRTAction", 2) gives the object name "cmdTMRTAction(2)".
QString indexed(const char* name, int index) { return QString::fromLatin1(name) + QStringLiteral("(%1)").arg(index); }

// setWidget() makes the scroll area the owner of the page, which is why pages can be created
// without a parent. Callers pass on the returned area, not the page.
QWidget* scrolled(QWidget* page, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    // Without this the page would keep its own size instead of following the viewport, and with
    // the horizontal bar off its right side could be out of reach.
    area->setWidgetResizable(true);
    // The page follows the width of the dialog; only long lists scroll, downwards.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(page);
    return area;
}

QPushButton* button(const QString& caption, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// The replace table: the list of rules and the boxes that edit one.
class ReplacePanel : public QWidget {
public:
    // Row i of the list stands for m_rules[i], and the handlers below rely on that to get from an
    // item to its rule. The check mark is edited in the list itself; the other parts of a rule go
    // through the boxes and buttons.
    explicit ReplacePanel(QWidget* parent)
        : QWidget(parent)
    {
        auto* layout = new QVBoxLayout(this);
        m_list = new QTreeWidget(this);
        m_list->setObjectName(QStringLiteral("lsvTMReplaceTable"));
        m_list->setRootIsDecorated(false);
        m_list->setHeaderLabels({QStringLiteral("Replace"), QStringLiteral("With"), QStringLiteral("Occurrences"),
                                 QStringLiteral("Case sensitive")});
        m_list->setColumnWidth(0, 180);
        m_list->setColumnWidth(1, 180);
        layout->addWidget(m_list, 1);
        auto* grid = new QGridLayout;
        const char* const captions[] = {"Replace:", "With:", "Occurrences:"};
        for (int i = 0; i < 3; ++i) {
            grid->addWidget(new QLabel(QString::fromLatin1(captions[i]), this), i, 0);
            m_boxes[std::size_t(i)] = new QLineEdit(this);
            m_boxes[std::size_t(i)]->setObjectName(indexed("txtTMRTReplace", i));
            grid->addWidget(m_boxes[std::size_t(i)], i, 1);
        }
        m_boxes[2]->setText(QStringLiteral("All"));
        m_case = new QCheckBox(QStringLiteral("Case sensitive"), this);
        m_case->setObjectName(QStringLiteral("chkTMRTCase"));
        grid->addWidget(m_case, 3, 1);
        layout->addLayout(grid);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        int n = 0;
        for (const char* caption : {"Add", "Update", "Clear", "Remove"}) {
            QPushButton* b = button(QString::fromLatin1(caption), indexed("cmdTMRTAction", n), this);
            buttons->addWidget(b);
            // n is captured by value because the loop goes on counting: "Add" keeps 0 and "Remove"
            // keeps 3, the numbers action() expects.
            connect(b, &QPushButton::clicked, this, [this, n] { action(n); });
            ++n;
        }
        layout->addLayout(buttons);
        connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
            // The item is null when the list loses its current row; the index is then -1 and the
            // boxes keep their text.
            const int at = m_list->indexOfTopLevelItem(item);
            if (at < 0 || at >= int(m_rules.size()))
                return;
            const TMReplaceRule& r = m_rules[std::size_t(at)];
            m_boxes[0]->setText(r.find);
            m_boxes[1]->setText(r.with);
            m_boxes[2]->setText(TMOccurrencesShown(r.occurrences));
            m_case->setChecked(r.caseSensitive);
        });
        connect(m_list, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
            // Ticking a row changes the rule in memory at once; the stored table follows when
            // Write() runs.
            const int at = m_list->indexOfTopLevelItem(item);
            if (at >= 0 && at < int(m_rules.size()))
                m_rules[std::size_t(at)].checked = item->checkState(0) == Qt::Checked;
        });
    }

    // Replaces the rules in memory with the stored ones, so edits that were not written are
    // dropped.
    void Read()
    {
        m_rules = TMReplaceRead();
        refill();
    }
    void Write() const { TMReplaceWrite(m_rules); }

private:
    // Rebuilds the rows from m_rules. clear() also drops the current row, so Update and Remove
    // find no rule to work on until a row is current again.
    void refill()
    {
        // Setting an item's flags or check state emits itemChanged. Unblocked, the handler would
        // run at setFlags(), before the check mark is set, and store false in the very rule whose
        // state is read next.
        const QSignalBlocker block(m_list);
        m_list->clear();
        for (const TMReplaceRule& r : m_rules) {
            auto* item = new QTreeWidgetItem(m_list, {r.find, r.with, TMOccurrencesShown(r.occurrences),
                                                      r.caseSensitive ? QStringLiteral("Yes") : QStringLiteral("No")});
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, r.checked ? Qt::Checked : Qt::Unchecked);
        }
    }

    // 0 Add, 1 Update, 2 Clear, 3 Remove.
    void action(int n)
    {
        const int at = m_list->indexOfTopLevelItem(m_list->currentItem());
        // Clear resets the boxes alone; the rules and the current row stay as they are.
        if (n == 2) {
            m_boxes[0]->clear();
            m_boxes[1]->clear();
            m_boxes[2]->setText(QStringLiteral("All"));
            m_case->setChecked(false);
            return;
        }
        // The rule goes first and the rows are rebuilt from what is left, which keeps both in
        // step. With no current row nothing is erased.
        if (n == 3) {
            if (at >= 0 && at < int(m_rules.size()))
                m_rules.erase(m_rules.begin() + at);
            refill();
            return;
        }
        // Add and Update both build a complete rule from the boxes. TMOccurrencesEntered() turns
        // the text into the stored form, the reverse of TMOccurrencesShown().
        TMReplaceRule rule;
        rule.find = m_boxes[0]->text();
        rule.with = m_boxes[1]->text();
        rule.occurrences = TMOccurrencesEntered(m_boxes[2]->text());
        rule.caseSensitive = m_case->isChecked();
        if (n == 1) {
            if (at < 0)
                return;
            // The boxes have no place for the check mark, so an updated rule takes it over from
            // the one it replaces; otherwise Update would reset it to the default of a new rule.
            rule.checked = m_rules[std::size_t(at)].checked;
        }
        // The index names the rule to replace, and -1 stands for a new one: Update on the third
        // row passes 2. On false the rows are left alone and the boxes keep what was entered.
        if (TMReplaceAdd(m_rules, rule, n == 1 ? at : -1))
            refill();
    }

    QTreeWidget* m_list;
    std::array<QLineEdit*, 3> m_boxes{};
    QCheckBox* m_case;
    // Working copy in row order, filled by Read() and handed on by Write().
    std::vector<TMReplaceRule> m_rules;
};

// The sample fields of setting 21 in a list, edited one at a time.
class ReportInfoList : public QGroupBox {
public:
    // A record is a field name followed by its search names, separated by commas. The box edits
    // the search names of the current row, and update() moves its text into the record.
    explicit ReportInfoList(QWidget* parent)
        : QGroupBox(QStringLiteral("Sample information fields"), parent)
    {
        auto* layout = new QVBoxLayout(this);
        m_list = new QTreeWidget(this);
        m_list->setObjectName(QStringLiteral("lsvTMReportInfo"));
        m_list->setRootIsDecorated(false);
        m_list->setHeaderLabels({QStringLiteral("#"), QStringLiteral("Field"), QStringLiteral("Search names")});
        m_list->setColumnWidth(0, 36);
        m_list->setColumnWidth(1, 150);
        m_list->setMinimumHeight(180);
        layout->addWidget(m_list, 1);
        m_names = new QLineEdit(this);
        m_names->setObjectName(QStringLiteral("txtTMReportInfo"));
        layout->addWidget(m_names);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        int n = 0;
        for (const char* caption : {"Update", "Clear", "Remove"}) {
            QPushButton* b = button(QString::fromLatin1(caption), indexed("cmdTMRIAction", n), this);
            buttons->addWidget(b);
            connect(b, &QPushButton::clicked, this, [this, n] { action(n); });
            ++n;
        }
        layout->addLayout(buttons);
        // The item in before is still in the list, so its row number finds the record to update.
        // This has to happen ahead of show(now), which overwrites the box.
        connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now, QTreeWidgetItem* before) {
            // Edited text is not lost by choosing another field.
            if (before && m_names->isModified() &&
                MCMsgBox(QStringLiteral("Update Report Information"), QStringLiteral("Text has changed.  Do you wish to update?"),
                         mbYesNo | mbQuestion, this) == arYes)
                update(m_list->indexOfTopLevelItem(before));
            show(now);
        });
    }

    void Read()
    {
        // Setting 21 counts its fields from 1 to 28 and the array from 0, so field 5 is
        // m_records[4].
        for (int n = 1; n <= 28; ++n)
            m_records[std::size_t(n - 1)] = INIValueGet(21, n).ToString();
        // With signals on, rebuilding the rows could reach the handler above and ask about edited
        // text. The blocked list does not announce its new current row either, so show() is called
        // directly at the end.
        const QSignalBlocker block(m_list);
        m_list->clear();
        for (int n = 1; n <= 28; ++n)
            fill(new QTreeWidgetItem(m_list), n);
        m_list->setCurrentItem(m_list->topLevelItem(0));
        show(m_list->topLevelItem(0));
    }

    void Write() const
    {
        // All 28 fields are written, changed or not.
        for (int n = 1; n <= 28; ++n)
            INIValueSet(21, m_records[std::size_t(n - 1)], n);
    }

private:
    // For the record "Depth,dep,z" column 1 gets "Depth" and column 2 gets "dep,z": the second
    // section() has no end, so later commas stay in the text.
    void fill(QTreeWidgetItem* item, int n)
    {
        const QString& record = m_records[std::size_t(n - 1)];
        item->setText(0, QString::number(n));
        item->setText(1, record.section(QLatin1Char(','), 0, 0));
        item->setText(2, record.section(QLatin1Char(','), 1));
    }

    // Loaded text must count as unmodified, since the modified mark is what triggers the question
    // on changing rows. A null item empties the box.
    void show(QTreeWidgetItem* item)
    {
        m_names->setText(item ? item->text(2) : QString());
        m_names->setModified(false);
    }

    void update(int index)
    {
        if (index < 0)
            return;
        QString& record = m_records[std::size_t(index)];
        const QString name = record.section(QLatin1Char(','), 0, 0);
        // A blank box leaves the bare field name without a comma. Otherwise the text goes in as
        // typed: field "Depth" with "dep, z" in the box becomes "Depth,dep, z".
        record = m_names->text().trimmed().isEmpty() ? name : name + QLatin1Char(',') + m_names->text();
        // Rows count from 0 while fill() takes the field number, hence the + 1.
        fill(m_list->topLevelItem(index), index + 1);
        m_names->setModified(false);
    }

    // 0 Update, 1 Clear, 2 Remove (the field keeps its name, loses its search names).
    void action(int n)
    {
        // Remove is Clear followed by Update: the emptied box makes update() cut the record down
        // to its field name. Clear alone leaves the record untouched.
        const int at = m_list->indexOfTopLevelItem(m_list->currentItem());
        if (n == 1 || n == 2)
            m_names->clear();
        if (n == 0 || n == 2)
            update(at);
    }

    QTreeWidget* m_list;
    QLineEdit* m_names;
    std::array<QString, 28> m_records;
};

// Builds the template pages as the dialog asks for them and keeps pointers to the special parts
// for ReadWrite(). Qt parents own the widgets. A pointer stays null until its page is requested,
// so it is tested before use. The type box on one page also decides which software page is shown
// on another.
class TemplatePanels : public SettingsKindPanels {
public:
    using SettingsKindPanels::SettingsKindPanels;

    // Returns null for a key this group does not know, and the dialog then carries on with its own
    // fallback.
    QWidget* Panel(const QString& key, QWidget* parent) override
    {
        if (key == QLatin1String("TMReplaceTable"))
            return m_replace = new ReplacePanel(parent);
        if (key == QLatin1String("TMSoftware"))
            return softwarePanel(parent);
        for (const TMPageTable& table : TMPageTables()) {
            if (key != table.key)
                continue;
            // The page needs no parent here because scrolled() hands it to its scroll area. Its
            // entry in m_pages is what gets it read and written by ReadWrite().
            auto* page = new SettingsBoundPage(table.bindings, QString());
            m_pages.push_back(page);
            if (key == QLatin1String("TMGeneral"))
                addGeneral(page);
            if (key == QLatin1String("TMGDTBonus"))
                addActions(page);
            if (key == QLatin1String("TMReportInfo")) {
                m_reportInfo = new ReportInfoList(page);
                // The cast requires SettingsBoundPage to use a box layout. count() - 1 places the
                // list ahead of the last layout item.
                auto* box = static_cast<QBoxLayout*>(page->layout());
                box->insertWidget(box->count() - 1, m_reportInfo, 2);
            }
            return scrolled(page, parent);
        }
        return nullptr;
    }

    // ST_TMSTReadWrite
    bool ReadWrite(bool write) override
    {
        return vq::Trap(label("ST_TMSTReadWrite"), false, [&] {
            SBOutcome outcome;
            if (write) {
                // The box lists the types in number order, so its index is the value of setting
                // 25.
                if (m_type)
                    INIValueSet(25, m_type->currentIndex(), -1, {}, true);
                SettingsBoundPagesReadWrite(m_pages, true, outcome);
                if (m_replace)
                    m_replace->Write();
                if (m_reportInfo)
                    m_reportInfo->Write();
                return outcome.failed.isEmpty();
            }
            // The software page comes last when reading, because it depends on the type, which is
            // set just before it.
            SettingsBoundPagesReadWrite(m_pages, false, outcome);
            if (m_replace)
                m_replace->Read();
            if (m_reportInfo)
                m_reportInfo->Read();
            if (m_type) {
                // Blocked so that the box does not trigger softwareShow() itself. The call below
                // runs it once, even if the index did not change or the box was not built.
                const QSignalBlocker block(m_type);
                m_type->setCurrentIndex(static_cast<int>(INIValueGet(25).ToDouble()));
            }
            softwareShow();
            return true;
        });
    }

    // The actions on the loaded data run once the template they were asked for is saved and in
    // use, so Cancel leaves the data as it was.
    void Saved() override
    {
        const bool wanted = m_pending[0] || m_pending[1];
        // By now the dialog has put the saved template's name in SettingsName[2]. If it differs
        // from the template in use when the button was pressed, the request is dropped.
        if (wanted && m_pendingTemplate == gProgramState().SettingsName[2]) {
            if (m_pending[0])
                TMGDTApplyNow();
            if (m_pending[1])
                TMMatrixRestructure();
        }
        // Cleared whether or not anything ran, so a request does not carry over to a later save.
        m_pending = {};
    }

private:
    void addActions(SettingsBoundPage* page)
    {
        auto* frame = new QGroupBox(QStringLiteral("Data loaded"), page);
        auto* layout = new QVBoxLayout(frame);
        // Looked up once while the page is built; the buttons keep this state afterwards.
        const bool data = gDataMatrix && gDataMatrix->SampleCount(false) > 0;
        m_pendingLabel = new QLabel(frame);
        m_pendingLabel->setObjectName(QStringLiteral("lblTMGDTPending"));
        m_pendingLabel->setWordWrap(true);
        int n = 0;
        for (const char* caption : {"Apply Now", "Restructure Matrix Nom and Tol ID Fields Now"}) {
            QPushButton* b = button(QString::fromLatin1(caption), indexed("cmdTMGDTAction", n), frame);
            b->setEnabled(data);
            layout->addWidget(b);
            // A click records the request and runs nothing yet. The flags stay set, so after both
            // buttons the label names both actions, in the order Saved() runs them.
            connect(b, &QPushButton::clicked, this, [this, n] {
                m_pending[std::size_t(n)] = true;
                m_pendingTemplate = gProgramState().SettingsName[2];
                QStringList names;
                if (m_pending[0])
                    names << QStringLiteral("Apply Now");
                if (m_pending[1])
                    names << QStringLiteral("Restructure");
                m_pendingLabel->setText(QStringLiteral("Runs on the data when the settings are saved: ") +
                                        names.join(QStringLiteral(", ")));
            });
            ++n;
        }
        layout->addWidget(m_pendingLabel);
        auto* box = static_cast<QBoxLayout*>(page->layout());
        box->insertWidget(box->count() - 1, frame);
    }

    void addGeneral(SettingsBoundPage* page)
    {
        auto* frame = new QGroupBox(QStringLiteral("Software"), page);
        auto* grid = new QGridLayout(frame);
        m_type = new QComboBox(frame);
        m_type->setObjectName(QStringLiteral("cboTMGNTemplateType"));
        // Adding types 0 to 30 in order makes the index equal the type number, on which
        // ReadWrite() and softwareShow() depend. The signal is connected further down, so filling
        // the box does not set off softwareShow().
        for (long t = 0; t <= 30; ++t)
            m_type->addItem(TMSITypeInfoNameGet(t));
        grid->addWidget(new QLabel(QStringLiteral("Type:"), frame), 0, 0);
        grid->addWidget(m_type, 0, 1);
        auto* browse = new QToolButton(frame);
        browse->setObjectName(QStringLiteral("cmdTMLanguagePack(0)"));
        browse->setToolTip(QStringLiteral("Browse"));
        browse->setIcon(QIcon(LoadResPicture(QStringLiteral("Open_S"))));
        auto* edit = button(QStringLiteral("Edit"), QStringLiteral("cmdTMLanguagePack(1)"), frame);
        auto* excel = button(QStringLiteral("Check if Excel Convert Module Installed"), QStringLiteral("cmdTMExcelCheck"), frame);
        grid->addWidget(new QLabel(QStringLiteral("Language pack:"), frame), 1, 0);
        auto* packRow = new QHBoxLayout;
        packRow->addWidget(browse);
        packRow->addWidget(edit);
        packRow->addStretch(1);
        grid->addLayout(packRow, 1, 1);
        grid->addWidget(excel, 2, 0, 1, 2);
        static_cast<QBoxLayout*>(page->layout())->insertWidget(0, frame);
        connect(m_type, &QComboBox::currentIndexChanged, this, [this] { softwareShow(); });
        connect(browse, &QToolButton::clicked, this, [page] {
            // Browsing starts from the name now on the page. An empty result leaves that name
            // alone; a chosen file goes into the control and is stored when the page is written.
            const QString chosen = MCBrowseFile(TMLanguagePackPath(page->Value(QStringLiteral("txtTMLanguagePackName")).ToString()),
                                                false, page, QStringLiteral("Language Pack"));
            if (!chosen.isEmpty())
                page->SetValue(QStringLiteral("txtTMLanguagePackName"), chosen);
        });
        connect(edit, &QPushButton::clicked, this, [page] { packEdit(page); });
        connect(excel, &QPushButton::clicked, this, [] { MCExcelModuleInstalledStatus(false); });
        // The pack's buttons follow "Use language pack", the Excel button its check box.
        const auto enabling = [page, browse, edit, excel] {
            // The state is read from the page and not from the signal's argument, so the same
            // function serves both check boxes and the first call below.
            const bool pack = page->Value(QStringLiteral("chkTMLanguagePackUse")).ToDouble() != 0;
            browse->setEnabled(pack);
            edit->setEnabled(pack);
            excel->setEnabled(page->Value(QStringLiteral("chkTMCheckBox(4)")).ToDouble() != 0);
        };
        for (const char* name : {"chkTMLanguagePackUse", "chkTMCheckBox(4)"})
            if (auto* check = page->findChild<QCheckBox*>(QString::fromLatin1(name)))
                connect(check, &QCheckBox::toggled, this, enabling);
        // Sets the buttons before either box has been toggled.
        enabling();
    }

    // The least editor of a pack: its rules as text, one "text=replacement" a line.
    static void packEdit(SettingsBoundPage* page)
    {
        // Takes the name shown on the page, whether or not it has been saved. The pack itself is
        // written on OK here, without waiting for the dialog's Save.
        const QString path = TMLanguagePackPath(page->Value(QStringLiteral("txtTMLanguagePackName")).ToString());
        frmInputBox box(page);
        box.setTitle(QStringLiteral("Language Pack"));
        box.setMsg(QFileInfo(path).fileName());
        box.setMultiLine(true);
        box.setText(TMLanguagePackText(path));
        // The save is tried after OK alone, so the message means that writing failed and not that
        // the user cancelled.
        if (box.ShowModal() == arOK && !TMLanguagePackSave(path, box.Text()))
            MCMsgBoxFileCreateError(path);
    }

    // Pages for all types in TMSoftwarePanelTypes() are made at once, so a change of type merely
    // switches the stack and entries for another type are kept. They all join m_pages and are read
    // and written, shown or not.
    QWidget* softwarePanel(QWidget* parent)
    {
        auto* panel = new QWidget(parent);
        auto* layout = new QVBoxLayout(panel);
        m_software = new QStackedWidget(panel);
        for (long type : TMSoftwarePanelTypes()) {
            auto* page = new SettingsBoundPage(TMSoftwareBindings(type), QString());
            page->setObjectName(indexed("picTMSoftware", int(type)));
            m_pages.push_back(page);
            m_software->addWidget(scrolled(page, m_software));
            // The stack's direct child is the scroll area, so that is what is noted for
            // setCurrentWidget(), not the page inside it.
            m_softwarePages.push_back({type, m_software->widget(m_software->count() - 1)});
        }
        // Shown for types that have no entry in m_softwarePages.
        m_noPanel = new QLabel(QStringLiteral("This software has no settings of its own."), m_software);
        m_software->addWidget(m_noPanel);
        layout->addWidget(m_software, 1);
        layout->addWidget(new QLabel(QStringLiteral("Sample:"), panel));
        m_sample = new QPlainTextEdit(panel);
        m_sample->setObjectName(QStringLiteral("rtfTMSample"));
        m_sample->setReadOnly(true);
        m_sample->setLineWrapMode(QPlainTextEdit::NoWrap);
        layout->addWidget(m_sample, 1);
        return panel;
    }

    void softwareShow()
    {
        // The type box can change while the software page has not been built.
        if (!m_software)
            return;
        // The box takes precedence over setting 25, so page and sample follow a choice that is not
        // saved yet. The setting serves when the box was not built.
        const long type = m_type ? m_type->currentIndex() : static_cast<long>(INIValueGet(25).ToDouble());
        QWidget* shown = m_noPanel;
        for (const auto& [t, widget] : m_softwarePages)
            if (t == type)
                shown = widget;
        m_software->setCurrentWidget(shown);
        m_sample->setPlainText(TMSampleText(type));
        // The tree node takes the name of the chosen software. The dialog sets this callback after
        // construction, so it may be empty.
        if (NodeTextChanged)
            NodeTextChanged(QStringLiteral("TMSoftware"), TMSITypeInfoNameGet(type));
    }

    // Holds the table pages and the software pages together, so one pass reads or writes them.
    std::vector<SettingsBoundPage*> m_pages;
    ReplacePanel* m_replace = nullptr;
    ReportInfoList* m_reportInfo = nullptr;
    QComboBox* m_type = nullptr;
    QStackedWidget* m_software = nullptr;
    QLabel* m_noPanel = nullptr;
    QPlainTextEdit* m_sample = nullptr;
    std::vector<std::pair<long, QWidget*>> m_softwarePages;
    // Index 0 is "Apply Now" and 1 is the restructuring, matching the button numbers.
    std::array<bool, 2> m_pending{};
    // The template in use at the last button press, compared in Saved().
    QString m_pendingTemplate;
    QLabel* m_pendingLabel = nullptr;
};

} // namespace

SettingsKindPanels* TemplatePanelsCreate(QObject* parent) { return new TemplatePanels(parent); }
