// The pages under "Projects".
#include "SettingsKindPanels.h"

#include "ProgramState.h"
#include "RuntimeError.h"
#include "SettingsBoundPage.h"
#include "SettingsProjectPages.h"
#include "basCharting.h"
#include "basMisc.h"
#include "basMiscWindows.h"
#include "basSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>
#include <map>

namespace {

// Builds the pages under the projects node and carries their values to and from the settings
// store. Most pages are generated from binding tables; the chart view and the disclaimers have
// panels of their own that work on a copy in memory and store it when told to write. The factory
// class creates pages by key, adds the logo controls and the computed limits to two generated
// pages, and reads or writes what has been created. Pages that were never created are skipped.
QString label(const char* procedure) { return QStringLiteral("frmSettings: ") + QLatin1String(procedure); }

// Gives control-array names, so "chkPJCHInfo" with 4 becomes "chkPJCHInfo(4)".
QString indexed(const char* name, int index) { return QString::fromLatin1(name) + QStringLiteral("(%1)").arg(index); }

// The position is the index of the check box and of the flag in PJChartView::info. Other code
// relies on fixed positions: 4 for "Control box", 6 for "Control Line Names" and 7 for "Nominal".
const char* const kInfoCaptions[] = {"Chart title", "X axis title", "Y axis title", "Axis values", "Control box",
                                     "Distribution Curve", "Control Line Names", "Nominal", "Transparent background"};
const char* const kLineCaptions[] = {"Nominal", "USL", "LSL", "Mean", "Distribution curve labels", "UCL", "LCL",
                                     "Control line values"};
// The order must match PJChartView::curves, because captions and flags are paired by index alone.
const char* const kCurveCaptions[] = {"Normal", "Exponential", "Gamma", "Raleigh"};

// Chart View: the options of every chart type are kept while the page switches between them,
// and stored together.
class ChartViewPanel : public QWidget {
public:
    explicit ChartViewPanel(QWidget* parent)
        : QWidget(parent)
    {
        auto* layout = new QVBoxLayout(this);
        auto* typeRow = new QHBoxLayout;
        typeRow->addWidget(new QLabel(QStringLiteral("Chart type:"), this));
        m_type = new QComboBox(this);
        m_type->setObjectName(QStringLiteral("cboPJCHChartType"));
        // The chart type number doubles as the combo index; Read(), Write() and the change handler
        // use the index directly as the type. Do not sort this list or leave out a type.
        for (long t = 0; t < kPJChartTypes; ++t)
            m_type->addItem(CHChartNameGet(t, false), int(t));
        typeRow->addWidget(m_type);
        typeRow->addStretch(1);
        layout->addLayout(typeRow);

        auto* columns = new QHBoxLayout;
        auto* view = new QGroupBox(QStringLiteral("View"), this);
        auto* viewLayout = new QVBoxLayout(view);
        for (int i = 0; i < kPJInfoChecks; ++i) {
            m_info[std::size_t(i)] = new QCheckBox(QString::fromLatin1(kInfoCaptions[i]), view);
            m_info[std::size_t(i)]->setObjectName(indexed("chkPJCHInfo", i));
            viewLayout->addWidget(m_info[std::size_t(i)]);
        }
        auto* lines = new QGroupBox(QStringLiteral("Control lines"), this);
        auto* linesLayout = new QVBoxLayout(lines);
        // "Nominal" is one box for both strings: the view's eighth check.
        for (int i = 1; i < kPJLineChecks; ++i) {
            m_lines[std::size_t(i)] = new QCheckBox(QString::fromLatin1(kLineCaptions[i]), lines);
            m_lines[std::size_t(i)]->setObjectName(indexed("chkPJCHLines", i));
            linesLayout->addWidget(m_lines[std::size_t(i)]);
        }
        m_curvesBox = new QGroupBox(QStringLiteral("Distribution curves"), this);
        auto* curvesLayout = new QVBoxLayout(m_curvesBox);
        for (int i = 0; i < kPJCurveChecks; ++i) {
            m_curves[std::size_t(i)] = new QCheckBox(QString::fromLatin1(kCurveCaptions[i]), m_curvesBox);
            m_curves[std::size_t(i)]->setObjectName(indexed("chkPJCHCurves", i));
            curvesLayout->addWidget(m_curves[std::size_t(i)]);
        }
        m_individuals = new QCheckBox(QStringLiteral("CS use individuals"), this);
        m_individuals->setObjectName(QStringLiteral("chkPJCHCSIndividuals"));
        linesLayout->addWidget(m_individuals);
        auto* left = new QVBoxLayout;
        left->addWidget(view);
        left->addWidget(m_curvesBox);
        left->addStretch(1);
        auto* middle = new QVBoxLayout;
        middle->addWidget(lines);
        middle->addStretch(1);
        m_boxFrame = new QGroupBox(QStringLiteral("Control box"), this);
        auto* boxLayout = new QGridLayout(m_boxFrame);
        // Each box combo gets the same entries, with the statistic's number as item data. The text
        // is for display only; fromControls() reads the data back.
        const auto entries = PJCHFillListStats();
        for (int i = 0; i < kPJBoxStats; ++i) {
            boxLayout->addWidget(new QLabel(QString::number(i + 1) + QLatin1Char(':'), m_boxFrame), i, 0);
            auto* combo = new QComboBox(m_boxFrame);
            combo->setObjectName(indexed("cboPJCHBoxStat", i + 1));
            for (const auto& [text, data] : entries)
                combo->addItem(text, qlonglong(data));
            boxLayout->addWidget(combo, i, 1);
            m_box[std::size_t(i)] = combo;
        }
        columns->addLayout(left);
        columns->addLayout(middle);
        columns->addWidget(m_boxFrame, 0, Qt::AlignTop);
        layout->addLayout(columns, 1);

        // Connected after the combo is filled, so adding the first item does not trigger it. On a
        // switch from type 2 to type 5, m_shown is still 2 here: the controls are saved as view 2
        // before show() replaces them with view 5. Reversing the two steps would save the new
        // view's values under the old type.
        connect(m_type, &QComboBox::currentIndexChanged, this, [this](int index) {
            if (m_shown >= 0)
                m_views[m_shown] = fromControls();
            show(index);
        });
        for (QCheckBox* check : {m_info[4], m_info[6]})
            connect(check, &QCheckBox::toggled, this, [this] { enabling(); });
    }

    // Loads the views of all chart types at once, so later switches need no access to the store
    // and unsaved changes survive them.
    void Read()
    {
        m_views.clear();
        for (long t = 0; t < kPJChartTypes; ++t)
            m_views[t] = PJChartViewRead(t);
        m_individuals->setChecked(INIValueGet(229).ToDouble() != 0);
        // Marks the controls as belonging to no type, so that old contents are not saved into the
        // views just read.
        m_shown = -1;
        // A stored type outside the list is brought to the nearest end, so -1 selects type 0.
        const long type = std::clamp(static_cast<long>(INIValueGet(218).ToDouble()), 0L, long(kPJChartTypes - 1));
        // The signal is blocked and show() called directly. This also covers the case where the
        // index stays the same and the combo would emit nothing.
        const QSignalBlocker block(m_type);
        m_type->setCurrentIndex(int(type));
        show(int(type));
    }

    // Stores the strings of every chart type and 218; 229 through the changed-test.
    void Write()
    {
        // The views in the map are only updated on a switch, so the visible type must be collected
        // first or its latest changes would be missing from what is stored.
        if (m_shown >= 0)
            m_views[m_shown] = fromControls();
        for (const auto& [type, view] : m_views)
            PJChartViewWrite(type, view);
        // An unchanged type is not set again; the same test guards 229 below.
        if (INIValueGet(218).ToDouble() != m_type->currentIndex())
            INIValueSet(218, m_type->currentIndex(), -1, {}, true);
        const int individuals = m_individuals->isChecked() ? 1 : 0;
        if (INIValueGet(229).ToDouble() != individuals)
            INIValueSet(229, individuals);
    }

private:
    // Puts one view into the controls and makes it the current one. Setting the checks only
    // triggers enabling(), so the referenced view does not change while it is being read.
    void show(int type)
    {
        m_shown = type;
        const PJChartView& v = m_views[type];
        for (int i = 0; i < kPJInfoChecks; ++i)
            m_info[std::size_t(i)]->setChecked(v.info[std::size_t(i)]);
        for (int i = 1; i < kPJLineChecks; ++i)
            m_lines[std::size_t(i)]->setChecked(v.lines[std::size_t(i)]);
        for (int i = 0; i < kPJCurveChecks; ++i)
            m_curves[std::size_t(i)]->setChecked(v.curves[std::size_t(i)]);
        // PJCHStatIndex() gives a position in this list, which is applied to combos filled in the
        // constructor. Both calls of PJCHFillListStats() must therefore yield the same order.
        const auto entries = PJCHFillListStats();
        for (int i = 0; i < kPJBoxStats; ++i)
            m_box[std::size_t(i)]->setCurrentIndex(PJCHStatIndex(entries, v.box[std::size_t(i)]));
        // Hiding the group does not clear it: the curve flags are still set and collected, so a
        // type without curves keeps its stored values.
        m_curvesBox->setVisible(PJChartHasCurves(type));
        // This box is one setting for the whole page, not part of a view. It shows only for type 6
        // but is written whatever type is selected.
        m_individuals->setVisible(type == 6);
        enabling();
    }

    // Starts from the stored view so that a field without a control keeps its value. Needs m_shown
    // to be a type already in the map, because at() throws otherwise; both callers test for a
    // value of 0 or more first.
    PJChartView fromControls() const
    {
        PJChartView v = m_views.at(m_shown);
        for (int i = 0; i < kPJInfoChecks; ++i)
            v.info[std::size_t(i)] = m_info[std::size_t(i)]->isChecked();
        // There is no line box at index 0, so its flag is copied from the view's "Nominal" check.
        // The loop below starts at 1 because m_lines[0] is a null pointer.
        v.lines[0] = v.info[7];
        for (int i = 1; i < kPJLineChecks; ++i)
            v.lines[std::size_t(i)] = m_lines[std::size_t(i)]->isChecked();
        for (int i = 0; i < kPJCurveChecks; ++i)
            v.curves[std::size_t(i)] = m_curves[std::size_t(i)]->isChecked();
        for (int i = 0; i < kPJBoxStats; ++i)
            v.box[std::size_t(i)] = m_box[std::size_t(i)]->currentData().toLongLong();
        return v;
    }

    // The control-box statistics follow "Control box"; the line values follow the line names.
    void enabling()
    {
        // Disabled controls keep their values and are still collected, so turning the option off
        // and on again loses nothing.
        m_boxFrame->setEnabled(m_info[4]->isChecked());
        m_lines[7]->setEnabled(m_info[6]->isChecked());
    }

    QComboBox* m_type;
    std::array<QCheckBox*, kPJInfoChecks> m_info{};
    std::array<QCheckBox*, kPJLineChecks> m_lines{};
    std::array<QCheckBox*, kPJCurveChecks> m_curves{};
    std::array<QComboBox*, kPJBoxStats> m_box{};
    QGroupBox* m_curvesBox;
    QGroupBox* m_boxFrame;
    QCheckBox* m_individuals;
    // Working copies by chart type, filled by Read() and stored by Write().
    std::map<long, PJChartView> m_views;
    // The type whose values are in the controls, or -1 before the first show.
    int m_shown = -1;
};

// Disclaimers: the list of the fifteen and the two boxes that edit the chosen one.
class DisclaimersPanel : public QWidget {
public:
    explicit DisclaimersPanel(QWidget* parent)
        : QWidget(parent)
    {
        auto* layout = new QVBoxLayout(this);
        m_list = new QTreeWidget(this);
        m_list->setObjectName(QStringLiteral("lsvPJDisclaimers"));
        m_list->setRootIsDecorated(false);
        m_list->setHeaderLabels({QStringLiteral("#"), QStringLiteral("Display name"), QStringLiteral("Disclaimer")});
        m_list->setColumnWidth(0, 40);
        m_list->setColumnWidth(1, 160);
        layout->addWidget(m_list, 1);
        auto* form = new QGridLayout;
        form->addWidget(new QLabel(QStringLiteral("Display name:"), this), 0, 0);
        m_name = new QLineEdit(this);
        m_name->setObjectName(QStringLiteral("txtPJDisclaimer(0)"));
        form->addWidget(m_name, 0, 1);
        form->addWidget(new QLabel(QStringLiteral("Disclaimer:"), this), 1, 0, Qt::AlignTop);
        m_text = new QPlainTextEdit(this);
        m_text->setObjectName(QStringLiteral("txtPJDisclaimer(1)"));
        m_text->setMaximumHeight(90);
        form->addWidget(m_text, 1, 1);
        layout->addLayout(form);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        int n = 0;
        for (const char* caption : {"Update", "Clear", "Remove"}) {
            auto* button = new QPushButton(QString::fromLatin1(caption), this);
            button->setObjectName(indexed("cmdPJDisclaimer", n));
            buttons->addWidget(button);
            // The number is captured by value, so each button keeps its own: 0 Update, 1 Clear, 2
            // Remove.
            connect(button, &QPushButton::clicked, this, [this, n] { action(n); });
            ++n;
        }
        layout->addLayout(buttons);
        connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { showItem(item); });
    }

    void Read()
    {
        m_name->clear();
        m_text->clear();
        m_list->clear();
        // The array has to be filled before the rows are made, because fill() and, through the
        // current-item signal, showItem() read from it.
        m_disclaimers = PJDisclaimersRead();
        for (int n = 1; n <= 15; ++n) {
            auto* item = new QTreeWidgetItem(m_list);
            item->setData(0, Qt::UserRole, QStringLiteral("ID%1").arg(n));
            fill(item, n);
        }
        // Choosing the first row also loads it into the two edit boxes through the signal.
        m_list->setCurrentItem(m_list->topLevelItem(0));
    }

    // Stores the array, not the edit boxes: typed text gets there through the Update button.
    void Write() { PJDisclaimersWrite(m_disclaimers); }

private:
    // Here n counts from 1, as shown in the first column, while the array counts from 0: row 15
    // shows element 14. Line breaks become spaces so that a disclaimer stays on one row; the
    // replacement works on a copy and leaves the stored text alone.
    void fill(QTreeWidgetItem* item, int n)
    {
        const PJDisclaimer& d = m_disclaimers[std::size_t(n - 1)];
        item->setText(0, QString::number(n));
        item->setText(1, d.name);
        item->setText(2, QString(d.text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    }

    void showItem(QTreeWidgetItem* item)
    {
        // The signal passes null when no item is current, for instance when the list is emptied.
        if (!item)
            return;
        const PJDisclaimer& d = m_disclaimers[std::size_t(m_list->indexOfTopLevelItem(item))];
        m_name->setText(d.name);
        // The stored text uses CR LF and the edit box plain LF. action() converts back on Update,
        // so "a\r\nb" is edited as two lines and returns as the same string.
        m_text->setPlainText(QString(d.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }

    // 0 update the chosen disclaimer from the boxes, 1 clear the boxes, 2 empty the disclaimer.
    void action(int n)
    {
        QTreeWidgetItem* item = m_list->currentItem();
        // Without a chosen row there is nothing to update or remove, so each of the buttons then
        // just clears the boxes. Clear never touches the stored disclaimer.
        if (n == 1 || !item) {
            m_name->clear();
            m_text->clear();
            return;
        }
        const int index = m_list->indexOfTopLevelItem(item);
        PJDisclaimer& d = m_disclaimers[std::size_t(index)];
        if (n == 0) {
            d.name = m_name->text();
            d.text = m_text->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        } else {
            // Remove keeps the row, since the list has a fixed length. The entry gets its default
            // name and an empty text: the third row, index 2, becomes "Disclaimer 3".
            d.name = QStringLiteral("Disclaimer %1").arg(index + 1);
            d.text.clear();
            // The current item has not changed, so no signal reloads the boxes; it has to be done
            // here.
            showItem(item);
        }
        fill(item, index + 1);
    }

    QTreeWidget* m_list;
    QLineEdit* m_name;
    QPlainTextEdit* m_text;
    std::array<PJDisclaimer, 15> m_disclaimers;
};

// Keeps plain pointers to pages owned by their parent widget, so the pages must still exist when
// ReadWrite() runs. The special panels and the logo and limit controls stay null until their page
// is requested, and each use tests for that.
class ProjectPanels : public SettingsKindPanels {
public:
    using SettingsKindPanels::SettingsKindPanels;

    QWidget* Panel(const QString& key, QWidget* parent) override
    {
        // These two panels read and write themselves, so they are kept apart from m_pages, which
        // goes through the bindings.
        if (key == QLatin1String("PJChartingView"))
            return m_chartView = new ChartViewPanel(parent);
        if (key == QLatin1String("PJDisclaimers"))
            return m_disclaimers = new DisclaimersPanel(parent);
        for (const PJPageTable& table : PJPageTables()) {
            if (key != QLatin1String(table.key))
                continue;
            auto* page = new SettingsBoundPage(table.bindings, QString(), parent);
            m_pages.push_back(page);
            if (key == QLatin1String("PJCompanyInfo"))
                addLogo(page);
            if (key == QLatin1String("PJStatisticAlerts"))
                addLimits(page);
            return page;
        }
        return nullptr;
    }

    bool ReadWrite(bool write) override
    {
        return vq::Trap(label("ST_PJSTReadWrite"), false, [&] {
            SBOutcome outcome;
            if (write) {
                // Without the logo page the stored name is compared in its place, so saving does
                // not depend on that page having been opened. The value is set only when it
                // differs.
                const QString logo = PJLogoStored(m_logo ? m_logo->currentText() : INIValueGet(17).ToString());
                if (logo != INIValueGet(17).ToString())
                    INIValueSet(17, logo);
                // What the grids must do is decided for the project in use when the dialog ends.
                SettingsBoundPagesReadWrite(m_pages, true, outcome);
                if (m_disclaimers)
                    m_disclaimers->Write();
                if (m_chartView)
                    m_chartView->Write();
                // Only failed bindings are counted in outcome; the logo, disclaimers and chart
                // view add nothing to it.
                return outcome.failed.isEmpty();
            }
            SettingsBoundPagesReadWrite(m_pages, false, outcome);
            // The logo list and the limits are derived from settings and controls, so they follow
            // the bound read. limits() takes its numbers from the boxes that the read has just
            // filled.
            logoFill(INIValueGet(17).ToString());
            limits();
            if (m_disclaimers)
                m_disclaimers->Read();
            if (m_chartView)
                m_chartView->Read();
            return true;
        });
    }

private:
    void addLogo(SettingsBoundPage* page)
    {
        // The name, its buttons and the preview stand at the top of the logo's frame.
        QGroupBox* logoFrame = nullptr;
        // The frame is recognised by its title from the page table. If no group has the title
        // "Logo:", no logo controls are made and m_logo stays null.
        for (QGroupBox* box : page->findChildren<QGroupBox*>())
            if (box->title() == QLatin1String("Logo:"))
                logoFrame = box;
        if (!logoFrame)
            return;
        auto* frame = new QWidget(logoFrame);
        auto* grid = new QGridLayout(frame);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(new QLabel(QStringLiteral("Name:"), frame), 0, 0);
        m_logo = new QComboBox(frame);
        m_logo->setObjectName(QStringLiteral("cboPJLogo"));
        grid->addWidget(m_logo, 0, 1);
        auto* add = new QToolButton(frame);
        add->setObjectName(QStringLiteral("cmdPJLogo(0)"));
        add->setToolTip(QStringLiteral("Add Image"));
        add->setIcon(QIcon(LoadResPicture(QStringLiteral("ImageAdd_S"))));
        auto* remove = new QToolButton(frame);
        remove->setObjectName(QStringLiteral("cmdPJLogo(1)"));
        remove->setToolTip(QStringLiteral("Remove Image"));
        remove->setIcon(QIcon(LoadResPicture(QStringLiteral("ImageRemove_S"))));
        grid->addWidget(add, 0, 2);
        grid->addWidget(remove, 0, 3);
        grid->addWidget(new QLabel(QStringLiteral("Preview:"), frame), 1, 0, Qt::AlignTop);
        m_preview = new QLabel(frame);
        m_preview->setObjectName(QStringLiteral("picPJLogoPreview"));
        m_preview->setFixedSize(160, 100);
        m_preview->setFrameShape(QFrame::StyledPanel);
        m_preview->setAlignment(Qt::AlignCenter);
        grid->addWidget(m_preview, 1, 1, 1, 3);
        // The cast requires the frame's layout to be a box layout. Position 0 puts the controls
        // above the bound ones.
        static_cast<QBoxLayout*>(logoFrame->layout())->insertWidget(0, frame);
        connect(m_logo, &QComboBox::currentTextChanged, this, [this] { preview(); });
        connect(add, &QToolButton::clicked, this, [this, page] {
            // A picture from elsewhere is copied into the images folder and chosen.
            const QString chosen = MCBrowseFile(QString(), true, page, QStringLiteral("Add Image"));
            if (chosen.isEmpty() || !MCImageSupported(chosen, true, page))
                return;
            const QString target = QDir(gProgramState().ImagesFolder).filePath(QFileInfo(chosen).fileName());
            QDir().mkpath(gProgramState().ImagesFolder);
            // An image that already lies in the images folder is not copied onto itself. If the
            // copy fails, the list and the choice stay as they were.
            if (QFileInfo(chosen).absoluteFilePath() != QFileInfo(target).absoluteFilePath() &&
                !MCFileAction(faCopy, chosen, target))
                return;
            logoFill(QFileInfo(target).fileName());
        });
        // The entry for no logo yields an empty name, so nothing is removed then. The choice falls
        // back to that entry only when MCImageRemove() succeeds.
        connect(remove, &QToolButton::clicked, this, [this] {
            const QString name = PJLogoStored(m_logo->currentText());
            if (!name.isEmpty() && MCImageRemove(name))
                logoFill(QString());
        });
    }

    void logoFill(const QString& select)
    {
        if (!m_logo)
            return;
        // Emptying and filling the combo would run preview() for passing selections, so signals
        // are blocked and the preview is drawn once at the end.
        const QSignalBlocker block(m_logo);
        m_logo->clear();
        m_logo->addItem(PJLogoShown(QString()));
        const QStringList files = QDir(gProgramState().ImagesFolder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QString& file : files)
            if (MCImageSupported(QDir(gProgramState().ImagesFolder).filePath(file)))
                m_logo->addItem(file);
        // A name without a matching file is added as an extra entry and selected. A project whose
        // image is absent thus keeps its logo name when it is saved, instead of silently losing
        // it.
        const int at = m_logo->findText(PJLogoShown(select), Qt::MatchFixedString);
        if (at >= 0)
            m_logo->setCurrentIndex(at);
        else
            m_logo->addItem(select), m_logo->setCurrentIndex(m_logo->count() - 1);
        preview();
    }

    void preview()
    {
        const QString name = PJLogoStored(m_logo->currentText());
        // No name, or a file that cannot be loaded, gives a null pixmap, and the preview is then
        // cleared. Other pictures are scaled to fit 160 by 100 with their proportions kept.
        const QPixmap picture(name.isEmpty() ? QString() : QDir(gProgramState().ImagesFolder).filePath(name));
        m_preview->setPixmap(picture.isNull() ? QPixmap()
                                              : picture.scaled(m_preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    // The kurtosis and skewness limits beside their boxes.
    void addLimits(SettingsBoundPage* page)
    {
        auto* frame = new QGroupBox(QStringLiteral("Limits"), page);
        auto* grid = new QGridLayout(frame);
        const char* const captions[] = {"Leptokurtic (peaked)  >:", "Platykurtic (flat)           <:",
                                        "Positive                      >:", "Negative                    <:"};
        for (int i = 0; i < 4; ++i) {
            grid->addWidget(new QLabel(QString::fromLatin1(captions[i]), frame), i, 0);
            m_limits[std::size_t(i)] = new QLabel(frame);
            m_limits[std::size_t(i)]->setObjectName(indexed("lblPJSALimit", i));
            grid->addWidget(m_limits[std::size_t(i)], i, 1);
        }
        auto* box = static_cast<QBoxLayout*>(page->layout());
        // Inserted before the layout's last item, which therefore stays at the end. The page's
        // layout must be a box layout for the cast above.
        box->insertWidget(box->count() - 1, frame);
        // Both entries feed the same calculation, so a change in either one recomputes all four
        // labels.
        for (const char* box : {"txtPJSAKurtosis", "txtPJSASkewness"})
            if (auto* line = page->findChild<QLineEdit*>(QString::fromLatin1(box)))
                connect(line, &QLineEdit::textChanged, this, [this] { limits(); });
        // Set last: limits() does nothing while this is null, so it cannot run before the labels
        // exist.
        m_alerts = page;
    }

    void limits()
    {
        if (!m_alerts)
            return;
        const auto number = [this](const char* box) {
            // An entry that is empty or not a number counts as 0 rather than leaving old limits on
            // display.
            bool ok = false;
            const double v = MCEntryNumber(m_alerts->Value(QString::fromLatin1(box)).ToString(), &ok);
            return ok ? v : 0.0;
        };
        const double kurtosis = number("txtPJSAKurtosis");
        const double skewness = number("txtPJSASkewness");
        // The kurtosis limits lie on both sides of 3, the value of a normal distribution, and the
        // skewness limits on both sides of 0. Entries of 0.5 and 0.2 give 3.5000, 2.5000, 0.2000
        // and -0.2000, in the order of the captions in addLimits().
        const double values[] = {3 + kurtosis, 3 - kurtosis, skewness, -skewness};
        for (int i = 0; i < 4; ++i)
            m_limits[std::size_t(i)]->setText(QString::number(values[i], 'f', 4));
    }

    // The generated pages only, in the order they were requested.
    std::vector<SettingsBoundPage*> m_pages;
    ChartViewPanel* m_chartView = nullptr;
    DisclaimersPanel* m_disclaimers = nullptr;
    QComboBox* m_logo = nullptr;
    QLabel* m_preview = nullptr;
    SettingsBoundPage* m_alerts = nullptr;
    std::array<QLabel*, 4> m_limits{};
};

} // namespace

SettingsKindPanels* ProjectPanelsCreate(QObject* parent) { return new ProjectPanels(parent); }
