#pragma once
// Page "Tabelle": a grid of the parameter block; the frame never shows it.
#include <QWidget>

class QTableWidget;

class TabellePage : public QWidget {
    Q_OBJECT
public:
    explicit TabellePage(QWidget *parent = nullptr);

    QTableWidget *Parameter_Tabelle;
};
