// The controls that the family dispatch's neutral window and the input locks name:
// the main window carries every one of them but those of family panels still to come.
#include "shell/mainwindow.h"
#include "shell/sperren.h"
#include "support/fixtures.h"

#include <QSet>
#include <QWidget>

namespace {

class MainWindowControls : public FormsTest {};

TEST_F(MainWindowControls, OnlyLaterFamilyPanelsAreMissing)
{
    // The controls the dispatch shows, hides and enables before every decoding.
    QStringList named = {
        "Panel_Beam_innen", "Label_bz", "Label_bz_Wert", "Bevel_FS", "Label_FS", "Edit_FS", "Label11", "Edit_DR",
        "Label_RR1", "CheckBox_TC", "CheckBox_SyncMux_active", "Edit_YA", "Edit_HA", "Edit_YB", "Edit_HB",
        "Panel_LED", "Panel_Messung",
        "Panel_Achtung_qrv", "Shape_VN1", "Shape_VN2", "Shape_VN3", "Shape_VN4", "Shape_VN5", "Edit_VN1", "Edit_VN2",
        "Edit_VN3", "Edit_VN4", "Edit_VN5", "Edit_SSC1_SP1", "Shape_SSC1_SP1", "Edit_SSC2_SP1", "Shape_SSC2_SP1",
        "PageControl_ADDON_vrtplus", "PageControl_nyl113", "PageControl_qrvplus", "Panel_ADDON_nyl",
        "Panel_ADDON_nylplus", "Panel_ADDON_qrv", "Panel_ADDON_gavm", "Panel_ADDON_gavx", "Panel_ADDON_gak",
        "Panel_ADDON_qel", "Panel_ADDON_old_Filtersettings", "Panel_qelta_Empfindlichkeit",
        "Panel_rwm_Empfindlichkeit", "Panel_RWM_Pin2",
        "Edit_XA", "Shape_XA", "Shape_YA", "Shape_XB", "Shape_YB", "Edit_XD", "Shape_XD", "Edit_YD", "Shape_YD",
        "Edit_XE", "Shape_XE", "Edit_YE", "Shape_YE", "Edit_XF", "Shape_XF", "Edit_YF", "Shape_YF",
        "CheckBox_TapSense",
    };
    for (const sperren::Row &row : sperren::table())
        for (const char *c : row.controls)
            named << QLatin1String(c);

    // Panels of families whose codecs are built later.
    const QSet<QString> later = {
        "Edit_SSC1_SP1", "Shape_SSC1_SP1", "Edit_SSC2_SP1", "Shape_SSC2_SP1", "PageControl_nyl113",
        "PageControl_qrvplus", "Panel_ADDON_nyl", "Panel_ADDON_nylplus", "Panel_ADDON_qrv", "Panel_ADDON_gavm",
        "Panel_ADDON_gavx", "Panel_ADDON_gak", "Panel_rwm_Empfindlichkeit", "Panel_RWM_Pin2", "Panel_Achtung_qrv",
    };
    QStringList missing;
    for (const QString &n : std::as_const(named))
        if (!MainDlg->findChild<QWidget *>(n) && !missing.contains(n))
            missing << n;
    QStringList unexpected;
    for (const QString &n : std::as_const(missing))
        if (!later.contains(n))
            unexpected << n;
    EXPECT_EQ(unexpected, QStringList()) << "missing: " << missing.join(QLatin1Char(' ')).toStdString();
}

} // namespace
