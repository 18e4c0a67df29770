#pragma once
// Page "nyl+" of the nyl113 sensors (vrt+ type number 22) on inner pages.
#include <QWidget>

class QTabWidget;

class Nyl113Page : public QWidget {
    Q_OBJECT
public:
    explicit Nyl113Page(QWidget *parent = nullptr);

    QTabWidget *pages;
    QWidget *ioLinkPage; // "IO-Link"
};
