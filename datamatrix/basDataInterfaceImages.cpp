// Files written beside others: the pictures of the data matrix next to its session file, and
// the job-information file "VQ_JobInfo.txt" of the outside program.

#include "basDataInterfaceFile.h"
#include "basDataInterfaceFileInternal.h"

#include "DataMatrixGlobals.h"
#include "DataNumber.h"
#include "PictureBox.h"
#include "RuntimeError.h"
#include "TextCodec1252.h"
#include "basDataInterface.h"
#include "basDataInterfaceMerge.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsSample.h"

#include "ProgramState.h"
#include "basMisc.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "clsUtilix.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>

namespace {

using di::kCrLf;
// Marks a slot that holds a chart link instead of a picture file. slotFile gives no file for such
// a slot, and ImagesPrepare skips it before looking for old files or writing a picture.
const QString kChartLink = QStringLiteral("[CHI]");
// Stands before a file path in a slot: "[CB]a.png" leads to the file "a.png". The prefix must be
// cut off before the rest can be used as a path.
const QString kClipboard = QStringLiteral("[CB]");

// One spelling of a path for comparisons (the file need not exist).
QString samePathKey(const QString& path)
{
    // canonicalFilePath resolves links and ".." but returns an empty text for a file that does not
    // exist, so the absolute path stands in for it then.
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// The file a slot points at ("" for none or a chart link).
QString slotFile(const QString& slot)
{
    if (slot.isEmpty() || slot.startsWith(kChartLink))
        return QString();
    return slot.startsWith(kClipboard) ? slot.mid(kClipboard.size()) : slot;
}

// Turns unset and Null into the empty text before ToString is called, so callers can test and join
// slots and bag values without checking them first.
QString text(const vq::Variant& v)
{
    return v.IsEmpty() || v.IsNull() ? QString() : v.ToString();
}

// Builds the whole text in memory: a version line, 28 tab-separated report lines and, with
// features, one FT line per feature followed by a line for each of its axes.
QString jobInfoText(bool withFeatures)
{
    QString out = QStringLiteral("V1.0") + kCrLf;
    // The master sample may be missing. The 28 RI lines are still written then, with an empty
    // value, so the number of lines stays the same.
    const std::shared_ptr<clsSample> master = gDataMatrix->Sample(kSampleMasterID);
    for (long b = 1; b <= 28; ++b)
        out += QStringLiteral("RI") + QString::number(b) + QLatin1Char('\t') + DIReportItemName(b) + QLatin1Char('\t') +
               (master ? text(master->ReportInfo(b)) : QString()) + QLatin1Char('\t') + kCrLf;
    if (!withFeatures)
        return out;
    long number = 0;
    for (const QString& featureID : gDataMatrix->FeatureKeys()) {
        const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(featureID);
        out += QStringLiteral("FT") + QString::number(++number) + QLatin1Char('\t') + text(feature->FeatureInfo(2)) +
               kCrLf;
        for (const QString& axisID : feature->AxisKeys()) {
            // The worst-case axis is derived from the others, so it gets no line of its own.
            if (axisID == kProfileWorstCaseAxisID)
                continue;
            const std::shared_ptr<clsAxis> axis = feature->Axis(axisID);
            std::shared_ptr<clsActual> actual;
            const vq::Variant value = DIACTGet(actual, axis, QStringLiteral("ID1"));
            double measured = 0;
            // An unset value or one that is not a number is written as 0, whatever ToNumber left
            // in the variable, so the fifth column is always filled.
            if (value.IsEmpty() || !DataNumber::ToNumber(value, &measured))
                measured = 0;
            out += text(axis->AxisInfo(2)) + QLatin1Char('\t') + text(axis->AxisInfo(3)) + QLatin1Char('\t') +
                   text(axis->AxisInfo(4)) + QLatin1Char('\t') + text(axis->AxisInfo(5)) + QLatin1Char('\t') +
                   DataNumber::ToText(vq::Variant(measured)) + kCrLf;
        }
    }
    return out;
}

} // namespace

// Gives the path without an extension, which callers append. The slot number is padded to two
// digits: slot 3 ends in "(IM03)", slot 12 in "(IM12)".
QString DIMXImageFileBase(const QString& matrixPath, long slot)
{
    return vq::Trap(QStringLiteral("basDataInterface: DIMXImageFileBase"), QString(), [&] {
        clsUtilix& utx = Utilix();
        return utx.PathBuild(utx.FilFolder(matrixPath), utx.FilName(matrixPath, true)) + QStringLiteral("(IM") +
               QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0')) + QLatin1Char(')');
    });
}

namespace difile {

// Writes the pictures under temporary names and already points the matrix slots at the final
// names, so that the session file can be written with them. Each plan must therefore go to
// ImagesCommit or ImagesRollback afterwards. When ok is false the plan can still hold pictures
// that were prepared.
ImagePlan ImagesPrepare(const QString& matrixPath)
{
    ImagePlan plan;
    plan.ok = vq::Trap(QStringLiteral("basDataInterface: DIMXSaveImages"), false, [&] {
        if (!gProgramState().DataExists)
            return false;
        clsUtilix& utx = Utilix();
        // A file some slot points at is never deleted, whatever its name.
        QSet<QString> referenced;
        // All slots are read before the next loop starts, because that loop rewrites them and
        // because one slot may point at a file named after another slot.
        for (long n = 1; n <= 30; ++n) {
            const QString file = slotFile(text(gDataMatrix->ImageInfo(n)));
            if (!file.isEmpty())
                referenced.insert(samePathKey(file));
        }
        bool result = true;
        for (long n = 1; n <= 30; ++n) {
            const QString slot = text(gDataMatrix->ImageInfo(n));
            if (slot.startsWith(kChartLink))
                continue;
            // Stays empty when the slot keeps its text as it is. A "[CB]" file is always copied, a
            // plain path only while ImagesSaveRelative is set.
            QString source;
            if (slot.startsWith(kClipboard))
                source = slot.mid(kClipboard.size());
            else if (!slot.isEmpty() && gProgramState().ImagesSaveRelative)
                source = slot;
            const QString base = DIMXImageFileBase(matrixPath, n);
            // This runs for empty slots too: after slot 2 is cleared, an earlier "(IM02).jpg" is
            // listed here. The file is only noted, and ImagesCommit deletes it.
            for (const char* extension : {".jpg", ".emf", ".wmf"}) {
                const QString file = base + QLatin1String(extension);
                if (utx.FilExists(file) && !referenced.contains(samePathKey(file)))
                    plan.stale.push_back(file);
            }
            if (source.isEmpty())
                continue;
            // A missing source makes the result false but does not stop the loop. The slot keeps
            // its old text and the other pictures are still saved.
            if (!utx.FilExists(source)) {
                result = false;
                continue;
            }
            // The new picture goes beside the old one under a name of its own; it takes the
            // slot's name only once the session file is written.
            vq::PictureBox box;
            box.setPicture(QImage(source));
            const QString temporary = MCPBSaveImage(box, base + QStringLiteral("(saving)"), 100);
            if (temporary.isEmpty()) {
                // A failed save can leave part of a file behind, and the plan does not know of it,
                // so it is removed here.
                QFile::remove(base + QStringLiteral("(saving).jpg"));
                result = false;
                continue;
            }
            // The extension comes from the file actually written: "(IM03)(saving).jpg" becomes
            // "(IM03).jpg".
            const QString final = base + temporary.mid(temporary.lastIndexOf(QLatin1Char('.')));
            // The old slot value must be recorded before the next line replaces it, as
            // ImagesRollback puts it back from here.
            plan.saved.push_back({n, temporary, final, gDataMatrix->ImageInfo(n)});
            gDataMatrix->setImageInfo(n, final);
        }
        return result;
    });
    return plan;
}

bool ImagesCommit(ImagePlan& plan)
{
    return vq::Trap(QStringLiteral("basDataInterface: DIMXSaveImages"), false, [&] {
        bool result = true;
        for (const QString& file : plan.stale)
            if (!MCFileAction(faDelete, file, QString(), true))
                result = false;
        for (const ImagePlan::Saved& s : plan.saved) {
            // QFile::rename does not overwrite an existing file, so the previous picture has to go
            // first.
            QFile::remove(s.final);
            if (!QFile::rename(s.temporary, s.final))
                result = false;
        }
        // With both lists empty, a second commit or a later rollback of the same plan does
        // nothing.
        plan.saved.clear();
        plan.stale.clear();
        return result;
    });
}

// Undoes ImagesPrepare: the temporary pictures are removed and the slots get their former values.
// The stale files were only listed, so dropping the list leaves them on disk.
void ImagesRollback(ImagePlan& plan)
{
    for (const ImagePlan::Saved& s : plan.saved) {
        QFile::remove(s.temporary);
        gDataMatrix->setImageInfo(s.slot, s.before);
    }
    plan.saved.clear();
    plan.stale.clear();
}

} // namespace difile

bool DIMXSaveImages(const QString& matrixPath)
{
    difile::ImagePlan plan = difile::ImagesPrepare(matrixPath);
    // Commits even when plan.ok is false, so the pictures that could be prepared are kept. The
    // call stands on its own line because "plan.ok && ..." would skip it.
    const bool committed = difile::ImagesCommit(plan);
    return plan.ok && committed;
}

bool DIMXSaveCIFile(const QString& folder, bool withFeatures)
{
    // Declared outside the procedure so that the in-use handler below can name the file.
    QString path;
    return difile::FileTrap(
        QStringLiteral("basDataInterface: DIMXSaveCIFile"),
        [&] {
            clsUtilix& utx = Utilix();
            if (!gProgramState().DataExists || !utx.FolExists(folder))
                return false;
            path = utx.PathBuild(folder, QStringLiteral("VQ_JobInfo.txt"));
            // A read-only file from an earlier run has its attributes cleared first, so that it
            // can be replaced.
            if (utx.FilExists(path) && utx.FilAttributesGet(path, vbReadOnly))
                utx.FilAttributesSet(path, 0);
            int error = 0;
            if (!vq::WriteFileReplacing(path, vq::EncodeAnsi(jobInfoText(withFeatures)), &error)) {
                const difile::Failure failure = difile::WriteFailure(error);
                // An Invalid failure is raised as an I/O error and left to FileTrap. The other
                // kinds are shown here, and the procedure returns false.
                if (failure == difile::Failure::Invalid)
                    vq::Raise(vq::errIO);
                difile::SaveFailureShow(path, failure);
                return false;
            }
            return true;
        },
        [&] { difile::SaveInUseShow(path); }, &difile::SaveFailedShow);
}
