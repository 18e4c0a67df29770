#pragma once
// Small helpers shared by the expert form and its pages.
#include <QString>

namespace expert {

// The production mode is on while the mode word is the production access word.
// An empty access word never matches: an unset word must not open the mode.
bool productionMode();

// A decimal integer, as the edits of the form hold them (blanks around allowed).
bool parseInt(const QString &text, qint64 *value);

// The general report of a text that does not convert.
void reportInvalidInteger(const QString &text);
void reportInvalidFloat(const QString &text);

// "%3.2f": two decimals, the locale's separator, no group separator.
QString twoDecimals(double value);

// The distance display form (codecs::distanceText), by its name in the form.
QString fixedText(double value, int decimals);

} // namespace expert
