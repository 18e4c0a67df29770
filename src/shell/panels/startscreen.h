#pragma once
#include <QFrame>

class QLabel;

// The start screen `_StartBild_`: the start picture with the welcome texts,
// shown until a parameter set is shown.
class StartScreen : public QFrame {
    Q_OBJECT
public:
    explicit StartScreen(QWidget *parent = nullptr);

    QLabel *Image_Start;
    QLabel *Label_Welcome1;
    QLabel *Label_Welcome_Version;
    QLabel *Label_Welcome3;
    QLabel *Label_pruefeSensor;

    // Texts and places of the welcome labels; `version` is the file version.
    void setWelcome(const QString &version);

protected:
    void resizeEvent(QResizeEvent *) override;
};
