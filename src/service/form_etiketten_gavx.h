/*
 * Declares a plain dialog that adds only a constructor to QDialog.
 */
#pragma once
#include <QDialog>

class TForm_Etiketten_gavx : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Etiketten_gavx(QWidget *parent = nullptr);
};
