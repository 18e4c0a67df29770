/*
 * Declares a dialog that adds only a constructor to QDialog.
 */
#pragma once
#include <QDialog>

class TTempDlg : public QDialog {
    Q_OBJECT
public:
    explicit TTempDlg(QWidget *parent = nullptr);
};
