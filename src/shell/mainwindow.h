#pragma once
// The main window: a frame with the menus, the button bar, the status bar and
// the logs. The pages and panels inside it are classes of their own, reached
// through the frame (MainDlg->TabSheet_debug->Button2400).
#include <QByteArray>
#include <QMainWindow>
#include <QStringList>
#include <memory>
#include <optional>

class AddonArea;
class FilterPanel;
class TempCompPanel;
class LabelPanels;
namespace editors {
class BeamAnimation;
}
class WebEdgePanels;
class WebEdgeCalibration;
class BeamPanel;
class OutputPages;
class SwitchOutputs;
class SscChannels;
class AnalogPage;
class VirtualZero;
class LedLamp;
class MeasurementPanel;
class QFrame;
namespace measure {
class LampPanel;
class WidgetLampPanel;
}
class BetriebsartSheet;
class DebugSheet;
class Memo;
class QAction;
class QColorDialog;
class QLabel;
class QLocale;
class QMenu;
class QPushButton;
class QTabWidget;
class QTimer;
class QrvSheet;
class StartScreen;
class StatusPanels;

class TMainDlg : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainDlg(QWidget *parent = nullptr);
    ~TMainDlg() override;

    // Logs that protocol code reads and writes through their Lines models.
    Memo *MemoCOMM; // communication log: one received line per line
    Memo *Memo2;    // result of a single-address read
    Memo *Memo3;    // command log
    Memo *Memo5;    // debug trace
    Memo *Memo4;    // register writes sent, one "AAA:VVV" per write

    // Simulated output lamps D1..D4; the analog readout is in StatusBar1 panels 4 and 5.
    QFrame *Panel_LED;
    LedLamp *LUMI1;
    LedLamp *LUMI2;
    LedLamp *LUMI3;
    LedLamp *LUMI4;
    void LEDS(double Wert);
    measure::LampPanel &lampPanel();

    QString Sprache;    // "Deutsch", "English" or "French"
    QString MyHelpfile; // help of the current language
    QString HelpFile;   // the application's help file: program folder + MyHelpfile
    int BK_tempo = 0;   // special write code of the next write (0: normal write)
    // A mounting-distance scroll bar has the focus (or a codec places it): only
    // then does its change write register 44.
    bool MontageabstandChange = false;
    // The material slot a qrv teach sends, each "%3.3d" (set by the material class buttons).
    QString Bedruckstoffklasse;
    QString Verstaerkungsfaktor;
    QString Schaltschwelle;
    QString Sendeimpulse;

    // Menus.
    QMenu *Datei1;
    QAction *Oeffnen;
    QAction *Speichernunter;
    QAction *Sperr;
    QAction *Beenden1;
    QMenu *Setup;
    QAction *Portsuchen1;
    QMenu *Port1;
    QMenu *Baudrate1;
    QAction *Menu_BD5;
    QAction *Menu_BD6;
    QAction *Menu_BD7;
    QAction *Menu_BD8;
    QAction *Menu_BD9;
    QAction *Menu_auto;
    QMenu *Protokoll1;
    QAction *Menu_PC0;
    QAction *Menu_PC1;
    QAction *Menu_PC2;
    QMenu *Language1;
    QAction *LanguageGerman;
    QAction *LanguageEnglish;
    QAction *LanguageFrench;
    QMenu *Hilfe1;
    QAction *DirekthilfeF11;
    QAction *Inhalt1;
    QAction *update;
    QAction *Info1;

    // Button bar.
    QWidget *Panel_Buttons;
    QPushButton *BitBtn_GetPara;
    QPushButton *BitBtn_PutPara;
    QPushButton *BitBtn_Open;
    QPushButton *BitBtn_Save;
    QPushButton *BitBtn_Print;
    QPushButton *BitBtn_Messen;
    QPushButton *BitBtn_Temp;
    QPushButton *BitBtn_DF;
    QPushButton *BitBtn_Schliessen;
    QPushButton *Button_ADDON;
    QWidget *Panel_PW;
    QLabel *Label_ShowPassword; // the mode word, masked
    QLabel *Label_DateNow;
    // Hidden buttons that other code clicks.
    QPushButton *Button_Cross;
    QPushButton *Button_Cursor2;
    QPushButton *Button_Cursor_default;

    StatusPanels *StatusBar1; // panels: article, type, port, baud rate, voltage, current

    // Pages and panels.
    BeamPanel *beam;               // Panel_Beam: foreground suppression, detect range
    OutputPages *PageControl_Main; // the output pages, with the qrv and debug pages
    SwitchOutputs *outputs = nullptr; // the switching outputs D1 to D4 on their pages
    SscChannels *ssc = nullptr;       // the switching channels SSC1 and SSC2 on D2 and D1
    AnalogPage *analog = nullptr;     // the analog output on its page
    VirtualZero *zero = nullptr;      // the virtual zero point and the mirrored outputs
    QTabWidget *PageControl2;
    BetriebsartSheet *betriebsart; // TabSheet_Betriebsart
    QrvSheet *qrv;                 // TabSheet_qrv, on PageControl_Main
    DebugSheet *TabSheet_debug;    // on PageControl_Main; its tab shows only in debug mode
    AddonArea *addon;             // Panel_div and the family add-on panels
    StartScreen *startScreen;     // _StartBild_
    MeasurementPanel *measurement; // measurement switch, watchdog, target marker
    FilterPanel *filter = nullptr;     // filter and delay controls
    TempCompPanel *tempcomp = nullptr; // temperature compensation and touch key
    LabelPanels *labels = nullptr;     // gak/gav, gavm and gavx panels and pages
    WebEdgePanels *webedge = nullptr;  // nyl, nyl+ and nyl113 panels and pages
    WebEdgeCalibration *webedgeCal = nullptr; // the calibration buttons of the nyl+ and nyl113 pages
    editors::BeamAnimation *beamAnimation = nullptr; // the pulse on PaintBox_Beam, the web pictures
    // The touch key box and the families' touch-key bits in step, both ways.
    void Handle_TapSense(QObject *Sender);

    QLabel *Label_CHK_alt; // check computed over a received block (debug page)
    QLabel *Label_CHK_neu; // check of the block built for sending (debug page)

    QColorDialog *ColorDialog1; // holds the ramp colour of the editors
    QTimer *Timer_OpenFile;
    QTimer *Timer_ErkenneSensordaserstemal;
    QTimer *Timer_Strobecolor;
    QTimer *Timer_Putpara;   // 200 ms: the write after a confirmed conversion

    // Colon command mode and the special writes of the gak/gav teach-in
    // (link/commandmode.cpp). The four buttons are hidden: code clicks them. A caller
    // holds one TransferJob from gavm_start to gavm_stop, so that no online write or
    // banner detection comes between.
    QPushButton *LbButton_gak_setC1 = nullptr; // "set C1": special write 3
    QPushButton *LbButton_gak_relC1 = nullptr; // "rel C1": special write 4
    QPushButton *B_34 = nullptr;               // special write 5 (the threshold)
    QPushButton *Button_gak_send = nullptr;    // "gak send": the whole block (6)
    void gavm_start();
    void gavm_send_keine_Antwort(const QString &Befehl, quint16 timeout);
    // True when the sensor answered "OK".
    bool gavm_send_mit_Antwort(const QString &Befehl, const QString &Erfolg, const QString &Fehler, quint16 timeout);
    void gavm_stop();
    // True when the special write went through (see registerwrite::specialWrite).
    bool SendCommand(QObject *Sender);
    // Calibration runs of the web-edge sensors (shell/panels/webedgecalib.cpp).
    void nylplus_Abgleich(const QString &Befehl, const QString &Erfolg, const QString &Fehler, quint16 timeout);
    void nyl113_Abgleich(const QString &Befehl, const QString &Erfolg, const QString &Fehler, quint16 timeout);

    // Read and write of the sensor (model/workflow.cpp).
    void GetPara();
    void PutPara();
    // An online change PutPara could not write while the interlock was closed; the
    // interlock's opening writes it (runPendingWrite), a new decoded set drops it.
    bool onlineWritePending = false;
    void runPendingWrite();
    void BitBtn_GetParaClick();
    void BitBtn_PutParaClick();
    void Timer_PutparaTimer();

    // Default parameters, service telegrams and the list and measurement buttons
    // (model/defaults.cpp). The service buttons lie on PageControl_Main->TabSheet_zdr.
    QTimer *Timer_DoDefault; // 1000 ms: the write of a loaded default set
    QPushButton *BitBtn_SensorimTransportmodus;
    QPushButton *BitBtn_Batterie_eingesetzt;
    QLabel *Label_Batterie_eingesetzt;
    void BitBtn_DFClick();
    // File name of the default file of the sensor in status panel 1; empty when none.
    QString GetDefaultfile();
    void Timer_DoDefaultTimer();
    void BitBtn_SensorimTransportmodusClick();
    void BitBtn_Batterie_eingesetztClick();
    void BitBtn_PrintClick();
    void BitBtn_MessenClick();

    // The nine buttons of the bar in their order.
    QList<QPushButton *> barButtons() const;

    // Password dialog and the service modes it opens; the temperature button
    // resets the mode word (shell/password.cpp).
    void SperrClick();
    void BitBtn_TempClick();

    void setDebugPageVisible(bool visible);
    bool debugPageVisible() const;

    void ShowStartScreen();
    void SetButtons();
    void LoadWindowIcon(QWidget *form);
    // The mode word as the label shows it: one "*" per character.
    void ShowModusWort();
    void ShowHint(const QString &hint);
    // From now on a control under the mouse shows its hint (tool tip) in the status
    // bar through ShowHint: after a read and after a parameter file was opened.
    void showStatusBarHints();
    // The outcome of a write where no status lamp shows it: a status-bar message
    // for a while, shown again after a control's hint gave way.
    void showResultMessage(const QString &text);

    // Settings file.
    void LoadSettingsFile();
    void SaveSettingsFile();
    // Language switch; ends with ShowStartScreen.
    void SwitchLanguage(QAction *Sender);
    // A Language menu item: ends the recorder, covers the switch with the notice Form2.
    void LanguageMenuClick(QAction *Sender);
    void LanguageGermanClick() { LanguageMenuClick(LanguageGerman); }
    void LanguageEnglishClick() { LanguageMenuClick(LanguageEnglish); }
    void LanguageFrenchClick() { LanguageMenuClick(LanguageFrench); }
    // Help > Inhalt: the contents page of the current language.
    void Inhalt1Click();

    // Menus.
    void SetComPortClick(QAction *Sender);
    void Portsuchen1Click();
    void Menu_BDClick(QAction *Sender);
    void Menu_PC0Click(QAction *Sender);
    void Beenden1Click();
    void Info1Click();
    void updateClick();
    // After an update brought new default parameter files.
    void reloadSensorList();
    // The program version with the sensor list's version, on the start screen too.
    void takeSensorListVersion(const QString &version);
    // Debug page.
    void CheckBox_CommClick();
    void ButtonBDClick(QObject *Sender);
    void Button3Click();
    void Button_854Click();

    void Button_ADDONClick();
    void Button_CrossClick();
    void Button_Cursor2Click();
    void Button_Cursor_defaultClick();
    void Timer_OpenFileTimer();
    void buildCommandButtons();
    void Timer_ErkenneSensordaserstemalTimer();

    // Path of a system folder with a trailing separator; empty when unknown.
    enum class SpecialFolder { Documents, PublicDocuments };
    static QString GetSpecialFolderPath(SpecialFolder folder);

    // The language of the first start: "Deutsch", "English" and "French" choose
    // themselves; otherwise only the user interface locales 1031 (German) and
    // 1036 (French) choose their language, every other one English (2057).
    static int StartLanguageId(const QString &Sprache, int uiLocaleId);
    // The locale identifier of a locale, 0 for one the program does not know.
    static int LocaleIdentifier(const QLocale &locale);

    // Item of the port menu for COM n (1..100), or null.
    QAction *portItem(int n) const;

    // Checks of the block and dump telegrams (pure forms in link/telegram.h).
    int build_CHK_welo(const QByteArray &mydump);
    bool Test_CHK_welo(quint8 chksum, const QString &dump);
    bool Test_CHK(quint8 chksum, const QString &dump);
    // The expert form's MemoParams lines are passed in: dump := their values 1..
    // Anzahl_Adressen (or `count`), Letzte_CHK := their XOR, which is returned.
    int Build_dump_CHK_neu(const QStringList &MemoParams);
    int Build_dump_CHK_neu(const QStringList &MemoParams, int count);
    // Two hex digits per value of lines 1..Anzahl_Adressen; empty when a line holds
    // no byte value (nothing sendable).
    QByteArray Build_dump_welo(const QStringList &MemoParams);

    // Parameter write (link/sendparameter.cpp) and its replies (link/writereplies.cpp).
    QTimer *Timer_GetParams; // 2000 ms: the next exchange of a two-telegram write or a re-read
    QTimer *Timer_Set_Kommu; // 2000 ms: re-opens the interface after a transfer start
    void SendParameter();
    void Get_Offlineantwort_qelV3();
    void Get_Offlineantwort_welo();
    void Timer_GetParamsTimer();
    void Timer_Set_KommuTimer();
    // The transfer interlock: closed by a job's start (Timer_Set_Kommu armed), opened
    // by its end or by the timer once no job runs.
    void closeKommu();
    void openKommu();
    // Register writes (link/registerwrite.cpp).
    bool Get_Ack();
    void Verify_Adresse(const QString &Adresse, const QString &Wert);
    void LbButton_SendClick();
    QTimer *Timer_Send; // 200 ms: a write from a timer; nothing starts it
    void Timer_SendTimer();

protected:
    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // The window takes the size its layout asks, within the screen, whenever that
    // changes: a smaller family layout shrinks it back, a larger one never pushes
    // the status bar off the screen (its pages scroll instead).
    void fitToLayout();
    QSize m_fittedFor;
    bool m_statusHints = false;
    bool m_hintShown = false; // the status bar shows a control's hint from the filter
    QString m_writeResult;    // shown until m_writeResultTimer runs out
    QTimer *m_writeResultTimer = nullptr;
    void buildLampPanel();
    std::unique_ptr<measure::WidgetLampPanel> m_lampPanel;
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void FormClose();
    // True when the key did something (the key is then consumed).
    bool FormKeyUp(int key, Qt::KeyboardModifiers modifiers);
    bool firstShowChecks();
    static std::optional<QString> sensorListVersion(const QStringList &list);
    // The file chooser's folder list and drive box at Parameter_Path.
    void showParameterFolderInChooser();
    void openPortAt2400();

    void buildMenus();
    void buildButtonBar();
    void buildPages();
    void createWorkflow();
    void createServiceCommands();
    // A prepared work-area telegram, sent by detection as a job of its own.
    void sendServiceTelegram(const QByteArray &telegram, int count);
    void createWriteTimers();
};
