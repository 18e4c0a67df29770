#pragma once
// The address map of a dump block whose image is indexed by address (nyl+, gavm): one
// row per field names its control, when the reader's window fill may set it, and
// what the writer takes. One table per family serves filler, set-up and writer.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <span>

class QWidget;

namespace codecs::dump {

// The block's 255 addresses, 000 to 254; what follows them is notes.
inline constexpr int kAddresses = 255;

enum class Window { Form1, Main };

// What shows the field and what the writer takes from it.
enum class Control {
    Spin,       // spin edit: its value, low byte first (a 32-bit field as its two's-complement int)
    Number,     // edit with the decimal text of the value
    Characters, // edit, one character per address (its Latin-1 code)
    MemoLines,  // memo, one decimal line per address
    Flags,      // flag register: filled through its editor, written from the editor's label caption
    Image,      // no control: the image bytes
};

// When the window fill sets the control from the block.
enum class Filled {
    Always,
    NotFromFile,                 // only from a sensor's block (aus_Datei clear)
    NotFromFileExceptProduction, // also from a file in the production mode
    Never,                       // set elsewhere (the identity reader, a set-up step)
};

struct Row {
    int first;
    int bytes;
    Control control;
    Window window;
    const char *name;   // control; for Flags the label whose caption the writer takes
    Filled filled;
    const char *editor = nullptr; // Flags: the flag editor's routine
};

// What every reader and identity reader sets first: the kind `tag`, the family "qel"
// and the 255 addresses.
void beginBlock(const QString &tag);

// The image byte of an address (element N is address N).
quint8 &image(int address);
// The image bytes from `first` on, low byte first.
quint32 imageValue(int first, int bytes);

// The reader's walk: the address lines 1 to 255 of `lines` into the image (a line that
// does not parse goes to the spare slot 255 with value 0); the notes after them into
// the notes memo.
void readImage(const QStringList &lines);

// The value of the field at line `i` and the following lines, low byte first.
quint32 lineNumber(const QStringList &lines, int i, int bytes);

// The control of a row; null while its window has none.
QWidget *control(const Row &r);

// Whether the window fill sets the row now.
bool fills(const Row &r);
// The row's control from the image (whatever `filled` says).
void fill(const Row &r);
// Every row the fill may set, in order.
void fillRows(std::span<const Row> rows);

// The value text of address `a` of the row; raises CodecError for a value the field
// cannot hold, naming it. What does not convert gives the image byte.
QString produce(const Row &r, int a);

// The block: the tag, then addresses 0 to 254. `special` answers an address first
// (identity bytes, fixed values); then the row of the address, else the image byte.
// Built aside: a refused set leaves MemoParams as it was.
void writeBlock(const QString &tag, std::span<const Row> rows,
                const std::function<std::optional<QString>(int)> &special);

// The version variables of the firmware field: VS_Nummer, and by aus_Datei the file's
// or the sensor's number and edits.
void showVersion(quint32 v);

// The identity of a sensor's block (addresses first..last) as the next write's record;
// a file's block leaves the record as it is.
void recordIdentity(const QString &tag, const QStringList &lines, int first, int last);
// Outside the production mode and a save, the recorded byte of a sensor's identity
// address (a missing record refuses); otherwise nothing.
std::optional<QString> identityByte(const QString &tag, int a);

// The controls of a page from the map: a spin edit or an edit under `parent` for every
// row on the expert form whose name begins with `prefix` and that `parent` lacks yet.
void buildControls(std::span<const Row> rows, QWidget *parent, const char *prefix,
                   const std::function<void(QWidget *)> &place);

// The set-up's first steps on the dump families' windows: buttons and locks, the
// distance controls hidden, the ADD ON button and the family's add-on panel shown.
void setupStart(QWidget *addonPanel);

} // namespace codecs::dump
