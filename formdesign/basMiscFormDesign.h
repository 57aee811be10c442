#pragma once
// basMisc procedures of the form designs: look-ups over gControls and the services other
// windows use (the CT file list of a region, the data-file fields, the document fields).
// Each reports its errors to the error sink as "basMisc: <name>".

#include "ServiceHooks.h"
#include "Variant.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class clsControl;

// ---- what the form designs need of the main window ---------------------------------------

struct FDServiceHooks : vq::HookTable {
    // VQ_CNDataFieldShortPath: the path shortened with an ellipsis to fit a control of that
    // size (twips). Unset: the path unchanged.
    vq::Hook<QString(const QString& path, long height, long width)> DataFieldShortPath{*this, "DataFieldShortPath"};
    // VQ_FormLoadFormDesign(-1): the canvas reloads regions 0..6 from the page-region files,
    // recreating every designed control under a new key. Unset: nothing is reloaded.
    vq::Hook<bool()> FormDesignReload{*this, "FormDesignReload"};
    // VQ_CNControlRemove: the designed control of that key leaves the canvas and gControls.
    // Unset: it leaves gControls only.
    vq::Hook<bool(const QString& key)> ControlRemove{*this, "ControlRemove"};
    // picHighlight(0..3): the four corner markers of the control being designed, placed in
    // twips on the region's surface; an empty list hides them all, a marker past the list's
    // end is hidden. Unset: no markers.
    vq::Hook<void(long region, const QList<QPoint>& markers)> ControlHighlight{*this, "ControlHighlight"};
};
FDServiceHooks& FDServices();

// ---- look-ups over gControls ---------------------------------------------------------------

// Key of the region's page-region member (the first type-1 member on that region); "" when none.
QString MCCTGetID(long region);
// Name of that member; "" when none.
QString MCCTNameGet(long region);
// The keys of the designed controls on the region in collection order: an array from 0, or
// Empty when there is none.
vq::Variant MCCNListbyContainer(long region);

// ---- services for other windows ------------------------------------------------------------

// The content of a drop-down list as MCCTListFill leaves it; a window copies it into its combo.
struct CTListContent {
    QStringList Items;
    int Selected = -1;
    bool Enabled = false;
};
// "[None]" and the region's CT files of the folder ("" reuses the listing of the folder named
// last), without extension; with a limit above 0 only files whose "Main"/"Height" is at most
// the limit (a height that is not a number counts as 0). Selects the entry equal to the
// current name ignoring case, else "[None]"; enabled when it holds more than "[None]".
bool MCCTListFill(CTListContent& list, long region, const QString& folder, const QString& currentName,
                  long heightLimit);
// Shows the session file's name (MC07), its shortened path (MC08) and the specification's file
// name (MC10) in the window controls bound to them; an empty text leaves a control as it is.
// True, or Empty after an error.
vq::Variant MCDataFileUpdate();
// Fills ProgramState DCDataFields 1..15 from project setting 124: the title before the first
// comma, the text after it with each TAB turned into CR LF. False after an error (error 70 is
// not reported).
bool MCDataFieldsDCInitialize();
