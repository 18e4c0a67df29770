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

// The expert form's multiplex address of an item of ComboBox_MuxAdresse, and the
// item of an address while synchronisation is on (an item the list lacks selects none).
int muxAddressOfItem(int item);
int muxItemOfAddress(int address);

} // namespace codecs
