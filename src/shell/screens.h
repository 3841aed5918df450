#pragma once
// One place where windows open other windows, so a screen does not need to
// know how another is built. Each function creates the window anew (a window
// that is opened again starts from its design state).
#include <QString>

namespace platform {
class Form;
}

// The start screen, shown without waiting (its load reads edition and settings).
void showStartScreen();
// The arrangement screen of a start-screen button tag ("PicVKaZDS", ...), shown without waiting.
// Returns false when the tag names no arrangement of this program.
bool showArrangementScreen(const QString& tag);
// The evaluation screen, shown without waiting over the hidden arrangement screen.
void showEvaluationScreen();
// The print manager, shown without waiting as an owned window of `owner`;
// when it is already open it only comes to the front.
void showPrintManager(platform::Form* owner);
// The name of the arrangement screen the evaluation screen was opened from
// ("" when there is none).
QString evaluationMasterName();
// The about box, modal.
void showAboutBox();
// The busy window, modal (runs its bar and closes itself).
void showBusyWindow();
// The busy window shown without waiting: its timer runs the bar and closes it.
void showBusyWindowNoWait();
// The special-series screen, modal.
void showSpecialSeriesScreen();
// The list window, modal: the representatives (with mail links) or the
// information about the product database.
enum class ListKind { Representatives, DatabaseInformation };
void showListWindow(ListKind kind);
