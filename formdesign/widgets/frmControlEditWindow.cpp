// The window of the Control Design dialog: the kind column on the left, the fields of the
// selected control on the right, the command bar at the bottom.
#include "frmControlEdit.h"

#include "ProgramPictures.h"
#include "clsControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr long kBackColour = 0xEEE7DD;
const char* const kKindCaptions[] = {"CheckBox", "Image", "Label", "Line", "Multi Line Text", "Shape", "Text"};
const char* const kActionCaptions[] = {"Save", "Restore", "Apply", "Close"};

struct CommandButton {
    const char* toolTip;
    const char* icon;
};
const CommandButton kCommands[] = {{"New", "New_S"},
                                   {"Copy", "Copy_S"},
                                   {"Rename", "Rename_S"},
                                   {"Delete", "Delete_S"},
                                   {"Add Image", "ImageAdd_S"},
                                   {"Remove Image", "ImageRemove_S"},
                                   {"Edit Text", "Edit_S"},
                                   {"Select Font", "Font_S"},
                                   {"Bring to Front", "BringToFront_S"},
                                   {"Resize Container", "Resize_S"}};

} // namespace

void frmControlEdit::buildWindow()
{
    setFixedDesign(9915, 6765, kBackColour);
    auto text = [this](const QString& caption, int l, int t, int w, int h = 240) {
        auto* lbl = new QLabel(caption, this);
        lbl->setGeometry(TwipsRect(l, t, w, h));
        GrowToLine(lbl);
        return lbl;
    };
    auto edit = [this](int index, int l, int t, int w, int maxLength) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtSettings(%1)").arg(index));
        box->setGeometry(TwipsRect(l, t, w, 285));
        box->setMaxLength(maxLength);
        m_txtSettings[std::size_t(index)] = box;
        return box;
    };
    auto check = [this](int index, const QString& caption, int l, int t, int w) {
        auto* box = new QCheckBox(caption, this);
        box->setObjectName(QStringLiteral("chkSettings(%1)").arg(index));
        box->setGeometry(TwipsRect(l, t, w, 255));
        m_chkSettings[std::size_t(index)] = box;
    };
    auto list = [this](int index, int l, int t, int w) {
        auto* box = new QComboBox(this);
        box->setObjectName(QStringLiteral("cboSettings(%1)").arg(index));
        box->setGeometry(TwipsRect(l, t, w, 315));
        m_cboSettings[std::size_t(index)] = box;
        return box;
    };

    // Left side: the kind column and the form design.
    m_imgHighlight = new QLabel(this);
    m_imgHighlight->setObjectName(QStringLiteral("imgHighlight"));
    m_imgHighlight->setGeometry(TwipsRect(120, 675, 2400, 330));
    m_imgHighlight->setStyleSheet(QStringLiteral("QLabel { background: #C9DAF0; border: 1px solid #6F93C6; }"));
    m_imgHighlight->hide();
    for (int i = 0; i < 7; ++i) {
        auto* kind = new QPushButton(QString::fromLatin1(kKindCaptions[i]), this);
        kind->setObjectName(QStringLiteral("lblType(%1)").arg(i));
        kind->setFlat(true);
        kind->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding-left: 6px; border: none; }"));
        kind->setGeometry(TwipsRect(180, 690 + 350 * i, 2280, 300));
        connect(kind, &QPushButton::clicked, this, [this, i] { CE_CNTypeSelect(ctCheckBox + i); });
        m_lblType[std::size_t(i)] = kind;
    }
    text(QStringLiteral("Form Name:"), 180, 3300, 2400);
    m_lblFormName = text(QString(), 300, 3560, 2600);
    m_lblFormName->setObjectName(QStringLiteral("lblFormName"));
    text(QStringLiteral("Form Orientation:"), 180, 3900, 2400);
    m_lblOrientation = text(QString(), 300, 4160, 2600);
    m_lblOrientation->setObjectName(QStringLiteral("lblOrientation"));
    auto* about = text(QStringLiteral("Use this dialog to design and edit custom controls"), 180, 4560, 2700, 500);
    about->setWordWrap(true);
    about->setGeometry(TwipsRect(180, 4560, 2700, 500));
    m_lblHeight = text(QString(), 180, 5250, 2000);
    m_lblHeight->setObjectName(QStringLiteral("lblCTHeight"));

    // Right side.
    const int x = 3120, fx = 4440;
    text(QStringLiteral("Controls:"), x, 150, 1300);
    list(0, fx, 120, 3900);
    m_lblDataField = text(QStringLiteral("Data Field:"), x, 540, 1300);
    list(1, fx, 510, 3900);
    text(QStringLiteral("Position:"), x, 930, 1300);
    text(QStringLiteral("PDF Off:"), x, 1290, 1300);
    for (int i = 0; i < 4; ++i) {
        m_lblPosition[std::size_t(i)] = text(QString(), fx + 1350 * i, 930, 540);
        edit(i, fx + 1350 * i + 540, 900, 780, 25);
        m_lblPDF[std::size_t(i)] = text(QString(), fx + 1350 * i, 1290, 540);
        edit(8 + i, fx + 1350 * i + 540, 1260, 780, 25);
    }
    m_lblCaption = text(QStringLiteral("Caption\\Text:"), x, 1680, 1300);
    m_txtCaption = new QPlainTextEdit(this);
    m_txtCaption->setObjectName(QStringLiteral("txtSettings(4)"));
    m_txtCaption->setGeometry(TwipsRect(fx, 1650, 5000, 900));
    connect(m_txtCaption, &QPlainTextEdit::textChanged, this, [this] {
        if (m_txtCaption->toPlainText().size() > 10000)
            m_txtCaption->setPlainText(m_txtCaption->toPlainText().left(10000));
    });
    check(0, QStringLiteral("Default Value"), fx, 2640, 2000);
    m_lblFont = text(QStringLiteral("Font:"), x, 3000, 1300);
    edit(5, fx, 2970, 4600, 200)->setReadOnly(true);
    m_lblBack = text(QStringLiteral("Backcolour:"), x, 3390, 1300);
    m_lblFore = text(QStringLiteral("Forecolour:"), x + 3000, 3390, 1200);
    for (int i = 0; i < 2; ++i) {
        auto* colour = new QPushButton(this);
        colour->setObjectName(QStringLiteral("picSettings(%1)").arg(i));
        colour->setGeometry(TwipsRect(i == 0 ? fx : x + 4200, 3360, 1100, 285));
        connect(colour, &QPushButton::clicked, this, [this, i] { CE_CNColourGet(i); });
        m_picSettings[std::size_t(i)] = colour;
    }
    check(1, QStringLiteral("Border"), x, 3780, 1300);
    check(2, QStringLiteral("Transparent"), fx, 3780, 2700);
    check(3, QStringLiteral("Printable"), x + 4200, 3780, 1500);
    m_lblStyle = text(QStringLiteral("Border Style"), x, 4170, 1300);
    list(2, fx, 4140, 1560);
    m_lblWidth = text(QStringLiteral("Border Width"), x + 3000, 4170, 1200);
    list(3, x + 4200, 4140, 1800);
    connect(m_cboSettings[3], &QComboBox::currentIndexChanged, this, [this] {
        if (m_kind == ctLine && isVisible())
            CE_CNEnable();
    });
    check(4, QStringLiteral("Visible"), x, 4560, 1300);
    check(5, QStringLiteral("Numeric"), fx, 4560, 1500);
    m_lblTabOrder = text(QStringLiteral("Tab Order:"), x + 3000, 4590, 1200);
    edit(6, x + 4200, 4560, 900, 6);
    m_lblAlignment = text(QStringLiteral("Alignment:"), x, 4980, 1300);
    list(4, fx, 4950, 1560);
    m_lblMaxLength = text(QStringLiteral("Max Length:"), x + 3000, 4980, 1200);
    edit(7, x + 4200, 4950, 900, 6);

    // The small command buttons beside what they act on.
    const QPoint places[] = {{8400, 120}, {8760, 120}, {9120, 120}, {9480, 120}, {8400, 510},
                             {8760, 510}, {9480, 1650}, {9480, 2970}, {x + 5200, 4950}, {2520, 5220}};
    for (int i = 0; i < 10; ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("cmdCEAction(%1)").arg(i));
        button->setToolTip(QString::fromLatin1(kCommands[i].toolTip));
        button->setGeometry(TwipsRect(places[i].x(), places[i].y(), 330, 315));
        button->setIconSize(QSize(16, 16));
        connect(button, &QPushButton::clicked, this, [this, i] { CE_PeformActionGeneral(i); });
        m_cmdCEAction[std::size_t(i)] = button;
    }
    text(QStringLiteral("Bring to Front"), x + 5600, 4980, 1300);
    text(QStringLiteral("Resize Container"), 180, 5610, 2000);

    // The command bar.
    auto* bar = new QLabel(this);
    bar->setObjectName(QStringLiteral("imgCommandBar"));
    bar->setPixmap(vq::ProgramPicture(QStringLiteral("CommandBar")));
    bar->setScaledContents(true);
    bar->setGeometry(TwipsRect(-15, 6060, 9960, 705));
    bar->lower();
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(kActionCaptions[i]), this);
        button->setObjectName(QStringLiteral("cmdAction(%1)").arg(i));
        button->setGeometry(TwipsRect(4500 + 1350 * i, 6240, 1250, 350));
        connect(button, &QPushButton::clicked, this, [this, i] { CE_FormPeformAction(i); });
        m_cmdAction[std::size_t(i)] = button;
    }

    connect(m_cboSettings[0], &QComboBox::currentIndexChanged, this, [this] {
        if (isVisible())
            CE_CNChange(false);
    });
    connect(m_cboSettings[1], &QComboBox::currentIndexChanged, this, [this] {
        commandButtonsEnable();
        CE_CNImageOptionStatus();
    });
}

void frmControlEdit::commandButtonsEnable()
{
    const bool any = m_selected != nullptr;
    const QString field = m_cboSettings[1]->currentText();
    const bool enabled[] = {true,
                            any,
                            any,
                            any,
                            any && m_kind == ctImage,
                            any && m_kind == ctImage && field != QLatin1String("[None]") && field != QLatin1String("[Logo]"),
                            m_txtCaption->isEnabled(),
                            m_txtCaption->isEnabled(),
                            any,
                            m_container >= 0 && m_container <= 3};
    for (std::size_t i = 0; i < m_cmdCEAction.size(); ++i) {
        m_cmdCEAction[i]->setEnabled(enabled[i]);
        const QString icon = QString::fromLatin1(kCommands[i].icon);
        m_cmdCEAction[i]->setIcon(vq::ProgramPicture(enabled[i] || i == 0 || i == 9 ? icon : icon + QStringLiteral("_DB")));
    }
}
