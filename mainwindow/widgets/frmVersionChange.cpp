/*
 * Builds a fixed-size welcome dialog from a table of labels, with a logo and an OK button, and
 * opens a help topic when one of two labels is clicked. The constructor creates the widgets;
 * VC_FormLoad then fills in the version text and the pictures. Label clicks arrive through
 * eventFilter and go on to VC_FormPeformLabelAction, while the button goes to TS_FormPeformAction,
 * which records the result and closes. Labels are known by their table position throughout, so the
 * table and the code that uses its indexes must change together.
 */
#include "frmVersionChange.h"

#include "ProgramPictures.h"
#include "ProgramVersion.h"
#include "RuntimeError.h"
#include "StartupDialogParts.h"
#include "basMisc.h"
#include "basMiscWindows.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmVersionChange: ") + QLatin1StringView(procedure); }

constexpr int kWidth = 5220;
constexpr int kHeight = 5130;

// The labels: caption, place in twips, font size, bold, and whether it is a help link.
struct TitleLabel {
    const char* caption;
    int left, top, width, height;
    double points;
    bool bold;
    bool link;
};
// The order matters: entry 1 receives the version text, entry 2 is the one that wraps, and entries
// 4 and 6 open help. The constructor loops over m_lblTitle's size, so the table needs at least
// that many entries, now seven.
const TitleLabel kTitles[] = {
    {"Velquor", 1140, 300, 3800, 380, 14.25, false, false},
    {"Version", 1140, 720, 3800, 250, 8.25, true, false},
    {"Dimensional inspection reporting: import measurement results and drawing requirements, review them in one "
     "data matrix with statistics and charts, and produce dimensional, PPAP and chart reports.",
     240, 1260, 4740, 1200, 9, false, false},
    {"For Help", 240, 2640, 4740, 250, 8.25, true, false},
    {"General Help Files", 480, 2940, 3000, 250, 8.25, false, true},
    {"Getting Started", 240, 3360, 4740, 250, 8.25, true, false},
    {"Step by Step Tutorial", 480, 3660, 3000, 250, 8.25, false, true},
};

} // namespace

frmVersionChange::frmVersionChange(QWidget* owner)
    : DialogProtocol(owner, QStringLiteral("frmVersionChange"), QStringLiteral("Welcome to Velquor"))
{
    setFixedDesign(kWidth, kHeight, kStartupBackColour);
    m_imgLogo = new QLabel(this);
    m_imgLogo->setObjectName(QStringLiteral("imgLogo"));
    m_imgLogo->setGeometry(TwipsRect(240, 240, 720, 720));
    for (int i = 0; i < int(m_lblTitle.size()); ++i) {
        const TitleLabel& t = kTitles[i];
        QLabel* title = StartupLabelAdd(this, QStringLiteral("lblTitle(%1)").arg(i), QString::fromLatin1(t.caption),
                                        t.left, t.top, t.width, t.height, StartupFont(t.points, t.bold));
        if (t.link) {
            title->setStyleSheet(QStringLiteral("color: #0000FF;"));
            title->setCursor(Qt::PointingHandCursor);
        }
        title->setWordWrap(i == 2);
        title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // A QLabel has no clicked signal, so the dialog watches its labels' events instead. The
        // filter goes on every label; only the links get the blue text and hand cursor.
        title->installEventFilter(this);
        m_lblTitle[std::size_t(i)] = title;
    }
    m_imgCommandBar = StartupCommandBarAdd(this, kWidth, kHeight);
    m_cmdOK = StartupCommandButtonAdd(this, 0, QStringLiteral("OK"), QStringLiteral("cmdAction(0)"), kWidth, kHeight);
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, [this] { TS_FormPeformAction(0); });
}

frmVersionChange::~frmVersionChange() = default;

// Reads the label itself, so it gives just "Version" until VC_FormLoad has added the number.
QString frmVersionChange::FormText() const { return m_lblTitle[1]->text(); }

bool frmVersionChange::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested first because the cast to QMouseEvent is valid only for mouse events. A
    // left release on any label is consumed, even where the label has no action; everything else
    // goes to the base class.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        for (int i = 0; i < int(m_lblTitle.size()); ++i)
            if (watched == m_lblTitle[std::size_t(i)]) {
                VC_FormPeformLabelAction(i);
                return true;
            }
    return DialogProtocol::eventFilter(watched, event);
}

bool frmVersionChange::VC_FormLoad()
{
    return vq::TrapOk(label("VC_FormLoad"), [&] {
        // Reset on each load, so a result from an earlier showing is not taken for the new one.
        m_actionReturnEvent = 0;
        VC_FormImagesLoad();
        m_lblTitle[1]->setText(QStringLiteral("Version ") + ProgramVersionText());
    });
}

bool frmVersionChange::VC_FormImagesLoad()
{
    return vq::TrapOk(label("VC_FormImagesLoad"), [&] {
        m_imgCommandBar->setPixmap(LoadResPicture(QStringLiteral("CommandBar")));
        // The picture is requested at the logo label's width, so the constructor must have set the
        // label's geometry before this runs.
        m_imgLogo->setPixmap(vq::ProgramPicture(QStringLiteral("AAA"), m_imgLogo->width()));
    });
}

bool frmVersionChange::VC_FormActivate()
{
    return vq::TrapOk(label("VC_FormActivate"), [&] {
        // Later activations change nothing, so the dialog is not pulled back to the centre after
        // it has been moved.
        if (!FirstActivation())
            return;
        MCFormPositionCentre(this);
        update();
    });
}

// Indexes other than 4 and 6 do nothing and are not an error, which lets eventFilter pass on every
// label's number.
bool frmVersionChange::VC_FormPeformLabelAction(int index)
{
    return vq::TrapOk(label("VC_FormPeformLabelAction"), [&] {
        if (index == 4)
            MCHelpShow(1);
        else if (index == 6)
            MCHelpShow(5);
    });
}

bool frmVersionChange::TS_FormPeformAction(int index)
{
    return vq::TrapOk(label("TS_FormPeformAction"), [&] {
        if (index != 0)
            return;
        // Set before close(), so the result is already in place for whatever runs while the dialog
        // is closing.
        m_actionReturnEvent = arDataChanged;
        close();
    });
}

bool frmVersionChange::VC_FormUnload()
{
    return vq::TrapOk(label("VC_FormUnload"), [&] {
        ActionReturnDefault();
        hide();
    });
}
