/*
 * Builds a fixed-size window with a banner, a build line, legal text and two buttons. The
 * constructor lays out the controls with empty pictures and an empty build line; AB_FormLoad fills
 * these in, so it has to run before the window is worth showing. Both buttons lead to
 * AB_FormPeformAction, which tells them apart by index. The FormLoad, FormActivate and FormUnload
 * overrides forward to the AB_ methods, and each of those runs its body inside vq::TrapOk and
 * returns the outcome as a bool.
 */
#include "frmAbout.h"

#include "ProgramState.h"
#include "ProgramVersion.h"
#include "RuntimeError.h"
#include "StartupDialogParts.h"
#include "basMisc.h"
#include "basMiscWindows.h"
#include "basVelquor.h"
#include "clsUtilix.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Prefixes the procedure name for vq::TrapOk: "AB_FormLoad" becomes "frmAbout: AB_FormLoad".
QString label(const char* procedure) { return QStringLiteral("frmAbout: ") + QLatin1StringView(procedure); }

// Design size in twips, the unit TwipsRect takes; at 15 twips to the pixel this is 661 by 451
// pixels.
constexpr int kWidth = 9915;
constexpr int kHeight = 6765;
const QString kLicenseFile = QStringLiteral("License Agreement.rtf");

// The notice of rights (two lines) and the credits of the components the program is built on.
const char* const kNotice[] = {"Copyright (c) Velquor. All rights reserved.",
                               "This program is protected by copyright law and international treaties."};
const char kCredits[] = "The window controls, the PDF viewer and the PDF writer used by this program are parts of "
                        "the Qt toolkit, licensed from The Qt Company under the GNU Lesser General Public License "
                        "version 3.";

// Hands back the same label so that the call can wrap StartupLabelAdd and still yield the pointer.
QLabel* centred(QLabel* l)
{
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

frmAbout::frmAbout(QWidget* owner) : DialogProtocol(owner, QStringLiteral("frmAbout"), QStringLiteral("About Velquor V5"))
{
    setFixedDesign(kWidth, kHeight, kStartupBackColour);
    m_imgBanner = new QLabel(this);
    m_imgBanner->setObjectName(QStringLiteral("imgBanner"));
    m_imgBanner->setGeometry(TwipsRect(0, 0, kWidth, 1600));
    m_imgBanner->setScaledContents(true);
    QLabel* title = centred(StartupLabelAdd(this, QStringLiteral("lblTitle"), QStringLiteral("Velquor V5"), 0, 300,
                                            kWidth, 1000, StartupFont(36, true)));
    // The transparent background lets the banner picture show behind the white title, which lies
    // inside the banner's 1600 twips of height.
    title->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    m_lblBuild = centred(StartupLabelAdd(this, QStringLiteral("lblBuild"), QString(), 0, 1900, kWidth, 500,
                                         StartupFont(18)));
    // The tops come out at 2900 and 3200. A left edge of 300 with a width of kWidth - 600 leaves
    // equal margins, so the centred text is centred in the window too. The bound must match the
    // number of entries in kNotice.
    for (int i = 0; i < 2; ++i)
        centred(StartupLabelAdd(this, QStringLiteral("lblNotice(%1)").arg(i), QString::fromLatin1(kNotice[i]), 300,
                                2900 + i * 300, kWidth - 600, 250, StartupFont(8.25)));
    QLabel* credits = centred(StartupLabelAdd(this, QStringLiteral("lblCredits"), QString::fromLatin1(kCredits), 900,
                                              3900, kWidth - 1800, 900, StartupFont(8.25)));
    credits->setWordWrap(true);

    m_imgCommandBar = StartupCommandBarAdd(this, kWidth, kHeight);
    auto* ok = StartupCommandButtonAdd(this, 0, QStringLiteral("OK"), QStringLiteral("cmdAction(0)"), kWidth, kHeight);
    auto* view = StartupCommandButtonAdd(this, 1, QStringLiteral("View License"), QStringLiteral("cmdAction(1)"), kWidth,
                                         kHeight);
    ok->setDefault(true);
    // Puts both pictures at the bottom of the stacking order, so that neither covers the labels
    // and buttons that share their area.
    m_imgBanner->lower();
    m_imgCommandBar->lower();
    connect(ok, &QPushButton::clicked, this, [this] { AB_FormPeformAction(0); });
    connect(view, &QPushButton::clicked, this, [this] { AB_FormPeformAction(1); });
}

frmAbout::~frmAbout() = default;

// Gives the build line as the form's text; it is empty until AB_FormLoad has set it.
QString frmAbout::FormText() const { return m_lblBuild->text(); }

bool frmAbout::AB_FormLoad()
{
    return vq::TrapOk(label("AB_FormLoad"), [&] {
        // Neither button stores a result of its own, so this 0 is what AB_FormPeformAction leaves
        // behind.
        m_actionReturnEvent = 0;
        AB_FormImagesLoad();
        m_lblBuild->setText(QStringLiteral("(Build ") + ProgramVersionText() + QStringLiteral(")"));
    });
}

bool frmAbout::AB_FormImagesLoad()
{
    return vq::TrapOk(label("AB_FormImagesLoad"), [&] {
        m_imgCommandBar->setPixmap(LoadResPicture(QStringLiteral("CommandBar")));
        m_imgBanner->setPixmap(LoadResPicture(QStringLiteral("Banner")));
    });
}

bool frmAbout::AB_FormActivate()
{
    return vq::TrapOk(label("AB_FormActivate"), [&] {
        if (FirstActivation())
            update();
    });
}

// Index 0 closes the window; any other index takes the licence path, which leaves the window open
// whether or not the file is found. The return after close() leaves only the lambda, so TrapOk
// still supplies the method's result.
bool frmAbout::AB_FormPeformAction(int index)
{
    return vq::TrapOk(label("AB_FormPeformAction"), [&] {
        if (index == 0) {
            close();
            return;
        }
        clsUtilix& utx = Utilix();
        const QString file = utx.PathBuild(gProgramState().ProgramFolder, kLicenseFile);
        if (utx.FilExists(file))
            utx.WebPageOpen(file);
        else
            MCMsgBox(QStringLiteral("License Agreement Missing"),
                     QStringLiteral("Please reload software to install license agreement."), mbInformation, nullptr);
    });
}

bool frmAbout::AB_FormUnload()
{
    return vq::TrapOk(label("AB_FormUnload"), [&] {
        ActionReturnDefault();
        hide();
    });
}
