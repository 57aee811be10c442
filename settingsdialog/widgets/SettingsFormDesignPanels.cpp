// The pages under "Form Designs".
#include "SettingsKindPanels.h"

#include "ProgramState.h"
#include "RuntimeError.h"
#include "SettingsBoundPage.h"
#include "SettingsDialogServices.h"
#include "SettingsFileKind.h"
#include "SettingsFormDesignPages.h"
#include "basMisc.h"
#include "basMiscWindows.h"
#include "basSettings.h"
#include "frmControlEdit.h"
#include "frmInputBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace {

// Builds the pages under the form-design node and moves their values between the controls and the
// settings store. A panel for a range of regions edits a containers object that it holds by
// reference, so the header-footer page and the title-notes page share one set of names. The
// factory class creates pages by key, remembers them, and later reads or writes them together. On
// a read the container names must be loaded first, then the combos filled, then the bound controls
// set. User actions on a container change the shared object and then refill the lists.
QString label(const char* procedure) { return QStringLiteral("frmSettings: ") + QLatin1String(procedure); }

// Builds object names in the control-array style, so "cmdFDAction" with 7 gives "cmdFDAction(7)".
// The bindings are applied to a panel as a whole, so keep these names stable when changing the
// layout.
QString indexed(const char* name, long index) { return QString::fromLatin1(name) + QStringLiteral("(%1)").arg(index); }

// The position in both arrays is the action number: it is the a in 5 * r + a and the case in
// perform(). Reordering one array means reordering the other and the switch.
const char* const kActionIcons[] = {"Add_S", "Copy_S", "Rename_S", "Edit_S", "Delete_S"};
const char* const kActionTips[] = {"Add", "Copy", "Rename", "Edit", "Delete"};

// Header-Footer (regions 0..3) or Title & Notes (4..6): per region its combo, its five file
// buttons, "Printable" and, for headers and footers, the supplementary combo.
class RegionsPanel : public QWidget {
public:
    // The range is inclusive at both ends, and containers must outlive the panel because only a
    // reference is kept. The arrays are indexed by the region number itself, so a panel for 4 to 6
    // leaves slots 0 to 3 null; loops must therefore run from m_first to m_last.
    RegionsPanel(long first, long last, FDContainers& containers, QWidget* parent)
        : QWidget(parent)
        , m_first(first)
        , m_last(last)
        , m_containers(containers)
    {
        auto* layout = new QVBoxLayout(this);
        for (long r = first; r <= last; ++r) {
            auto* frame = new QGroupBox(FDRegionLabel(r), this);
            layout->addWidget(frame);
            auto* grid = new QGridLayout(frame);
            auto* combo = new QComboBox(frame);
            combo->setObjectName(indexed("cboFDContainer", r));
            combo->setMinimumWidth(220);
            grid->addWidget(combo, 0, 0);
            auto* buttons = new QHBoxLayout;
            for (long a = 0; a < 5; ++a) {
                auto* button = new QToolButton(frame);
                // Five buttons per region share one flat numbering: region 2 with action 4
                // (Delete) is button 14.
                button->setObjectName(indexed("cmdFDAction", 5 * r + a));
                button->setToolTip(QString::fromLatin1(kActionTips[a]));
                buttons->addWidget(button);
                m_actions[std::size_t(5 * r + a)] = button;
                connect(button, &QToolButton::clicked, this, [this, r, a] { perform(r, a); });
            }
            buttons->addStretch(1);
            grid->addLayout(buttons, 0, 1, 1, 2);
            auto* printable = new QCheckBox(QStringLiteral("Printable"), frame);
            printable->setObjectName(indexed("chkFDCTPrinatble", r));
            grid->addWidget(printable, 1, 0);
            m_combos[std::size_t(r)] = combo;
            m_printable[std::size_t(r)] = printable;
            // While Fill() rebuilds the list, the index changes are not user choices, so m_filling
            // keeps them from overwriting the region's name. The button state is refreshed either
            // way.
            connect(combo, &QComboBox::currentIndexChanged, this, [this, r] {
                if (!m_filling)
                    m_containers.name[std::size_t(r)] = PJShown(m_combos[std::size_t(r)]->currentText());
                enabling();
            });
            // Only regions below kFDSupplementary have the second file. Even numbers are headers
            // and odd numbers are footers, so region 3 gets the "Supplementary footer:" box.
            if (r < kFDSupplementary) {
                auto* sup = new QCheckBox(r % 2 ? QStringLiteral("Supplementary footer:") : QStringLiteral("Supplementary header:"), frame);
                sup->setObjectName(indexed("chkFDCTSupHF", r));
                auto* supCombo = new QComboBox(frame);
                supCombo->setObjectName(indexed("cboFDSupCT", r));
                supCombo->setMinimumWidth(220);
                grid->addWidget(sup, 1, 1);
                grid->addWidget(supCombo, 1, 2);
                m_supChecks[std::size_t(r)] = sup;
                m_supCombos[std::size_t(r)] = supCombo;
                connect(sup, &QCheckBox::toggled, this, [this] { enabling(); });
                connect(supCombo, &QComboBox::currentIndexChanged, this, [this, r] {
                    if (!m_filling)
                        m_containers.supplementary[std::size_t(r)] = PJShown(m_supCombos[std::size_t(r)]->currentText());
                });
            }
        }
        layout->addStretch(1);
    }

    // "[None]" stands for no file.
    static QString PJShown(const QString& text) { return text == kVSNone ? QString() : text; }

    // ST_FDCTListFill: the combos from the folder, each showing its region's current name.
    void Fill()
    {
        // Clearing and refilling a combo emits index changes that would otherwise replace the
        // stored names with the passing selection. The flag must be set before the first
        // fillCombo() and cleared after the last.
        m_filling = true;
        for (long r = m_first; r <= m_last; ++r) {
            const QStringList names = FDContainers::Names(r);
            fillCombo(m_combos[std::size_t(r)], names, m_containers.name[std::size_t(r)]);
            // With no files in the folder "[None]" is the sole entry, so the combo is disabled.
            m_combos[std::size_t(r)]->setEnabled(!names.isEmpty());
            if (r < kFDSupplementary)
                fillCombo(m_supCombos[std::size_t(r)], names, m_containers.supplementary[std::size_t(r)]);
        }
        m_filling = false;
        enabling();
    }

private:
    // Puts "[None]" at index 0, which is why an index above 0 means a file elsewhere in this
    // class. The match ignores case. A name that is not in the list shows as "[None]", but since
    // Fill() suppresses the handlers, the name in the containers object stays until the user picks
    // another entry.
    static void fillCombo(QComboBox* combo, const QStringList& names, const QString& current)
    {
        combo->clear();
        combo->addItem(kVSNone);
        combo->addItems(names);
        const int at = current.isEmpty() ? 0 : combo->findText(current, Qt::MatchFixedString);
        combo->setCurrentIndex(at < 0 ? 0 : at);
    }

    // Add is available for every region; the other four actions and "Printable" need a chosen
    // file. The icon is swapped together with the state: a disabled Copy uses "Copy_S_DB". It
    // walks the panel's whole range, so it must not run before the constructor has built every
    // region.
    void enabling()
    {
        for (long r = m_first; r <= m_last; ++r) {
            const bool file = m_combos[std::size_t(r)]->currentIndex() > 0;
            m_printable[std::size_t(r)]->setEnabled(file);
            for (long a = 0; a < 5; ++a) {
                const bool on = a == 0 || file;
                QToolButton* button = m_actions[std::size_t(5 * r + a)];
                button->setEnabled(on);
                button->setIcon(QIcon(LoadResPicture(QString::fromLatin1(kActionIcons[a]) + (on ? QString() : QStringLiteral("_DB")))));
            }
            if (r < kFDSupplementary)
                m_supCombos[std::size_t(r)]->setEnabled(m_supChecks[std::size_t(r)]->isChecked());
        }
    }

    // Asks for a file name with the region's own extension and the settings folder set for the
    // name check. Anything but OK returns an empty string, which is passed on to Add() or Rename()
    // as it is.
    QString askName(const QString& title, const QString& current, long region)
    {
        frmInputBox box(this);
        box.setTitle(title);
        box.setMsg(QStringLiteral("Enter name and press OK when done:"));
        box.setText(current);
        box.setFileNameCheck(true);
        box.setFileNameUnique(true);
        box.setFileEXT(gProgramState().RegionFileExtension[std::size_t(region)]);
        box.setFilePath(gProgramState().SettingsFolder[0]);
        return box.ShowModal() == arOK ? box.Text() : QString();
    }

    // ST_FDPeformAction for button 5r + a.
    void perform(long r, long a)
    {
        // An action reports success through done, and the lists are refilled only then. Rename and
        // Delete first need a true result from VSFileActionWarning(); a refusal leaves done false
        // and the page as it was.
        vq::TrapOk(label("ST_FDPeformAction"), [&] {
            bool done = false;
            switch (a) {
            case 0: done = m_containers.Add(r, askName(QStringLiteral("Add Container"), QString(), r)); break;
            case 1:
                done = !m_containers.Copy(r).isEmpty();
                break;
            case 2:
                if (VSFileActionWarning(6, true))
                    done = m_containers.Rename(r, askName(QStringLiteral("Rename Container"), m_containers.name[std::size_t(r)], r));
                break;
            // Editing changes no name in the lists, so done stays false and no refill follows.
            case 3: edit(r); break;
            case 4:
                if (VSFileActionWarning(2, true))
                    done = m_containers.Delete(r);
                break;
            default: break;
            }
            if (!done)
                return;
            // Repainting is held back while the combos are emptied and filled again, and must be
            // turned back on right after.
            setUpdatesEnabled(false);
            Fill();
            setUpdatesEnabled(true);
            // After a copy the focus goes to the region's Rename button, for example index 7 for
            // region 1. This comes after Fill(), which has just updated that button's enabled
            // state.
            if (a == 1)
                m_actions[std::size_t(5 * r + 2)]->setFocus();
        });
    }

    void edit(long r)
    {
        // The two RegionDesign() calls bracket the modal editor: false before it opens, true once
        // it has closed. Keep them paired around any new step.
        SettingsDialogServices().RegionDesign(r, false);
        frmControlEdit dialog(this);
        dialog.setControlContainer(r);
        dialog.ShowModal();
        SettingsDialogServices().RegionDesign(r, true);
    }

    long m_first;
    long m_last;
    FDContainers& m_containers;
    std::array<QComboBox*, kFDRegions> m_combos{};
    std::array<QCheckBox*, kFDRegions> m_printable{};
    std::array<QCheckBox*, kFDSupplementary> m_supChecks{};
    std::array<QComboBox*, kFDSupplementary> m_supCombos{};
    std::array<QToolButton*, 5 * kFDRegions> m_actions{};
    // True only inside Fill(); the combo handlers test it before they store a name.
    bool m_filling = false;
};

// Owns the containers object that both region panels refer to. The pages themselves belong to the
// parent widget given to Panel(), and only plain pointers are kept here, so they must still exist
// whenever ReadWrite() runs.
class FormDesignPanels : public SettingsKindPanels {
public:
    using SettingsKindPanels::SettingsKindPanels;

    QWidget* Panel(const QString& key, QWidget* parent) override
    {
        for (const FDPageTable& table : FDPageTables()) {
            if (key != QLatin1String(table.key))
                continue;
            // These two keys need file combos and buttons, so they get a RegionsPanel and keep
            // their bindings beside it for ReadWrite(). The other keys in the table are fully
            // described by their bindings.
            if (key == QLatin1String("FDHF") || key == QLatin1String("FDTPNotes")) {
                const bool hf = key == QLatin1String("FDHF");
                auto* panel = new RegionsPanel(hf ? 0 : 4, hf ? 3 : 6, m_containers, parent);
                m_regions.push_back({panel, table.bindings});
                return panel;
            }
            auto* page = new SettingsBoundPage(table.bindings, QString(), parent);
            m_pages.push_back(page);
            if (key == QLatin1String("FDDataSheet"))
                gridSelection(page);
            return page;
        }
        return nullptr;
    }

    // ST_FDSTReadWrite
    bool ReadWrite(bool write) override
    {
        // Writing stores the container names before the bound controls, and the result is true
        // only if no binding is listed as failed in outcome.
        return vq::Trap(label("ST_FDSTReadWrite"), false, [&] {
            SBOutcome outcome;
            if (write) {
                m_containers.Write();
                for (auto& [panel, bindings] : m_regions) {
                    SettingsBoundControls controls(panel);
                    SBWrite(bindings, controls, outcome);
                }
                SettingsBoundPagesReadWrite(m_pages, true, outcome);
                return outcome.failed.isEmpty();
            }
            // The order matters: Fill() shows the names that Read() has loaded, and SBRead() then
            // sets the remaining controls of the panel.
            m_containers.Read();
            for (auto& [panel, bindings] : m_regions) {
                panel->Fill();
                SettingsBoundControls controls(panel);
                SBRead(bindings, controls);
            }
            SettingsBoundPagesReadWrite(m_pages, false, outcome);
            return true;
        });
    }

private:
    // "Dimensional" or "PPAP": the page shows that grid's column texts.
    static void gridSelection(SettingsBoundPage* page)
    {
        auto* ppap = page->findChild<QRadioButton*>(QStringLiteral("optFDDSGridSelection(1)"));
        if (!ppap)
            return;
        // Watching the one radio button is enough, since it toggles whichever way the choice goes.
        // The groups are found by their titles, so a changed title in the page table must be
        // changed here too.
        const auto follow = [page, ppap] {
            for (QGroupBox* box : page->findChildren<QGroupBox*>()) {
                if (box->title() == QLatin1String("Dimensional columns"))
                    box->setVisible(!ppap->isChecked());
                if (box->title() == QLatin1String("PPAP columns"))
                    box->setVisible(ppap->isChecked());
            }
        };
        connect(ppap, &QRadioButton::toggled, page, follow);
        // The signal comes only on a change, so the first state has to be applied by hand.
        follow();
    }

    FDContainers m_containers;
    std::vector<SettingsBoundPage*> m_pages;
    std::vector<std::pair<RegionsPanel*, std::span<const SettingBinding>>> m_regions;
};

} // namespace

SettingsKindPanels* FormDesignPanelsCreate(QObject* parent) { return new FormDesignPanels(parent); }
