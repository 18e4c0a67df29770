#pragma once
#include <QWidget>

class QLabel;
class QrvMaterialPanel;

// The page of the qrv sensors `TabSheet_qrv`; its setting controls come with the
// qrv panel. The frame sets the texts below at every start screen.
class QrvSheet : public QWidget {
    Q_OBJECT
public:
    explicit QrvSheet(QWidget *parent = nullptr);

    QLabel *Label_C1;
    QLabel *Label_C2;
    QLabel *Label_C3;
    QLabel *Label_achtung_qrv;
    QLabel *Label_qrv_Schaltschwelle2;
    QrvMaterialPanel *Visualisierung; // the material slots
};
