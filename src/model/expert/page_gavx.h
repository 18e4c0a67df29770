#pragma once
// Page "gavx": the gavx sensors on inner pages.
#include <QWidget>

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
};
