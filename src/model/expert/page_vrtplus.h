#pragma once
// Page "vrt+": the vrt+ sensors on inner pages.
#include <QWidget>

class QComboBox;
class QTabWidget;

class VrtPlusPage : public QWidget {
    Q_OBJECT
public:
    explicit VrtPlusPage(QWidget *parent = nullptr);

    QTabWidget *pages;
    QWidget *ssc1D2Page;
    QWidget *ssc2D1Page;
    QWidget *asc1Page;
    QWidget *ioLinkPage;
    QWidget *bedienelementePage;
    QWidget *messungPage;
    QWidget *temperaturkompensationPage;
    QWidget *muxSyncPage;
    QWidget *flags2Page;
    QWidget *strobePage;
    QWidget *verkBzPage;

    QComboBox *ComboBox_LCtrl_1_Messdatensatz; // first measurement data set

    void ComboBox_LCtrl_1_MessdatensatzChange();
};
