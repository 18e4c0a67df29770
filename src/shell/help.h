#pragma once
// Help pages: HTML per language and context number in the program's help/ folder.
class QObject;
class QWidget;

// Opens the help page of a context number in the current language.
void ShowHelpContext(int context);

// The context number the window system's F1 help reads for a control.
void setHelpContext(QObject *o, int context);
int helpContext(const QObject *o);
// The context of the focused control: its own, else the nearest of its parents'
// (0: none).
int helpContextFor(const QWidget *w);
