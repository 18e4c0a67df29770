#pragma once
#include <QDialog>

class QTimer;

class TForm_Kommunikation : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Kommunikation(QWidget *parent = nullptr);

    // 100 ms, one shot: ends the progress display after a successful write.
    QTimer *Timer_ProgressBar_Max;

    // Placeholder: stands in for the received-line dispatcher (banners, measured
    // values, log trimming) until sensor detection is built; route A of the receive
    // path already calls it for every line it logs.
    void Handle_Memo1Change(QObject *Sender = nullptr);
};
