#pragma once
// Page "Settings": the lines of the settings file as last loaded or saved.
#include <QWidget>

class Memo;

class SettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPage(QWidget *parent = nullptr);

    Memo *Memo_Settings;
};
