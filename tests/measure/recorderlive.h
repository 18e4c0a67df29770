#pragma once
// The recorder with a simulated qelV3 sensor on the real serial path.
#include "link/simlink.h"

#include "measure/measurementpanel.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"

#include <QLocale>

class RecorderLive : public SimLinkTest {
protected:
    QString family() const override { return QStringLiteral("qelV3"); }

    void TearDown() override
    {
        if (MainDlg) {
            MainDlg->measurement->Timer_Refresh->stop();
            MainDlg->Timer_GetParams->stop();
            MainDlg->Timer_Set_Kommu->stop();
        }
        if (SchreibDlg) {
            SchreibDlg->Timer_Start->stop();
            SchreibDlg->Timer_Guete->stop();
        }
        if (sensor)
            sensor->stopMeasurements();
        SimLinkTest::TearDown();
    }

    // The sensor's block read with the shipped files in `tmp`, then the sensor streaming
    // 1000 mm (field B 05822 counts) under the German locale, measured by the main window.
    void readAndStreamThousand(const QTemporaryDir &tmp)
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ASSERT_NO_FATAL_FAILURE(readFixtureBlock(tmp));
        sensor->startMeasurements(40, [](int) { return QByteArray("05822 05822 +25"); });
        ASSERT_TRUE(eventually([] { return MainDlg->measurement->CheckBox_Messwerte->isChecked(); }, 5000));
    }
};
