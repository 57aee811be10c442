#pragma once
// What the report pages need of the main window, reached through hooks that the program's
// wiring installs (mainwindow/VelquorServices.cpp); tests install their own.

#include "ServiceHooks.h"

#include <QString>
#include <QStringList>

struct EAServiceHooks : vq::HookTable {
    // VQ_CNDataFieldGet: the text a designed control shows for its data field (control type 11
    // image, 12 and 14 label and multi-line text, 16 text; the stored data-field text; the
    // caption; the document's sample ids, or none). For an image the result is a file name;
    // isPath is set when the result is a file path. Unset: the caption alone (see EADataFieldGet).
    vq::Hook<QString(long controlType, const QString& dataField, const QString& caption,
                     const QStringList* sampleIds, bool* isPath)>
        DataFieldGet{*this, "DataFieldGet"};
    // VQ_CNDataFieldShortPath: a path shortened with an ellipsis to a box (height and width in
    // twips). Unset: the path unchanged.
    vq::Hook<QString(const QString& path, double heightTwips, double widthTwips)> DataFieldShortPath{
        *this, "DataFieldShortPath"};
};
EAServiceHooks& EAServices();

// The hooks, or their fallbacks when unset. Without a resolver an empty or "[None]" data field
// shows the caption with "~" as a line break (a text field, type 16, keeps its "~"); any other
// field shows nothing.
QString EADataFieldGet(long controlType, const QString& dataField, const QString& caption,
                       const QStringList* sampleIds, bool* isPath);
QString EADataFieldShortPath(const QString& path, double heightTwips, double widthTwips);
// The caption rule alone: the caption for an empty or "[None]" data field ("~" as CR LF except
// in a text field, type 16), "" for any other field.
QString EADataFieldCaption(long controlType, const QString& dataField, const QString& caption);
