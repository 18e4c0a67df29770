/*
 * Converts and formats the numbers that the expert form's edits hold, reports texts that do not
 * convert, and derives the production mode from the mode word.
 */
#include "model/expert/common.h"
#include "codecs/format.h"
#include "shell/state.h"
#include "ui/dialogs.h"

#include <QCoreApplication>
#include <QLocale>

namespace expert {

bool productionMode() { return Modus_Wort.isProduktion(); }

// On failure value keeps its old content. " 7 " gives 7; an empty text or a number beyond 64 bits
// fails.
bool parseInt(const QString &text, qint64 *value)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok, 10);
    if (ok)
        *value = v;
    return ok;
}

void reportInvalidInteger(const QString &text)
{
    ui::error(QCoreApplication::translate("TForm1", "'%1' ist kein gültiger Integerwert").arg(text));
}

void reportInvalidFloat(const QString &text)
{
    ui::error(QCoreApplication::translate("TForm1", "'%1' ist kein gültiger Gleitkommawert").arg(text));
}

QString fixedText(double value, int decimals)
{
    return codecs::distanceText(value, decimals);
}

} // namespace expert

namespace expert {

QString twoDecimals(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 2);
}

} // namespace expert
