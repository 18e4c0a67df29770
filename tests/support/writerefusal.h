#pragma once
// A typed value that the writer of the connected sensor's set refuses: the write
// button's write sends nothing, leaves MemoParams as it was, shows the refusal and
// lights no green lamp; Save As writes no file and shows the same refusal.
#include "link/state.h"
#include "model/expert/form1.h"
#include "model/expert/page_parameter.h"
#include "model/paramfiles.h"
#include "model/workflow.h"
#include "shell/mainwindow.h"
#include "ui/dialogs.h"
#include "ui/indicators.h"
#include "ui/memo.h"
#include "ui/wait.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace writerefusal {

inline bool lampGreen() { return Form1->AbLED1->isOn() && Form1->AbLED1->onColour() == QColor(Qt::green); }

// Writes and saves the set as the controls stand; `refusal` is the message expected.
inline void expectWriteAndSaveRefused(ui::DialogScript &dialogs, const QString &folder, const QString &refusal)
{
    Lines *params = Form1->TabSheet_parameter->MemoParams->lines();
    const QStringList before = params->list();
    int sends = 0;
    workflow::sendParameter = [&sends] { ++sends; };
    Kommu = true;
    Parameter_gelesen = true;
    Form1->AbLED1->setOn(false);
    const ui::TimeScaleGuard fast(0.05); // the adapter check before a register write waits
    dialogs.clearShown();
    dialogs.answer(ui::Answer::Yes); // "Parameter in Sensor schreiben?"
    dialogs.answer(ui::Answer::Ok);  // the refusal
    MainDlg->PutPara();
    workflow::resetSeams();
    EXPECT_EQ(sends, 0) << "a refused set was sent";
    EXPECT_EQ(dialogs.messages(), (QStringList{QStringLiteral("Parameter in Sensor schreiben?"), refusal}));
    EXPECT_EQ(params->list(), before);
    EXPECT_FALSE(lampGreen());

    const QString file = QDir(folder).filePath(QStringLiteral("refused.QE1"));
    dialogs.clearShown();
    dialogs.answerFile(file);
    dialogs.answer(ui::Answer::Ok);
    SpeichernunterClick();
    EXPECT_FALSE(QFile::exists(file)) << "a refused set was saved";
    EXPECT_EQ(dialogs.messages(), QStringList{refusal});
    EXPECT_EQ(params->list(), before);
}

} // namespace writerefusal
