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
    // Names a sensor or set whose kind is not decoded; hidden otherwise.
    QLabel *Label_nichtDekodiert;

    // Texts and places of the welcome labels; `version` is the file version.
    void setWelcome(const QString &version);
    // The start picture over the editors, with the note that `name` is of a kind
    // that is not decoded (fromFile: a parameter file's set, else the sensor found);
    // an empty name hides the note.
    void showUndecoded(const QString &name, bool fromFile);

protected:
    void resizeEvent(QResizeEvent *) override;
};
