#pragma once
// The family dispatch: which family codec serves a parameter set, for reading
// it (Handle_Parameter), for reading the identity of the connected sensor and
// for rebuilding the block before a write or a save.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>

// One codec per family; the kibo codec also serves welo (fyrf and hovf share its
// reader but have writers of their own), zefa also hub+, qel14 the pym sensors.
enum class Codec {
    qel14, qelV3, kzr, nylplus, zefa, gavm, fyr, kibo, fyrf, hovf, pef,
    vrt, vrt000, yqs, ssi, yq4, nyl, qrv, gak,
    vrtplus, nyl113, qelta, qrvplus, gavx,
};
QString codecName(Codec c);

// The routines every family provides. A family whose codec is not built has
// empty routines: its row then calls nothing.
struct FamilyRoutines {
    std::function<void()> reader;   // MemoToVars_<family>
    std::function<void()> filler;   // VarsToEdits_<family>
    std::function<void()> setup;    // DoSettings4<family>
    std::function<void()> writer;   // EditToMemoParams_<family>
    std::function<void()> identity; // Get_NR_VS_DI_VH_<family>
};
// The built codecs (src/codecs) are installed at start; tests install fakes.
FamilyRoutines &familyRoutines(Codec c);
void registerCodec(Codec c, const FamilyRoutines &routines);
// Every codec back to the built routines (test fixtures).
void resetCodecs();

// A routine that must not finish (a block it cannot read, a value the block
// cannot hold) raises CodecError with the text the user is shown.
class CodecError : public std::runtime_error {
public:
    explicit CodecError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};
// Runs a codec routine. False when it raised CodecError or a conversion error,
// after showing its text: the caller then decodes, writes or saves nothing more.
bool runRoutine(const std::function<void()> &routine);
// Runs codec c's identity routine. A refused identity is not trusted: the next
// write reads it again (Parameter_gelesen is cleared).
bool runIdentity(Codec c);

// How the main window is laid out for a family.
enum class WindowForm { Normal, Compact, NoBeamCompact, NoBeamAchtungCompact };

// Read context: what Handle_Parameter runs for the current identity and line 0.
struct ReadStep {
    Codec codec;
    WindowForm window = WindowForm::Normal;
    // Line 0 "qelV3": the qel V3 identity step runs first and its model decides
    // between the kzr and the qel V3 codec.
    bool identityFirst = false;
    int typnummer = -1; // type number set before the reader, -1: unchanged
};
// The codecs of the group step and of the block-protocol step, in order.
QList<ReadStep> readPlan(const QString &line0);

// The type word (addresses 2/3, low byte first) a block carries; empty when
// its lines do not parse.
std::optional<int> typeWordOf(const QStringList &block);

// Identity context: the identity reader of the write path for the current
// identity.
Codec identityCodec();
// Write context: the writer for the connected sensor's designation; empty when
// the identity has none (vrt type codes "006", "007", other groups).
std::optional<Codec> writeCodec();

// The family dispatch: hands the set in Form1's MemoParams to its family codec.
void Handle_Parameter();
// The main-window controls the dispatch shows, hides or enables before every decoding.
QStringList resetWindowControls();

// Set by the dispatch: the family streams measurements fast.
extern bool schneller_Messwertstrom;
// Sensitivity level; the dispatch sets a neutral value, the codecs the real one.
extern int Empfindlichkeit;

// The simulated output lamps a kind uses: captions of LUMI1.. in order (an
// empty caption: that lamp stays hidden).
QStringList lampCaptions();
