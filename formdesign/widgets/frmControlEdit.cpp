/*
 * Runs the dialog that edits the controls of one page region, m_container. Picking a name leads
 * through CE_CNChange: the control left behind is saved if wanted, the new one is looked up by
 * name, the fields its kind uses are enabled and filled, and it is marked on the canvas. Enabling
 * has to come before reading or writing, because a disabled field is shown empty and is skipped
 * when storing. Edits stay in the fields until CE_CNSettingsSave moves them into the control and
 * then saves the region. m_selected, m_kind and the snapshot m_remembered tie these steps
 * together.
 */
#include "frmControlEdit.h"

#include "ProgramPictures.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "Units.h"
#include "basMisc.h"
#include "basMiscCTFile.h"
#include "basMiscFormDesign.h"
#include "basMiscWindows.h"
#include "basSettings.h"
#include "basTemplate.h"
#include "clsControls.h"
#include "basVelquor.h"
#include "clsUtilix.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmControlEdit: ") + QLatin1StringView(procedure); }

constexpr long kBackColour = 0xEEE7DD;
constexpr long kGreyText = 0x808080;
const QString kNone = QStringLiteral("[None]");
const QString kCRLF = QStringLiteral("\r\n");

// The fields whose enabling depends on the kind; one letter per kind 10..16: T enabled, - not,
// L a line's style list (enabled only at width 1).
enum Field { fDataField, fCaption, fDefault, fBack, fFore, fBorder, fTransparent, fStyle, fWidth, fNumeric,
             fTabOrder, fAlignment, fMaxLength, fFieldCount };
// The rows must stay in the order of Field, and the column is the type minus 10. A line (13) reads
// column 3: L in the style row, T in the width row and - in the caption row.
const char* const kEnabling[fFieldCount] = {"-TT-T-T", "T-T-T-T", "T------", "T-TTTTT", "T-T-TTT", "-TT-TTT",
                                            "TTT-T-T", "---L-T-", "---T-T-", "-T----T", "T---T-T", "--T-T-T",
                                            "----T-T"};

// Line breaks count as space here too, so a caption loses empty lines at its end but keeps those
// at its start.
QString rightTrimmed(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// Whole number of a box's text: its leading number after right-trimming, rounded.
long boxNumber(const QString& text) { return std::lround(vq::LeadingNumber(rightTrimmed(text))); }

// Builds items such as "FI03 - " plus a description. With the number padded to two digits the code
// is the first four characters, which the lookup and the storing cut off with left(4); a number
// above 99 would break that.
QStringList coded(const QString& kind, int from, int to, const std::function<QString(int)>& description)
{
    QStringList items;
    for (int n = from; n <= to; ++n)
        items << QStringLiteral("%1%2 - %3").arg(kind).arg(n, 2, 10, QLatin1Char('0')).arg(description(n));
    return items;
}

} // namespace

frmControlEdit::frmControlEdit(QWidget* owner)
    : DialogProtocol(owner, QStringLiteral("frmControlEdit"), QStringLiteral("Control Design"))
{
    buildWindow();
}

frmControlEdit::~frmControlEdit() = default;

bool frmControlEdit::CE_FormLoad()
{
    return vq::TrapOk(label("CE_FormLoad"), [&] {
        m_actionReturnEvent = 0;
        // No control type is -1, and an empty region gives kind 0, so the first CE_CNInitialize
        // sees a change of kind and sets up the labels and lists in either case.
        m_kind = -1;
        setWindowTitle(MCCTNameGet(m_container) + QLatin1Char('(') + INIValueGet(4, m_container).ToString().left(45) +
                       QStringLiteral(") - Control Design"));
        m_lblFormName->setText(gProgramState().SettingsName[0]);
        m_lblOrientation->setText(INIValueGet(6).ToLong() == 2 ? QStringLiteral("Landscape - Width: 14720")
                                                              : QStringLiteral("Portrait - Width: 11320"));
        // The name list has to be filled first, because CE_CNChange looks up the control by its
        // current text. The save step is skipped there, as the fields do not hold an edit yet.
        CE_CNListInitialize(QString());
        CE_CNChange(true);
        CE_CTResize(true);
    });
}

bool frmControlEdit::CE_FormActivate()
{
    return vq::TrapOk(label("CE_FormActivate"), [&] {
        // The focus goes to the closing button (action 3) only the first time, so a later return
        // to the window leaves it where the user had it.
        if (FirstActivation()) {
            update();
            Utilix().objFocusSet(m_cmdAction[3]);
        }
    });
}

bool frmControlEdit::CE_FormUnload()
{
    return vq::TrapOk(label("CE_FormUnload"), [&] {
        // After the closing button, closeActions has already run and its arOK stands. For the
        // close box it runs here, and arCancel must be set after it because closeActions itself
        // sets arOK.
        if (!m_closedByButton) {
            closeActions();
            m_actionReturnEvent = arCancel;
        }
        hide();
    });
}

// "Close" without the closing itself: the close box runs it too.
void frmControlEdit::closeActions()
{
    // The save comes before the test of m_savedSinceApply, since a save made at this point sets
    // that flag. If nothing was saved since the last reload, the flag is false and the program
    // state is left as it is.
    CE_CNSettingsSave(true);
    if (m_savedSinceApply)
        gProgramState().SettingsKindSaved[0] = true;
    m_actionReturnEvent = arOK;
    // An empty marker list leaves no control of the region marked. The service is optional, hence
    // the test.
    if (FDServices().ControlHighlight)
        FDServices().ControlHighlight(m_container, {});
}

bool frmControlEdit::CE_FormPeformAction(int index)
{
    return vq::TrapOk(label("CE_FormPeformAction"), [&] {
        switch (index) {
        case 0:
            CE_CNSettingsSave(false);
            break;
        case 1:
            CE_CNSettingsRestore();
            break;
        case 2:
            // The result is not used: the canvas is reloaded even when there was nothing to save,
            // so that saves made earlier through action 0 show up as well.
            CE_CNSettingsSave(false);
            reloadCanvas();
            break;
        case 3:
            closeActions();
            // Set before close(), so that CE_FormUnload does not run closeActions a second time,
            // ask again and turn the result into arCancel.
            m_closedByButton = true;
            close();
            break;
        default:
            break;
        }
    });
}

// Reloads the canvas from the files and finds the selected control again by its name.
bool frmControlEdit::reloadCanvas()
{
    if (FDServices().FormDesignReload)
        FDServices().FormDesignReload();
    // m_selected shares ownership of its control. If the reload rebuilds the collection, the old
    // pointer would keep a control alive that is no longer in it, and later edits would go there.
    m_selected = CE_CNControlbyName(m_cboSettings[0]->currentText());
    m_savedSinceApply = false;
    CE_CNControlHighlight();
    return true;
}

// ---- selection ---------------------------------------------------------------------------------

bool frmControlEdit::CE_CNChange(bool skipSave)
{
    return vq::TrapOk(label("CE_CNChange"), [&] {
        // The save must come first, while m_selected is still the control being left, although the
        // name list already shows the new one. After CE_CNInitialize the old field values would be
        // written into the new control.
        if (!skipSave && CE_CNSettingsSave(true))
            reloadCanvas();
        // Each step needs the one before: enabling reads the kind set here, reading fills only
        // enabled fields, and the image options depend on the selected picture item.
        CE_CNInitialize();
        CE_CNEnable();
        CE_CNSettingsReadWrite(false);
        CE_CNImageOptionStatus();
        CE_CNControlHighlight();
    });
}

std::shared_ptr<clsControl> frmControlEdit::CE_CNControlbyName(const QString& name) const
{
    const QString key = controlKeyByName(name);
    // A key that is not empty means controlKeyByName has already found gControls set, so it is not
    // tested again.
    return key.isEmpty() ? nullptr : gControls->Control(key);
}

QString frmControlEdit::controlKeyByName(const QString& name) const
{
    const vq::Variant keys = MCCNListbyContainer(m_container);
    if (!keys.IsArray() || !gControls || name.isEmpty())
        return {};
    // The comparison is exact, including case, and the first match wins. Names must therefore be
    // unique within a region for each control to be reachable from the name list.
    for (const vq::Variant& key : keys.Array().Data()) {
        const std::shared_ptr<clsControl> control = gControls->Control(key.ToString());
        if (control && control->Name() == name)
            return key.ToString();
    }
    return {};
}

bool frmControlEdit::CE_CNInitialize()
{
    return vq::TrapOk(label("CE_CNInitialize"), [&] {
        m_selected = CE_CNControlbyName(m_cboSettings[0]->currentText());
        const long kind = m_selected ? m_selected->ControlType() : 0;
        if (kind == m_kind)
            return;
        // Stored before the two list fills at the end, which choose their items by m_kind.
        m_kind = kind;
        m_imgHighlight->setVisible(kind >= ctCheckBox && kind <= ctText);
        if (m_imgHighlight->isVisible())
            m_imgHighlight->move(m_imgHighlight->x(), TwipsRect(0, 675 + 350 * int(kind - ctCheckBox), 1, 1).y());
        // A line keeps its end point in Width and Height, so the same four boxes are labelled as
        // two points. CE_CNControlHighlight reads a line's fields in the same way.
        const bool line = kind == ctLine;
        const char* const position[] = {"Left:", "Top:", "Width:", "Height:"};
        const char* const ends[] = {"X1:", "Y1:", "X2:", "Y2:"};
        for (int i = 0; i < 4; ++i) {
            m_lblPosition[std::size_t(i)]->setText(QString::fromLatin1(line ? ends[i] : position[i]));
            m_lblPDF[std::size_t(i)]->setText(m_lblPosition[std::size_t(i)]->text());
        }
        // A shape uses the style and width lists for its FillStyle and Shape attributes instead of
        // a border, so their labels change with the kind. CE_CNSettingsReadWrite makes the same
        // distinction.
        const bool shape = kind == ctShape;
        m_lblStyle->setText(shape ? QStringLiteral("Fill Style") : QStringLiteral("Border Style"));
        m_lblWidth->setText(shape ? QStringLiteral("Shape") : QStringLiteral("Border Width"));
        m_chkSettings[2]->setText(kind == ctImage ? QStringLiteral("Stretch")
                                  : kind == ctCheckBox || kind == ctText ? QStringLiteral("Transparent (Print Only)")
                                                                         : QStringLiteral("Transparent"));
        m_chkSettings[5]->setText(kind == ctImage ? QStringLiteral("Editable") : QStringLiteral("Numeric"));
        CE_DFListInitialize(QString());
        CE_FormListsInitialize();
    });
}

bool frmControlEdit::CE_CNListInitialize(const QString& selectName)
{
    return vq::TrapOk(label("CE_CNListInitialize"), [&] {
        QStringList names;
        const vq::Variant keys = MCCNListbyContainer(m_container);
        if (keys.IsArray())
            for (const vq::Variant& key : keys.Array().Data())
                if (const std::shared_ptr<clsControl> control = gControls->Control(key.ToString()))
                    names << control->Name();
        std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        QComboBox* list = m_cboSettings[0];
        // Emptying and refilling the list changes its current index. Without the blocker each
        // change would be signalled like a pick by the user.
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(names);
        // A name that is no longer in the list gives -1, which is raised to 0, so the first
        // control is taken. An empty region keeps -1, no selection.
        const int at = selectName.isEmpty() ? 0 : int(names.indexOf(selectName));
        list->setCurrentIndex(names.isEmpty() ? -1 : std::max(at, 0));
        m_cmdCEAction[0]->setEnabled(true);
    });
}

// The style, width and alignment lists for the current kind.
bool frmControlEdit::CE_FormListsInitialize()
{
    return vq::TrapOk(label("CE_FormListsInitialize"), [&] {
        const bool shape = m_kind == ctShape;
        const QSignalBlocker quiet2(m_cboSettings[2]);
        const QSignalBlocker quiet3(m_cboSettings[3]);
        const QSignalBlocker quiet4(m_cboSettings[4]);
        m_cboSettings[2]->clear();
        // The position of an item is the value stored, so the order must not change. Index 1 means
        // "Transparent" in a shape's FillStyle but "Solid" in the BorderStyleCX of the other
        // kinds.
        m_cboSettings[2]->addItems(shape ? QStringList{"Solid", "Transparent"}
                                         : QStringList{"Transparent", "Solid", "Dash", "Dot", "Dash-Dot", "Dash-Dot-Dot"});
        m_cboSettings[3]->clear();
        // For a shape the index is stored as it is; a border width is the index plus 1, so item
        // "3" at index 2 stands for width 3.
        m_cboSettings[3]->addItems(shape ? QStringList{"Rectangle", "Circle", "Rounded Rectangle"}
                                         : QStringList{"1", "2", "3", "4", "5"});
        // The alignments are the same for every kind, so the list is filled only once.
        if (m_cboSettings[4]->count() == 0)
            m_cboSettings[4]->addItems({"Left Justify", "Right Justify", "Centre"});
    });
}

bool frmControlEdit::CE_DFListInitialize(const QString& value)
{
    return vq::TrapOk(label("CE_DFListInitialize"), [&] {
        QStringList items;
        const ProgramState& ps = gProgramState();
        const bool label = m_kind == ctLabel;
        const bool text = m_kind == ctMultiLineText || m_kind == ctText;
        if (m_kind == ctImage) {
            items << "[Logo]" << "[Report Items OK Reject Icon]" << "[Page Items OK Reject Icon]";
            // A combo box that is never shown serves as a scratch list, because MCImageCBOFill
            // fills a combo box; its items are then copied.
            QComboBox files;
            MCImageCBOFill(&files, true);
            for (int i = 0; i < files.count(); ++i)
                items << files.itemText(i);
            items << coded("IM", 1, 30, [](int) { return QStringLiteral("User Image"); });
        } else if (label || text) {
            // The codes count from 1 but the settings entries from 0: CI01 takes its text from
            // entry 0 and CI05 from entry 4.
            if (label)
                items << coded("CI", 1, 5, [](int n) { return INIValueGet(10, n - 1).ToString(); });
            items << coded("FI", 1, 28, [](int n) { return TemplateSettings().ReportInfoItems[std::size_t(n)].DisplayName; });
            items << coded("FL", 1, 5, [](int n) { return TMFINameGet(n); });
            // A label can use the fields 1 to 24, the two text kinds only 5 and 6.
            items << coded("MC", label ? 1 : 5, label ? 24 : 6, [&ps](int n) { return ps.MCDataFieldNames[std::size_t(n)]; });
            items << coded("DC", 1, 15, [&ps](int n) { return ps.DCDataFields[std::size_t(n)].Title; });
            items << coded("UR", 1, 99, [](int) { return QStringLiteral("User Field"); });
            // The two notes entries are offered only to multi-line text, and only in the notes and
            // traceability regions.
            if (m_kind == ctMultiLineText && (m_container == ctNotes || m_container == ctTraceability))
                items << "[Notes General]" << "[Notes Traceability]";
        }
        std::sort(items.begin(), items.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        // Added after sorting so that it stands at index 0, the index the search below falls back
        // on when nothing matches.
        items.prepend(kNone);

        // What to select: a code selects its item, a picture file that is gone selects "[None]".
        QString wanted = value.isEmpty() && m_selected ? m_selected->DataField() : value;
        // While this is empty, the whole item text has to match, ignoring case. Once set, only the
        // code counts: a stored "DC03 - Weight" still finds "DC03 - Mass" after its title was
        // changed.
        QString codePrefix;
        static const QRegularExpression userImage(QStringLiteral("^IM\\d\\d"));
        if (m_kind == ctImage) {
            if (userImage.match(wanted).hasMatch())
                codePrefix = wanted.left(4);
            else if (!items.mid(1, 3).contains(wanted, Qt::CaseInsensitive) && wanted != kNone &&
                     !QFileInfo::exists(ps.ImagesFolder + QLatin1Char('/') + wanted))
                wanted = kNone;
        } else if (label || text) {
            // UR codes are not among these, so a user field is found by its whole text.
            for (const char* kind : {"CI", "DC", "FI", "FL", "MC"})
                if (wanted.startsWith(QLatin1String(kind)))
                    codePrefix = wanted.left(4);
        }
        int selected = 0;
        for (int i = 0; i < items.size(); ++i) {
            const bool match = codePrefix.isEmpty() ? items[i].compare(wanted, Qt::CaseInsensitive) == 0
                                                    : items[i].startsWith(codePrefix + QStringLiteral(" - "));
            if (match) {
                selected = i;
                break;
            }
        }
        QComboBox* list = m_cboSettings[1];
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(items);
        list->setCurrentIndex(selected);
        commandButtonsEnable();
    });
}

// ---- enabling ------------------------------------------------------------------------------------

bool frmControlEdit::CE_CNEnable()
{
    return vq::TrapOk(label("CE_CNEnable"), [&] {
        const bool any = m_selected != nullptr;
        // Types 10 to 16 give the columns 0 to 6. No selection gives -1, and a column outside that
        // range switches the field off rather than reading past the end of a row.
        const int column = any ? int(m_kind - ctCheckBox) : -1;
        auto on = [&](Field f) {
            if (column < 0 || column > 6)
                return false;
            const char flag = kEnabling[f][column];
            // A line's style can be chosen at width 1, or while no width is selected.
            if (flag == 'L')
                return m_cboSettings[3]->currentText() == QLatin1String("1") || m_cboSettings[3]->currentIndex() < 0;
            return flag == 'T';
        };
        auto both = [](QWidget* field, QLabel* caption, bool enabled) {
            field->setEnabled(enabled);
            if (caption)
                caption->setEnabled(enabled);
        };
        both(m_cboSettings[1], m_lblDataField, on(fDataField));
        both(m_txtCaption, m_lblCaption, on(fCaption));
        // The font box has no row of its own and follows the caption row, so it is off for images,
        // lines and shapes.
        both(m_txtSettings[5], m_lblFont, on(fCaption));
        m_chkSettings[0]->setEnabled(on(fDefault));
        both(m_picSettings[0], m_lblBack, on(fBack));
        both(m_picSettings[1], m_lblFore, on(fFore));
        m_chkSettings[1]->setEnabled(on(fBorder));
        m_chkSettings[2]->setEnabled(on(fTransparent));
        both(m_cboSettings[2], m_lblStyle, on(fStyle));
        both(m_cboSettings[3], m_lblWidth, on(fWidth));
        m_chkSettings[5]->setEnabled(on(fNumeric));
        both(m_txtSettings[6], m_lblTabOrder, on(fTabOrder));
        both(m_cboSettings[4], m_lblAlignment, on(fAlignment));
        both(m_txtSettings[7], m_lblMaxLength, on(fMaxLength));
        // The position boxes 0 to 3 and the PDF offset boxes 8 to 11 run in the same order: left,
        // top, width, height. They apply to every kind, so a selection is enough to enable them.
        for (int i = 0; i < 4; ++i) {
            both(m_txtSettings[std::size_t(i)], m_lblPosition[std::size_t(i)], any);
            both(m_txtSettings[std::size_t(8 + i)], m_lblPDF[std::size_t(i)], any);
        }
        m_chkSettings[3]->setEnabled(any);
        m_chkSettings[4]->setEnabled(any);
        // Saving, restoring and applying need a control. Closing, action 3, is left out so that it
        // does not depend on a selection.
        for (int i = 0; i < 3; ++i)
            m_cmdAction[std::size_t(i)]->setEnabled(any);
        m_cboSettings[0]->setEnabled(m_cboSettings[0]->count() > 0);
        commandButtonsEnable();
    });
}

bool frmControlEdit::isUserImage() const
{
    static const QRegularExpression userImage(QStringLiteral("^IM\\d\\d"));
    return userImage.match(m_cboSettings[1]->currentText()).hasMatch();
}

// An image's "Stretch" and "Editable" act only on user images.
bool frmControlEdit::CE_CNImageOptionStatus()
{
    return vq::TrapOk(label("CE_CNImageOptionStatus"), [&] {
        if (m_kind != ctImage || !m_selected)
            return;
        const bool user = isUserImage();
        // The tick is taken away before the box is disabled, so that a greyed box does not show
        // one. A disabled box is skipped when storing, so the control's own value stays as it was.
        for (int i : {2, 5}) {
            if (!user)
                m_chkSettings[std::size_t(i)]->setChecked(false);
            m_chkSettings[std::size_t(i)]->setEnabled(user);
        }
    });
}

// ---- reading and writing -------------------------------------------------------------------------

QString frmControlEdit::fontDescription() const
{
    // Gives texts such as "Arial (10 B U)". The text is for display only; the font that gets
    // stored is m_font.
    QString flags;
    if (m_font.Bold)
        flags += QStringLiteral(" B");
    if (m_font.Italic)
        flags += QStringLiteral(" I");
    if (m_font.Strikethrough)
        flags += QStringLiteral(" S");
    if (m_font.Underline)
        flags += QStringLiteral(" U");
    return m_font.Name + QStringLiteral(" (") + vq::NumberToString(m_font.Size) + flags + QLatin1Char(')');
}

void frmControlEdit::colourShow(int index, long colour)
{
    // m_colours holds the value that is stored later; the button's background only shows it.
    m_colours[std::size_t(index)] = colour;
    m_picSettings[std::size_t(index)]->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: 1px solid #808080; }")
            .arg(vq::ColorFromLong(colour).name()));
}

QStringList frmControlEdit::fieldSnapshot() const
{
    // Puts the state of the fields into one list that can be compared as a whole. The name list is
    // left out, since picking another control is not an edit.
    QStringList values;
    for (QComboBox* list : m_cboSettings)
        if (list != m_cboSettings[0])
            values << list->currentText();
    // Slot 4 stands for the caption, which has its own multi-line box. Its line breaks are turned
    // into "~", the form a caption is stored in.
    for (std::size_t i = 0; i < m_txtSettings.size(); ++i)
        values << (i == 4 ? m_txtCaption->toPlainText().replace(QLatin1Char('\n'), QLatin1Char('~'))
                          : m_txtSettings[i]->text());
    for (QCheckBox* box : m_chkSettings)
        values << QString::number(box->isChecked());
    for (long colour : m_colours)
        values << QString::number(colour);
    return values;
}

bool frmControlEdit::CE_CNSettingsReadWrite(bool write)
{
    return vq::TrapOk(label("CE_CNSettingsReadWrite"), [&] {
        clsControl* c = m_selected.get();
        const bool shape = m_kind == ctShape;
        const bool image = m_kind == ctImage;
        using Getter = long (*)(const clsControl&);
        using Setter = void (*)(clsControl&, long);
        // Ties each text box to its attribute, so that reading and writing use the same table. The
        // index is the box's place in m_txtSettings; 4 and 5, the caption and the font, are
        // handled separately.
        struct NumberBox {
            int index;
            Getter get;
            Setter set;
        };
        static const NumberBox numbers[] = {
            {0, [](const clsControl& k) -> long { return k.Left(); }, [](clsControl& k, long v) { k.SetLeft(v); }},
            {1, [](const clsControl& k) -> long { return k.Top(); }, [](clsControl& k, long v) { k.SetTop(v); }},
            {2, [](const clsControl& k) -> long { return k.Width(); }, [](clsControl& k, long v) { k.SetWidth(v); }},
            {3, [](const clsControl& k) -> long { return k.Height(); }, [](clsControl& k, long v) { k.SetHeight(v); }},
            {6, [](const clsControl& k) -> long { return k.TabOrder(); }, [](clsControl& k, long v) { k.SetTabOrder(v); }},
            {7, [](const clsControl& k) -> long { return k.MaxLength(); }, [](clsControl& k, long v) { k.SetMaxLength(v); }},
            {8, [](const clsControl& k) -> long { return k.PDFOffLeft(); }, [](clsControl& k, long v) { k.SetPDFOffLeft(v); }},
            {9, [](const clsControl& k) -> long { return k.PDFOffTop(); }, [](clsControl& k, long v) { k.SetPDFOffTop(v); }},
            {10, [](const clsControl& k) -> long { return k.PDFOffWidth(); }, [](clsControl& k, long v) { k.SetPDFOffWidth(v); }},
            {11, [](const clsControl& k) -> long { return k.PDFOffHeight(); }, [](clsControl& k, long v) { k.SetPDFOffHeight(v); }},
        };
        struct FlagBox {
            int index;
            Getter get;
            Setter set;
        };
        // Unlike the number table this one is not static, because box 2 depends on the kind:
        // "Stretch" of an image is kept in FillStyle, "Transparent" of the others in BackStyle. A
        // static table would keep the choice made on the first call.
        const FlagBox flags[] = {
            {0, [](const clsControl& k) -> long { return k.Value(); }, [](clsControl& k, long v) { k.SetValue(clsControl::Integer(v)); }},
            {1, [](const clsControl& k) -> long { return k.BorderStyleSM(); }, [](clsControl& k, long v) { k.SetBorderStyleSM(clsControl::Integer(v)); }},
            {2, image ? Getter([](const clsControl& k) -> long { return k.FillStyle(); })
                      : Getter([](const clsControl& k) -> long { return k.BackStyle(); }),
             image ? Setter([](clsControl& k, long v) { k.SetFillStyle(clsControl::Integer(v)); })
                   : Setter([](clsControl& k, long v) { k.SetBackStyle(clsControl::Integer(v)); })},
            {3, [](const clsControl& k) -> long { return k.Printable(); }, [](clsControl& k, long v) { k.SetPrintable(clsControl::Integer(v)); }},
            {4, [](const clsControl& k) -> long { return k.Visible(); }, [](clsControl& k, long v) { k.SetVisible(clsControl::Integer(v)); }},
            {5, [](const clsControl& k) -> long { return k.Numeric(); }, [](clsControl& k, long v) { k.SetNumeric(clsControl::Integer(v)); }},
        };

        if (!write) {
            m_font = {};
            if (c) {
                // The values are assigned by place, not by name, and Underline comes before
                // Strikethrough here, the reverse of the order in a control line.
                m_font = {c->FontName(), c->FontSize(), c->FontBold(), c->FontItalic(), c->FontUnderline(),
                          c->FontStrikethrough()};
            }
            for (const NumberBox& box : numbers) {
                QLineEdit* edit = m_txtSettings[std::size_t(box.index)];
                // A box its kind does not use is shown empty. Writing skips disabled boxes, so
                // this empty text never replaces the stored number.
                edit->setText(c && edit->isEnabled() ? QString::number(box.get(*c)) : QString());
            }
            for (const FlagBox& box : flags) {
                QCheckBox* check = m_chkSettings[std::size_t(box.index)];
                check->setChecked(c && check->isEnabled() && box.get(*c) != 0);
            }
            QString caption = c && m_txtCaption->isEnabled() ? c->Caption() : QString();
            // Single-line text keeps a "~" as an ordinary character; for the other kinds it is a
            // line break.
            if (m_kind != ctText)
                caption.replace(QLatin1Char('~'), QLatin1Char('\n'));
            m_txtCaption->setPlainText(caption);
            m_txtSettings[5]->setText(c && m_txtSettings[5]->isEnabled() ? fontDescription() : QString());
            // Grey stands for "no colour here". It is not stored, because writing skips a disabled
            // colour button.
            colourShow(0, c && m_picSettings[0]->isEnabled() ? c->BackColor() : kGreyText);
            colourShow(1, c && m_picSettings[1]->isEnabled() ? c->ForeColor() : kGreyText);
            // Cleared before the snapshot is taken. CE_CNImageOptionStatus clears the same boxes
            // only after this method, and the difference would then look like an edit by the user.
            if (m_kind == ctImage && !isUserImage()) {
                m_chkSettings[2]->setChecked(false);
                m_chkSettings[5]->setChecked(false);
            }
            // Lists last: a hand-edited value outside a list cannot be shown, which is reported
            // and leaves that list and the ones after it without a selection.
            for (int i = 2; i <= 4; ++i)
                m_cboSettings[std::size_t(i)]->setCurrentIndex(-1);
            // List indexes, where -1 means no selection. A border width of 3 becomes index 2; a
            // width of 0 becomes -1 and is refused below if the list is enabled.
            const long listValues[] = {c ? (shape ? c->FillStyle() : c->BorderStyleCX()) : -1,
                                       c ? (shape ? c->Shape() : c->BorderWidth() - 1) : -1,
                                       c ? c->Alignment() : -1};
            m_remembered = fieldSnapshot();
            for (int i = 0; i < 3; ++i) {
                QComboBox* list = m_cboSettings[std::size_t(2 + i)];
                if (!c || !list->isEnabled())
                    continue;
                if (listValues[i] < 0 || listValues[i] >= list->count()) {
                    // The snapshot is taken before the error ends the method, so it matches what
                    // the fields show, including the lists left without a selection.
                    m_remembered = fieldSnapshot();
                    vq::Raise(vq::errInvalidPropertyValue);
                }
                list->setCurrentIndex(int(listValues[i]));
            }
            // A line's style list follows the width just shown.
            if (m_kind == ctLine) {
                CE_CNEnable();
                // With a width above 1 the style list has just been disabled, so a style selected
                // in the loop is taken back.
                if (!m_cboSettings[2]->isEnabled())
                    m_cboSettings[2]->setCurrentIndex(-1);
            }
            m_remembered = fieldSnapshot();
            return;
        }

        if (!c)
            return;
        if (m_cboSettings[1]->isEnabled()) {
            // A code is stored without its description, so "FI03 - Name" becomes "FI03". Other
            // items, such as "UR07 - User Field" or "[None]", are stored in full.
            const QString item = m_cboSettings[1]->currentText();
            const bool code = item.startsWith(QLatin1String("CI")) || item.startsWith(QLatin1String("FI")) ||
                              item.startsWith(QLatin1String("FL")) || item.startsWith(QLatin1String("IM"));
            c->SetDataField(code ? item.left(4) : item);
        }
        if (m_cboSettings[2]->isEnabled()) {
            // A list without a selection (-1) is stored as index 0.
            const int index = std::max(m_cboSettings[2]->currentIndex(), 0);
            shape ? c->SetFillStyle(clsControl::Integer(index)) : c->SetBorderStyleCX(clsControl::Integer(index));
        }
        if (m_cboSettings[3]->isEnabled()) {
            // Index 2 is stored as width 3 but as shape 2. Without a selection the width becomes
            // 1, not 0.
            const int index = std::max(m_cboSettings[3]->currentIndex(), 0);
            shape ? c->SetShape(clsControl::Integer(index)) : c->SetBorderWidth(clsControl::Integer(index + 1));
        }
        if (m_cboSettings[4]->isEnabled())
            c->SetAlignment(clsControl::Integer(std::max(m_cboSettings[4]->currentIndex(), 0)));
        for (const FlagBox& box : flags)
            if (m_chkSettings[std::size_t(box.index)]->isEnabled())
                box.set(*c, m_chkSettings[std::size_t(box.index)]->isChecked() ? 1 : 0);
        if (m_picSettings[0]->isEnabled())
            c->SetBackColor(clsControl::Long(m_colours[0]));
        if (m_picSettings[1]->isEnabled())
            c->SetForeColor(clsControl::Long(m_colours[1]));
        for (const NumberBox& box : numbers)
            if (m_txtSettings[std::size_t(box.index)]->isEnabled())
                box.set(*c, boxNumber(m_txtSettings[std::size_t(box.index)]->text()));
        if (m_txtCaption->isEnabled()) {
            // Line breaks are brought to a single character before they are replaced, so that a CR
            // LF pair gives one "~" and not two. For single-line text they are dropped, which
            // joins the lines without a blank.
            QString caption = rightTrimmed(m_txtCaption->toPlainText());
            caption.replace(kCRLF, QStringLiteral("\n"));
            caption.replace(QLatin1Char('\n'), m_kind == ctText ? QString() : QStringLiteral("~"));
            c->SetCaption(caption);
        }
        // Taken from m_font, because the box holds only the description made by fontDescription.
        if (m_txtSettings[5]->isEnabled()) {
            c->SetFontName(m_font.Name);
            c->SetFontSize(m_font.Size);
            c->SetFontBold(m_font.Bold);
            c->SetFontItalic(m_font.Italic);
            c->SetFontStrikethrough(m_font.Strikethrough);
            c->SetFontUnderline(m_font.Underline);
        }
        // Comes after the loop over the number boxes, which has put the tab order entered by the
        // user into the control.
        if (m_txtSettings[6]->isEnabled())
            CE_CNTabOrderSet(false);
        // The values just stored become the new reference. Both lines stand at the end, so an
        // error on the way leaves the old snapshot and does not mark the control as saved.
        m_remembered = fieldSnapshot();
        m_savedSinceApply = true;
    });
}

bool frmControlEdit::CE_CNSettingsSave(bool askFirst)
{
    // True only when changes were stored; unchanged fields, a "no" from the user and an error all
    // give false. CE_CNChange reloads the canvas only on true.
    return vq::Trap(label("CE_CNSettingsSave"), false, [&] {
        if (!settingsChanged())
            return false;
        if (askFirst &&
            MCMsgBox(QStringLiteral("Save Settings"),
                     QStringLiteral("Settings have changed.") + kCRLF + kCRLF + QStringLiteral("Do you wish to save them?"),
                     mbYesNo, this) != arYes)
            return false;
        // If the fields could not be moved into the control, the region is not saved, so a
        // half-filled control is not written out.
        if (!CE_CNSettingsReadWrite(true))
            return false;
        MCCNSettingsINISave(m_container);
        return true;
    });
}

bool frmControlEdit::CE_CNSettingsRestore()
{
    return vq::TrapOk(label("CE_CNSettingsRestore"), [&] {
        // Refilling the lists puts the width list on its first item, "1", so CE_CNEnable enables a
        // line's style list and the read that follows can select the stored style.
        CE_DFListInitialize(QString());
        CE_FormListsInitialize();
        CE_CNEnable();
        CE_CNSettingsReadWrite(false);
        CE_CNImageOptionStatus();
    });
}

bool frmControlEdit::CE_CNTypeSelect(long type)
{
    return vq::TrapOk(label("CE_CNTypeSelect"), [&] {
        QComboBox* list = m_cboSettings[0];
        const int count = list->count();
        if (count < 2)
            return;
        const int current = std::max(list->currentIndex(), 0);
        // Searches onward from the current entry and wraps round: with 4 entries and entry 2
        // selected it tries 3, 0 and 1. The current one is not tried, so repeated calls step
        // through the controls of a type.
        for (int step = 1; step < count; ++step) {
            const int at = (current + step) % count;
            const std::shared_ptr<clsControl> control = CE_CNControlbyName(list->itemText(at));
            if (control && control->ControlType() == type) {
                // Signals are not blocked here, so the list reports the change as it does for a
                // pick by the user.
                list->setCurrentIndex(at);
                return;
            }
        }
    });
}

bool frmControlEdit::CE_CNControlHighlight()
{
    return vq::TrapOk(label("CE_CNControlHighlight"), [&] {
        if (!FDServices().ControlHighlight)
            return;
        // Stays empty when nothing is selected, and the call below is still made so that earlier
        // markers do not remain.
        QList<QPoint> markers;
        if (const clsControl* c = m_selected.get()) {
            const long l = c->Left(), t = c->Top(), w = c->Width(), h = c->Height();
            // For a line, w and h are its end point. With x running from 100 to 500 the markers
            // stand at 60 and 450; drawn from 500 to 100 they stand at 500 and 100.
            if (c->ControlType() == ctLine) {
                markers << QPoint(int(l < w ? l - 40 : l), int(t - 40)) << QPoint(int(l < w ? w - 50 : w), int(h - 40));
            } else {
                // The four corners, slightly shifted. A label at left 100, top 200, width 1000 and
                // height 300 gets markers at x 80 and 1040 and at y 175 and 440; for other kinds
                // the right-hand x is 1030.
                const long right = l + w - (c->ControlType() == ctLabel ? 60 : 70);
                markers << QPoint(int(l - 20), int(t - 25)) << QPoint(int(right), int(t - 25))
                        << QPoint(int(l - 20), int(t + h - 60)) << QPoint(int(right), int(t + h - 60));
            }
        }
        FDServices().ControlHighlight(m_container, markers);
    });
}
