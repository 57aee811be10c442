#include "MainToolbarIcons.h"

#include "ProgramPictures.h"

#include <QDir>

void MainToolbarIconThemeSet()
{
    const QString theme = QIcon::themeName();
    if (!theme.isEmpty() && theme != QLatin1String("hicolor"))
        return;
    for (const QString& base : QIcon::themeSearchPaths())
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
    for (int size : {16, 24}) {
        icon.addPixmap(vq::ProgramPicture(button.picture, size), QIcon::Normal);
        icon.addPixmap(vq::ProgramPicture(button.picture + QStringLiteral("_DB"), size), QIcon::Disabled);
    }
    return icon;
}
