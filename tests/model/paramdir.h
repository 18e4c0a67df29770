#pragma once
// A parameter folder for one test: a copy of the shared fixtures in a temporary
// folder, set as Parameter_Path. The process's current folder is put back
// afterwards, as the chooser moves it.
#include "shell/state.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class ParamDirTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        m_cwd = QDir::currentPath();
        ASSERT_TRUE(tmp.isValid());
        QDir().mkpath(folder());
        const QDir src(QStringLiteral(QB_SUPPORT_DIR "/params"));
        for (const QString &f : src.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(src.filePath(f), QDir(folder()).filePath(f)));
        Parameter_Path = folder() + QLatin1Char('/');
    }
    void TearDown() override
    {
        QDir::setCurrent(m_cwd);
        FormsTest::TearDown();
    }
    QString folder() const { return tmp.path() + QStringLiteral("/Parameter"); }
    QString path(const QString &name) const { return QDir(folder()).filePath(name); }

    QTemporaryDir tmp;

private:
    QString m_cwd;
};
