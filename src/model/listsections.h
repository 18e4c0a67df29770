#pragma once
// The lines of the parameter list, read from the main window's and the expert
// form's controls by their names. A control a family panel has not built yet
// reads as empty (a box as off, a panel as hidden).
#include <QStringList>

namespace listtext {

// Header, family section and internal parameters (below the notice of a refused
// set); while `printing`, the notes follow. Rebuilds MemoParams with the family writer on a copy: MemoParams is
// the same afterwards.
QStringList parameterList(bool printing, const QStringList &notes);

// The block listed as "interne Parameter": MemoParams as the save's family
// writer rebuilds it from the controls, or as it stands when the family has no
// writer or its writer refuses the set (`refused` then set). MemoParams itself is
// left as it was.
QStringList internalBlock(bool *refused = nullptr);

// The first line of a list whose writer refused the set the controls show: the
// block it lists is the last valid one.
QString staleSetNotice();

} // namespace listtext
