#pragma once
// The output pages of the connected kind: after a set is decoded (and when the
// detect range, the output type or the decimals change) the main window shows
// exactly the editor pages the sensor has, with its picture on the beam panel.
#include <QString>

class QObject;

namespace editors {

// The identity the picture is chosen by.
struct SensorKind {
    QString familie, typ, typcode; // Sensor_Familie, Sensor_Typ, Typcode_vrt
    int typnummer = 0;             // Sensor_Typnummer
    QString modell;                // Modellvariante
    bool pym = false, pic = false, v5 = false;
    int reichweitentyp = 0;
    bool snyl60 = false; // nylplus_F0_1_6 of the expert form
};

// The picture of Image_Sensor and, for the web-edge pages, the pictures of their
// sensor and sheet (empty where the kind has none).
struct SensorPictures {
    QString sensor;
    const char *pageLabel = nullptr; // Image_nyl or Image_nylplus
    QString page;
    const char *sheetLabel = nullptr;
    QString sheet;
};
SensorPictures sensorPictures(const SensorKind &k);
SensorKind currentSensorKind();

// Every picture name the program loads on the output pages.
QStringList sensorPictureNames();

// TMainDlg.Handle_IU_D1_D2 and TMainDlg.Handle_Sensor_BMP; Sender Edit_DR keeps the page in front.
void Handle_IU_D1_D2(QObject *Sender = nullptr);
void Handle_Sensor_BMP();

} // namespace editors
