#pragma once
// The about box: product and version, the maker's data, the logo, and a credits
// roll that scrolls through the logo area 10 s after showing or on a click on
// the logo. The roll runs on a timer and ends when the box closes, however it closes.
#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;
class QTimer;

// The logo area: paints its own canvas; a click is reported.
class AboutPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit AboutPaintBox(QWidget *parent = nullptr);
    QPixmap Canvas;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
};

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

    AboutPaintBox *PaintBox1;
    QLabel *Image_Logo; // hidden, holds the picture "logo1"
    QLabel *Version;
    QLabel *About1;
    QLabel *About2;
    QLabel *Country;
    QLabel *Adresse1;
    QLabel *Adresse2;
    QLabel *Adresse3;
    QLabel *Tel;
    QLabel *Fax;
    QLabel *Email;
    QLabel *Info1;
    QLabel *Info2;
    QLabel *Info3;
    QLabel *Label1; // credit lines, drawn into Image1
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QPushButton *LbButton1; // "&OK"
    QPushButton *LbButton2; // "Internet Kontakt"
    QTimer *Timer1;         // 10000 ms, started by the showing
    QTimer *Timer_Roll;     // one credits row per 50 ms
    QPixmap Image1;         // the credits, 119 x 184
    bool Schliessen = false;

    static constexpr int kCreditRows = 184;

    void ScrollCredits();
    void Timer1Timer();
    void PaintBox1Click();
    void OKButtonClick();
    void LbButton2Click();
    // The next row of the roll; the roll ends after the last row or on Schliessen.
    void Timer_RollTimer();
    // The row the roll shows next (0 when none runs).
    int rollRow() const { return m_row; }

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void FormShow();
    void FormActivate();
    void FormClose();
    void endRoll();
    QPixmap m_logo; // the logo with white transparent, while the box is shown
    int m_row = 0;
};
