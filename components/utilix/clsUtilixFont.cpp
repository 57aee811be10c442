// clsUtilix: fonts, the font chooser and the printer.

#include "clsUtilix.h"

#include "clsUtilixMember.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <QPrinterInfo>

bool clsUtilix::FontSelect(QFont* fnFont, std::int32_t* lngColour, QWidget* lngOwnerHandle)
{
    Q_UNUSED(lngColour); // the chooser offers no colour: the caller's colour stays
    return Member("FontSelect", false, [&] {
        QFontDialog dialog(fnFont ? *fnFont : QFont(), lngOwnerHandle);
        dialog.setOption(QFontDialog::DontUseNativeDialog);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        if (fnFont) {
            const QFont chosen = dialog.selectedFont();
            fnFont->setBold(chosen.bold());
            fnFont->setItalic(chosen.italic());
            fnFont->setStrikeOut(chosen.strikeOut());
            fnFont->setUnderline(chosen.underline());
            fnFont->setWeight(chosen.weight());
            // Sizes in tenths of a point, as the chooser hands them back.
            fnFont->setPointSizeF(utx::RoundInt(chosen.pointSizeF() * 10.0) / 10.0);
            fnFont->setFamily(chosen.family());
        }
        return true;
    });
}

bool clsUtilix::fnFontSet(QFont& objTargetFont, const QFont& objSourceFont)
{
    return Member("fnFontSet", false, [&] {
        objTargetFont.setBold(objSourceFont.bold());
        objTargetFont.setItalic(objSourceFont.italic());
        objTargetFont.setFamily(objSourceFont.family());
        if (objSourceFont.pointSizeF() > 0)
            objTargetFont.setPointSizeF(objSourceFont.pointSizeF());
        else
            objTargetFont.setPixelSize(objSourceFont.pixelSize());
        objTargetFont.setStrikeOut(objSourceFont.strikeOut());
        objTargetFont.setUnderline(objSourceFont.underline());
        objTargetFont.setWeight(objSourceFont.weight());
        return true;
    });
}

bool clsUtilix::FontExists(const QString& strFontName)
{
    return Member("FontExists", false, [&] {
        return !strFontName.trimmed().isEmpty() && QFontDatabase::families().contains(strFontName, Qt::CaseInsensitive);
    });
}

QString clsUtilix::prtName()
{
    return Member("prtName", QString(), [] { return QPrinterInfo::defaultPrinterName(); });
}
