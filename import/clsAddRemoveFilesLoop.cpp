// The per-file loop of the import: removals, then each report file loaded, prepared and read
// into a staged sample of the private matrix, which is merged into the data matrix (or the
// specification matrix) only when the import finishes.
#include "clsAddRemoveFiles.h"

#include "DataMatrixGlobals.h"
#include "ProgramState.h"
#include "ImportInternal.h"
#include "RtfText.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "TextCodec1252.h"
#include "basDataInterface.h"
#include "basDataInterfaceMerge.h"
#include "basMisc.h"
#include "basTemplate.h"
#include "clsTabrosk.h"
#include "clsDataMatrix.h"
#include "clsSample.h"
#include "clsSampleNew.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using ar::Label;

namespace {

// Reports written on Linux end their lines in LF alone, old Mac ones in CR alone.
QString crlfLineEnds(const QString& text)
{
    QString out;
    // Room for one added character per 32 avoids most regrowth when LF alone becomes CR LF.
    out.reserve(text.size() + text.size() / 32);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            out += ar::kCrLf;
            // The LF of a CR LF pair is skipped, or the pair would turn into two breaks and add an
            // empty line to the report.
            if (i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\n') {
            out += ar::kCrLf;
        } else {
            out += c;
        }
    }
    return out;
}

// The caller passes counts above 0, so 1 gives "1 file" and 2 gives "2 files".
QString plural(long n, const char* word) { return QString::number(n) + QLatin1Char(' ') + QLatin1String(word) + (n > 1 ? "s" : ""); }

} // namespace

// The caller's text is replaced just on success; a folder, a missing file or one that cannot be
// opened returns false and leaves it unchanged. Line ends are unified after decoding, because the
// line cursor recognises just CR LF.
bool clsAddRemoveFiles::AR_FileLoad(const QString& path, QString& text)
{
    return vq::Trap(Label("AR_FileLoad"), false, [&] {
        QFile file(path);
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = file.readAll();
        text = crlfLineEnds(vq::IsRtfDocument(bytes) ? vq::RtfToText(bytes) : vq::DecodeTextFile(bytes));
        return true;
    });
}

bool clsAddRemoveFiles::AR_FileApplyLanguagePack(QString& text, bool packLoaded, const QString& packPath)
{
    return vq::TrapOk(Label("AR_FileApplyLanguagePack"), [&] {
        if (!packLoaded) {
            // Clearing first means that a pack that fails to load leaves no rules, rather than
            // those of an earlier pack.
            m_languagePack.clear();
            AR_FileLoad(packPath, m_languagePack);
        }
        if (m_languagePack.isEmpty())
            return;
        // Every rule ends in a grave accent, so the rule split needs no line ends.
        QString rules = m_languagePack + QLatin1Char('`');
        // Line ends become rule ends as well, so a rule finishes at its line even if its grave
        // accent is missing. Empty pieces do no harm, as clean removes the accents.
        rules.replace(ar::kCrLf, QStringLiteral("`")).replace(u'\r', u'`').replace(u'\n', u'`');
        const auto clean = [](QString part) { return part.remove(u'=').remove(u'`'); };
        // Each pass takes one rule off the front. For "FOO=BAR`" the part before the equals sign
        // is the search text and the part up to the accent its replacement; "FOO=`" deletes the
        // word. Rules run in file order on text already changed, so a later rule sees the results
        // of earlier ones.
        while (true) {
            const qsizetype equals = rules.indexOf(u'=');
            if (equals < 0)
                break;
            const QString foreign = clean(rules.left(equals));
            rules.remove(0, equals);
            const qsizetype end = rules.indexOf(u'`');
            if (end < 0)
                break;
            const QString replacement = clean(rules.left(end));
            rules.remove(0, end);
            if (rules.startsWith(u'`'))
                rules.remove(0, 1);
            // Unicode text keeps every character, so no "?" stands for a lost one.
            if (!foreign.isEmpty())
                text.replace(foreign, replacement, Qt::CaseInsensitive);
        }
    });
}

bool clsAddRemoveFiles::AR_FileExcelFilesExist(const QStringList& list)
{
    for (const QString& entry : list)
        if (clsTabrosk::IsWorkbook(entry))
            return true;
    return false;
}

// Passes the list on to the converter by reference; AR_FilesAddRemove counts it again after this
// call. Workbooks that fail are reported one by one and do not stop the others.
bool clsAddRemoveFiles::AR_FileExcelConvert(QStringList& list)
{
    const TemplateSettingsRecord& t = TemplateSettings();
    long format = MCExcelModuleConvertType(t.ConvertExcelType);
    QString folder;
    // The folder name stays empty when the text files are to be saved beside their workbooks.
    // Otherwise a Convert folder is used, cleaned or created beforehand.
    if (t.ConvertExcelSaveInSource != 1) {
        folder = QDir(MCPublicDataFolder()).filePath(QStringLiteral("Convert"));
        if (QFileInfo(folder).isDir())
            MCFolderClean(folder);
        else
            QDir().mkpath(folder);
    }
    QStringList failed;
    clsTabrosk module;
    const bool ok = module.FilesAddTabrosk(folder, format, list, &failed);
    // m_heading names the workbook while its warning is recorded and is restored afterwards.
    const QString heading = m_heading;
    for (const QString& workbook : failed) {
        m_heading = QFileInfo(workbook).fileName();
        AR_MsgWarning(QStringLiteral("The workbook could not be converted to text."));
    }
    m_heading = heading;
    return ok;
}

bool clsAddRemoveFiles::AR_FIExtract(const QString& path)
{
    return vq::TrapOk(Label("AR_FIExtract"), [&] {
        const QFileInfo info(path);
        // The staged sample must exist already. The slot numbers are fixed: name, folder, size in
        // bytes, time of last change and template name.
        const std::shared_ptr<clsSample> sample = StagedSample()->Sample();
        sample->setFileInfo(1, info.fileName());
        sample->setFileInfo(2, QDir::toNativeSeparators(info.absolutePath()));
        sample->setFileInfo(3, QString::number(info.size()));
        sample->setFileInfo(4, info.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        sample->setFileInfo(5, TemplateSettings().TemplateName);
    });
}

void clsAddRemoveFiles::languagePackApply(QString& text)
{
    const TemplateSettingsRecord& t = TemplateSettings();
    if (t.LanguagePackUse != 1 || t.LanguagePackName.trimmed().isEmpty())
        return;
    QString path = t.LanguagePackName;
    // A bare name lies in the folder of the software templates.
    if (!path.contains(u'\\') && !path.contains(u'/'))
        path = QDir(gProgramState().SettingsFolder[2]).filePath(path);
    if (!QFileInfo(path).isFile())
        return;
    // The first file of a run reads the pack and later files reuse it. The flag is set even if
    // reading failed, so a bad pack is not read again for each file; AR_FilesAddRemove clears it
    // for the next run.
    AR_FileApplyLanguagePack(text, m_languagePackLoaded, path);
    m_languagePackLoaded = true;
}

bool clsAddRemoveFiles::AR_FilesAddRemove(bool removing)
{
    return vq::Trap(Label("AR_FilesAddRemove"), false, [&] {
        const QString verb = removing ? QStringLiteral("Removing ") : QStringLiteral("Importing ");
        if (!removing) {
            // State that must not carry over from an earlier import is reset here, before the
            // first file.
            PrivateMatrix();
            m_languagePackLoaded = false;
            ExtraSampleOffset = 0;
            DiagnosticDumpCount = 0;
        }
        // Workbooks become text files first; the list is counted again afterwards.
        if (!removing && !gSpecState().SpecLoading && TemplateSettings().ConvertExcel == 1 &&
            AR_FileExcelFilesExist(FileAddList))
            AR_FileExcelConvert(FileAddList);
        const long count = static_cast<long>(removing ? FileRemoveList.size() : FileAddList.size());
        for (long n = 1; n <= count; ++n) {
            // n is one-based for the progress display and the current file number; the list access
            // subtracts 1.
            m_currentFile = n;
            const QString entry = (removing ? FileRemoveList : FileAddList)[n - 1];
            m_heading = removing ? entry : QFileInfo(entry).fileName();
            if (Progress)
                Progress(n, count, verb + m_heading);
            if (removing) {
                DIDTMUpdateExists();
                DISMRemove(entry);
                ++m_removed;
            } else {
                // An error in one file names that file and stops the loop; what was read before
                // it stays in the private matrix.
                bool ok = true;
                // Two kinds of failure are kept apart. A reader that returns false loses just its
                // own file and the loop goes on, which is why the result is not used. An error
                // that reaches the handler clears ok and ends the import.
                const bool read = vq::TrapTo(
                    [&](long number, const QString& description, const QString& label) {
                        vq::ReportError(number, description, label);
                        ok = false;
                        AR_MsgWarning(QStringLiteral("The import stopped at this file: ") + description);
                    },
                    Label("AR_FilesAddRemove"), false, [&] {
                        // A kind other than 0 means that an XML reader opens the path itself, so
                        // loading and the language pack are skipped.
                        const long xmlKind = AR_XMLReaderKind();
                        QString text;
                        if (xmlKind == 0 && !AR_FileLoad(entry, text)) {
                            AR_MsgWarning(QStringLiteral("File load error."));
                            return false;
                        }
                        if (xmlKind == 0)
                            languagePackApply(text);
                        if (xmlKind == 0 && TemplateSettings().SoftwareType == 8) {
                            // Yachiyo CSV adds a sample of every data row itself.
                            CurrentPath = entry;
                            // The counter is reset for each file and then added to m_imported,
                            // since this path does not go through stagedSampleAdd.
                            YachiyoImported = 0;
                            const bool done = AR_DSAdd(text);
                            m_imported += YachiyoImported;
                            return done;
                        }
                        const TemplateSettingsRecord& t = TemplateSettings();
                        if (t.MultiSample == 1 && !gSpecState().SpecLoading &&
                            (!t.MultiSampleMarker[0].TextUpper.isEmpty() || !t.MultiSampleMarker[1].TextUpper.isEmpty()))
                            return AR_DSAddMultiSampleFile(text, t.MultiSampleMarker[0].TextUpper,
                                                           t.MultiSampleMarker[1].TextUpper, entry);
                        // A new staged sample for each file keeps values of the previous report
                        // out of this one.
                        setStagedSample(std::make_shared<clsSampleNew>());
                        if (!(xmlKind != 0 ? AR_DSAddXMLFile(entry, xmlKind) : AR_DSAdd(text)))
                            return false;
                        return stagedSampleAdd(entry);
                    });
                Q_UNUSED(read);
                // Dropped on success and failure alike; a sample that was added is held by the
                // private matrix.
                setStagedSample(nullptr);
                if (!ok)
                    return false;
            }
            if (Progress)
                Progress(n, count, verb + m_heading);
            // The stop request is looked at between files, so the current file is finished first.
            // Run decides what happens to the samples read so far.
            if (ActionReturnEvent == 4)
                return false;
        }
        return true;
    });
}

bool clsAddRemoveFiles::stagedSampleAdd(const QString& path)
{
    AR_FIExtract(path);
    const std::shared_ptr<clsDataMatrix> matrix = PrivateMatrix();
    // The second argument is true as long as the matrix has no features, which is the case for the
    // first sample added.
    if (!matrix->SampleNewAdd(StagedSample(), matrix->FeatureCount() == 0)) {
        AR_MsgWarning(QStringLiteral("Sample add error."));
        // A rejected sample is reported as a warning and not counted, but the result stays true.
        return true;
    }
    ++m_imported;
    // Further samples of the file or chunk (side-by-side values) share its file and report
    // information.
    const std::shared_ptr<clsSample> added = StagedSample()->Sample();
    // The extra samples get their own IDs but are not added to m_imported, which counts the staged
    // sample alone.
    for (const QString& extraID : ExtraSampleIDs) {
        auto extra = std::make_shared<clsSample>();
        DIFileInfoTransfer(*added, *extra);
        DIReportInfoTransfer(*added, *extra);
        matrix->SampleAdd(extra, extraID);
    }
    return true;
}

bool clsAddRemoveFiles::AR_DSAddMultiSampleFile(const QString& text, const QString& startMarker,
                                                const QString& endMarker, const QString& path)
{
    // Cuts the text into chunks and reads each as a report of its own. The markers themselves
    // belong to no chunk, and at least one of the two must be given.
    return vq::Trap(Label("AR_DSAddMultiSampleFile"), false, [&] {
        if ((startMarker.isEmpty() && endMarker.isEmpty()) || text.trimmed().isEmpty())
            return false;
        const auto find = [&](const QString& marker, qsizetype from) {
            return marker.isEmpty() ? qsizetype(-1) : text.indexOf(marker, from, Qt::CaseInsensitive);
        };
        // Chunk bounds [begin, end): cut exactly at the markers.
        std::vector<std::pair<qsizetype, qsizetype>> chunks;
        // With a start marker alone, the text ahead of the first marker is a chunk too. "A#B#C"
        // with "#" gives the bounds [0,1), [2,3) and [4,5).
        if (!startMarker.isEmpty() && endMarker.isEmpty()) {
            qsizetype begin = 0;
            for (qsizetype at = find(startMarker, 0); at >= 0; at = find(startMarker, begin)) {
                chunks.emplace_back(begin, at);
                begin = at + startMarker.size();
            }
            chunks.emplace_back(begin, text.size());
        } else if (startMarker.isEmpty()) {
            qsizetype begin = 0;
            for (qsizetype at = find(endMarker, 0); at >= 0; at = find(endMarker, begin)) {
                chunks.emplace_back(begin, at);
                begin = at + endMarker.size();
            }
            // What follows the last end marker is kept as a chunk, and the read loop drops it if
            // it holds just blanks and line ends.
            chunks.emplace_back(begin, text.size());
        } else {
            qsizetype from = 0;
            qsizetype at = find(startMarker, 0);
            // Without a start marker the text up to the first end marker, or all of it, is read as
            // one sample.
            if (at < 0) {
                const qsizetype end = find(endMarker, 0);
                chunks.emplace_back(0, end < 0 ? text.size() : end);
            }
            while (at >= 0) {
                const qsizetype begin = at + startMarker.size();
                const qsizetype end = find(endMarker, begin);
                // A missing end marker lets the chunk run to the end of the text, and the next
                // search then finds nothing and ends the loop. Text between an end marker and the
                // next start marker is ignored: with S and E as markers, "S1E x S2E" gives "1" and
                // "2".
                chunks.emplace_back(begin, end < 0 ? text.size() : end);
                from = end < 0 ? text.size() : end + endMarker.size();
                at = find(startMarker, from);
            }
        }
        long read = 0;
        // Reading stops after 1000 chunks. Skipped empty chunks do not count toward that limit,
        // but chunks that fail to read do.
        for (std::size_t i = 0; i < chunks.size() && read < 1000; ++i) {
            const QString chunk = text.mid(chunks[i].first, chunks[i].second - chunks[i].first);
            const bool last = i + 1 == chunks.size();
            if (chunk.isEmpty() || (last && QString(chunk).remove(ar::kCrLf).trimmed().isEmpty()))
                continue;
            // Every chunk after the first is a further sample of this file.
            if (read > 0)
                ++ExtraSampleOffset;
            ++read;
            setStagedSample(std::make_shared<clsSampleNew>());
            // A chunk that cannot be read is left out and the following ones are still tried, so
            // one bad part does not cost the whole file.
            if (AR_DSAdd(chunk))
                stagedSampleAdd(path);
        }
        return true;
    });
}

QStringList clsAddRemoveFiles::AR_FilesAddRemoveMsg() const
{
    QStringList lines;
    const struct { long done; long listed; const char* what; } kinds[] = {
        {m_imported, static_cast<long>(FileAddList.size()), " ready to import"},
        {m_removed, static_cast<long>(FileRemoveList.size()), " removed"},
    };
    for (const auto& k : kinds) {
        // Three of five files imported give "3 files ready to import -- 2 files not ready to
        // import." If nothing was listed or done, no line is added.
        QString text;
        if (k.done > 0)
            text = plural(k.done, "file") + QLatin1String(k.what);
        // One file can yield several samples, so the difference may be negative; the test below
        // then leaves the second part out.
        const long notDone = k.listed - k.done;
        if (notDone > 0)
            text += (text.isEmpty() ? QString() : QStringLiteral(" -- ")) + plural(notDone, "file") +
                    QStringLiteral(" not") + QLatin1String(k.what);
        if (!text.isEmpty())
            lines << text + QLatin1Char('.');
    }
    return lines;
}

bool clsAddRemoveFiles::AR_MatrixMerge()
{
    return vq::Trap(Label("AR_MatrixMerge"), false, [&] {
        if (!m_private)
            return false;
        const bool spec = gSpecState().SpecLoading;
        // A loaded specification replaces the old one only now that the new one is read: a
        // cancelled or failed load keeps the old specification and its name.
        if (spec) {
            DISXClear(false);
            if (!FileAddList.isEmpty())
                gSpecState().SpecName = QFileInfo(FileAddList.constFirst()).fileName();
        }
        // A reference to the global pointer is needed, so that a matrix created here becomes the
        // global one and not a local copy.
        std::shared_ptr<clsDataMatrix>& target = spec ? gSpecMatrix : gDataMatrix;
        if (!target)
            target = std::make_shared<clsDataMatrix>();
        bool selectNew = !spec;
        const bool merged = DIMXMerge(*target, *m_private, selectNew);
        if (merged)
            ActionReturnEvent = 11;
        // The private matrix is released whether or not the merge worked, so a second call returns
        // false instead of adding the same samples twice.
        m_private.reset();
        DIDTMUpdateExists();
        return merged;
    });
}

bool clsAddRemoveFiles::Run()
{
    // A call made while a run is still going, for example from the Progress callback, is turned
    // away, since both would share the counters and the private matrix.
    if (m_running)
        return false;
    m_running = true;
    const bool ok = vq::Trap(Label("AR_FormActivate"), false, [&] {
        ActionReturnEvent = 0;
        m_imported = m_removed = 0;
        ExtraSampleOffset = 0;
        // Removals act at once, while imports are just collected in the private matrix. That is
        // why a stop during the import can discard the new samples but still has to report the
        // removals.
        if (!FileRemoveList.isEmpty()) {
            AR_FilesAddRemove(true);
            if (ActionReturnEvent == 4) {
                // Removed samples stay removed: the grid must show it.
                if (m_removed > 0)
                    ActionReturnEvent = 11;
                return true;
            }
        }
        if (!FileAddList.isEmpty()) {
            AR_FilesAddRemove(false);
            if (ActionReturnEvent == 4) {
                // Nothing has reached the data matrix yet, so dropping the private matrix undoes
                // the import.
                m_private.reset();
                if (m_removed > 0)
                    ActionReturnEvent = 11;
                return true;
            }
        }
        // With warnings present the merge is held back. The private matrix stays filled, and
        // AR_MatrixMerge can still take it over afterwards.
        if (!m_warnings.isEmpty())
            return true;
        // After a run of removals alone, a matrix left without samples, or a specification without
        // features, is cleared as a whole.
        if (m_imported == 0 && m_removed > 0) {
            ActionReturnEvent = 11;
            if (gSpecState().SpecLoading) {
                if (gSpecMatrix && gSpecMatrix->FeatureCount() == 0)
                    DISXClear(false);
            } else if (gDataMatrix && gDataMatrix->SampleCount(false) == 0) {
                DIMXClear(false);
            }
        } else if (m_imported > 0) {
            AR_MatrixMerge();
        }
        return true;
    });
    // Standing behind the trapped block, this line is also reached by the early returns inside it.
    // Otherwise further runs would be refused.
    m_running = false;
    return ok;
}
