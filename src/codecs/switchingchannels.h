#pragma once
// The two switching channels (SSC1 drives output D2, SSC2 output D1), the analog
// limits, the distances and the synchronisation list of the families whose expert
// form holds them as counts: decoded from the count edits by each channel's mode,
// and the main window's editors carried back into the count edits. What a family
// has of its own (its count conversions, the type number whose SSC2 is antivalent,
// the names of its count edits) comes in one descriptor.
#include <QString>
#include <optional>

namespace codecs {

struct ChannelEdits {
    const char *sp1, *sp2, *hy; // count edits of the expert form
};

struct SwitchingFamily {
    // A count text in millimetres; nothing when the text is no whole number.
    std::optional<double> (*toMm)(const QString &count);
    // Millimetres as a count text.
    QString (*toCount)(double mm);
    int antivalentType; // type number whose SSC2 offers "Antivalent"; -1: none
    ChannelEdits channel[2]; // SSC1, SSC2
    // Count edits of the expert form: end of the measuring range, analog limits,
    // blind zone, foreground suppression, KT, GT and detect range.
    const char *mbe, *ascS1, *ascS2, *bz, *fs, *kt, *gt, *dr;
    const char *muxAddress, *muxCount; // synchronisation edits of the expert form
    // What sets a family's channels apart; the defaults are vrt+'s.
    bool resetOutputMode = false; // Wert_OM starts from "00000"
    bool orderEveryMode = false;  // SP1/SP2 put in order in every mode, not the window's alone
    double ssc1OffsetFar = -1;    // SSC1's far point in mode 4; -1: the end of the range + 1
    bool rebuildSsc2List = true;  // the SSC2 mode list built again from SSC1's
    bool writesTeachPin = false;  // the writer's first step also takes the teach-pin switch back
};

// A count edit of the expert form in millimetres; ConversionError for a text that is
// no whole number.
double countEditMm(const SwitchingFamily &f, const char *edit);

// The count edits into the decoded points of D2 and D1 by mode (window points put
// in order), the NO/NC buttons and characters 4 and 5 of Wert_OM, the SSC2 mode
// list, the analog limits, the distances and the synchronisation lists. A count edit
// that is no whole number raises ConversionError and ends it at that step.
void decodeSwitchingChannels(const SwitchingFamily &f);

// The decoded points of both channels by mode and the analog limits back into the
// count edits (mode 6 of SSC2 shows D1's disabled panel).
void encodeSwitchingChannels(const SwitchingFamily &f);

// The writer's first step: the inverse above, then the main window's switches and
// lists into the flag boxes and synchronisation edits of the expert form.
void editorsToFlags(const SwitchingFamily &f);

// The decoded distances into the main window's edits (C/D points for configuration
// 1, the analog limits for 4 and 8, the A/B points and hystereses always).
void showDecodedDistances();
// A flag register filled from its label's caption, as the user's clicks would.
void fillFlagsFromCaption(const char *editor);

// The expert form's multiplex address of an item of ComboBox_MuxAdresse, and the
// item of an address while synchronisation is on (an item the list lacks selects none).
int muxAddressOfItem(int item);
int muxItemOfAddress(int address);

} // namespace codecs
