#pragma once
// Page "gavx": the gavx sensors on inner pages.
#include <QWidget>

class QLineEdit;
class QTabWidget;

class GavxPage : public QWidget {
    Q_OBJECT
public:
    explicit GavxPage(QWidget *parent = nullptr);

    QTabWidget *pages;
    QWidget *ssc1D2Page;
    QWidget *ssc2D1Page;
    QWidget *ioLinkPage;
    QWidget *bedienelementePage;
    QWidget *messungPage;
    QWidget *temperaturkompensationPage;
    QWidget *muxSyncPage;
    QWidget *divPage;
    QLineEdit *Edit_gavx_Umrechnungsfaktor; // factor of the measured value x 10

private:
    // The controls of the gavx address map that this page makes (the map's page column).
    void buildMapControls();
};
