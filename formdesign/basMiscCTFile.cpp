/*
 * Reads and writes the INI files that each hold one page region of a form design. A region number
 * becomes a path through its CT name, its extension and the settings folder. Controls travel as
 * TAB-separated lines: saving turns members of gControls into lines and rewrites the section in
 * one go, while reading builds new control objects and leaves gControls alone. The line writer and
 * the line reader must agree on the field order, which is the info position of clsControl.
 */
#include "basMiscCTFile.h"

#include "PrivateProfile.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "clsControls.h"
#include "clsUtilix.h"

#include <QFileInfo>

namespace {

QString label(const char* procedure) { return QStringLiteral("basMisc: ") + QLatin1String(procedure); }

const QString kMain = QStringLiteral("Main");
const QString kHeight = QStringLiteral("Height");
const QString kControls = QStringLiteral("Controls");

// Page size in twips: portrait 11320 wide and 14720 high, landscape the other way round.
constexpr long kPageShort = 11320;
constexpr long kPageLong = 14720;

bool landscape() { return gProgramState().FormOrientation == 2; }

// A CT name the form design may use to name a file of its own folder.
bool plainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String("[None]") && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1String(".."));
}

QString regionExtension(long region)
{
    const auto& extensions = gProgramState().RegionFileExtension;
    // The negative case is tested as well, because the cast below would turn -1 into a huge index.
    if (region < 0 || region >= static_cast<long>(extensions.size()))
        vq::Raise(vq::errSubscript);
    return extensions[static_cast<std::size_t>(region)];
}

// The path of the file of that name in the folder: the existing file whose name matches
// ignoring case when there is one, else the name as given.
QString resolvePath(const QString& folder, const QString& fileName)
{
    clsUtilix& utx = Utilix();
    const QString path = utx.PathBuild(folder, fileName);
    // The exact spelling is tried first, so the folder is listed only when no file has that very
    // name.
    if (utx.FilExists(path))
        return path;
    if (const UtxFilesRef files = utx.FilList(folder))
        if (const UtxFileRef file = files->Item(fileName))
            return file->Path();
    return path;
}

// The "Controls" section's key lines as they stand in the file, in file order: only the
// line's indentation is dropped, so empty fields and blanks at the end of a caption survive.
QStringList rawSectionLines(const QString& path, const QString& section)
{
    QStringList lines;
    vq::IniFile ini(path);
    if (!ini.Load())
        vq::Raise(vq::errPathFileAccess, QStringLiteral("Cannot read ") + path);
    for (const vq::IniFile::Section& s : ini.Sections()) {
        if (s.name.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        for (const vq::IniFile::Entry& e : s.entries) {
            if (e.comment)
                continue;
            // An entry without its original text is rebuilt as key=value, so the line reader still
            // finds its equals sign.
            const QString line = e.line.isEmpty() ? e.key + QLatin1Char('=') + e.value : e.line;
            qsizetype start = 0;
            while (start < line.size() && (line[start] == QLatin1Char(' ') || line[start] == QLatin1Char('\t')))
                ++start;
            lines << line.mid(start);
        }
        break; // with duplicate sections the first one counts
    }
    return lines;
}

// The region's file path from the form design, "" when the region has no file.
QString designPath(long region)
{
    QString path;
    MCCTExists(region, QString(), path);
    return path;
}

} // namespace

QString MCCTFileNameGet(long region)
{
    return vq::Trap(label("MCCTFileNameGet"), QString(), [&] {
        const QString name = INIValueGet(4, region).ToString();
        return plainName(name) ? name : QString();
    });
}

bool MCCTExists(long region, const QString& strCTName, QString& strPath)
{
    return vq::Trap(label("MCCTExists"), false, [&] {
        clsUtilix& utx = Utilix();
        // A path passed in wins over the CT name, and only its last part is matched ignoring case.
        // Callers that want the region's own file must therefore pass an empty strPath.
        if (!strPath.isEmpty()) {
            strPath = resolvePath(QFileInfo(strPath).path(), QFileInfo(strPath).fileName());
            return utx.FilExists(strPath);
        }
        const QString name = strCTName.isEmpty() ? MCCTFileNameGet(region) : strCTName;
        if (!plainName(name))
            return false;
        strPath = resolvePath(gProgramState().SettingsFolder[0], name + QLatin1Char('.') + regionExtension(region));
        return utx.FilExists(strPath);
    });
}

bool MCCTHeightSave(long region, long lngHeight)
{
    return vq::Trap(label("MCCTHeightSave"), false, [&] {
        QString path;
        if (!MCCTExists(region, QString(), path))
            return false;
        if (!INICTValueWrite(path, kMain, kHeight, QString::number(lngHeight)))
            vq::Raise(vq::errPathFileAccess, QStringLiteral("Cannot write ") + path);
        return true;
    });
}

bool MCCNSettingsINISave(long region)
{
    return vq::Trap(label("MCCNSettingsINISave"), false, [&] {
        const QString path = designPath(region);
        if (path.isEmpty())
            return false;
        // Without the collection there is nothing to save, and the file must keep its controls.
        if (!gControls)
            vq::Raise(vq::errObjectNotSet);
        // All lines are built before the file is touched, so an error on the third control cannot
        // leave a section holding only two.
        QStringList lines;
        for (const QString& key : gControls->ControlKeys(ctCheckBox)) {
            const auto control = gControls->Control(key);
            if (!control || control->Container() != region)
                continue;
            const QString line = MCCNSettingsLineGet(*control);
            // A control that cannot be written leaves the file as it was rather than lose it.
            if (line.isEmpty())
                vq::Raise(vq::errInvalidCall, QStringLiteral("Control ") + key + QStringLiteral(" cannot be written"));
            // The number is the count of lines so far, so controls skipped above leave no gap: the
            // first one kept is CT0, the next CT1.
            lines << QStringLiteral("CT") + QString::number(lines.size()) + QLatin1Char('=') + line;
        }
        const bool written = lines.isEmpty() ? vq::DeletePrivateProfileSection(kControls, path)
                                             : vq::WritePrivateProfileSection(kControls, lines, path);
        if (!written)
            vq::Raise(vq::errPathFileAccess, QStringLiteral("Cannot write ") + path);
        return true;
    });
}

QString MCCNSettingsLineGet(const clsControl& control)
{
    return vq::Trap(label("MCCNSettingsLineGet"), QString(), [&] {
        // The type takes field 0, so info position p lands in field p: 32 positions give 33 fields
        // and 32 TABs. A finished line is never empty, which is why the caller can take an empty
        // one as failure.
        QString line = QString::number(control.ControlType());
        for (long p = 1; p <= kCNInfoLast; ++p) {
            const vq::Variant v = control.InfoGet(p);
            line += QLatin1Char('\t');
            if (v.IsBoolean())
                line += v.ToBool() ? QStringLiteral("True") : QStringLiteral("False");
            else if (p == cnFontSize)
                line += vq::NumberToString(v.ToDouble());
            else
                line += v.ToString();
        }
        return line;
    });
}

std::shared_ptr<clsControl> MCCNSettingsLineRead(const QString& line, long region, QString* loadError)
{
    return vq::Trap(label("MCCNSettingsLineRead"), std::shared_ptr<clsControl>(), [&] {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // The key shares the first field with the type: in CT0=10 the sign is at index 3 and the
        // type is the text from 4 on. Only this field is searched, so an equals sign in a caption
        // plays no part.
        const qsizetype equals = fields.front().indexOf(QLatin1Char('='));
        if (equals < 0) {
            if (loadError)
                *loadError = QStringLiteral("Invalid Control Type");
            return std::shared_ptr<clsControl>();
        }
        auto control = std::make_shared<clsControl>();
        control->SetContainer(static_cast<clsControl::Long>(region));
        // The type has to be set before the loop, because InfoSet picks the default BackColor by
        // it.
        control->SetControlType(Utilix().ValueVerify(VT_Long, fields.front().mid(equals + 1), 0).ToLong());
        // Fields past position 32 are ignored, and a short line passes Empty for the missing ones
        // so that InfoSet applies their defaults.
        for (long p = 1; p <= kCNInfoLast; ++p)
            control->InfoSet(p, p < fields.size() ? vq::Variant(fields[p]) : vq::Variant());
        return control;
    });
}

QString MCCNUnrecognizedText(const clsControl& control)
{
    return QStringLiteral("Unrecognized control: ") + control.Name() + QLatin1Char('(') +
           QString::number(control.ControlType()) + QLatin1Char(')');
}

QStringList MCCTControlLines(const QString& path)
{
    return vq::Trap(label("MCCTControlLines"), QStringList(), [&] { return rawSectionLines(path, kControls); });
}

CTFileControls MCCTControlsRead(long region, const QString& path)
{
    // Declared outside the trap so that controls read before an error are still returned.
    CTFileControls result;
    vq::TrapOk(label("MCCTControlsRead"), [&] {
        for (const QString& line : rawSectionLines(path, kControls)) {
            QString error;
            const auto control = MCCNSettingsLineRead(line, region, &error);
            if (!control) {
                // A null control without a text comes from an error the line reader's own trap has
                // already handled, so it adds no load error.
                if (!error.isEmpty())
                    result.LoadErrors << error;
                continue;
            }
            const long type = control->ControlType();
            // A type that was not a number has become 0 and is caught here too; a line CT3=9 with
            // the name Box gives Unrecognized control: Box(9).
            if (type < ctCheckBox || type > ctText) {
                result.LoadErrors << MCCNUnrecognizedText(*control);
                continue;
            }
            result.Controls.push_back(control);
        }
    });
    return result;
}

long MCCTRegionHeight(long region, const QString& path)
{
    return vq::Trap(label("MCCTRegionHeight"), 0L, [&] {
        // Regions above 3 are whole pages, so path goes unread for them.
        if (region > ctPPAPFooter)
            return landscape() ? kPageShort : kPageLong;
        // A missing height is 0, which lies in the range and stays 0; a stored 6200 lies outside
        // it and becomes 1000.
        const QString height = INICTValueRead(path, kMain, kHeight, QStringLiteral("0"));
        return static_cast<long>(Utilix().ValueVerify(VT_Long, height, 1000, 0, 5000).ToLong());
    });
}

long MCCTRegionWidth() { return landscape() ? kPageLong : kPageShort; }
