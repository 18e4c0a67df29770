#pragma once
// Register-by-register writes of the block in the expert form's MemoParams: each
// register written, acknowledged and read back. SendParameter picks the form.
#include <QString>
#include <QStringList>

namespace registerwrite {

// The value text of a block line: the three digits after the colon, for pef all five.
QString lineValue(const QString &line);
// The line of register `address` ("AAA") in `block`; -1 when no line holds it.
int lineOf(const QStringList &block, const QString &address);
// The value text of register `address` ("AAA") in `block`; empty when no line holds it.
// Blocks are compared by address, so that a line missing or added in one of them
// cannot shift the comparison onto other registers.
QString valueAt(const QStringList &block, const QString &address);

// Classic qel: the unlock word, then (like the vrt group) loop A.
void unlockClassicQel();
void loopA();
// fyr, zefa, kibo, pef: detection again, then the temperature adjustment or loop B.
void detectThenWrite();
// qrv (material teach or loop C) and gak/gav (special writes or loop C).
void detectThenCommands();

// A special write of the gak/gav and qrv sensors (BK_tempo `code`: 1/2 the qrv material
// slot, 3/4 set or release C1, 5 the threshold, 6 the whole block) through PutPara, once
// the transfer interlock is open and no job runs. True when it went through: no
// detection or write error and no abort. BK_tempo is 0 again on every way out; after
// success the port box of the debug page is ticked.
bool specialWrite(int code);

// MemoParams sent as it stands, as a job: the block kinds at once, the others only
// while nothing talks on the line (else the hint to reset the adapter).
void sendAsJob(bool blockKind);

} // namespace registerwrite
