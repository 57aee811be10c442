/*
 * Maps stored font names to installed ones in Qt's substitution table, then sets the application
 * font by its stored name, which relies on that table.
 */
#include "FontSubstitutions.h"

#include <QFont>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

namespace vq {

void FontSubstitutionsInstall()
{
    static const struct { const char* stored; const char* installed; } kTable[] = {
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"VQGDT", "Symbola"},
    };
    for (const auto& row : kTable) {
        const QString stored = QString::fromLatin1(row.stored);
        // A pair already in the table is skipped, so repeated calls change nothing.
        if (!QFont::substitutes(stored).contains(QString::fromLatin1(row.installed)))
            QFont::insertSubstitution(stored, QString::fromLatin1(row.installed));
    }
}

void ProgramFontSet()
{
    QGuiApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
}

} // namespace vq
