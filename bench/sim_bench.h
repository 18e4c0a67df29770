#pragma once
// The program run against the paced simulated sensor, shared by the transfer benchmarks.
#include "bench_env.h"
#include "link/commport.h"
#include "link/form_comm.h"
#include "link/form_kommunikation.h"
#include "link/state.h"
#include "model/expert/form1.h"
#include "shell/appsettings.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "sim/frames.h"
#include "sim/sensor.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>

// After it and a dialog script: every window, the main window shown, the detection's
// waits at waitMs. A dialog no script answers is passed over.
inline void startProgram(int waitMs)
{
    QApplication::setApplicationName(QStringLiteral("Quillbridge"));
    ui::DialogScript::setFailureHandler([](const QString &) {});
    resetProgramState();
    createAllForms();
    erster_Start = false;
    MainDlg->show();
    Form1->SpinEdit_Wait->setValue(waitMs);
    Form1->SpinEdit_WaitEsc->setValue(1);
}

// The sensor of a personality with the shared block of the sensor it plays.
inline std::unique_ptr<sim::Sensor> benchSensor(const sim::Personality &personality)
{
    auto sensor = std::make_unique<sim::Sensor>(personality);
    sensor->loadBlockFile(sim::fixtureBlockPath(personality.fixtureName()));
    return sensor;
}

// Why a row failed, with what the program showed meanwhile.
inline void printFailure(const char *name, const char *reason, const ui::DialogScript &dialogs)
{
    std::printf("%-24s FAILED: %s\n", name, reason);
    for (QString m : dialogs.messages())
        std::printf("    shown: %s\n", qPrintable(m.replace(QLatin1Char('\r'), QLatin1Char(' '))));
}

// The sensor, paced, on the program's port COM7, opened at 2400 baud.
inline bool plugPaced(sim::Sensor &sensor, const char *name)
{
    sensor.setFullSpeed(false);
    sensor.createLink(appsettings::settingsFolder() + QStringLiteral("/ports/COM7"));
    ComPort_Nr = 7;
    Form_Comm->Comm->setPort(7);
    Form_Comm->SetBaudrate(2400);
    if (Form_Comm->CommOpen())
        return true;
    std::printf("%-24s FAILED: port not opened\n", name);
    return false;
}

// Detection or a read step still running or scheduled.
inline bool detecting()
{
    TForm_Kommunikation *k = Form_Kommunikation;
    return k->detectionPending() || k->Timer_Get->isActive() || k->Timer_send_HR->isActive();
}
