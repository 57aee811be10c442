/*
 * Chooses a toolbar button's icon from the icon theme first, then from the program's own pictures.
 * The theme has to be set before icons are asked for, since the choice depends on the theme in
 * force.
 */
#include "MainToolbarIcons.h"

#include "ProgramPictures.h"

#include <QDir>

void MainToolbarIconThemeSet()
{
    const QString theme = QIcon::themeName();
    // "hicolor" is only the common fallback theme, so it counts as having none.
    if (!theme.isEmpty() && theme != QLatin1String("hicolor"))
        return;
    // Without a desktop the search paths may hold only the resources: add the system's icon
    // folders of the XDG data folders.
    QStringList paths = QIcon::themeSearchPaths();
    const QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    for (const QString& dir : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (!paths.contains(dir + QStringLiteral("/icons")))
            paths << dir + QStringLiteral("/icons");
    QIcon::setThemeSearchPaths(paths);
    // The first folder holding the theme wins; if none does, the theme name stays unchanged.
    for (const QString& base : paths)
        if (QDir(base).exists(QStringLiteral("Adwaita/index.theme"))) {
            QIcon::setThemeName(QStringLiteral("Adwaita"));
            return;
        }
}

QIcon MainToolbarIcon(const ToolbarButtonDef& button)
{
    if (!button.themeIcon.isEmpty() && QIcon::hasThemeIcon(button.themeIcon))
        return QIcon::fromTheme(button.themeIcon);
    if (button.picture.isEmpty())
        return QIcon();
    QIcon icon;
    // Both sizes are added so that QIcon can pick the nearer one.
    for (int size : {16, 24}) {
        icon.addPixmap(vq::ProgramPicture(button.picture, size), QIcon::Normal);
        icon.addPixmap(vq::ProgramPicture(button.picture + QStringLiteral("_DB"), size), QIcon::Disabled);
    }
    return icon;
}
