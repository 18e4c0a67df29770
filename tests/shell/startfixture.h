#pragma once
// A program started through its entry, with its own program folder (holding the
// shipped Parameter folder or a test's sensor list) and its own settings folder.
#include "link/state.h"
#include "shell/splashform.h"
#include "shell/startup.h"
#include "shell/state.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class StartedProgram : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.path() + QStringLiteral("/config")));
        QDir().mkpath(programDir() + QStringLiteral("Parameter"));
        // COM1, the port of a first start, is absent whatever the machine has.
        QDir().mkpath(settingsDir() + QStringLiteral("ports"));
        QFile::link(QStringLiteral("/nonexistent/tty"), settingsDir() + QStringLiteral("ports/COM1"));
    }
    void TearDown() override
    {
        destroyAllForms();
        FreeSplashForm();
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
        StateTest::TearDown();
    }

    // The entry up to the message loop; the program folder is then ours.
    void start(const startup::StepObserver &observer = {})
    {
        startup::StartProgram(observer);
        Quilb_EXE_Path = programDir();
    }

    QString programDir() const { return root.path() + QStringLiteral("/program/"); }
    QString settingsDir() const { return root.path() + QStringLiteral("/config/Quillbridge/"); }
    QString iniFile() const { return settingsDir() + QStringLiteral("QUILB.INI"); }

    static void writeFile(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    void writeList(const QByteArray &content)
    {
        writeFile(programDir() + QStringLiteral("Parameter/QUILB.LST"), content);
    }

    QTemporaryDir root;

private:
    QByteArray m_oldConfig;
};
