#pragma once
// Page "vrt/kibo-filter": the filter table of the vrt and kibo families.
#include <QWidget>

class VrtFilterPage : public QWidget {
    Q_OBJECT
public:
    explicit VrtFilterPage(QWidget *parent = nullptr);
};
