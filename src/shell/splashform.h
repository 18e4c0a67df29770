#pragma once
#include <QWidget>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;

// The splash window: shown while the windows are created, and again as the
// goodbye window when the main window closes.
class TSplashForm : public QWidget {
    Q_OBJECT
public:
    explicit TSplashForm(QWidget *parent = nullptr);

    // Loads the picture `Bild` of the picture library into `Sender`. A missing
    // library changes nothing (Loaded is not returned then, but no error either);
    // a name the library does not hold is an error for the caller.
    enum class BmpResult { Loaded, NoLibrary, UnknownName };
    static BmpResult lade_bmp(const QString &Bild, QLabel *Sender);

    QFrame *Panel1;
    QLabel *Image_Splash;
    QProgressBar *Gauge1;
    QLabel *Label_percent;
    QLabel *Label_Goodbye;
    QLabel *Name;
    QLabel *LabelVersion;
    QFrame *Panel_Fehler;
    QPlainTextEdit *Memo1;

private:
    void FormCreate();
};

// The splash window created last (the start splash, later the goodbye window).
extern TSplashForm *SplashForm;

// Hides and frees SplashForm, if any.
void FreeSplashForm();
