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
#include "sim/sensor.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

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
    std::printf("%s: port not opened\n", name);
    return false;
}

// Detection or a read step still running or scheduled.
inline bool detecting()
{
    TForm_Kommunikation *k = Form_Kommunikation;
    return k->detectionPending() || k->Timer_Get->isActive() || k->Timer_send_HR->isActive();
}
