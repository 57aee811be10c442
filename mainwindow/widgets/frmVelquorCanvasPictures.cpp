// The image controls of the report-page canvas: loading their pictures, keeping every image of
// a slot or a chart current, and the picture menu of the user images.
#include "frmVelquorCanvas.h"

#include "CanvasPicture.h"
#include "CanvasPictures.h"
#include "ChartClipboard.h"
#include "DataMatrixGlobals.h"
#include "GridCharts.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "VelquorDataFields.h"
#include "basCharting.h"
#include "clsChart.h"
#include "basMisc.h"
#include "basMiscCTFile.h"
#include "basMiscWindows.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "clsControls.h"
#include "clsDataMatrix.h"
#include "clsUtilix.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QRegularExpression>

namespace {

QString label(const char* name) { return QStringLiteral("frmVelquor: ") + QLatin1String(name); }

// "IM" and two digits: one of the data matrix's user image slots.
bool isUserImage(const QString& dataField)
{
    // The pattern is compiled once and anchored at both ends, so "IM07" is a user slot while "IM7"
    // and "IM007" are not.
    static const QRegularExpression slot(QStringLiteral("^IM\\d\\d$"));
    return slot.match(dataField).hasMatch();
}

// These two fields take their files from the data folder; VQ_CNPictureLoad looks for other
// pictures that are not user images in the images folder.
bool isIcon(const QString& dataField)
{
    return dataField == QLatin1String("[Report Items OK Reject Icon]") || dataField == QLatin1String("[Page Items OK Reject Icon]");
}

bool dataExists() { return gDataMatrix && gDataMatrix->SampleCount(false) > 0; }

QClipboard* clipboard()
{
    // QGuiApplication::clipboard() needs a GUI application object. Under a plain QCoreApplication,
    // or with no application at all, the cast gives null, so callers have to test the result
    // before using it.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

// The chart an image's data field is linked to, as linkOf reads it. The ids and the kind describe
// a chart only when linked is true.
struct ChartLink {
    QString featureID, axisID, specFeatureID, specAxisID;
    long kind = -1;
    bool linked = false;
};

ChartLink linkOf(const QString& dataField)
{
    ChartLink l;
    l.linked = CHChartImageGetID(dataField, l.featureID, l.axisID, l.kind, l.specFeatureID, l.specAxisID);
    return l;
}

// A picture the program keeps itself: a JPEG under a new name in its temporary folder.
QString savedCopy(const QImage& image)
{
    // MCPBSaveImage takes a picture box, not an image, so the image goes through a temporary box
    // made with the image's own size.
    vq::PictureBox buffer(image.size());
    buffer.setPicture(image);
    clsUtilix& utx = Utilix();
    // The unique name reserved as an empty ".tmp" file gives the JPEG its name.
    const QString reserved = utx.FilGetTemp(utx.FolGetTemp());
    if (reserved.isEmpty())
        return QString();
    const QFileInfo info(reserved);
    // completeBaseName drops just the last suffix: a reserved "pic12.tmp" gives the path "pic12"
    // in the same folder. The name that comes back is what callers store, and they treat an empty
    // one as a failed save.
    const QString saved = MCPBSaveImage(buffer, info.dir().filePath(info.completeBaseName()));
    // The reservation goes only after the save, so the name stays taken while the JPEG is written.
    // It is removed when the save fails, too.
    QFile::remove(reserved);
    return saved;
}

} // namespace

vqCanvasPicture* frmVelquorCanvas::newPicture(QWidget* parent, const QString& key)
{
    auto* picture = new vqCanvasPicture(parent);
    // The tag is the way back from a window control to its designed control: the menu and preview
    // methods read the key from here and do nothing when it is empty.
    picture->Box().setTag(key);
    picture->onDoubleClick = [this, picture] { VQ_CHCBPreview(picture); };
    // The key is captured by value and the control is looked up at each click, so a data field
    // changed since the picture was created decides whether the menu opens.
    picture->onRightClick = [this, picture, key](double x, double y) {
        const auto c = gControls ? gControls->Control(key) : nullptr;
        if (c && c->Numeric() == 1 && isUserImage(c->DataField()))
            VQ_PicMenuShow(picture, x, y);
    };
    return picture;
}

vqCanvasPicture* frmVelquorCanvas::Picture(const QString& key) const
{
    const auto c = gControls && gControls->ControlExists(key) ? gControls->Control(key) : nullptr;
    // The cast gives null for a control of another kind as well as for one without a window
    // object, so callers need a single null test.
    return c ? qobject_cast<vqCanvasPicture*>(c->Object()) : nullptr;
}

// The value of the data field decides the route: "[CB]" is cut off and the rest is loaded as a
// path, "[CHI]" hands the work to the chart code, and anything else is a file name or path. The
// scaling is chosen from the field before the load.
bool frmVelquorCanvas::VQ_CNPictureLoad(const QString& key, bool firstLoad, bool reload)
{
    return vq::TrapOk(label("VQ_CNPictureLoad"), [&] {
        const auto c = gControls ? gControls->Control(key) : nullptr;
        vqCanvasPicture* picture = Picture(key);
        if (!c || !picture)
            return;
        const QString field = c->DataField();
        const bool user = isUserImage(field);
        // Logos, icons and other fixed pictures are loaded once, when the control is added. Later
        // refills and reloads go on for user slots only.
        if (!user && !firstLoad)
            return;
        // A hidden widget hears of its size only when shown: the box takes it now.
        picture->Box().setSizePixels(picture->size());
        QString value = VQ_CNDataFieldGet(ctImage, field, QString());
        if (value.startsWith(QLatin1String("[CB]"))) {
            // A picture the program saved itself changes only through its own menu.
            if (!firstLoad && !reload)
                return;
            // "[CB]" is four characters long, so "[CB]C:/Temp/pic12.jpg" becomes
            // "C:/Temp/pic12.jpg".
            value = value.mid(4);
        } else if (value.startsWith(QLatin1String("[CHI]"))) {
            // No ids are passed and the kind is -1, so the data field alone tells the routine
            // which chart is meant. The path and scaling steps below do not apply.
            CHChartImageLoad(&picture->Box(), false, QString(), QString(), -1, field, false, false, QString(), QString());
            return;
        }
        bool keep = false;
        long height = 0, width = 0;
        if (field == QLatin1String("[Logo]")) {
            // Scale 1 uses the height and width from the settings, scale 2 keeps the proportions,
            // and any other value leaves both sizes at 0 with keep false.
            const long scale = INIValueGet(18).ToLong();
            if (scale == 1) {
                height = INIValueGet(20).ToLong();
                width = INIValueGet(19).ToLong();
            }
            keep = scale == 2;
        } else if (user) {
            // Fill style 0 keeps the proportions and 1 stretches, the same pair that pmStretch
            // switches between.
            keep = c->FillStyle() == 0;
        }
        QString path;
        // A user slot holds a whole path, while other fields hold a name to be joined to a folder.
        // An empty value leaves the path empty, and the load below is still called with it.
        if (!value.isEmpty())
            path = user ? value
                        : Utilix().PathBuild(isIcon(field) ? gProgramState().DataFolder : gProgramState().ImagesFolder, value);
        VQ_CNPictureLoadImage(picture->Box(), path, keep, height, width, false);
    });
}

bool frmVelquorCanvas::VQ_CTDataImageVRUpdate(const QString& key)
{
    return vq::TrapOk(label("VQ_CTDataImageVRUpdate"), [&] {
        const auto c = gControls ? gControls->Control(key) : nullptr;
        if (!c)
            return;
        // With three images on IM05, a paste into one reloads the other two. The reload flag must
        // be true, or VQ_CNPictureLoad would leave a "[CB]" picture as it was.
        for (const QString& other : gControls->ControlKeys(ctImage))
            if (other != key && gControls->Control(other)->DataField() == c->DataField())
                VQ_CNPictureLoad(other, false, true);
    });
}

bool frmVelquorCanvas::VQ_CTDataFillVRChartImage(const QString& featureID, const QString& axisID,
                                                 const QString& specFeatureID, const QString& specAxisID)
{
    return vq::TrapOk(label("VQ_CTDataFillVRChartImage"), [&] {
        if (!gControls)
            return;
        for (const QString& key : gControls->ControlKeys(ctImage)) {
            const QString field = gControls->Control(key)->DataField();
            const ChartLink l = linkOf(field);
            vqCanvasPicture* picture = Picture(key);
            if (!l.linked || !picture)
                continue;
            const bool same = l.featureID == featureID && l.axisID == axisID && l.specFeatureID == specFeatureID &&
                              l.specAxisID == specAxisID;
            // Scatter and Target charts are matched by feature alone, so a change to one axis also
            // redraws such a chart that is linked to another axis of the same feature.
            const bool pairOfFeature = (l.kind == CT_Scatter || l.kind == CT_Target) && l.featureID == featureID;
            // The redraw uses the image's own link, not the arguments: a chart matched by feature
            // alone may have a different axis, and passing the arguments would draw the wrong one.
            if (same || pairOfFeature)
                CHChartImageLoad(&picture->Box(), false, l.featureID, l.axisID, l.kind, field, false, false,
                                 l.specFeatureID, l.specAxisID);
        }
    });
}

// Collects the facts that decide the menu's items, shows the menu and passes the chosen id
// straight to VQ_PicMNUEvent. An id without a case there changes nothing.
bool frmVelquorCanvas::VQ_PicMenuShow(vqCanvasPicture* picture, double x, double y)
{
    return vq::TrapOk(label("VQ_PicMenuShow"), [&] {
        const QString key = picture ? picture->Box().Tag() : QString();
        const auto c = gControls && !key.isEmpty() ? gControls->Control(key) : nullptr;
        if (!c)
            return;
        const ChartClipboard& chart = gChartClipboard();
        PictureMenuState state;
        state.dataExists = dataExists();
        state.boxHasPicture = picture->Box().HasPicture();
        state.linksChart = linkOf(c->DataField()).linked;
        // This asks the stored value, whereas boxHasPicture asks the picture box itself, so the
        // two are separate facts for the menu.
        state.slotEmpty = VQ_CNDataFieldGet(ctImage, c->DataField(), QString()).isEmpty();
        const QClipboard* system = clipboard();
        // Both the clipboard and its mime data can be null, so each is tested before the next is
        // used.
        state.clipboardHasPicture = system && system->mimeData() && system->mimeData()->hasImage();
        state.chartClipboardHasChart = chart.ChartType >= -1 && !chart.FeatureID.isEmpty() && !chart.AxisID.isEmpty();
        state.chartClipboardFilled = chart.Filled;
        state.stretched = c->FillStyle() == 1;
        const int id = Utilix().MenuPopup(picture, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
                                          VQ_PicMenuItems(state));
        VQ_PicMNUEvent(id, picture);
    });
}

// The control is found again from the picture's tag, so a command can also be run without the
// menu. The commands that replace or clear a user picture update the box, then the data matrix,
// then the other images of the slot.
bool frmVelquorCanvas::VQ_PicMNUEvent(int id, vqCanvasPicture* picture)
{
    return vq::TrapOk(label("VQ_PicMNUEvent"), [&] {
        const QString key = picture ? picture->Box().Tag() : QString();
        const auto c = gControls && !key.isEmpty() ? gControls->Control(key) : nullptr;
        if (!c)
            return;
        vq::PictureBox& box = picture->Box();
        const QString field = c->DataField();
        switch (id) {
        case pmCopy: {
            const ChartLink l = linkOf(field);
            if (l.linked) {
                VQ_CHCBSet(l.kind, l.featureID, l.axisID, l.specFeatureID, l.specAxisID);
                vq::PictureBox& save = GridChartSaveBox();
                // A linked chart is drawn anew into a separate box of about 14.9 by 8.0 inches
                // (1440 twips to the inch), so the copy does not depend on the size of the image
                // on the page.
                save.setSizeTwips(21450, 11545);
                CHChartImageLoad(&save, false, l.featureID, l.axisID, l.kind, QString(), false, false, l.specFeatureID,
                                 l.specAxisID);
                // pmPaste tests this flag first: true pastes a linked chart, false takes the
                // picture from the system clipboard.
                gChartClipboard().Filled = CHChartCopy(&save);
            } else if (QClipboard* system = clipboard()) {
                system->clear();
                system->setImage(box.HasPicture() ? box.Picture() : box.Image());
                // Without this reset an earlier chart copy would still win, and the next pmPaste
                // would insert that chart instead of the picture just copied.
                gChartClipboard().Filled = false;
            }
            break;
        }
        case pmBrowse: {
            const QString file = MCBrowseFile(QString(), true, m_window);
            // A cancelled dialog or an unsupported file ends here, before the box or the data
            // matrix is touched.
            if (file.isEmpty() || !MCImageSupported(file, true, m_window))
                return;
            QString stored = file;
            if (Utilix().DrvRemoveableMedia(file)) {
                // A picture on a stick or disc is copied: the stick may be gone next time.
                QImageReader reader(file);
                const QString copy = savedCopy(reader.read());
                if (copy.isEmpty())
                    return;
                // The prefix marks the copy as the program's own, which makes a plain refill leave
                // it alone.
                stored = QStringLiteral("[CB]") + copy;
            }
            VQ_CNPictureLoadImage(box, file, c->FillStyle() == 0, 0, 0, false);
            // The value has to be stored before the update below, because the other images read it
            // back from the data field. In the reverse order they would reload the old picture.
            VQ_CNDataFieldSet(picture, stored);
            VQ_CTDataImageVRUpdate(key);
            break;
        }
        case pmPaste: {
            // This is a copy, not a reference, so the ids handed to the chart code stay the same
            // even if the global chart clipboard changes during the load.
            const ChartClipboard chart = gChartClipboard();
            if (chart.Filled) {
                CHChartImageLoad(&box, false, chart.FeatureID, chart.AxisID, chart.ChartType, field, false, true,
                                 chart.SpecFeatureID, chart.SpecAxisID);
                break;
            }
            const QClipboard* system = clipboard();
            const QImage image = system && system->mimeData() && system->mimeData()->hasImage() ? system->image() : QImage();
            if (image.isNull()) {
                MCImageSupported(QString(), true, m_window);
                return;
            }
            // The slot stores a path, not pixels, so the image must first exist as a file. If
            // saving fails, the old picture and its stored value remain.
            const QString copy = savedCopy(image);
            if (copy.isEmpty())
                return;
            VQ_CNPictureLoadImage(box, copy, c->FillStyle() == 0, 0, 0, false);
            VQ_CNDataFieldSet(picture, QStringLiteral("[CB]") + copy);
            VQ_CTDataImageVRUpdate(key);
            break;
        }
        case pmClear:
            box.setPicture(QImage());
            box.Refresh();
            // An empty value marks the slot as empty; the update that follows then reloads the
            // other images of the slot with an empty path.
            VQ_CNDataFieldSet(picture, QString());
            VQ_CTDataImageVRUpdate(key);
            break;
        case pmStretch: {
            c->SetFillStyle(c->FillStyle() == 1 ? 0 : 1);
            // The fill style has already been switched, so this test sees the new one: going from
            // 1 to 0 keeps the proportions again. No file is named, and the last argument is true,
            // unlike in the loads of a new picture.
            VQ_CNPictureLoadImage(box, QString(), c->FillStyle() == 0, 0, 0, true);
            // The range is tested before the region is used as an index into m_loadedWhole. A
            // control outside 0..9 takes the message branch, and in either branch the new style
            // stays set on the control.
            const long region = c->Container();
            // A form design read only in part would lose the controls that were not read.
            if (region >= 0 && region < kRegionCount && m_loadedWhole[std::size_t(region)])
                MCCNSettingsINISave(region);
            else
                MCMsgBox(QStringLiteral("Stretch Image to Fit"),
                         QStringLiteral("The form design was not read completely, so this choice is not saved in it."),
                         mbInformation, m_window);
            break;
        }
        case pmSelectChart: {
            const ChartLink l = linkOf(field);
            // The second argument is true here and false in the other chart loads, which draw a
            // chart already known.
            CHChartImageLoad(&box, true, l.featureID, l.axisID, l.kind, field, false, false, l.specFeatureID, l.specAxisID);
            break;
        }
        case pmClearChartClipboard: VQ_CHCBClear(); break;
        default: break;
        }
    });
}

bool frmVelquorCanvas::VQ_CHCBPreview(vqCanvasPicture* picture)
{
    return vq::TrapOk(label("VQ_CHCBPreview"), [&] {
        const QString key = picture ? picture->Box().Tag() : QString();
        const auto c = gControls && !key.isEmpty() && gControls->ControlExists(key) ? gControls->Control(key) : nullptr;
        if (!c)
            return;
        const ChartLink l = linkOf(c->DataField());
        if (!l.linked || !m_shell.ChartLinkPreview)
            return;
        // The preview hook has neither arguments nor a result, so this global carries the link in
        // and the chosen kind back. It must be filled before the call and read after it.
        gChartLinkInfo() = {l.kind, l.featureID, l.axisID, l.specFeatureID, l.specAxisID};
        m_shell.ChartLinkPreview();
        const long kind = gChartLinkInfo().ChartType;
        // A chart opened as CT_Scatter and left as CT_Target is redrawn with the new kind but the
        // ids it had before. An unchanged kind needs no redraw.
        if (kind != l.kind)
            CHChartImageLoad(&picture->Box(), false, l.featureID, l.axisID, kind, c->DataField(), false, false,
                             l.specFeatureID, l.specAxisID);
    });
}

bool frmVelquorCanvas::VQ_CNDataFieldSetPicture(vq::PictureBox* box, const QString& value)
{
    return vq::Trap(label("VQ_CNDataFieldSetPicture"), false, [&] {
        if (!box || !gControls)
            return false;
        // The box is recognised by its address, not by its tag, and the search stops at the first
        // match. A box that belongs to no image control gives false and stores nothing.
        for (const QString& key : gControls->ControlKeys(ctImage))
            if (vqCanvasPicture* picture = Picture(key); picture && &picture->Box() == box)
                return VQ_CNDataFieldSet(picture, value);
        return false;
    });
}
