/*
 * Checks the textfile helpers against exact bytes, so a wrong code page or line end shows even
 * where writing and reading would cancel each other out. The first two tests pin conversion and
 * splitting in memory; the others work on real files in a temporary folder. The last one makes a
 * save break off part way and expects the earlier content unchanged.
 */
#include "model/textfile.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace {

// The marker keeps a file that cannot be opened apart from an empty one.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

TEST(TextFile, WindowsCodePage)
{
    const QString text = QStringLiteral("Prüfer € – “x” ‰ ß");
    // The literal is split after \xFC because the hex escape would take the f and e of "fer" as
    // further digits.
    const QByteArray ansi("Pr\xFC" "fer \x80 \x96 \x93x\x94 \x89 \xDF");
    EXPECT_EQ(textfile::toAnsi(text), ansi);
    EXPECT_EQ(textfile::fromAnsi(ansi), text);
    // Unassigned codes pass through; what the code page lacks becomes '?'.
    EXPECT_EQ(textfile::fromAnsi("\x81\x9D"), QString::fromUtf16(u"\u0081\u009D"));
    EXPECT_EQ(textfile::toAnsi(QString::fromUtf16(u"\u0081\u03A9")), QByteArray("\x81?"));
}

TEST(TextFile, LineEnds)
{
    EXPECT_EQ(textfile::splitLines(QStringLiteral("a\r\nb\nc\rd")), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(textfile::splitLines(QStringLiteral("a\r\n\r\n")), (QStringList{"a", ""}));
    EXPECT_EQ(textfile::splitLines(QStringLiteral("a\n\nb")), (QStringList{"a", "", "b"}));
    EXPECT_TRUE(textfile::splitLines(QString()).isEmpty());
}

TEST(TextFile, WritesCrLfAndFindsNamesInAnyCase)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("12345.qel"));
    ASSERT_TRUE(textfile::writeLines(path, {QStringLiteral("qel"), QStringLiteral("Süd"), QString()}));
    EXPECT_EQ(bytesOf(path), QByteArray("qel\r\nS\xFC" "d\r\n\r\n"));
    QStringList back;
    ASSERT_TRUE(textfile::readLines(path, &back));
    EXPECT_EQ(back, (QStringList{"qel", "Süd", ""}));

    EXPECT_EQ(textfile::findFile(dir.path(), QStringLiteral("12345.QEL")), path);
    EXPECT_EQ(textfile::findFile(dir.path(), QStringLiteral("12345.qel")), path);
    EXPECT_TRUE(textfile::findFile(dir.path(), QStringLiteral("1234.QEL")).isEmpty());
    // A name with a folder in it finds nothing, though its last part matches a file here.
    EXPECT_TRUE(textfile::findFile(dir.path(), QStringLiteral("../12345.qel")).isEmpty());
    EXPECT_FALSE(textfile::readLines(dir.filePath(QStringLiteral("fehlt")), &back));
}

// The file size limit makes the write fail part way, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // By default SIGXFSZ ends the process; ignored, it lets the write return an error instead.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit l = m_old;
        // Only the soft limit drops, so the destructor can raise it again without privileges.
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_old{};
    void (*m_handler)(int);
};

TEST(TextFile, InterruptedSaveLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.QE1"));
    ASSERT_TRUE(textfile::writeLines(path, {QStringLiteral("vqe"), QStringLiteral("000:001")}));
    const QByteArray before = bytesOf(path);
    // Comes to 11805 bytes: 5 for the first line, 1000 lines of 9 and 280 of 10, well past the
    // limit of 4096.
    QStringList big{QStringLiteral("vqe")};
    for (int a = 0; a < 1280; ++a)
        big << QString::asprintf("%.3d:%.3d", a, a % 256);
    QString why;
    bool ok = true;
    {
        // The limit holds for the whole process, so the block ends it before the checks run.
        FileSizeLimit limit(4096);
        ok = textfile::writeLines(path, big, &why);
    }
    EXPECT_FALSE(ok);
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.QE1"}); // no temporary left behind
}

} // namespace
