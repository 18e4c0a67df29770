#pragma once
// Page "nyl+" of the nyl113 sensors (vrt+ type number 22) on inner pages.
#include <QWidget>

class QCheckBox;
class QTabWidget;
class SpinEdit;

class Nyl113Page : public QWidget {
    Q_OBJECT
public:
    explicit Nyl113Page(QWidget *parent = nullptr);

    QTabWidget *pages;
    QWidget *messungPage; // "Messung"
    QWidget *ioLinkPage;  // "IO-Link"
    SpinEdit *SpinEdit_Messung_flags; // the nyl113 measurement flags, filled and read by its codec
    QCheckBox *CheckBox_Sender;       // bit 3 of them
};
