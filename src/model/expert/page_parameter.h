#pragma once
// Page "parameter": the four parameter memos side by side under their header buttons.
#include <QWidget>

class Memo;
class QFrame;
class QPushButton;
class QSplitter;

class ParameterPage : public QWidget {
    Q_OBJECT
public:
    explicit ParameterPage(QWidget *parent = nullptr);

    Memo *MemoDatei;   // block of the file last opened
    Memo *MemoSensor;  // block as last read from the sensor
    Memo *MemoParams;  // the working block: decoded, rebuilt, sent, saved
    Memo *MemoDefault; // default block of the sensor in the status bar

    QPushButton *Button_file;
    QPushButton *Button4;
    QFrame *Panel7;
    QPushButton *Button3;
    QPushButton *Button_direkt_senden;
    QPushButton *Button_Default;
    QPushButton *LbButton_Load_default;

private:
    QSplitter *m_splitter;
};
