#pragma once
// The recognition tables of the detection window: banner lines that sensors send
// on their own, answers to the type query, and type numbers of the block
// protocol. Pure data and lookups; the window acts on the rows.
#include <QString>
#include <QStringList>

namespace detect {

// ---- Banner lines ---------------------------------------------------------

enum class Match {
    BeginsWith,
    EqualsAny,  // any of the texts
    Contains,
    EndsWith,   // the first occurrence of the text is at the very end of the line
};

// What a banner row does after its common steps (38400 baud, "0", clear, wait).
enum class BannerAction {
    ClassicMenu,    // "<esc>": answer ESC unless a one-shot flag says otherwise, then read
    MenuEnd,        // last line of the classic menu: wait4blah, progress 0
    Pef,            // answer "y\r" or "x\r", then read
    Probe,          // the detection runs again
    AnswerRead,     // standard banner answer, then read
    YQ12,           // answer, then the acknowledge check; later rows are still tested
    EscProbe,       // ESC, then the detection runs again
    EscRead,        // ESC, "Bitte warten ...", then read
    Read,           // read
    QelV3,          // calibration start or dump read
    DumpRead,       // dump read
};

struct BannerRow {
    int number;              // the row's number, 1..25
    Match match;
    const char *texts[4];    // what the line is matched against (unused slots null)
    bool unlessOnlyLe;       // ignored while Form1's "only_le" box is ticked
    // Identity; null keeps the value.
    const char *familie;
    const char *typ;
    const char *typcode;
    const char *bezeichnung;
    bool clearFlagPic;
    // Common steps, in this order.
    bool warn;               // Label_Warn := "Bitte warten ..."
    bool baud38400;
    bool sendZero;           // "0" without CR
    bool clearLog;
    bool waitEsc;            // Wait_ms(SpinEdit_WaitEsc)
    BannerAction action;
};

// All rows in their order of precedence.
const BannerRow *bannerRows();
int bannerRowCount();

// True when line matches the row's text test (the only_le condition is not checked).
bool bannerTextMatches(const BannerRow &row, const QString &line);
// The first row at or after index `from` that matches line, honouring only_le;
// null when none does.
const BannerRow *findBanner(const QString &line, bool onlyLe, int from = 0);

// "Ends with": the first occurrence of text in line stands at its very end.
bool endsWithFirst(const QString &line, const QString &text);

// ---- Answers to the type query "000" -------------------------------------

enum class AnswerAction {
    DumpV3,       // qelV3: dump write in the V3 form, calibration start or dump read
    DumpTM,       // nyl+, hub+, gavm: dump write in the TM form or dump read
    Read,         // register or classic read
    VariantRead,  // variant query "078", then read
    ReadUnlessWriting,
};

struct AnswerRow {
    const char *answers[2];  // the type answers this row takes (unused slot null)
    const char *familie;
    const char *typ;         // null keeps the kind
    const char *typcode;     // null keeps the type code
    const char *bezeichnung; // null: set by the variant query
    bool showDesignation;    // shown in Form1's Label_angSensor
    int progressMax;         // 0: the progress bar is not touched
    AnswerAction action;
};

const AnswerRow *answerRows();
int answerRowCount();
// The row for a type answer (its first five characters), null when it is not recognised.
const AnswerRow *findAnswer(const QString &answer);

// ---- Type numbers of the block protocol ---------------------------------

struct TypeNumberRow {
    quint16 numbers[7];      // the type numbers of the row (0 ends the list)
    const char *bezeichnung;
    const char *typ;
};

const TypeNumberRow *typeNumberRows();
int typeNumberRowCount();
// Null for a type number outside the map (designation and kind then stay).
const TypeNumberRow *findTypeNumber(quint16 number);

// ---- Block-protocol read frames ------------------------------------------

// The RD frame (with CR) that reads the parameters of kind `typ`; `geschuetzt`
// selects the protected area.
QByteArray readFrameFor(const QString &typ, bool geschuetzt);

// ---- Type reply to the zero probe ----------------------------------------

struct TypeReply {
    enum class Kind { None, Retry, Type, Other } kind = Kind::None;
    quint16 typeNumber = 0;
};
// Reads a line that contains "RP000". Only a sound frame (whole, check right) is
// an answer: count 2 gives the type number (low byte first), count 0 a retry, any
// other count the older protocols. A damaged frame is no answer (None), so a
// damaged type number never selects another family.
TypeReply parseTypeReply(const QString &line);
// The type reply among the lines after the probe: the first retry frame or type
// frame of a known type number; else the first type frame; else a frame of another
// count; else None.
TypeReply findTypeReply(const QStringList &lines);
// A reply that ends the wait for the type: a retry, or a known type number.
bool isFinal(const TypeReply &r);

} // namespace detect
