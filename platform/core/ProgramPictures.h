#pragma once
// The program's own pictures: the icons of its dialogs and lists, drawn here at any size, so
// no picture file has to travel with the program. Every picture key the program asks for is a
// row of the one table in ProgramPictures.cpp; a key that is not there has no picture.

#include <QPixmap>
#include <QString>
#include <QStringList>

namespace vq {

// The picture of `key` drawn `size` pixels square (0: the key's own size: 16 for the small
// "_S" icons and the list icons, 32 for the others; "CommandBar" is a 670 x 47 strip, "Banner" a 660 x 110 one). A key
// ending in "_DB" is the greyed, disabled form of the key without it. Null for an unknown key.
QPixmap ProgramPicture(const QString& key, int size = 0);

// Every key of the table.
QStringList ProgramPictureKeys();

} // namespace vq
