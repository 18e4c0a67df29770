#pragma once
// A small viewer that lists the lines of a text file, such as a measurement
// protocol file.
#include <QDialog>

class QListWidget;
class QPushButton;

class TForm_show_measurements : public QDialog {
    Q_OBJECT
public:
    explicit TForm_show_measurements(QWidget *parent = nullptr);

    QPushButton *Button1;
    QListWidget *ListBox1;

    // Asks for a file and lists its lines.
    void Button1Click();
    // Lists the lines of the file; a missing file or a read error is reported.
    void showFile(const QString &path);
};
