// ts-check LUPDATE SRC_DIR CATALOGUE.ts...
// Updates a copy of every catalogue from the sources and lists the texts that have
// no translation, or whose translation lost a placeholder, an accelerator or a
// line break of its source, and the tr() calls lupdate could not place in a
// context. Exit code 1 when anything is listed.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {

// One entry of a catalogue, with the name of the context it stands in copied into it, so that it
// can be judged and listed on its own.
struct Message {
    QString context;
    QString source;
    QString translation;
    // The type attribute as written, such as "unfinished" or "vanished"; empty for a finished
    // translation.
    QString type;
};

// An element's text; lupdate writes control characters as <byte value="xd"/>.
QString readText(QXmlStreamReader &xml)
{
    QString out;
    // The reader stands on the element's start tag, which counts as the first level. The loop ends
    // at the matching end tag, so the text of nested elements is joined in. It also ends on
    // malformed XML, where atEnd() turns true.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            out += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            // The leading x is dropped and the rest read as hex: "xd" gives 13, a carriage return.
            if (xml.name() == QLatin1String("byte"))
                out += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return out;
}

// Walks the file once, remembering the latest context name for the messages that follow it. The
// error is written only on failure, so the caller passes an empty string and tests it afterwards;
// after an XML error the messages read so far are still returned.
QList<Message> readCatalogue(const QString &path, QString *error)
{
    QList<Message> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return out;
    }
    QXmlStreamReader xml(&f);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = readText(xml);
        } else if (name == QLatin1String("message")) {
            // Starts from empty fields, so nothing of the previous message carries over.
            m = Message{context, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            m.source = readText(xml);
        } else if (name == QLatin1String("translation")) {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            m.translation = readText(xml);
            // The message is complete here because its source stands before its translation in the
            // catalogue.
            out << m;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return out;
}

// Sorted, because a translation may reorder them: "%1 of %2" and "%2: %1" both give %1, %2.
// Repeats are kept, so "%1 %1" differs from "%1".
QStringList placeholders(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("%\\d+"));
    QStringList out;
    for (auto it = re.globalMatch(s); it.hasNext();)
        out << it.next().captured();
    out.sort();
    return out;
}

// Looks for a single & directly before a character: "&Open" has one. "Save && close" has none, as
// a doubled & is a literal one, and neither has "R & D", where a space follows.
bool hasAccelerator(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("(^|[^&])&[^&\\s]"));
    return re.match(s).hasMatch();
}

// What is wrong with a message; empty when nothing is.
QString fault(const Message &m)
{
    // These texts are no longer in the sources, so they need no translation.
    if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete"))
        return {};
    // An unfinished entry counts as untranslated even if it holds text. The checks below therefore
    // compare finished, non-empty translations, and the first difference found is the one
    // reported.
    if (m.type == QLatin1String("unfinished") || m.translation.isEmpty())
        return QStringLiteral("no translation");
    if (placeholders(m.source) != placeholders(m.translation))
        return QStringLiteral("placeholders differ");
    // Only the presence is compared; the translation may use another letter.
    if (hasAccelerator(m.source) != hasAccelerator(m.translation))
        return QStringLiteral("accelerator differs");
    if (m.source.count(QLatin1Char('\n')) != m.translation.count(QLatin1Char('\n'))
        || m.source.count(QLatin1Char('\r')) != m.translation.count(QLatin1Char('\r')))
        return QStringLiteral("line breaks differ");
    return {};
}

// Keeps a text with line breaks on one line of the list.
QString shown(QString s)
{
    return s.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QLatin1Char('\r'), QLatin1String("\\r"));
}

} // namespace

// Exit code 2 means the check itself could not be done: wrong arguments, an unreadable catalogue
// or a failed lupdate. It stops at the first such catalogue.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3) {
        out << "usage: ts-check LUPDATE SRC_DIR CATALOGUE.ts...\n";
        return 2;
    }
    // Deleted with its contents when main() returns; lupdate works on the copies in it, so the
    // given catalogues are not changed.
    QTemporaryDir tmp;
    int problems = 0;
    for (const QString &catalogue : args.mid(2)) {
        const QString copy = tmp.filePath(QFileInfo(catalogue).fileName());
        // QFile::copy() does not overwrite, and two catalogues from different directories may
        // share a file name.
        QFile::remove(copy);
        if (!QFile::copy(catalogue, copy)) {
            out << catalogue << ": cannot be read\n";
            return 2;
        }
        QProcess lupdate;
        // Warnings on stderr are then part of what readAll() returns below, for the context check
        // and the failure message.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // The update adds texts new in the sources as unfinished, which fault() then reports, and
        // drops those no longer used.
        lupdate.start(args.at(0), {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                                   QStringLiteral("-no-obsolete"), args.at(1), QStringLiteral("-ts"), copy});
        // Also false when the program cannot be started or runs longer than two minutes.
        if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
            out << "lupdate failed on " << catalogue << ":\n" << lupdate.readAll() << '\n';
            return 2;
        }
        // A tr() whose context lupdate cannot tell never reaches a catalogue.
        QStringList listed;
        for (const QString &line : QString::fromLocal8Bit(lupdate.readAll()).split(QLatin1Char('\n')))
            if (line.contains(QLatin1String("without context")))
                listed << QStringLiteral("  %1 (name the context: QCoreApplication::translate)").arg(line.trimmed());
        QString error;
        const QList<Message> messages = readCatalogue(copy, &error);
        if (!error.isEmpty()) {
            out << catalogue << ": " << error << '\n';
            return 2;
        }
        for (const Message &m : messages) {
            const QString why = fault(m);
            if (!why.isEmpty())
                listed << QStringLiteral("  [%1] \"%2\": %3").arg(m.context, shown(m.source), why);
        }
        out << QFileInfo(catalogue).fileName() << ": " << messages.size() << " texts, " << listed.size()
            << " to mend\n";
        for (const QString &line : listed)
            out << line << '\n';
        problems += int(listed.size());
    }
    if (problems)
        out << "Run scripts/update-translations.sh and translate the texts listed above.\n";
    // The count itself is no exit code: Unix keeps its low 8 bits, so 256 problems would look like
    // success.
    return problems ? 1 : 0;
}
