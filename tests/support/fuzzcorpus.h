#pragma once
// Replays a fuzz target's seed corpus (tools/fuzz/corpus/<target>) as an ordinary
// test: every seed must pass the target's own check.
#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace fuzzcorpus {

template <class Exercise>
void replay(const char *target, Exercise exercise)
{
    const QDir dir(QStringLiteral(QB_SOURCE_DIR "/tools/fuzz/corpus/") + QLatin1String(target));
    const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << dir.path().toStdString();
    for (const QFileInfo &info : files) {
        SCOPED_TRACE(info.fileName().toStdString());
        QFile file(info.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(exercise(file.readAll()).toStdString(), "");
    }
}

} // namespace fuzzcorpus
