// The fuzz target's seed corpus, replayed as an ordinary test.
#include "service/hexfirmware_fuzz.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

TEST(HexFirmwareCorpus, SeedsReadAndBuildCleanly)
{
    const QDir dir(QStringLiteral(QB_SOURCE_DIR "/tools/fuzz/corpus/hexfirmware"));
    const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << dir.path().toStdString();
    for (const QFileInfo &info : files) {
        SCOPED_TRACE(info.fileName().toStdString());
        QFile file(info.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(hexfuzz::exercise(file.readAll()).toStdString(), "");
    }
}
