/*
 * Lists the settings files of one kind in a folder, loads and saves the edited one through the
 * settings store, and copies, renames, deletes, creates or restores files. Three names must be
 * kept apart: m_tag is the marked file, m_selected the chosen row, and SettingsName in the program
 * state the file last loaded. After Copy, Delete, Rename or Create has changed the disk, Fill
 * rebuilds the rows and LoadCurrent then brings the store and pages into line. Fill has to run
 * before SaveCurrent can write, since an empty list counts as nothing to save.
 */
#include "SettingsFileKind.h"

#include "PathJoin.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "basMisc.h"
#include "basSettings.h"
#include "basSettingsTable.h"
#include "basVelquor.h"
#include "clsUtilix.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace {

// The six file actions from Copy to RestoreDefault share the label ST_VSFileAction, so it does not
// tell which of them ran.
QString label(const char* procedure) { return QStringLiteral("frmSettings: ") + QLatin1String(procedure); }

const QString kCrLf = QStringLiteral("\r\n");

bool validKind(long kind) { return kind >= 0 && kind <= 2; }

std::size_t at(long kind) { return static_cast<std::size_t>(kind); }

} // namespace

QString VSDescription(long kind)
{
    static const char* const words[] = {"Form Design", "Project", "Template"};
    return validKind(kind) ? QString::fromLatin1(words[kind]) : QString();
}

QString VSKindWord(long kind) { return INISettingsDescription(kind).remove(QLatin1Char(' ')); }

QString VSFileUniqueName(const QString& path)
{
    return vq::Trap(label("ST_VSFileUniqueName"), QString(), [&] {
        const QFileInfo info(path);
        QString stem = info.completeBaseName();
        static const QRegularExpression counter(QStringLiteral("\\(\\d*\\)$"));
        const QRegularExpressionMatch m = counter.match(stem);
        // Dropping the old counter stops names from growing: "Bolt(2)" becomes "Bolt" and is tried
        // as "Bolt(1)", "Bolt(2)" and so on, not as "Bolt(2)(1)". Empty brackets are cut as well,
        // because the pattern accepts no digits.
        if (m.hasMatch())
            stem.truncate(m.capturedStart());
        const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
        // Ends at the first name not on disk. No file is made here, so the caller must create it.
        for (long n = 1;; ++n) {
            const QString candidate = info.dir().filePath(stem + QStringLiteral("(%1)").arg(n) + suffix);
            if (!QFileInfo::exists(candidate))
                return candidate;
        }
    });
}

bool VSFileActionWarning(long action, bool container)
{
    return vq::Trap(label("ST_VSFileActionWarning"), false, [&] {
        if (INIValueGet(26).ToDouble() != 1)
            return true;
        QString text;
        if (!container && (action == 1 || action == 6)) {
            text = (action == 1 ? QStringLiteral("Copying ") : QStringLiteral("Renaming ")) +
                   QStringLiteral("a form design does not make a unique copy of the associated Header, Footer,") + kCrLf +
                   QStringLiteral("Notes, and/or Title Page.If changes are required for the Header, Footer, Notes, and/or") +
                   kCrLf + QStringLiteral("Title Page, copy and rename each before making adjustments.");
        } else if (container && (action == 2 || action == 6)) {
            text = QStringLiteral("The Header, Footer, Notes, and/or Title Page may be associated with other form designs.") +
                   kCrLf + (action == 2 ? QStringLiteral("Deleting ") : QStringLiteral("Renaming ")) +
                   QStringLiteral("will remove it from all form designs it is associated with.");
        } else {
            return true;
        }
        bool ask = true;
        const long answer = MCMsgBox(QStringLiteral("Form Design Info"),
                                     text + kCrLf + kCrLf + QStringLiteral("Do you wish to continue?"), mbYesNo, nullptr,
                                     false, true, &ask);
        // The choice not to be asked again is kept even when the answer was No; later calls then
        // return true at the top.
        if (!ask)
            INIValueSet(26, 0);
        return answer == arYes;
    });
}

SettingsFileKind::SettingsFileKind(long kind)
    : m_kind(kind)
{
    // With a kind outside 0 to 2 the tag stays empty, and LoadCurrent and FolderChange raise an
    // error later.
    if (validKind(kind))
        m_tag = gProgramState().SettingsName[at(kind)];
}

void SettingsFileKind::ReadFolderSettings()
{
    folderEnabled = INIValueGet(3, m_kind).ToDouble() != 0;
    folder = INIValueGet(2, m_kind).ToString().trimmed();
    sync = INIValueGet(7, m_kind).ToDouble() != 0;
}

void SettingsFileKind::StoreFolderSettings() const
{
    INIValueSet(3, folderEnabled ? 1 : 0, m_kind);
    INIValueSet(2, folder, m_kind);
    INIValueSet(7, sync ? 1 : 0, m_kind);
}

QString SettingsFileKind::ItemPath(const QString& name) const
{
    const ProgramState& ps = gProgramState();
    return vq::PathJoin(ps.SettingsFolder[at(m_kind)], name) + QLatin1Char('.') + ps.SettingsExtension[at(m_kind)];
}

bool SettingsFileKind::Fill(const QString& select)
{
    return vq::Trap(label("ST_VSListFill"), false, [&] {
        const ProgramState& ps = gProgramState();
        m_items.clear();
        const QString extension = ps.SettingsExtension[at(m_kind)];
        // The order matters beyond display: the first row becomes the marked file when the old one
        // is gone.
        const QFileInfoList files = QDir(ps.SettingsFolder[at(m_kind)]).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& file : files) {
            if (file.suffix().compare(extension, Qt::CaseInsensitive) != 0)
                continue;
            const QString name = file.completeBaseName();
            m_items.push_back({QStringLiteral("ID") + name, name, Utilix().FormatFileSizes(double(file.size())),
                               QLocale().toString(file.lastModified(), QLocale::ShortFormat)});
        }
        if (m_items.empty()) {
            // An empty folder keeps the current name: "[None]" is never made current.
            m_items.push_back({QStringLiteral("ID") + kVSNone, kVSNone, QStringLiteral("N/A"), QStringLiteral("N/A")});
            m_selected = kVSNone;
            return true;
        }
        auto listed = [&](const QString& name) {
            return std::any_of(m_items.begin(), m_items.end(), [&](const VSFileItem& i) { return i.name == name; });
        };
        // This moves the mark without setting SettingsKindSaved, so callers such as Delete set
        // that flag themselves.
        if (!listed(m_tag))
            m_tag = m_items.front().name;
        // With files A and B, an old mark C and select B, the mark falls to A and the selection is
        // B. A select that is not listed gives the marked file.
        m_selected = !select.isEmpty() && listed(select) ? select : m_tag;
        return true;
    });
}

bool SettingsFileKind::Select(const QString& name)
{
    for (const VSFileItem& item : m_items)
        if (item.name == name) {
            m_selected = name;
            return true;
        }
    return false;
}

bool SettingsFileKind::SetDefault(const QString& name)
{
    if (name == kVSNone || name.isEmpty() || m_tag == name)
        return false;
    m_tag = name;
    gProgramState().SettingsKindSaved[at(m_kind)] = true;
    return true;
}

bool SettingsFileKind::LoadCurrent(const QString& name, bool force, bool noSave, bool noAsk)
{
    return vq::Trap(label("ST_VSSTLoadCurrent"), false, [&] {
        if (!validKind(m_kind))
            vq::Raise(vq::errSubscript);
        ProgramState& ps = gProgramState();
        QString target = name.isEmpty() ? m_selected : name;
        if (target == kVSNone)
            target = ps.SettingsName[at(m_kind)]; // an empty folder: the store gives the defaults
        // force is for the cases where the name stays the same but the file behind it differs, as
        // after FolderChange or RestoreDefault.
        if (target != ps.SettingsName[at(m_kind)] || force) {
            // Edits that could not be written stay loaded rather than being dropped by the load.
            if (!noSave && !SaveCurrent(noAsk))
                return false;
            // INISettingsLoad is given the kind and no name, so the new name has to be in the
            // program state first.
            ps.SettingsName[at(m_kind)] = target;
            INISettingsLoad(m_kind, true);
        }
        if (m_kind == 0)
            ps.ImagesFolder = vq::PathJoin(ps.SettingsFolder[0], QStringLiteral("Images"));
        if (pagesReadWrite)
            pagesReadWrite(false);
        return true;
    });
}

bool SettingsFileKind::SaveCurrent(bool noAsk)
{
    return vq::Trap(label("ST_VSSTSaveCurrent"), false, [&] {
        if (m_items.empty() || m_items.front().name == kVSNone)
            return true;
        // The pages go into the store first; otherwise INISettingsChanged would miss edits that
        // exist only in the controls.
        if (pagesReadWrite && !pagesReadWrite(true))
            return false;
        if (!INISettingsChanged(m_kind))
            return true;
        if (!noAsk) {
            const QString word = VSDescription(m_kind);
            const QString text = QStringLiteral("Current ") + word + QStringLiteral(" has changed: ") +
                                 gProgramState().SettingsName[at(m_kind)] + QStringLiteral("\r\r") +
                                 QStringLiteral("Do you wish to save changes?");
            // No counts as success: the caller goes on, and a following load replaces the unsaved
            // values.
            if (MCMsgBox(QStringLiteral("Save ") + word, text, mbYesNo) != arYes)
                return true;
        }
        return INISettingsSave(m_kind);
    });
}

bool SettingsFileKind::FolderChange(bool noSave, bool noAsk)
{
    return vq::Trap(label("ST_VSFolderChange"), false, [&] {
        if (!validKind(m_kind))
            vq::Raise(vq::errSubscript);
        if (m_kind == 0)
            INIValueSet(107, QString());
        bool ok = true;
        // Has to come before SettingsFolder changes, while the program state still points to the
        // folder the edited file came from.
        if (!noSave)
            ok = SaveCurrent(noAsk);
        ProgramState& ps = gProgramState();
        const QString cleaned = QDir::cleanPath(folder);
        ps.SettingsFolder[at(m_kind)] =
            folderEnabled && !folder.trimmed().isEmpty() ? cleaned : ps.SettingsDefaultFolder[at(m_kind)];
        Fill();
        // Forced, because the new folder may hold a file of the same name, which would look
        // already loaded. Saving is off since it was dealt with above.
        LoadCurrent(QString(), true, true, true);
        ps.SettingsKindSaved[at(m_kind)] = true;
        return ok;
    });
}

bool SettingsFileKind::Copy()
{
    return vq::Trap(label("ST_VSFileAction"), false, [&] {
        if (SelectedIsNone())
            return false;
        LoadCurrent(m_selected, false, false, false);
        const QString target = VSFileUniqueName(ItemPath(m_selected));
        if (!MCFileAction(faCopy, ItemPath(m_selected), target))
            return false;
        const QString copy = QFileInfo(target).completeBaseName();
        Fill(copy);
        LoadCurrent(copy, false, false, false);
        return true;
    });
}

bool SettingsFileKind::Delete()
{
    return vq::Trap(label("ST_VSFileAction"), false, [&] {
        if (SelectedIsNone())
            return false;
        // Taken before Fill, which moves m_tag to another file once this one is gone.
        const bool wasCurrent = m_selected == m_tag;
        if (!MCFileAction(faDelete, ItemPath(m_selected)))
            return false;
        Fill();
        if (wasCurrent || SelectedIsNone())
            gProgramState().SettingsKindSaved[at(m_kind)] = true;
        // Saving is off because the loaded values may belong to the file just deleted. The empty
        // name takes the selection Fill made.
        LoadCurrent(QString(), false, true, true);
        return true;
    });
}

bool SettingsFileKind::Rename(const QString& text)
{
    return vq::Trap(label("ST_VSFileAction"), false, [&] {
        if (SelectedIsNone() || !MCFileValidName(text))
            return false;
        const QString extension = gProgramState().SettingsExtension[at(m_kind)];
        if (!MCFileAction(faRename, ItemPath(m_selected), text + QLatin1Char('.') + extension))
            return false;
        // The mark has to follow before Fill; otherwise Fill would not find the old name and would
        // mark the first file in the list.
        if (m_selected == m_tag)
            m_tag = text;
        Fill(text);
        // SettingsName may still hold the old name here, so a save is skipped; because the new
        // name differs from it, the renamed file is loaded.
        LoadCurrent(text, false, true, true);
        return true;
    });
}

bool SettingsFileKind::Create(const QString& name)
{
    return vq::Trap(label("ST_VSFileAction"), false, [&] {
        QString text = name;
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        // "[none]" in other letter cases is refused too, so that no real file can pass for the
        // empty-folder row.
        if (text.isEmpty() || text.compare(kVSNone, Qt::CaseInsensitive) == 0)
            return false;
        const QString path = ItemPath(text);
        const bool made = MCFileAction(faCreate, QString(), path);
        if (made) {
            Fill(text);
            // A single row means the new file is the first in the folder, so Fill has just marked
            // it.
            if (m_items.size() == 1)
                gProgramState().SettingsKindSaved[at(m_kind)] = true;
        } else {
            MCMsgBoxFileCreateError(path);
        }
        LoadCurrent(QString(), false, false, false);
        return made;
    });
}

bool SettingsFileKind::Refresh()
{
    return vq::Trap(label("ST_VSFileAction"), false, [&] {
        LoadCurrent(m_selected, true, false, false);
        Fill(m_selected);
        return LoadCurrent(QString(), false, true, true);
    });
}

QString SettingsFileKind::defaultFilePath(const QString& name) const
{
    const ProgramState& ps = gProgramState();
    // The last part of the default folder names the subfolder: a default folder ending in
    // "/Templates" looks in "Templates" under DefaultFilesFolder. The path must not end in a
    // slash, for fileName would then be empty.
    const QString kindFolder = QFileInfo(ps.SettingsDefaultFolder[at(m_kind)]).fileName();
    return vq::PathJoin(vq::PathJoin(ps.DefaultFilesFolder, kindFolder), name) + QLatin1Char('.') +
           ps.SettingsExtension[at(m_kind)];
}

bool SettingsFileKind::RestoreDefaultAvailable() const
{
    return !SelectedIsNone() && QFileInfo::exists(defaultFilePath(m_selected));
}

bool SettingsFileKind::RestoreDefault()
{
    return vq::Trap(label("ST_VSFileAction"), false, [&] {
        if (!RestoreDefaultAvailable())
            return false;
        if (MCMsgBox(QStringLiteral("Restore Default Settings"),
                     QStringLiteral("Do you wish to restore the default template settings?") + kCrLf + kCrLf +
                         QStringLiteral("All changes will be lost."),
                     mbYesNo) != arYes)
            return false;
        if (!MCFileAction(faCopy, defaultFilePath(m_selected), ItemPath(m_selected), true))
            return false;
        // Forced because the name is unchanged but the contents are new, and without saving, which
        // could write the old values over the restored file.
        return LoadCurrent(m_selected, true, true, true);
    });
}

QStringList VSUnsavedSettings(long kind)
{
    QStringList names;
    // Reads the store's flags, so edits still in the page controls do not appear until they are
    // copied in.
    for (const SettingRecord& r : SettingsTable())
        if (r.kind == kind && r.changed)
            names << QStringLiteral("[%1] %2").arg(r.section, r.key);
    return names;
}
