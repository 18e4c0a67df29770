<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>AbgSnylPage</name>
    <message>
        <source>Abgleich starten</source>
        <translation>Start calibration</translation>
    </message>
    <message>
        <source>Lese UHI</source>
        <translation>Read UHI</translation>
    </message>
    <message>
        <source>Lese ULO</source>
        <translation>Read ULO</translation>
    </message>
    <message>
        <source>Lese IHI</source>
        <translation>Read IHI</translation>
    </message>
    <message>
        <source>Lese ILO</source>
        <translation>Read ILO</translation>
    </message>
    <message>
        <source>Sender abgleichen</source>
        <translation>Calibrate transmitter</translation>
    </message>
    <message>
        <source>Setze Passwort zurück</source>
        <translation>Resetting the password</translation>
    </message>
    <message>
        <source>Abgleich ins EEPROM</source>
        <translation>Calibration to EEPROM</translation>
    </message>
    <message>
        <source>Sender-Abgleich erfolgreich durchgeführt.</source>
        <translation>Transmitter calibration completed successfully.</translation>
    </message>
    <message>
        <source>Fehler beim Sender-Abgleich!</source>
        <translation>Transmitter calibration failed!</translation>
    </message>
</context>
<context>
    <name>AbgleichKiboPage</name>
    <message>
        <source>Abgleich Sender</source>
        <translation>Transmitter calibration</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Abgleich Analogausgang</source>
        <translation>Analog output calibration</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>10er</source>
        <translation>Steps of 10</translation>
    </message>
    <message>
        <source>100er</source>
        <translation>Steps of 100</translation>
    </message>
    <message>
        <source>kibo neu starten!</source>
        <translation>Restart the kibo!</translation>
    </message>
    <message>
        <source>Sensor ist nicht im Senderabgleich</source>
        <translation>The sensor is not in transmitter calibration</translation>
    </message>
</context>
<context>
    <name>AbgleichQelPage</name>
    <message>
        <source>Abgleich starten!</source>
        <translation>Start calibration!</translation>
    </message>
    <message>
        <source>Endwertbegrenzung</source>
        <translation>End value limit</translation>
    </message>
    <message>
        <source>1. Sensor anschließen und auslesen.
2. Last und Messgerät an den Analogausgang anschließen.
3. &quot;Abgleich starten&quot; drücken.
4. VH, VL, CH oder CL wählen und den Wert in Einer-, Zehner- oder Hunderterschritten einstellen. Der Ausgang bleibt statisch gesetzt.
5. Abgleich stoppen und den Sensor neu starten.
Mit &quot;Endwertbegrenzung&quot; werden auf dieselbe Weise die Endwerte der Kennlinie abgeglichen; danach den Sensor neu starten.</source>
        <translation>1. Connect the sensor and read it.
2. Connect a load and a meter to the analog output.
3. Press &quot;Start calibration&quot;.
4. Choose VH, VL, CH or CL and set the value in steps of one, ten or a hundred. The output stays set.
5. Stop the calibration and restart the sensor.
With &quot;End-value limit&quot; the same steps calibrate the end values of the characteristic; restart the sensor afterwards.</translation>
    </message>
    <message>
        <source>1er</source>
        <translation>Steps of 1</translation>
    </message>
    <message>
        <source>10er</source>
        <translation>Steps of 10</translation>
    </message>
    <message>
        <source>100er</source>
        <translation>Steps of 100</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Sender + Strobe deaktivieren (EX011)</source>
        <translation>Disable transmitter + strobe (EX011)</translation>
    </message>
    <message>
        <source>hole Abgleichwerte</source>
        <translation>Fetch calibration values</translation>
    </message>
    <message>
        <source>hole Endwertbegrenzungswerte</source>
        <translation>Fetch end-value limits</translation>
    </message>
    <message>
        <source>Abgleich stoppen!</source>
        <translation>Stop calibration!</translation>
    </message>
    <message>
        <source>Sensor neu starten</source>
        <translation>Restart the sensor</translation>
    </message>
</context>
<context>
    <name>AbgleichZefaPage</name>
    <message>
        <source>Messen</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>1. Sensor anschließen und auslesen.
2. Last und Messgerät an den Analogausgang anschließen.
3. Die Werte für VH, VL, CH oder CL eingeben und mit den Tasten schreiben. Der Ausgang bleibt statisch gesetzt.
4. &quot;Messen&quot; schaltet den Sensor zurück in den Messbetrieb.</source>
        <translation>1. Connect the sensor and read it.
2. Connect a load and a meter to the analog output.
3. Enter the values for VH, VL, CH or CL and write them with the buttons. The output stays set.
4. &quot;Measure&quot; returns the sensor to measuring.</translation>
    </message>
</context>
<context>
    <name>AddonArea</name>
    <message>
        <source>Anwendungskennung</source>
        <translation>Application tag</translation>
    </message>
    <message>
        <source>Funktionskennung</source>
        <translation>Function tag</translation>
    </message>
    <message>
        <source>Ortskennung</source>
        <translation>Location tag</translation>
    </message>
    <message>
        <source>Messrate mit Echo</source>
        <translation>Rate with echo</translation>
    </message>
    <message>
        <source>Messrate ohne Echo</source>
        <translation>Rate without echo</translation>
    </message>
    <message>
        <source>Sendeimpulse</source>
        <translation>Transmit pulses</translation>
    </message>
    <message>
        <source>Messbereichsende</source>
        <translation>End of range</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>Temperaturkomp.</source>
        <translation>Temperature comp.</translation>
    </message>
    <message>
        <source>Strobe-Start</source>
        <translation>Strobe start</translation>
    </message>
    <message>
        <source>Min. Verstärker-Aus</source>
        <translation>Min. amplifier off</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Schaltausgang</source>
        <translation>Switching output</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Wandler-Offset</source>
        <translation>Transducer offset</translation>
    </message>
</context>
<context>
    <name>BeamPanel</name>
    <message>
        <source>Blindzone</source>
        <translation>Blind zone</translation>
    </message>
    <message>
        <source>Tastweite</source>
        <translation>Detect range</translation>
    </message>
    <message>
        <source>Zeit für eine Ultraschallmessung</source>
        <translation>Time for one ultrasonic measurement</translation>
    </message>
    <message>
        <source>Vordergrundausblendung</source>
        <translation>Foreground suppression</translation>
    </message>
    <message>
        <source>Bitte postitive Zahlen eingeben</source>
        <translation>Please enter positive numbers</translation>
    </message>
</context>
<context>
    <name>Codec</name>
    <message>
        <source>Die Versionskennung &quot;%1&quot; des Parametersatzes ist ungültig.<byte value="xd"/>Die Parameter werden nicht übernommen.</source>
        <translation>The version code &quot;%1&quot; of the parameter set is invalid.<byte value="xd"/>The parameters are not taken over.</translation>
    </message>
    <message>
        <source>Der Wert &quot;%2&quot; im Feld %1 liegt nicht im Bereich 0 bis 255.<byte value="xd"/>Die Parameter werden weder geschrieben noch gespeichert.</source>
        <translation>The value &quot;%2&quot; in the field %1 is not within 0 to 255.<byte value="xd"/>The parameters are neither written nor saved.</translation>
    </message>
    <message>
        <source>Der Wert &quot;%2&quot; im Feld %1 liegt nicht im Bereich -32768 bis 65535.<byte value="xd"/>Die Parameter werden weder geschrieben noch gespeichert.</source>
        <translation>The value &quot;%2&quot; in the field %1 is not within -32768 to 65535.<byte value="xd"/>The parameters are neither written nor saved.</translation>
    </message>
    <message>
        <source>Die Kenndaten des Sensors wurden nicht vollständig gelesen. Bitte den Sensor erneut auslesen.</source>
        <translation>The identity data of the sensor were not read completely. Please read the sensor again.</translation>
    </message>
    <message>
        <source>Undefinierter Messwertfilter in den Parametern,\rsetze Messwertfilter um auf F01</source>
        <translation>Undefined measured-value filter in the parameters,\rsetting the measured-value filter to F01</translation>
    </message>
</context>
<context>
    <name>DebugSheet</name>
    <message>
        <source>Lese Adr 854</source>
        <translation>Read addr 854</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>DivsPage</name>
    <message>
        <source>Wiederholrate zu klein</source>
        <translation>Repetition rate too small</translation>
    </message>
    <message>
        <source>Setze Wiederholrate zurück</source>
        <translation>Resetting the repetition rate</translation>
    </message>
</context>
<context>
    <name>FilterPanel</name>
    <message>
        <source>Filtermethode</source>
        <translation>Filter method</translation>
    </message>
    <message>
        <source>kein</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Toleranzband</source>
        <translation>Tolerance band</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Mean value</translation>
    </message>
    <message>
        <source>Dämpfung bei Objekt Entfernung</source>
        <translation>Damping on object moving away</translation>
    </message>
    <message>
        <source>Dämpfung bei Objekt Annäherung</source>
        <translation>Damping on object approaching</translation>
    </message>
    <message>
        <source>Mittelwertdämpfung</source>
        <translation>Mean value damping</translation>
    </message>
    <message>
        <source>Messwert-</source>
        <translation>Measured value</translation>
    </message>
    <message>
        <source>filter</source>
        <translation>filter</translation>
    </message>
    <message>
        <source>Filterstärke</source>
        <translation>Filter strength</translation>
    </message>
    <message>
        <source>Einschalt-</source>
        <translation>Switch-on</translation>
    </message>
    <message>
        <source>verzögerung</source>
        <translation>delay</translation>
    </message>
    <message>
        <source>Messwertfilter</source>
        <translation>Measured value filter</translation>
    </message>
    <message>
        <source>Maximale Objektgeschw.</source>
        <translation>Maximum object speed</translation>
    </message>
    <message>
        <source>Einschaltverzögerung</source>
        <translation>Switch-on delay</translation>
    </message>
    <message>
        <source>Ausschaltverzögerung</source>
        <translation>Switch-off delay</translation>
    </message>
    <message>
        <source>bitte Tastweite DR eintragen!</source>
        <translation>please enter detect range DR!</translation>
    </message>
    <message>
        <source>Diese Einschaltverzögerung wird deaktiviert,</source>
        <translation>This switch-on delay is being deactivated,</translation>
    </message>
    <message>
        <source>Sie finden nun die Ein-/Ausschaltverzögerungen in den Einstellungen der Schaltausgänge.</source>
        <translation>You now find the switch-on/switch-off delays in the settings of the switching outputs.</translation>
    </message>
    <message>
        <source>Beschränkung der maximalen Objektgeschwindigkeit (in m/s)</source>
        <translation>Limit of the maximum object speed (in m/s)</translation>
    </message>
    <message>
        <source>Der Wert muss zwischen 1,0 und 2,5 liegen, setzte Wert zurück</source>
        <translation>The value must lie between 1.0 and 2.5, value reset</translation>
    </message>
</context>
<context>
    <name>FyrPage</name>
    <message>
        <source>geschützten Bereich auslesen</source>
        <translation>Read protected area</translation>
    </message>
</context>
<context>
    <name>GakPage</name>
    <message>
        <source>Startwert Sendeimpulse</source>
        <translation>Start value of transmit pulses</translation>
    </message>
    <message>
        <source>Anzahl Sendeimpulse</source>
        <translation>Number of transmit pulses</translation>
    </message>
    <message>
        <source>Schaltschwelle ADC DB</source>
        <translation>ADC DB switching threshold</translation>
    </message>
    <message>
        <source>obere Schaltschwelle für Spleiß</source>
        <translation>upper switching threshold for splice</translation>
    </message>
</context>
<context>
    <name>GavxPage</name>
    <message>
        <source>SSC1-D2</source>
        <translation>SSC1-D2</translation>
    </message>
    <message>
        <source>SSC2-D1</source>
        <translation>SSC2-D1</translation>
    </message>
    <message>
        <source>IO-Link</source>
        <translation>IO-Link</translation>
    </message>
    <message>
        <source>Bedienelemente</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>Temperaturkompensation</source>
        <translation>Temperature compensation</translation>
    </message>
    <message>
        <source>MUX_Sync</source>
        <translation>MUX_Sync</translation>
    </message>
    <message>
        <source>Div</source>
        <translation>Misc</translation>
    </message>
    <message>
        <source>0  - nix</source>
        <translation>0  - none</translation>
    </message>
    <message>
        <source>1  - Messdaten 0..255</source>
        <translation>1  - measured data 0..255</translation>
    </message>
</context>
<context>
    <name>HexFirmware</name>
    <message>
        <source>Die Datei enthält keine Daten für diesen Controller.</source>
        <translation>The file holds no data for this controller.</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Der Datensatz beginnt nicht mit &apos;:&apos;.</source>
        <translation>The record does not begin with &apos;:&apos;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Hexadezimalzahl.</source>
        <translation>&quot;%1&quot; is not a hexadecimal number.</translation>
    </message>
    <message>
        <source>Der Datensatz ist unvollständig.</source>
        <translation>The record is incomplete.</translation>
    </message>
    <message>
        <source>Die Länge passt nicht zur Byteanzahl %1.</source>
        <translation>The length does not match the byte count %1.</translation>
    </message>
    <message>
        <source>Prüfsumme falsch.</source>
        <translation>Wrong checksum.</translation>
    </message>
    <message>
        <source>Adressdatensatz mit falscher Länge.</source>
        <translation>Address record of wrong length.</translation>
    </message>
    <message>
        <source>Die Daten an Adresse %1 überschreiben Daten aus Zeile %2.</source>
        <translation>The data at address %1 overwrite data from line %2.</translation>
    </message>
    <message>
        <source>ungerade Adresse oder Byteanzahl, der Datensatz enthält halbe Worte.</source>
        <translation>odd address or byte count, the record holds half words.</translation>
    </message>
    <message>
        <source>Daten an Adresse %1 können nicht übertragen werden.</source>
        <translation>Data at address %1 cannot be transferred.</translation>
    </message>
    <message>
        <source>Adresse %1 schließt nicht lückenlos an den vorigen Datensatz an (erwartet %2).</source>
        <translation>Address %1 does not follow the previous record without a gap (expected %2).</translation>
    </message>
    <message>
        <source>Die Firmware ist größer als 64 KiB.</source>
        <translation>The firmware is larger than 64 KiB.</translation>
    </message>
    <message>
        <source>ungerade Anzahl fillbytes</source>
        <translation>odd number of fill bytes</translation>
    </message>
    <message>
        <source>Ungültiger Speicherbereich %1, %2, %3.</source>
        <translation>Invalid memory area %1, %2, %3.</translation>
    </message>
    <message>
        <source>Adresse %1 liegt außerhalb des Speicherbereichs %2 bis %3.</source>
        <translation>Address %1 lies outside the memory area %2 to %3.</translation>
    </message>
</context>
<context>
    <name>KiboPage</name>
    <message>
        <source>kibo/hov/hovf/fyrf</source>
        <translation>kibo/hov/hovf/fyrf</translation>
    </message>
    <message>
        <source>TempKomp</source>
        <translation>TempComp</translation>
    </message>
    <message>
        <source>IO-Link / Poti</source>
        <translation>IO-Link / pot</translation>
    </message>
    <message>
        <source>Abgleich </source>
        <translation>Calibration </translation>
    </message>
    <message>
        <source>geschützten Bereich auslesen</source>
        <translation>Read protected area</translation>
    </message>
    <message>
        <source>Poti</source>
        <translation>Pot</translation>
    </message>
    <message>
        <source>gr. Teachw. (GT)</source>
        <translation>Large teach val. (GT)</translation>
    </message>
    <message>
        <source>kl. Teachw. (KT)</source>
        <translation>Small teach val. (KT)</translation>
    </message>
    <message>
        <source>Hy Teach (HY)</source>
        <translation>Hy teach (HY)</translation>
    </message>
    <message>
        <source>Temp.offset (TM)</source>
        <translation>Temp. offset (TM)</translation>
    </message>
    <message>
        <source>Laufzeitoff (LT)</source>
        <translation>Transit offset (LT)</translation>
    </message>
    <message>
        <source>TKF45</source>
        <translation>TKF45</translation>
    </message>
    <message>
        <source>AST</source>
        <translation>AST</translation>
    </message>
    <message>
        <source>Produktname</source>
        <translation>Product name</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Device ID</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Product ID</translation>
    </message>
    <message>
        <source>T_Offset</source>
        <translation>T_Offset</translation>
    </message>
    <message>
        <source>TKF9Ref</source>
        <translation>TKF9Ref</translation>
    </message>
    <message>
        <source>TKF0Ref</source>
        <translation>TKF0Ref</translation>
    </message>
    <message>
        <source>TKF9</source>
        <translation>TKF9</translation>
    </message>
    <message>
        <source>TKF0</source>
        <translation>TKF0</translation>
    </message>
    <message>
        <source>Tau</source>
        <translation>Tau</translation>
    </message>
</context>
<context>
    <name>MeasureWindow</name>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Spannung</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>Strom</source>
        <translation>Current</translation>
    </message>
</context>
<context>
    <name>MeasurementPanel</name>
    <message>
        <source>AB</source>
        <translation>AB</translation>
    </message>
    <message>
        <source>aktiv, wenn Messwerte empfangen werden</source>
        <translation>active while measured values are received</translation>
    </message>
    <message>
        <source>keine Messdaten</source>
        <translation>no measurement data</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Güte</source>
        <translation>Quality</translation>
    </message>
</context>
<context>
    <name>MountingDistance</name>
    <message>
        <source>Montageabstand</source>
        <translation>Mounting distance</translation>
    </message>
</context>
<context>
    <name>Nyl113Page</name>
    <message>
        <source>Messung</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>IO-Link</source>
        <translation>IO-Link</translation>
    </message>
    <message>
        <source>Messung_flags</source>
        <translation>Measurement_flags</translation>
    </message>
    <message>
        <source>Sender an</source>
        <translation>Transmitter on</translation>
    </message>
    <message>
        <source>ASC_flags</source>
        <translation>ASC_flags</translation>
    </message>
    <message>
        <source>LEDs aus</source>
        <translation>LEDs off</translation>
    </message>
    <message>
        <source>Gehäuse</source>
        <translation>Housing</translation>
    </message>
    <message>
        <source>Upload-Flag zurücksetzen</source>
        <translation>Reset upload flag</translation>
    </message>
    <message>
        <source>Normierung</source>
        <translation>Normalisation</translation>
    </message>
</context>
<context>
    <name>OutputPages</name>
    <message>
        <source>Sensortyp</source>
        <translation>Sensor type</translation>
    </message>
    <message>
        <source>SW Version</source>
        <translation>SW version</translation>
    </message>
    <message>
        <source>r-z</source>
        <translation>r-z</translation>
    </message>
    <message>
        <source>Wiederholzeit im Normalbetrieb</source>
        <translation>Repetition time in normal operation</translation>
    </message>
    <message>
        <source>Zeit zum Kondensator entladen</source>
        <translation>Capacitor discharge time</translation>
    </message>
    <message>
        <source>Echolaufzeit bis Zylinder</source>
        <translation>Echo time to cylinder</translation>
    </message>
    <message>
        <source>Start Strobe</source>
        <translation>Strobe start</translation>
    </message>
    <message>
        <source>Zeit für Empfangsfreigabe</source>
        <translation>Time to receiver enable</translation>
    </message>
    <message>
        <source>Amplitudenanstieg des R. echos</source>
        <translation>Amplitude rise of the ref. echo</translation>
    </message>
    <message>
        <source>maximale Echoamplitude</source>
        <translation>Maximum echo amplitude</translation>
    </message>
</context>
<context>
    <name>ParameterPage</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>aus Sensor</source>
        <translation>from sensor</translation>
    </message>
    <message>
        <source>für Sensor</source>
        <translation>for sensor</translation>
    </message>
    <message>
        <source>direkt senden</source>
        <translation>send directly</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Load</translation>
    </message>
</context>
<context>
    <name>ProdPage</name>
    <message>
        <source>Abgleichwerte vom Sensor</source>
        <translation>Calibration values from the sensor</translation>
    </message>
    <message>
        <source>diese werden beim Senden über Hauptmaske benutzt</source>
        <translation>these are used when sending from the main window</translation>
    </message>
    <message>
        <source>aut. Abgleich</source>
        <translation>auto calibration</translation>
    </message>
    <message>
        <source>Temp. Test</source>
        <translation>Temp. test</translation>
    </message>
    <message>
        <source>Artikelnummer</source>
        <translation>Article number</translation>
    </message>
    <message>
        <source>FAN</source>
        <translation>FAN</translation>
    </message>
    <message>
        <source>Abgleichwerte für Sensor</source>
        <translation>Calibration values for the sensor</translation>
    </message>
    <message>
        <source>gelten nur für direktes senden aus dieser Maske</source>
        <translation>apply only when sending directly from this page</translation>
    </message>
    <message>
        <source>&lt;- Abgleichwerte kopieren</source>
        <translation>&lt;- Copy calibration values</translation>
    </message>
    <message>
        <source>LADEN</source>
        <translation>LOAD</translation>
    </message>
    <message>
        <source>SENDEN</source>
        <translation>SEND</translation>
    </message>
    <message>
        <source>Vergleich</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Sensorwechsel</source>
        <translation>Sensor change</translation>
    </message>
    <message>
        <source>FAN / Artikelnummer eingeben!</source>
        <translation>Enter FAN / article number!</translation>
    </message>
    <message>
        <source>Datei laden!</source>
        <translation>Load a file!</translation>
    </message>
    <message>
        <source>bitte Abgleichwerte eingeben</source>
        <translation>please enter calibration values</translation>
    </message>
    <message>
        <source>Fehler, keine Sensorparameter bzw. keine Datei geladen!</source>
        <translation>Error: no sensor parameters or no file loaded!</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
</context>
<context>
    <name>Qel14Page</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>TS</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>holt aktuellen Temperaturwert</source>
        <translation>fetches the current temperature</translation>
    </message>
</context>
<context>
    <name>QelFamilyPage</name>
    <message>
        <source>Laufzeitoffset (LT)</source>
        <translation>Time-of-flight offset (LT)</translation>
    </message>
    <message>
        <source>kleinster teachbarer SP/KP [mm]</source>
        <translation>smallest teachable SP/KP [mm]</translation>
    </message>
    <message>
        <source> Wiederholrate bei Messwertausgabe [ms]</source>
        <translation> Repetition rate of measured value output [ms]</translation>
    </message>
    <message>
        <source>Nur für qel+</source>
        <translation>qel+ only</translation>
    </message>
    <message>
        <source>Temp.offset  [°C]</source>
        <translation>Temp. offset  [°C]</translation>
    </message>
    <message>
        <source>Temp. bei Kal. [°C]</source>
        <translation>Temp. at cal. [°C]</translation>
    </message>
    <message>
        <source>Schaltausgang deaktivieren</source>
        <translation>Disable switching output</translation>
    </message>
    <message>
        <source>0 = alle Schaltausgänge aktiv</source>
        <translation>0 = all switching outputs active</translation>
    </message>
    <message>
        <source>1 = D1 deaktiv</source>
        <translation>1 = D1 disabled</translation>
    </message>
    <message>
        <source>2 = D2 deaktiv</source>
        <translation>2 = D2 disabled</translation>
    </message>
    <message>
        <source>3 = D3 deaktiv</source>
        <translation>3 = D3 disabled</translation>
    </message>
    <message>
        <source>4 = D4 deaktiv</source>
        <translation>4 = D4 disabled</translation>
    </message>
</context>
<context>
    <name>QelPlusPage</name>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Empfindlichkeit </source>
        <translation>Sensitivity </translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>Displayfilter</source>
        <translation>Display filter</translation>
    </message>
    <message>
        <source>geschützten Bereich auslesen (nur qel V5)</source>
        <translation>Read protected area (qel V5 only)</translation>
    </message>
    <message>
        <source>Strobezeitpunkt</source>
        <translation>Strobe time</translation>
    </message>
    <message>
        <source>adr 65</source>
        <translation>addr 65</translation>
    </message>
    <message>
        <source>setze V3</source>
        <translation>set V3</translation>
    </message>
    <message>
        <source>setze V5</source>
        <translation>set V5</translation>
    </message>
    <message>
        <source>Es wurde weder eine V5er bzw. V5-3er Parameterdatei eingelesen,
noch ein V5er Sensor eingelesen?</source>
        <translation>Neither a V5 or V5-3 parameter file
nor a V5 sensor has been read?</translation>
    </message>
    <message>
        <source>Endverstärkung</source>
        <translation>Final gain</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>QelPlusRenesasPage</name>
    <message>
        <source>Firmware Controller</source>
        <translation>Controller firmware</translation>
    </message>
    <message>
        <source>only Renesas</source>
        <translation>only Renesas</translation>
    </message>
    <message>
        <source>XR: HR Renesas</source>
        <translation>XR: HR Renesas</translation>
    </message>
    <message>
        <source>XW: HW Renesas</source>
        <translation>XW: HW Renesas</translation>
    </message>
    <message>
        <source>YR: DR Renesas</source>
        <translation>YR: DR Renesas</translation>
    </message>
    <message>
        <source>YW: DW Renesas</source>
        <translation>YW: DW Renesas</translation>
    </message>
</context>
<context>
    <name>QelV5Page</name>
    <message>
        <source>Ein-/Ausschaltverzögerung</source>
        <translation>Switch-on/switch-off delay</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Endwerte</source>
        <translation>End values</translation>
    </message>
    <message>
        <source>VH</source>
        <translation>VH</translation>
    </message>
    <message>
        <source>VL</source>
        <translation>VL</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>CL</source>
        <translation>CL</translation>
    </message>
    <message>
        <source>Endwertbegrenzung unten [mm]</source>
        <translation>Lower end value limit [mm]</translation>
    </message>
    <message>
        <source>Endwertbegrenzung oben [mm]</source>
        <translation>Upper end value limit [mm]</translation>
    </message>
    <message>
        <source>Strobe Ende</source>
        <translation>Strobe end</translation>
    </message>
    <message>
        <source>Reichweitenvariante</source>
        <translation>Range variant</translation>
    </message>
    <message>
        <source>Bedienkonzept</source>
        <translation>Operating concept</translation>
    </message>
    <message>
        <source>Herstellerkonzept</source>
        <translation>Manufacturer concept</translation>
    </message>
    <message>
        <source>Standardkonzept</source>
        <translation>Standard concept</translation>
    </message>
</context>
<context>
    <name>QeltaEmpfindlichkeitPage</name>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>Strobezeitpunkt</source>
        <translation>Strobe time</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>medium</translation>
    </message>
</context>
<context>
    <name>QrvMaterialPanel</name>
    <message>
        <source>Material 1</source>
        <translation>Material 1</translation>
    </message>
    <message>
        <source>Material 2</source>
        <translation>Material 2</translation>
    </message>
    <message>
        <source>Material 3</source>
        <translation>Material 3</translation>
    </message>
    <message>
        <source>Teach-in-Wert</source>
        <translation>Teach-in value</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Dick</source>
        <translation>Thick</translation>
    </message>
    <message>
        <source>Dünn</source>
        <translation>Thin</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>V=Verstärkung, S=Schaltschwelle Doppel-/Einzelbogen, I=Anzahl der Sendeimpulse</source>
        <translation>V=gain, S=switching threshold double/single sheet, I=number of transmit pulses</translation>
    </message>
    <message>
        <source>Einstelllung = </source>
        <translation>Setting = </translation>
    </message>
    <message>
        <source>Verstaerkungsfaktor = </source>
        <translation>Gain factor = </translation>
    </message>
    <message>
        <source>Schaltschwelle = </source>
        <translation>Switching threshold = </translation>
    </message>
    <message>
        <source>Sendeimpulse = </source>
        <translation>Transmit pulses = </translation>
    </message>
    <message>
        <source>Sie haben die Betriebsart Triggermode gewählt, wollen Sie mit externem Trigger die Messwerte anzeigen?</source>
        <translation>You have chosen trigger mode. Do you want to show the measured values with an external trigger?</translation>
    </message>
    <message>
        <source>Bei NEIN läuft der Sensor im Free Run Mode</source>
        <translation>With NO the sensor runs in free run mode</translation>
    </message>
    <message>
        <source>Bitte beachten Sie, dass der Sensor nur bis zum nächsten Reset mit diesen Einstellungen arbeitet</source>
        <translation>Please note that the sensor works with these settings only until the next reset</translation>
    </message>
</context>
<context>
    <name>QrvPage</name>
    <message>
        <source>Flagregister</source>
        <translation>Flag register</translation>
    </message>
    <message>
        <source>Bedruckstoffklassen</source>
        <translation>Material classes</translation>
    </message>
    <message>
        <source>qrv - Diverses</source>
        <translation>qrv - miscellaneous</translation>
    </message>
    <message>
        <source>automatische Verstärkungseinstellung</source>
        <translation>automatic gain setting</translation>
    </message>
    <message>
        <source>Messwertausgabe</source>
        <translation>Measured value output</translation>
    </message>
    <message>
        <source>Materialwerte</source>
        <translation>Material values</translation>
    </message>
    <message>
        <source>Verstärkung</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Schwelle</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Sendeimpulse</source>
        <translation>Transmit pulses</translation>
    </message>
    <message>
        <source>Material 1</source>
        <translation>Material 1</translation>
    </message>
    <message>
        <source>Material 2</source>
        <translation>Material 2</translation>
    </message>
    <message>
        <source>Material 3</source>
        <translation>Material 3</translation>
    </message>
    <message>
        <source>Teach-in-Wert</source>
        <translation>Teach-in value</translation>
    </message>
    <message>
        <source>Diverses</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>Teach In Timer</source>
        <translation>Teach-in timer</translation>
    </message>
    <message>
        <source>Filterstärke EB</source>
        <translation>Filter strength SS</translation>
    </message>
    <message>
        <source>Filterstärke FB</source>
        <translation>Filter strength MS</translation>
    </message>
    <message>
        <source>Filterstärke ÜS</source>
        <translation>Filter strength OL</translation>
    </message>
</context>
<context>
    <name>QrvSheet</name>
    <message>
        <source>Betriebsart</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>Free Run - 3 vordefinierte Empfindlichkeitsklassen + 1 Teach-in</source>
        <translation>Free run - 3 predefined sensitivity classes + 1 teach-in</translation>
    </message>
    <message>
        <source>Free Run - 4 Teach-in</source>
        <translation>Free run - 4 teach-in</translation>
    </message>
    <message>
        <source>Trigger Mode - 2 vordefinierte Empfindlichkeitsklassen + 1 Teach-in</source>
        <translation>Trigger mode - 2 predefined sensitivity classes + 1 teach-in</translation>
    </message>
    <message>
        <source>Trigger Mode</source>
        <translation>Trigger mode</translation>
    </message>
    <message>
        <source>Zustandswechsel von 0 auf 1</source>
        <translation>Change of state from 0 to 1</translation>
    </message>
    <message>
        <source>Zustandswechsel von 1 auf 0</source>
        <translation>Change of state from 1 to 0</translation>
    </message>
    <message>
        <source>Logischer Zustand = 1</source>
        <translation>Logical state = 1</translation>
    </message>
    <message>
        <source>Logischer Zustand = 0</source>
        <translation>Logical state = 0</translation>
    </message>
    <message>
        <source>Ausgangsfunktionen</source>
        <translation>Output functions</translation>
    </message>
    <message>
        <source> Ausgang D1 </source>
        <translation> Output D1 </translation>
    </message>
    <message>
        <source>Öffner (Einzelbogen = geschlossen, Fehlbogen = offen)</source>
        <translation>NC (single sheet = closed, missing sheet = open)</translation>
    </message>
    <message>
        <source>Schließer (Einzelbogen = offen, Fehlbogen = geschlossen)</source>
        <translation>NO (single sheet = open, missing sheet = closed)</translation>
    </message>
    <message>
        <source>Übersteuerung (Öffner) </source>
        <translation>Override (NC) </translation>
    </message>
    <message>
        <source>Übersteuerung (Schließer)</source>
        <translation>Override (NO)</translation>
    </message>
    <message>
        <source> Ausgang D2 </source>
        <translation> Output D2 </translation>
    </message>
    <message>
        <source>Öffner (Doppelbogen = offen)</source>
        <translation>NC (double sheet = open)</translation>
    </message>
    <message>
        <source>Schließer (Doppelbogen = geschlossen)</source>
        <translation>NO (double sheet = closed)</translation>
    </message>
    <message>
        <source>Visualisierung</source>
        <translation>Visualisation</translation>
    </message>
    <message>
        <source>Schaltschwelle in % (Empfohlen: 80%)- gilt nur für Teach-in </source>
        <translation>Switching threshold in % (recommended: 80%) - teach-in only </translation>
    </message>
    <message>
        <source>Wahl der Materialklasse aus vordefinierten Parametern</source>
        <translation>Choice of the material class from predefined parameters</translation>
    </message>
    <message>
        <source>Ausschaltverzögerung  Doppelbogen (immer aktiv)</source>
        <translation>Switch-off delay  double sheet (always active)</translation>
    </message>
    <message>
        <source>Einschaltverzögerung Doppelbogen (aktivierbar für jede Materialeinstellung)</source>
        <translation>Switch-on delay double sheet (can be enabled for each material setting)</translation>
    </message>
    <message>
        <source>Achtung, alle Material-IDs werden auf ihre Werkseinstellung gesetzt, wollen Sie fortfahren?</source>
        <translation>Attention, all material IDs will be set to their factory settings. Do you want to continue?</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Dick</source>
        <translation>Thick</translation>
    </message>
    <message>
        <source>Dünn</source>
        <translation>Thin</translation>
    </message>
    <message>
        <source>Teach-in-Wert</source>
        <translation>Teach-in value</translation>
    </message>
    <message>
        <source>Teach-in</source>
        <translation>Teach-in</translation>
    </message>
    <message>
        <source>Trigger Mode - hohe Messwiederholrate</source>
        <translation>Trigger mode - high repetition rate</translation>
    </message>
    <message>
        <source>Werkseinstellung</source>
        <translation>Factory setting</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings (gespeichert)</source>
        <translation>Settings (saved)</translation>
    </message>
</context>
<context>
    <name>SnylPage</name>
    <message>
        <source>VH</source>
        <translation>VH</translation>
    </message>
    <message>
        <source>VL</source>
        <translation>VL</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>CL</source>
        <translation>CL</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>FAN2</source>
        <translation>FAN2</translation>
    </message>
    <message>
        <source>Fenstermitte</source>
        <translation>Window centre</translation>
    </message>
    <message>
        <source>Fensterbreite</source>
        <translation>Window width</translation>
    </message>
    <message>
        <source>Filtertyp</source>
        <translation>Filter type</translation>
    </message>
    <message>
        <source>Filterstärke</source>
        <translation>Filter strength</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Product ID</translation>
    </message>
    <message>
        <source>Linearisierung</source>
        <translation>Linearisation</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>Willkommen</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Parametrisierung von Ultraschall-Sensoren</source>
        <translation>Configuration of ultrasonic sensors</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Prüfe, ob Sensor angeschlossen ist</source>
        <translation>Checking whether a sensor is connected</translation>
    </message>
    <message>
        <source>Parameterdatei für %1</source>
        <translation>Parameter file for %1</translation>
    </message>
    <message>
        <source>Gefundener Sensor: %1</source>
        <translation>Sensor found: %1</translation>
    </message>
    <message>
        <source>Diese Sensorart wird nicht dekodiert: Schreiben, Speichern, Parameterliste und Default sind gesperrt.</source>
        <translation>This kind of sensor is not decoded: writing, saving, parameter list and default are locked.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Software Entwicklung</source>
        <translation>Software development</translation>
    </message>
    <message>
        <source>vielen Dank an</source>
        <translation>many thanks to</translation>
    </message>
    <message>
        <source>das gesamte</source>
        <translation>the whole</translation>
    </message>
    <message>
        <source>haldeck Team</source>
        <translation>haldeck team</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Internet Kontakt</source>
        <translation>Web contact</translation>
    </message>
    <message>
        <source>Parametrisierung</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>ssoftware für</source>
        <translation> software for</translation>
    </message>
    <message>
        <source>%1 Ultraschall-Sensoren</source>
        <translation>%1 ultrasonic sensors</translation>
    </message>
    <message>
        <source>Deutschland</source>
        <translation>Germany</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten.</source>
        <translation>An error occurred.</translation>
    </message>
    <message>
        <source>Über %1</source>
        <translation>About %1</translation>
    </message>
</context>
<context>
    <name>TControllerDlg</name>
    <message>
        <source>µController</source>
        <translation>µController</translation>
    </message>
    <message>
        <source>Wählen Sie den µController</source>
        <translation>Choose the µController</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; is not a valid integer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Gleitkommawert</source>
        <translation>&apos;%1&apos; is not a valid floating-point value</translation>
    </message>
    <message>
        <source>Flagregister 0_0: Adr. 100</source>
        <translation>Flag register 0_0: addr. 100</translation>
    </message>
    <message>
        <source>Flagregister 0_1: Adr. 101</source>
        <translation>Flag register 0_1: addr. 101</translation>
    </message>
    <message>
        <source>Flagregister EN</source>
        <translation>Flag register EN</translation>
    </message>
    <message>
        <source>Flagregister 1  adr029</source>
        <translation>Flag register 1  addr029</translation>
    </message>
    <message>
        <source>Flagregister 2  adr130</source>
        <translation>Flag register 2  addr130</translation>
    </message>
    <message>
        <source>Flagregister 3  adr131</source>
        <translation>Flag register 3  addr131</translation>
    </message>
    <message>
        <source>Flagregister 4  adr143</source>
        <translation>Flag register 4  addr143</translation>
    </message>
    <message>
        <source>Flagregister 5 (adr23)</source>
        <translation>Flag register 5 (addr23)</translation>
    </message>
    <message>
        <source>Flagregister 6 (adr254)</source>
        <translation>Flag register 6 (addr254)</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Flagregister 2 (adr023)</source>
        <translation>Flag register 2 (addr023)</translation>
    </message>
    <message>
        <source>Flagregister 1 (adr029)</source>
        <translation>Flag register 1 (addr029)</translation>
    </message>
    <message>
        <source>Flagregister 1</source>
        <translation>Flag register 1</translation>
    </message>
    <message>
        <source>Flagregister 2</source>
        <translation>Flag register 2</translation>
    </message>
    <message>
        <source>Flagregister 3</source>
        <translation>Flag register 3</translation>
    </message>
    <message>
        <source>Flagregister 4</source>
        <translation>Flag register 4</translation>
    </message>
    <message>
        <source>Flagregister 8</source>
        <translation>Flag register 8</translation>
    </message>
    <message>
        <source>Flagregister 0</source>
        <translation>Flag register 0</translation>
    </message>
    <message>
        <source>Flagregister 1 (adr23)</source>
        <translation>Flag register 1 (addr23)</translation>
    </message>
    <message>
        <source>Flagregister 2 (adr029)</source>
        <translation>Flag register 2 (addr029)</translation>
    </message>
    <message>
        <source>Flagregister 3 (adr065)</source>
        <translation>Flag register 3 (addr065)</translation>
    </message>
    <message>
        <source>Flagregister 4 (adr090)</source>
        <translation>Flag register 4 (addr090)</translation>
    </message>
    <message>
        <source>Flagregister 5 (adr091)</source>
        <translation>Flag register 5 (addr091)</translation>
    </message>
    <message>
        <source>Flagregister 1 (adr18/50)</source>
        <translation>Flag register 1 (addr18/50)</translation>
    </message>
    <message>
        <source>Flagregister 2 (adr19/51)</source>
        <translation>Flag register 2 (addr19/51)</translation>
    </message>
    <message>
        <source>Flagregister 8 (adr43/75)</source>
        <translation>Flag register 8 (addr43/75)</translation>
    </message>
    <message>
        <source>Flagregister A (adr  /82)</source>
        <translation>Flag register A (addr  /82)</translation>
    </message>
    <message>
        <source>SSC1.Flags (29)</source>
        <translation>SSC1.Flags (29)</translation>
    </message>
    <message>
        <source>SSC2.Flags (40)</source>
        <translation>SSC2.Flags (40)</translation>
    </message>
    <message>
        <source>ASC1.Flags (46)</source>
        <translation>ASC1.Flags (46)</translation>
    </message>
    <message>
        <source>MAX14827.Flags (105)</source>
        <translation>MAX14827.Flags (105)</translation>
    </message>
    <message>
        <source>Anzeige.Flags (106)</source>
        <translation>Display.Flags (106)</translation>
    </message>
    <message>
        <source>Messung.Flags (66)</source>
        <translation>Measurement.Flags (66)</translation>
    </message>
    <message>
        <source>TK.Flags (76)</source>
        <translation>TC.Flags (76)</translation>
    </message>
    <message>
        <source>MFSE_Flags (104)</source>
        <translation>MFSE_Flags (104)</translation>
    </message>
    <message>
        <source>TeachIn.Flags (98)</source>
        <translation>TeachIn.Flags (98)</translation>
    </message>
    <message>
        <source>Bedruckstoffklasse 000</source>
        <translation>Material class 000</translation>
    </message>
    <message>
        <source>Bedruckstoffklasse 010</source>
        <translation>Material class 010</translation>
    </message>
    <message>
        <source>Bedruckstoffklasse 100</source>
        <translation>Material class 100</translation>
    </message>
    <message>
        <source>Bedruckstoffklasse 110</source>
        <translation>Material class 110</translation>
    </message>
    <message>
        <source>bit 7 - 1: Analogausgang fallend</source>
        <translation>bit 7 - 1: analog output falling</translation>
    </message>
    <message>
        <source>bit 6 - Modus Analogausgang</source>
        <translation>bit 6 - analog output mode</translation>
    </message>
    <message>
        <source>bit 5 - Modus Analogausgang</source>
        <translation>bit 5 - analog output mode</translation>
    </message>
    <message>
        <source>bit 4 - 1: 1: Normierung an</source>
        <translation>bit 4 - 1: 1: normalisation on</translation>
    </message>
    <message>
        <source>bit 3 - 1: TempComp an</source>
        <translation>bit 3 - 1: TempComp on</translation>
    </message>
    <message>
        <source>bit 2 - 1: Linearisierung an</source>
        <translation>bit 2 - 1: linearisation on</translation>
    </message>
    <message>
        <source>bit 1 - 1: Sender an</source>
        <translation>bit 1 - 1: transmitter on</translation>
    </message>
    <message>
        <source>bit 0 - 1: Taste inaktiv</source>
        <translation>bit 0 - 1: key inactive</translation>
    </message>
    <message>
        <source>bit 7 - 6+7= 01: nyl-3, =11: ???</source>
        <translation>bit 7 - 6+7= 01: nyl-3, =11: ???</translation>
    </message>
    <message>
        <source>bit 6 - 6+7= 00: nyl+3, =10: nyl+6</source>
        <translation>bit 6 - 6+7= 00: nyl+3, =10: nyl+6</translation>
    </message>
    <message>
        <source>bit 5 - 1: grüne LED an Schaltausg. koppeln</source>
        <translation>bit 5 - 1: couple green LED to switching output</translation>
    </message>
    <message>
        <source>bit 2 - 1: LED aus</source>
        <translation>bit 2 - 1: LED off</translation>
    </message>
    <message>
        <source>bit 1 - 1: Sync an</source>
        <translation>bit 1 - 1: sync on</translation>
    </message>
    <message>
        <source>bit 0 - 0: Schaltausgang = Schließer</source>
        <translation>bit 0 - 0: switching output = normally open</translation>
    </message>
    <message>
        <source>IUSelect (checked=I)</source>
        <translation>IUSelect (checked=I)</translation>
    </message>
    <message>
        <source>IUFix</source>
        <translation>IUFix</translation>
    </message>
    <message>
        <source>AutoMaxdiff</source>
        <translation>AutoMaxdiff</translation>
    </message>
    <message>
        <source>speech</source>
        <translation>speech</translation>
    </message>
    <message>
        <source>tapsense</source>
        <translation>tapsense</translation>
    </message>
    <message>
        <source>temperatur compensation</source>
        <translation>temperature compensation</translation>
    </message>
    <message>
        <source>external sending</source>
        <translation>external sending</translation>
    </message>
    <message>
        <source>internal sending</source>
        <translation>internal sending</translation>
    </message>
    <message>
        <source>Messwertausgabe in 125 ns (nur qel+25/35)</source>
        <translation>Measured value output in 125 ns (qel+25/35 only)</translation>
    </message>
    <message>
        <source>1=U / 0=I</source>
        <translation>1=U / 0=I</translation>
    </message>
    <message>
        <source>1=IU manu / 0=IU auto</source>
        <translation>1=IU manual / 0=IU auto</translation>
    </message>
    <message>
        <source>1=Synchronisation</source>
        <translation>1=synchronisation</translation>
    </message>
    <message>
        <source>1=Display gedimmt</source>
        <translation>1=display dimmed</translation>
    </message>
    <message>
        <source>1=Display an</source>
        <translation>1=display on</translation>
    </message>
    <message>
        <source>1=Teach-in aktiv</source>
        <translation>1=teach-in active</translation>
    </message>
    <message>
        <source>1=Temperatur Kompensation</source>
        <translation>1=temperature compensation</translation>
    </message>
    <message>
        <source>SONDERFUNKTION</source>
        <translation>SPECIAL FUNCTION</translation>
    </message>
    <message>
        <source>1: SKF nur als DDD: Ist d3 geschaltet, blinken beide LEDs, 0: v.v.</source>
        <translation>1: SKF only as DDD: when d3 is switched, both LEDs flash, 0: vice versa</translation>
    </message>
    <message>
        <source>1: Am pym+ ist ein 7-Segment-Display, 0:v.v.</source>
        <translation>1: the pym+ has a 7-segment display, 0: vice versa</translation>
    </message>
    <message>
        <source>1: Analogausgang Endwertbegrenzung aktiviert</source>
        <translation>1: analog output end value limit enabled</translation>
    </message>
    <message>
        <source>1: Add-On-Menü QBA-3 einblenden</source>
        <translation>1: show QBA-3 add-on menu</translation>
    </message>
    <message>
        <source>1: Zweiter Einlesebereich immer bis GT</source>
        <translation>1: second reading range always up to GT</translation>
    </message>
    <message>
        <source>1: Maximale Verst. Störgeräuschunterdrückung., 0: v.v.</source>
        <translation>1: maximum gain noise suppression, 0: vice versa</translation>
    </message>
    <message>
        <source>1: Störgeräuschunterdrückung aktiviert, 0:v.v.</source>
        <translation>1: noise suppression enabled, 0: vice versa</translation>
    </message>
    <message>
        <source>0: Strobe aktiviert; 1: Strobe deaktiviert</source>
        <translation>0: strobe enabled; 1: strobe disabled</translation>
    </message>
    <message>
        <source>0: Bedienelemente aktiviert, 1: v.v.</source>
        <translation>0: controls enabled, 1: vice versa</translation>
    </message>
    <message>
        <source>0: Empf.  aktiviert, 1: Empf. deaktiviert</source>
        <translation>0: receiver  enabled, 1: receiver disabled</translation>
    </message>
    <message>
        <source>0: Sender aktiviert, 1: Sender deaktiviert</source>
        <translation>0: transmitter enabled, 1: transmitter disabled</translation>
    </message>
    <message>
        <source>0: Leuchtmelder an,  1: Leuchtmelder aus</source>
        <translation>0: indicator lamps on,  1: indicator lamps off</translation>
    </message>
    <message>
        <source>0: Keine Strobe Einwegschranke-Empfänger, 1:Strobe</source>
        <translation>0: no strobe through-beam receiver, 1: strobe</translation>
    </message>
    <message>
        <source>0: Sender, 1: Einwegschranke: Empfänger</source>
        <translation>0: transmitter, 1: through-beam: receiver</translation>
    </message>
    <message>
        <source>0: Normalbetrieb, 1: Einwegschranke</source>
        <translation>0: normal operation, 1: through-beam barrier</translation>
    </message>
    <message>
        <source>1=Messwertausgabe inaktiv</source>
        <translation>1=measured value output inactive</translation>
    </message>
    <message>
        <source>0: Messung in BZ (readonly)</source>
        <translation>0: measurement in BZ (read-only)</translation>
    </message>
    <message>
        <source>1=Messwertausgabe in 325 ns</source>
        <translation>1=measured value output in 325 ns</translation>
    </message>
    <message>
        <source>1=Teach via Steuereingang aktiv</source>
        <translation>1=teach via control input active</translation>
    </message>
    <message>
        <source>nur intern</source>
        <translation>internal only</translation>
    </message>
    <message>
        <source>0=Sync,1=Multiplex</source>
        <translation>0=sync,1=multiplex</translation>
    </message>
    <message>
        <source>0=Teach,1=Sync</source>
        <translation>0=teach,1=sync</translation>
    </message>
    <message>
        <source>0=Schranke Sender,1=Empfänger</source>
        <translation>0=barrier transmitter,1=receiver</translation>
    </message>
    <message>
        <source>0=Normalbetrieb,1=Einwegschranke</source>
        <translation>0=normal operation,1=through-beam barrier</translation>
    </message>
    <message>
        <source>1=Taste aktiv</source>
        <translation>1=key active</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>bit 7 - 0=LOW/fallend, 1=HIGH/steigend</source>
        <translation>bit 7 - 0=LOW/falling, 1=HIGH/rising</translation>
    </message>
    <message>
        <source>bit 6 - 0=flankengesteuert, 1=pegelgesteuert</source>
        <translation>bit 6 - 0=edge-triggered, 1=level-triggered</translation>
    </message>
    <message>
        <source>bit 5 - AGC</source>
        <translation>bit 5 - AGC</translation>
    </message>
    <message>
        <source>bit 4 - Teach Mode 2</source>
        <translation>bit 4 - teach mode 2</translation>
    </message>
    <message>
        <source>bit 3 - Teach Mode 1</source>
        <translation>bit 3 - teach mode 1</translation>
    </message>
    <message>
        <source>bit 2 - Free Run</source>
        <translation>bit 2 - free run</translation>
    </message>
    <message>
        <source>bit 1 - Triggermode mit hoher Messwiederholrate (Bit6=0!)</source>
        <translation>bit 1 - trigger mode with high measuring rate (bit6=0!)</translation>
    </message>
    <message>
        <source>bit 0 -Triggermode</source>
        <translation>bit 0 -trigger mode</translation>
    </message>
    <message>
        <source>bit 7 - Ausgangsfunktion ÜS, Ausgang D1</source>
        <translation>bit 7 - output function ÜS, output D1</translation>
    </message>
    <message>
        <source>bit 6 - Ausgangsfunktion ÜS, Ausgang D2</source>
        <translation>bit 6 - output function ÜS, output D2</translation>
    </message>
    <message>
        <source>bit 5 - Ausgangsfunktion FB, Ausgang D1</source>
        <translation>bit 5 - output function FB, output D1</translation>
    </message>
    <message>
        <source>bit 4 - Ausgangsfunktion FB, Ausgang D2</source>
        <translation>bit 4 - output function FB, output D2</translation>
    </message>
    <message>
        <source>bit 3 - Ausgangsfunktion EB, Ausgang D1</source>
        <translation>bit 3 - output function EB, output D1</translation>
    </message>
    <message>
        <source>bit 2 - Ausgangsfunktion EB, Ausgang D2</source>
        <translation>bit 2 - output function EB, output D2</translation>
    </message>
    <message>
        <source>bit 1 - Ausgangsfunktion DB, Ausgang D1</source>
        <translation>bit 1 - output function DB, output D1</translation>
    </message>
    <message>
        <source>bit 0 - Ausgangsfunktion DB, Ausgang D2</source>
        <translation>bit 0 - output function DB, output D2</translation>
    </message>
    <message>
        <source>bit 7 - Zustand LED ÜS</source>
        <translation>bit 7 - state of LED ÜS</translation>
    </message>
    <message>
        <source>bit 6 - Zustand LED ÜS</source>
        <translation>bit 6 - state of LED ÜS</translation>
    </message>
    <message>
        <source>bit 5 - Zustand LED FB</source>
        <translation>bit 5 - state of LED FB</translation>
    </message>
    <message>
        <source>bit 4 - Zustand LED FB</source>
        <translation>bit 4 - state of LED FB</translation>
    </message>
    <message>
        <source>bit 3 - Zustand LED EB</source>
        <translation>bit 3 - state of LED EB</translation>
    </message>
    <message>
        <source>bit 2 - Zustand LED EB</source>
        <translation>bit 2 - state of LED EB</translation>
    </message>
    <message>
        <source>bit 1 - Zustand LED DB</source>
        <translation>bit 1 - state of LED DB</translation>
    </message>
    <message>
        <source>bit 0 - Zustand LED DB</source>
        <translation>bit 0 - state of LED DB</translation>
    </message>
    <message>
        <source>bit 4 -1=qrv+5</source>
        <translation>bit 4 -1=qrv+5</translation>
    </message>
    <message>
        <source>bit 3 -1=qrv+4</source>
        <translation>bit 3 -1=qrv+4</translation>
    </message>
    <message>
        <source>bit 2 - 1=qrv+2</source>
        <translation>bit 2 - 1=qrv+2</translation>
    </message>
    <message>
        <source>bit 1 - 0=pnp | 1=npn</source>
        <translation>bit 1 - 0=pnp | 1=npn</translation>
    </message>
    <message>
        <source>bit 0 - Messwertausgabe</source>
        <translation>bit 0 - measured value output</translation>
    </message>
    <message>
        <source>bit 7 - Funktion von  C2=1 | 0: Enable AGC | 1: Master/Slave</source>
        <translation>bit 7 - function of  C2=1 | 0: enable AGC | 1: master/slave</translation>
    </message>
    <message>
        <source>bit 6 - 0: Flag für TeachIn fehlgeschlagen | 1: Flag für Anzeige Bahnriss</source>
        <translation>bit 6 - 0: flag for teach-in failed | 1: flag for web break display</translation>
    </message>
    <message>
        <source>bit 5 - 0: FB: D1 zurückgesetzt | 1: FB: D1 gesetz</source>
        <translation>bit 5 - 0: FB: D1 reset | 1: FB: D1 set</translation>
    </message>
    <message>
        <source>bit 4 - 0: DB: D1 zurückgesetzt | 1: DB: D1 gesetzt</source>
        <translation>bit 4 - 0: DB: D1 reset | 1: DB: D1 set</translation>
    </message>
    <message>
        <source>bit 3 - 1: TempComp aktiv</source>
        <translation>bit 3 - 1: TempComp active</translation>
    </message>
    <message>
        <source>bit 2 - frei (bei gav: 1: Taster gesperrt)</source>
        <translation>bit 2 - free (gav: 1: key locked)</translation>
    </message>
    <message>
        <source>bit 1 - 1: Sync aktiv</source>
        <translation>bit 1 - 1: sync active</translation>
    </message>
    <message>
        <source>bit 0 - 1: feste Messwiederholrate</source>
        <translation>bit 0 - 1: fixed measuring rate</translation>
    </message>
    <message>
        <source>bit 1 - 0: Standard Teach | 1: PlainLearn</source>
        <translation>bit 1 - 0: standard teach | 1: PlainLearn</translation>
    </message>
    <message>
        <source>bit 0 - 0: Spleiß | 1: Etikett (PlainLearn)</source>
        <translation>bit 0 - 0: splice | 1: label (PlainLearn)</translation>
    </message>
    <message>
        <source>bit 7 - 0: Speiß | 1: Etikett (StandardTeach)</source>
        <translation>bit 7 - 0: splice | 1: label (StandardTeach)</translation>
    </message>
    <message>
        <source>bit 6 - 0: ohne Filter | 1: mit Filter (nur Einschaltverzögerung)</source>
        <translation>bit 6 - 0: without filter | 1: with filter (switch-on delay only)</translation>
    </message>
    <message>
        <source>bit 5 - nur für Spleiß: 0: Schaltschwelle unterhalb | 1: oberhalb</source>
        <translation>bit 5 - splice only: 0: threshold below | 1: above</translation>
    </message>
    <message>
        <source>bit 4 - 1: AGC aktiv</source>
        <translation>bit 4 - 1: AGC active</translation>
    </message>
    <message>
        <source>bit 3 - nur für Spleiß: 0: Schaltschwelle unterhalb oder oberhalb (siehe hierzu Flagreg8,5 | 1: Schaltschwelle oberhalb und unterhalb</source>
        <translation>bit 3 - splice only: 0: threshold below or above (see flag reg 8,5 | 1: threshold above and below</translation>
    </message>
    <message>
        <source>bit 2 - 0: 400 kHz | 1: 500 kHz (nur für Erkennung von Quillbridge notwendig)</source>
        <translation>bit 2 - 0: 400 kHz | 1: 500 kHz (needed only for detection by Quillbridge)</translation>
    </message>
    <message>
        <source>bit 1 - 0: pnp | 1: npn</source>
        <translation>bit 1 - 0: pnp | 1: npn</translation>
    </message>
    <message>
        <source>bit 0 -1: Messwertausgabe ein</source>
        <translation>bit 0 -1: measured value output on</translation>
    </message>
    <message>
        <source>bit 18: Anzeige_Fehletiketten</source>
        <translation>bit 18: display_missing_labels</translation>
    </message>
    <message>
        <source>bit 17: Teach_Spl_Limit_bot_an</source>
        <translation>bit 17: Teach_Spl_Limit_bot_on</translation>
    </message>
    <message>
        <source>bit 16: Teach_Spl_Limit_top_an</source>
        <translation>bit 16: Teach_Spl_Limit_top_on</translation>
    </message>
    <message>
        <source>bit 15: Teach_Ansprechzeitgrenze</source>
        <translation>bit 15: Teach_response_time_limit</translation>
    </message>
    <message>
        <source>bit 14: Teach_Ansprechzeitgrenze</source>
        <translation>bit 14: Teach_response_time_limit</translation>
    </message>
    <message>
        <source>bit 13: SwiftLearn</source>
        <translation>bit 13: SwiftLearn</translation>
    </message>
    <message>
        <source>bit 12: SwiftLearn</source>
        <translation>bit 12: SwiftLearn</translation>
    </message>
    <message>
        <source>bit 11: Sender_an</source>
        <translation>bit 11: transmitter_on</translation>
    </message>
    <message>
        <source>bit 10: Sync_an</source>
        <translation>bit 10: sync_on</translation>
    </message>
    <message>
        <source>bit 9: autoNachfuehrung_an</source>
        <translation>bit 9: auto_tracking_on</translation>
    </message>
    <message>
        <source>bit 8: Temperaturkompensierung_an</source>
        <translation>bit 8: temperature_compensation_on</translation>
    </message>
    <message>
        <source>bit 7: SyncTeach_an</source>
        <translation>bit 7: SyncTeach_on</translation>
    </message>
    <message>
        <source>bit 6: Taste_an</source>
        <translation>bit 6: key_on</translation>
    </message>
    <message>
        <source>bit 5 - 0: LEDs_an</source>
        <translation>bit 5 - 0: LEDs_on</translation>
    </message>
    <message>
        <source>bit 4: Sx_PinMap_Bahnriss</source>
        <translation>bit 4: Sx_PinMap_web_break</translation>
    </message>
    <message>
        <source>bit 3: Sx_PinMap_Bahnriss</source>
        <translation>bit 3: Sx_PinMap_web_break</translation>
    </message>
    <message>
        <source>bit 2: Sx_PinMap</source>
        <translation>bit 2: Sx_PinMap</translation>
    </message>
    <message>
        <source>bit 1: S2D_NC_NO</source>
        <translation>bit 1: S2D_NC_NO</translation>
    </message>
    <message>
        <source>bit 0: S1F_NC_NO</source>
        <translation>bit 0: S1F_NC_NO</translation>
    </message>
    <message>
        <source>1=Messwertausgabe in 400 ns</source>
        <translation>1=measured value output in 400 ns</translation>
    </message>
    <message>
        <source>multi. Steuer | 10=Wahl D1/D2; 11=-</source>
        <translation>multi. control | 10=choice D1/D2; 11=-</translation>
    </message>
    <message>
        <source>multi. Steuer | 00=TeachIn; 01=Sync</source>
        <translation>multi. control | 00=teach-in; 01=sync</translation>
    </message>
    <message>
        <source>0=U, 1=I</source>
        <translation>0=U, 1=I</translation>
    </message>
    <message>
        <source>1=Endwertbegrenzung</source>
        <translation>1=end value limit</translation>
    </message>
    <message>
        <source>1=Bedienelemente tot</source>
        <translation>1=controls disabled</translation>
    </message>
    <message>
        <source>1=ADDON QBA-3 einblenden</source>
        <translation>1=show ADDON QBA-3</translation>
    </message>
    <message>
        <source>1=max. Verst. Einwegschranke</source>
        <translation>1=max. gain through-beam</translation>
    </message>
    <message>
        <source>1=max. Verst. Störgeräusch.</source>
        <translation>1=max. gain noise suppr.</translation>
    </message>
    <message>
        <source>1=Strobe deaktiviert</source>
        <translation>1=strobe disabled</translation>
    </message>
    <message>
        <source>1=Störgeräuschunterdrückung aktiv</source>
        <translation>1=noise suppression active</translation>
    </message>
    <message>
        <source>1=Empf. deaktiviert</source>
        <translation>1=receiver disabled</translation>
    </message>
    <message>
        <source>1=Sender deaktiviert</source>
        <translation>1=transmitter disabled</translation>
    </message>
    <message>
        <source>1=LEDs aus</source>
        <translation>1=LEDs off</translation>
    </message>
    <message>
        <source>1=WR 4ms (nur für /F)</source>
        <translation>1=RR 4ms (/F only)</translation>
    </message>
    <message>
        <source>1=WR 2ms (nur für /F)</source>
        <translation>1=RR 2ms (/F only)</translation>
    </message>
    <message>
        <source>1=WR 1ms (nur für /F)</source>
        <translation>1=RR 1ms (/F only)</translation>
    </message>
    <message>
        <source>0: a/2a - Filter | 1: a - Filter</source>
        <translation>0: a/2a filter | 1: a filter</translation>
    </message>
    <message>
        <source>0: Filter aus qel / 1: Toleranzbandfilter</source>
        <translation>0: filter from qel / 1: tolerance band filter</translation>
    </message>
    <message>
        <source>0: kein Filter / 1: a - Filter bzw. a/2a - Filter</source>
        <translation>0: no filter / 1: a filter or a/2a filter</translation>
    </message>
    <message>
        <source>1: keine Mittelwertbildung, wenn Messwert außerhalb Toleranzband springt</source>
        <translation>1: no averaging when the measured value jumps outside the tolerance band</translation>
    </message>
    <message>
        <source>1: Taster / Steuereingang gesperrt</source>
        <translation>1: key / control input locked</translation>
    </message>
    <message>
        <source>Schaltausgang 1: 1: Fensterbetrieb</source>
        <translation>Switching output 1: 1: window mode</translation>
    </message>
    <message>
        <source>Schaltausgang 1: 1: Schrankenbetrieb</source>
        <translation>Switching output 1: 1: barrier mode</translation>
    </message>
    <message>
        <source>Schaltausgang 1: 0: Schließer / 1: Öffner</source>
        <translation>Switching output 1: 0: normally open / 1: normally closed</translation>
    </message>
    <message>
        <source>kibo: frei / fyr: 0: Standardv. | geringe V.</source>
        <translation>kibo: free / fyr: 0: standard gain | low gain</translation>
    </message>
    <message>
        <source>1: Störechounterdrückung aktiv</source>
        <translation>1: interference echo suppression active</translation>
    </message>
    <message>
        <source>0: steigende Kennlinie | 1: fallende Kennlinie</source>
        <translation>0: rising characteristic | 1: falling characteristic</translation>
    </message>
    <message>
        <source>0: U | 1: I</source>
        <translation>0: U | 1: I</translation>
    </message>
    <message>
        <source>0: D | 1: IU (nur für QBA)</source>
        <translation>0: D | 1: IU (QBA only)</translation>
    </message>
    <message>
        <source>1: Temperaturkompensation ein</source>
        <translation>1: temperature compensation on</translation>
    </message>
    <message>
        <source>kibo: frei / fyr: 1: Synch-Betrieb aktiv</source>
        <translation>kibo: free / fyr: 1: sync mode active</translation>
    </message>
    <message>
        <source>1: TKF9 und TKF0 automatisch</source>
        <translation>1: TKF9 and TKF0 automatic</translation>
    </message>
    <message>
        <source>1: Temperaturausgabe</source>
        <translation>1: temperature output</translation>
    </message>
    <message>
        <source>1: Messwertausgabe gefilteter Wert</source>
        <translation>1: measured value output filtered value</translation>
    </message>
    <message>
        <source>1: Messwertausgabe 1. Messwert</source>
        <translation>1: measured value output 1st value</translation>
    </message>
    <message>
        <source>0: F03 | 1: F04</source>
        <translation>0: F03 | 1: F04</translation>
    </message>
    <message>
        <source>0: Filter aus qel / Toleranzbandfilter | 1: F03/F04</source>
        <translation>0: filter from qel / tolerance band filter | 1: F03/F04</translation>
    </message>
    <message>
        <source>Schaltausgang 2: 1: Fensterbetrieb</source>
        <translation>Switching output 2: 1: window mode</translation>
    </message>
    <message>
        <source>Schaltausgang 2: 1: Schrankenbetrieb</source>
        <translation>Switching output 2: 1: barrier mode</translation>
    </message>
    <message>
        <source>Schaltausgang 2: 0: Schließer / 1: Öffner</source>
        <translation>Switching output 2: 0: normally open / 1: normally closed</translation>
    </message>
    <message>
        <source>Filter (1=mit)</source>
        <translation>Filter (1=with)</translation>
    </message>
    <message>
        <source>Triggerschwelle 1</source>
        <translation>Trigger threshold 1</translation>
    </message>
    <message>
        <source>Triggerschwelle 0</source>
        <translation>Trigger threshold 0</translation>
    </message>
    <message>
        <source>Sendeimpulse 1</source>
        <translation>Transmit pulses 1</translation>
    </message>
    <message>
        <source>Sendeimpulse 0</source>
        <translation>Transmit pulses 0</translation>
    </message>
    <message>
        <source>Verstärkung 2</source>
        <translation>Gain 2</translation>
    </message>
    <message>
        <source>Verstärkung 1</source>
        <translation>Gain 1</translation>
    </message>
    <message>
        <source>Verstärkung 0</source>
        <translation>Gain 0</translation>
    </message>
    <message>
        <source>only for users, that got a lot of experience</source>
        <translation>only for users, that got a lot of experience</translation>
    </message>
    <message>
        <source>parameter</source>
        <translation>parameter</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>divs</source>
        <translation>misc</translation>
    </message>
    <message>
        <source>qel+ / fyr / zefa+</source>
        <translation>qel+ / fyr / zefa+</translation>
    </message>
    <message>
        <source>qel+</source>
        <translation>qel+</translation>
    </message>
    <message>
        <source>qelV5 Flags</source>
        <translation>qelV5 flags</translation>
    </message>
    <message>
        <source>qelV5 </source>
        <translation>qelV5 </translation>
    </message>
    <message>
        <source>zefa+</source>
        <translation>zefa+</translation>
    </message>
    <message>
        <source>fyr</source>
        <translation>fyr</translation>
    </message>
    <message>
        <source>qel</source>
        <translation>qel</translation>
    </message>
    <message>
        <source>vrt</source>
        <translation>vrt</translation>
    </message>
    <message>
        <source>vrt/kibo-filter</source>
        <translation>vrt/kibo filter</translation>
    </message>
    <message>
        <source>qrv</source>
        <translation>qrv</translation>
    </message>
    <message>
        <source>gak</source>
        <translation>gak</translation>
    </message>
    <message>
        <source>Produktion</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Abgleich qel</source>
        <translation>Calibration qel</translation>
    </message>
    <message>
        <source>nyl+</source>
        <translation>nyl+</translation>
    </message>
    <message>
        <source>Abgleich nyl+</source>
        <translation>Calibration nyl+</translation>
    </message>
    <message>
        <source>Abgleich zefa</source>
        <translation>Calibration zefa</translation>
    </message>
    <message>
        <source>kibo</source>
        <translation>kibo</translation>
    </message>
    <message>
        <source>gav</source>
        <translation>gav</translation>
    </message>
    <message>
        <source>vrt+</source>
        <translation>vrt+</translation>
    </message>
    <message>
        <source>gavx</source>
        <translation>gavx</translation>
    </message>
    <message>
        <source>Empfindlichkeit qelta</source>
        <translation>Sensitivity qelta</translation>
    </message>
    <message>
        <source>qel+ Renesas</source>
        <translation>qel+ Renesas</translation>
    </message>
    <message>
        <source>output</source>
        <translation>output</translation>
    </message>
    <message>
        <source>Reichweitentyp</source>
        <translation>Range type</translation>
    </message>
    <message>
        <source>type</source>
        <translation>type</translation>
    </message>
    <message>
        <source>device ID</source>
        <translation>device ID</translation>
    </message>
    <message>
        <source>Item no.</source>
        <translation>Item no.</translation>
    </message>
    <message>
        <source>Firmware Sensor</source>
        <translation>Sensor firmware</translation>
    </message>
    <message>
        <source>Firmware Datei</source>
        <translation>File firmware</translation>
    </message>
    <message>
        <source>serial no.</source>
        <translation>serial no.</translation>
    </message>
    <message>
        <source>FAN1</source>
        <translation>FAN1</translation>
    </message>
    <message>
        <source>FAN2</source>
        <translation>FAN2</translation>
    </message>
    <message>
        <source>Nachkomma</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>Wait  esc</source>
        <translation>Wait  esc</translation>
    </message>
    <message>
        <source>OM</source>
        <translation>OM</translation>
    </message>
    <message>
        <source>angeschlossener Sensor</source>
        <translation>connected sensor</translation>
    </message>
    <message>
        <source>gelesener Sensor</source>
        <translation>sensor read</translation>
    </message>
    <message>
        <source>Familie</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>pym</source>
        <translation>pym</translation>
    </message>
    <message>
        <source>only_le</source>
        <translation>only_le</translation>
    </message>
    <message>
        <source>Onlineprogrammierung</source>
        <translation>Online programming</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>unbekannte Device ID</source>
        <translation>unknown device ID</translation>
    </message>
    <message>
        <source>Schaltausgang 1: 0: Öffner / 1: Schließer</source>
        <translation>Switching output 1: 0: NC / 1: NO</translation>
    </message>
    <message>
        <source>0=Tempkomp aus / 1=Tempkomp ein</source>
        <translation>0=temp. comp. off / 1=temp. comp. on</translation>
    </message>
    <message>
        <source>0=a/2a | 1=a Filter</source>
        <translation>0=a/2a | 1=a filter</translation>
    </message>
    <message>
        <source>0=Filter aus qel | 1= Toleranzbandfilter</source>
        <translation>0=filter from qel | 1= tolerance band filter</translation>
    </message>
    <message>
        <source>0=kein Filter | 1= a bzw. a/2a-Filter</source>
        <translation>0=no filter | 1= a or a/2a filter</translation>
    </message>
    <message>
        <source>0=Analog+Schalt / 1=nur Analog</source>
        <translation>0=analog+switching / 1=analog only</translation>
    </message>
    <message>
        <source>0=D / 1=DD</source>
        <translation>0=D / 1=DD</translation>
    </message>
    <message>
        <source>0=D2-normal mode | 1=D2-window mode</source>
        <translation>0=D2 normal mode | 1=D2 window mode</translation>
    </message>
    <message>
        <source>0=0-10V / 1=2-10V</source>
        <translation>0=0-10V / 1=2-10V</translation>
    </message>
    <message>
        <source>0=D1-normal mode / 1=D1-window mode</source>
        <translation>0=D1 normal mode / 1=D1 window mode</translation>
    </message>
    <message>
        <source>0=D2-Schließer | 1=D2-Öffner</source>
        <translation>0=D2 NO | 1=D2 NC</translation>
    </message>
    <message>
        <source>0=steigende Kennlinie / 1=fallende Kennlinie</source>
        <translation>0=rising characteristic / 1=falling characteristic</translation>
    </message>
    <message>
        <source>0=D1-Schließer / 1=D1-Öffner</source>
        <translation>0=D1 NO / 1=D1 NC</translation>
    </message>
    <message>
        <source>Parametrisierung: 0=2400bd / 1=19200bd</source>
        <translation>Parameterisation: 0=2400bd / 1=19200bd</translation>
    </message>
    <message>
        <source>1=Messwertausgbe gefiltert</source>
        <translation>1=measured value output filtered</translation>
    </message>
    <message>
        <source>Messwertausgabe: 0=2400bd / 1=19200bd</source>
        <translation>Measured value output: 0=2400bd / 1=19200bd</translation>
    </message>
    <message>
        <source>1=Messwertausgabe ungefiltert</source>
        <translation>1=measured value output unfiltered</translation>
    </message>
    <message>
        <source>1=Ausgabe Mittelwert</source>
        <translation>1=output mean value</translation>
    </message>
    <message>
        <source>Wertausgabe Baudrate 2</source>
        <translation>Value output baud rate 2</translation>
    </message>
    <message>
        <source>1=Ausgabe Filterwert</source>
        <translation>1=output filter value</translation>
    </message>
    <message>
        <source>Parametrisierung Baudrate 2</source>
        <translation>Parameterisation baud rate 2</translation>
    </message>
    <message>
        <source>1=Ausgabe Temperatur</source>
        <translation>1=output temperature</translation>
    </message>
    <message>
        <source>Parametrisierung Baudrate 1</source>
        <translation>Parameterisation baud rate 1</translation>
    </message>
    <message>
        <source>1=Ausgabe Temp-Entfernungswert</source>
        <translation>1=output temp. distance value</translation>
    </message>
    <message>
        <source>1=Ausgabe Entfernungswert</source>
        <translation>1=output distance value</translation>
    </message>
    <message>
        <source>1=doppelter Fensterbetrieb auf Schaltausgang 1</source>
        <translation>1=double window mode on switching output 1</translation>
    </message>
    <message>
        <source>0=Teachbetrieb / 1=Syncbetrieb</source>
        <translation>0=teach mode / 1=sync mode</translation>
    </message>
    <message>
        <source>0=MW bei Ablauf des Off-Delays inkrementieren / 1=nicht inkrementieren</source>
        <translation>0=increment MV when the off delay expires / 1=do not increment</translation>
    </message>
    <message>
        <source>1=Teach-in gesperrt</source>
        <translation>1=teach-in locked</translation>
    </message>
    <message>
        <source>1=keine Mittelwertbildung, wenn Messwert außerhalb Toleranzband</source>
        <translation>1=no averaging when the value is outside the tolerance band</translation>
    </message>
    <message>
        <source>bit4 -</source>
        <translation>bit4 -</translation>
    </message>
    <message>
        <source>bit3 -</source>
        <translation>bit3 -</translation>
    </message>
    <message>
        <source>bit2 -</source>
        <translation>bit2 -</translation>
    </message>
    <message>
        <source>bit1 -</source>
        <translation>bit1 -</translation>
    </message>
    <message>
        <source>bit0 -</source>
        <translation>bit0 -</translation>
    </message>
    <message>
        <source>0=MSB first / LSB first</source>
        <translation>0=MSB first / LSB first</translation>
    </message>
    <message>
        <source>0=&quot;Bereich frei&quot; ausgeben; 1=letzten Messwert ausgeben</source>
        <translation>0=output &quot;range clear&quot;; 1=output last value</translation>
    </message>
    <message>
        <source>0=Störung (0) ausgeben; 1=letzten Messwert ausgeben</source>
        <translation>0=output fault (0); 1=output last value</translation>
    </message>
    <message>
        <source>Ext.Teach</source>
        <translation>Ext.Teach</translation>
    </message>
    <message>
        <source>EIN/AUS</source>
        <translation>ON/OFF</translation>
    </message>
    <message>
        <source>Abgleich starten</source>
        <translation>Start calibration</translation>
    </message>
    <message>
        <source>1=Taster gesperrt</source>
        <translation>1=push button locked</translation>
    </message>
    <message>
        <source>1=Fensterbetrieb</source>
        <translation>1=window mode</translation>
    </message>
    <message>
        <source>1=Schrankenbetrieb</source>
        <translation>1=barrier mode</translation>
    </message>
    <message>
        <source>Sensor nicht erkannt</source>
        <translation>Sensor not detected</translation>
    </message>
    <message>
        <source>TapSense deaktiviert</source>
        <translation>TapSense deactivated</translation>
    </message>
    <message>
        <source>Teach-in</source>
        <translation>Teach-in</translation>
    </message>
    <message>
        <source>0=Kennlinienlinearisierung aus | 1=Kennlinienlinearisierung ein</source>
        <translation>0=characteristic linearisation off | 1=characteristic linearisation on</translation>
    </message>
    <message>
        <source>0=Schaltausgänge aus | 1=Schaltausgänge ein</source>
        <translation>0=switching outputs off | 1=switching outputs on</translation>
    </message>
    <message>
        <source>0=Analogausgang aus | 1=Analogausgang ein</source>
        <translation>0=analog output off | 1=analog output on</translation>
    </message>
    <message>
        <source>0=low-Pegel = Enable | 1=high-Pegel = Enable</source>
        <translation>0=low level = enable | 1=high level = enable</translation>
    </message>
    <message>
        <source>0=0..10V / 0..20mA | 1=2..10V / 4..20mA</source>
        <translation>0=0..10V / 0..20mA | 1=2..10V / 4..20mA</translation>
    </message>
    <message>
        <source>0=Kennlinie nicht komprimiert | 1=Kennlinie komprimiert</source>
        <translation>0=characteristic not compressed | 1=characteristic compressed</translation>
    </message>
    <message>
        <source>0=Kennlinie nicht invers | 1=Kennlinie invers</source>
        <translation>0=characteristic not inverted | 1=characteristic inverted</translation>
    </message>
    <message>
        <source>0=Spannungsausgang | 1=Stromausgang</source>
        <translation>0=voltage output | 1=current output</translation>
    </message>
    <message>
        <source>0=Messwertausgabe aus | 1=Messwertausgabe ein</source>
        <translation>0=measured value output off | 1=measured value output on</translation>
    </message>
    <message>
        <source>1=LED Anzeige aus</source>
        <translation>1=LED display off</translation>
    </message>
    <message>
        <source>00=2400 bd  | 01=9600 bd Messwertausgabe</source>
        <translation>00=2400 bd  | 01=9600 bd measured value output</translation>
    </message>
    <message>
        <source>10=19200 bd | 11=38400 bd Messwertausgabe</source>
        <translation>10=19200 bd | 11=38400 bd measured value output</translation>
    </message>
    <message>
        <source>00=2400 bd  | 01=9600 bd </source>
        <translation>00=2400 bd  | 01=9600 bd </translation>
    </message>
    <message>
        <source>Parametrisierung</source>
        <translation>parameterisation</translation>
    </message>
    <message>
        <source>10=19200 bd | 11=38400 bd </source>
        <translation>10=19200 bd | 11=38400 bd </translation>
    </message>
    <message>
        <source>00=Messwertausgabe: Messwert | 10=Messwertausgabe: linearisierter Messwert</source>
        <translation>00=output: measured value | 10=output: linearised measured value</translation>
    </message>
    <message>
        <source>01=MWausgabe: gem. lin. MW | 11=MWausgabe: komp. gem. lin. MW</source>
        <translation>01=output: averaged lin. value | 11=output: comp. averaged lin. value</translation>
    </message>
    <message>
        <source>1=Temperaturkompensation ein</source>
        <translation>1=temperature compensation on</translation>
    </message>
    <message>
        <source>1=Temperaturkompensation bei Teach-in</source>
        <translation>1=temperature compensation at teach-in</translation>
    </message>
</context>
<context>
    <name>TFormBootloader</name>
    <message>
        <source>Start für Bootloadervorgang</source>
        <translation>Start of the bootloader run</translation>
    </message>
    <message>
        <source>keine Antwort vom Sensor</source>
        <translation>no answer from the sensor</translation>
    </message>
    <message>
        <source>Bootloader</source>
        <translation>Bootloader</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>I hope you know what you are doing...</source>
        <translation>I hope you know what you are doing...</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>&amp;Boatloader schließen</source>
        <translation>&amp;Close bootloader</translation>
    </message>
    <message>
        <source>HEX-Datei öffnen</source>
        <translation>Open HEX file</translation>
    </message>
    <message>
        <source>HEX-files (*.HEX *.hex);;all (*)</source>
        <translation>HEX files (*.HEX *.hex);;all (*)</translation>
    </message>
    <message>
        <source>Bitte warten ...</source>
        <translation>Please wait ...</translation>
    </message>
    <message>
        <source>bilde Code</source>
        <translation>building code</translation>
    </message>
    <message>
        <source>Firmware übertragen</source>
        <translation>Transfer firmware</translation>
    </message>
    <message>
        <source>Betätigen Sie &quot;Reset&quot; am QBA</source>
        <translation>Press &quot;Reset&quot; on the QBA</translation>
    </message>
    <message>
        <source>warte %1 Sekunden</source>
        <translation>waiting %1 seconds</translation>
    </message>
    <message>
        <source>Übertrage Firmware</source>
        <translation>Transferring firmware</translation>
    </message>
    <message>
        <source>Zeile %1 in der Liste der Frames ist kein Frame.</source>
        <translation>Line %1 in the list of frames is not a frame.</translation>
    </message>
    <message>
        <source>Fehler: Checksumme im Bootloader</source>
        <translation>Error: checksum in the bootloader</translation>
    </message>
</context>
<context>
    <name>TFormError</name>
    <message>
        <source>Fehlermeldung</source>
        <translation>Error message</translation>
    </message>
    <message>
        <source>Bei der Überprüfung der eingegebenen Parameter</source>
        <translation>While checking the parameters entered</translation>
    </message>
    <message>
        <source>sind folgende Fehler festgestellt worden:</source>
        <translation>the following errors were found:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>TFormGetPut</name>
    <message>
        <source>Kommunikation mit Sensor</source>
        <translation>Communication with the sensor</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Bitte warten ...</source>
        <translation>Please wait ...</translation>
    </message>
</context>
<context>
    <name>TForm_Comm</name>
    <message>
        <source>Suche virtuellen COM Port</source>
        <translation>Searching for the virtual COM port</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Die Verbindung zu COM%1 ist unterbrochen.<byte value="xd"/>Ist der %2 Adapter abgezogen worden?</source>
        <translation>The connection to COM%1 is broken.<byte value="xd"/>Has the %2 adapter been unplugged?</translation>
    </message>
    <message>
        <source>%1 Adapter<byte value="xd"/>vom USB abziehen,<byte value="xd"/>dann klicken</source>
        <translation>Unplug the %1 adapter<byte value="xd"/>from USB,<byte value="xd"/>then click</translation>
    </message>
    <message>
        <source>Bitte warten ...</source>
        <translation>Please wait ...</translation>
    </message>
    <message>
        <source>%1 Adapter<byte value="xd"/>mit USB verbinden,<byte value="xd"/>dann klicken</source>
        <translation>Connect the %1 adapter<byte value="xd"/>to USB,<byte value="xd"/>then click</translation>
    </message>
</context>
<context>
    <name>TForm_Etiketten</name>
    <message>
        <source>Einlernen</source>
        <translation>Teach-in</translation>
    </message>
</context>
<context>
    <name>TForm_Etiketten_gavx</name>
    <message>
        <source>Einlernen</source>
        <translation>Teach-in</translation>
    </message>
</context>
<context>
    <name>TForm_Etiketten_m</name>
    <message>
        <source>Einlernen</source>
        <translation>Teach-in</translation>
    </message>
</context>
<context>
    <name>TForm_Kommunikation</name>
    <message>
        <source>Bitte warten ...</source>
        <translation>Please wait ...</translation>
    </message>
    <message>
        <source>Kommunikation</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Betätigen Sie die RESET-Taste am %1-Adapter.</source>
        <translation>Press the RESET key on the %1 adapter.</translation>
    </message>
    <message>
        <source>Sensor nicht erkannt</source>
        <translation>Sensor not detected</translation>
    </message>
    <message>
        <source>Der Sensor kennt den Befehl TM nicht, es wurde nichts gesendet.</source>
        <translation>The sensor does not know the command TM; nothing was sent.</translation>
    </message>
    <message>
        <source>Timeout, Parameter konnten nicht gelesen werden.</source>
        <translation>Timeout, the parameters could not be read.</translation>
    </message>
    <message>
        <source>CRC n.i.O.</source>
        <translation>CRC not OK</translation>
    </message>
    <message>
        <source>Achtung!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Wollen Sie die Parameter auslesen?</source>
        <translation>Do you want to read the parameters?</translation>
    </message>
    <message>
        <source>Ein Sensor ist zugeschaltet worden, wollen Sie die Parameter auslesen?</source>
        <translation>A sensor has been connected; do you want to read its parameters?</translation>
    </message>
</context>
<context>
    <name>TForm_Konv</name>
    <message>
        <source>Konvertierung</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Sie versuchen gerade den Sensor</source>
        <translation>You are about to write to the sensor</translation>
    </message>
    <message>
        <source>Artikelnummer: </source>
        <translation>Article number: </translation>
    </message>
    <message>
        <source>mit Parametern des Sensors</source>
        <translation>with parameters of the sensor</translation>
    </message>
    <message>
        <source>zu beschreiben.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>&amp;Prüfen</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>&amp;Schreiben</source>
        <translation>&amp;Write</translation>
    </message>
</context>
<context>
    <name>TForm_Update</name>
    <message>
        <source>Quillbridge Update</source>
        <translation>Quillbridge update</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Suche nach Updates</source>
        <translation>Looking for updates</translation>
    </message>
    <message>
        <source>%1 konnte den Katalog mit den verfügbaren Updates nicht finden. Bitte prüfen Sie, ob die Internetverbindung funktioniert und versuchen es erneut.</source>
        <translation>%1 could not find the catalogue of available updates. Please check that the Internet connection works and try again.</translation>
    </message>
    <message>
        <source>%1 kann nicht nach einer neuen Version suchen, prüfen sie bitte Ihre Internet_Verbindung</source>
        <translation>%1 cannot look for a new version; please check your Internet connection</translation>
    </message>
    <message>
        <source>Die neue Quillbridge Software %1</source>
        <translation>The new Quillbridge software %1</translation>
    </message>
    <message>
        <source>steht auf der haldeck Homepage (</source>
        <translation>is available on the haldeck home page (</translation>
    </message>
    <message>
        <source>) zur Verfügung.</source>
        <translation>).</translation>
    </message>
    <message>
        <source>Lade History herunter...</source>
        <translation>Downloading the history...</translation>
    </message>
    <message>
        <source>Version der Defaultparameterdateien</source>
        <translation>Version of the default parameter files</translation>
    </message>
    <message>
        <source>lokal         </source>
        <translation>local         </translation>
    </message>
    <message>
        <source>auf dem Server</source>
        <translation>on the server</translation>
    </message>
    <message>
        <source>Die Größe des Updates ist %1 KB.</source>
        <translation>The update is %1 KB in size.</translation>
    </message>
    <message>
        <source>Betätigen Sie %1 für den Download.</source>
        <translation>Press %1 to download.</translation>
    </message>
    <message>
        <source>Sie haben die aktuellen Defaultparameterdateien.</source>
        <translation>You have the current default parameter files.</translation>
    </message>
    <message>
        <source>Ihre Version (%1) ist neuer, als die im Internet (%2).</source>
        <translation>Your version (%1) is newer than the one on the Internet (%2).</translation>
    </message>
    <message>
        <source>Kann %1 nicht finden.</source>
        <translation>Cannot find %1.</translation>
    </message>
    <message>
        <source>Die Defaultparameterdateien wurden erfolgreich vom Server geladen</source>
        <translation>The default parameter files were downloaded from the server</translation>
    </message>
    <message>
        <source>Die Defaultparameterdateien wurden nicht geladen. Bitte prüfen Sie, ob die Internetverbindung funktioniert und versuchen es erneut.</source>
        <translation>The default parameter files were not downloaded. Please check that the Internet connection works and try again.</translation>
    </message>
    <message>
        <source>Wollen Sie das Update abbrechen?</source>
        <translation>Do you want to cancel the update?</translation>
    </message>
    <message>
        <source>The directory could not be deleted.</source>
        <translation>The directory could not be deleted.</translation>
    </message>
</context>
<context>
    <name>TForm_kibo</name>
    <message>
        <source>kibo+</source>
        <translation>kibo+</translation>
    </message>
</context>
<context>
    <name>TForm_show_measurements</name>
    <message>
        <source>Textdateien (*.txt);;Alle Dateien (*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Datei nicht da</source>
        <translation>File not found</translation>
    </message>
</context>
<context>
    <name>TMainDlg</name>
    <message>
        <source>Bitte postitive Zahlen eingeben</source>
        <translation>Please enter positive numbers</translation>
    </message>
    <message>
        <source>Checksumme falsch</source>
        <translation>Wrong checksum</translation>
    </message>
    <message>
        <source>Datenübertragung fehlgeschlagen, <byte value="xd"/>Parameter konnten nicht ausgelesen werden</source>
        <translation>Data transfer failed, <byte value="xd"/>the parameters could not be read</translation>
    </message>
    <message>
        <source>Ein Sensor ist zugeschaltet worden, wollen Sie die Parameter auslesen?</source>
        <translation>A sensor has been connected; do you want to read its parameters?</translation>
    </message>
    <message>
        <source>Fehler beim Verify der Adresse</source>
        <translation>Error verifying the address</translation>
    </message>
    <message>
        <source>Datenübertragung abgebrochen</source>
        <translation>Data transfer aborted</translation>
    </message>
    <message>
        <source>Parametrisierung</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source> unvollständig!</source>
        <translation> incomplete!</translation>
    </message>
    <message>
        <source>Timeout, Parameter konnten nicht geschrieben werden.</source>
        <translation>Timeout, the parameters could not be written.</translation>
    </message>
    <message>
        <source>Temperatur - Abgleichparameter=0!</source>
        <translation>Temperature calibration parameter=0!</translation>
    </message>
    <message>
        <source>Betätigen Sie die RESET-Taste am %1-Adapter.</source>
        <translation>Press the RESET key on the %1 adapter.</translation>
    </message>
    <message>
        <source>Sensor wird nicht </source>
        <translation>Sensor will not be </translation>
    </message>
    <message>
        <source>parametrisiert</source>
        <translation>configured</translation>
    </message>
    <message>
        <source>Sensortypen sind ungleich</source>
        <translation>Sensor types differ</translation>
    </message>
    <message>
        <source>Fehler: alle Abgleichwerte = 0</source>
        <translation>Error: all calibration values = 0</translation>
    </message>
    <message>
        <source>Mit der geladenen Parameterdatei erhält der angeschlossene Sensor einige zusätzliche Funktionen.</source>
        <translation>With the loaded parameter file the connected sensor gains some additional functions.</translation>
    </message>
    <message>
        <source>Achtung! Mit der geladenen Parameterdatei verliert der Sensor einige Zusatzfunktionen.</source>
        <translation>Attention! With the loaded parameter file the sensor loses some additional functions.</translation>
    </message>
    <message>
        <source>Der Parameterdatensatz ist unvollständig.</source>
        <translation>The parameter set is incomplete.</translation>
    </message>
    <message>
        <source>Dieser Sensor kann nicht parametrisiert werden.</source>
        <translation>This sensor cannot be configured.</translation>
    </message>
    <message>
        <source>Bitte lesen Sie den Sensor erneut aus.</source>
        <translation>Please read the sensor again.</translation>
    </message>
    <message>
        <source>Parameterdatensatz wurde wegen Checksummenfehler vom Sensor abgelehnt.</source>
        <translation>The sensor rejected the parameter set because of a checksum error.</translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Der Parameterdatensatz wurde vom Sensor abgelehnt.</source>
        <translation>The sensor rejected the parameter set.</translation>
    </message>
    <message>
        <source>Bitte warten ...</source>
        <translation>Please wait ...</translation>
    </message>
    <message>
        <source>TapSense</source>
        <translation>TapSense</translation>
    </message>
    <message>
        <source>EIN/AUS</source>
        <translation>ON/OFF</translation>
    </message>
    <message>
        <source>Sensortyp %1 wird noch nicht unterstützt</source>
        <translation>Sensor type %1 is not supported yet</translation>
    </message>
    <message>
        <source>Sensor unbekannt</source>
        <translation>Sensor unknown</translation>
    </message>
    <message>
        <source>oder nicht in der Datei Quilb.lst gelistet, bitte fragen Sie nach aktueller Datei</source>
        <translation>or not listed in the file Quilb.lst; please ask for a current file</translation>
    </message>
    <message>
        <source>Default (*.QEL);;Anwender (*.QE1)</source>
        <translation>Default (*.QEL);;User (*.QE1)</translation>
    </message>
    <message>
        <source>Anwender (*.QE1)</source>
        <translation>User (*.QE1)</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Wollen Sie die Datei %1 überschreiben?</source>
        <translation>Do you want to overwrite the file %1?</translation>
    </message>
    <message>
        <source>Fehler, Sensor nicht bekannt</source>
        <translation>Error, sensor not known</translation>
    </message>
    <message>
        <source>Fehler, kein Sensor definiert</source>
        <translation>Error, no sensor defined</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gespeichert werden.</source>
        <translation>The file %1 could not be saved.</translation>
    </message>
    <message>
        <source>Betätigen Sie die RESET-Taste am %s-Adapter.</source>
        <translation>Press the RESET key on the %s adapter.</translation>
    </message>
    <message>
        <source>Parameter aus Sensor lesen?</source>
        <translation>Read the parameters from the sensor?</translation>
    </message>
    <message>
        <source>Parameter in Sensor schreiben?</source>
        <translation>Write the parameters into the sensor?</translation>
    </message>
    <message>
        <source>Timeout, Parameter konnten nicht gelesen werden.</source>
        <translation>Timeout, the parameters could not be read.</translation>
    </message>
    <message>
        <source>Sensor-Typ</source>
        <translation>Sensor type</translation>
    </message>
    <message>
        <source>  unbekannt</source>
        <translation>  unknown</translation>
    </message>
    <message>
        <source>Art.Nr</source>
        <translation>Art. no.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Spannung</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>Strom</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>&amp;Eingaben Sperren</source>
        <translation>&amp;Lock inputs</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <translation>Set&amp;up</translation>
    </message>
    <message>
        <source>&amp;%1 Adapter suchen</source>
        <translation>&amp;Find %1 adapter</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>Wahl des seriellen Ports</source>
        <translation>Choice of the serial port</translation>
    </message>
    <message>
        <source>&amp;Baudrate</source>
        <translation>&amp;Baud rate</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>P&amp;rotokoll</source>
        <translation>P&amp;rotocol</translation>
    </message>
    <message>
        <source>Messwertausgabe</source>
        <translation>Measured value output</translation>
    </message>
    <message>
        <source>keins</source>
        <translation>none</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>French</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Direkthilfe F1</source>
        <translation>&amp;Context help F1</translation>
    </message>
    <message>
        <source>&amp;Inhalt</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Update Defaultparameter</source>
        <translation>&amp;Update default parameters</translation>
    </message>
    <message>
        <source>In&amp;fo...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Parameter aus dem Sensor lesen</source>
        <translation>Read the parameters from the sensor</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Parameter in den Sensor schreiben</source>
        <translation>Write the parameters into the sensor</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Parameterdatei speichern</source>
        <translation>Save the parameter file</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Parameterliste</source>
        <translation>Parameter list</translation>
    </message>
    <message>
        <source>Messen</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Messwerte anzeigen</source>
        <translation>Show measured values</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp</translation>
    </message>
    <message>
        <source>Temperaturkompensation</source>
        <translation>Temperature compensation</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Defaultparameter</source>
        <translation>Default parameters</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>Betriebsart</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>%1 | %2 | %3 von Ultraschall Sensoren</source>
        <translation>%1 | %2 | %3 of ultrasonic sensors</translation>
    </message>
    <message>
        <source>Während des Betriebs an %1 werden die Steuereingänge C1 - C3 ignoriert.</source>
        <translation>While connected to %1 the control inputs C1 - C3 are ignored.</translation>
    </message>
    <message>
        <source>%1 Adapter suchen</source>
        <translation>Find %1 adapter</translation>
    </message>
    <message>
        <source>existiert nicht.</source>
        <translation>does not exist.</translation>
    </message>
    <message>
        <source>%1 wird geschlossen.</source>
        <translation>%1 is closing.</translation>
    </message>
    <message>
        <source>Fehler in Datei %1</source>
        <translation>Error in file %1</translation>
    </message>
    <message>
        <source>Parameterverzeichnis %1 existiert nicht.

%2 wird beendet.</source>
        <translation>The parameter folder %1 does not exist.

%2 is closing.</translation>
    </message>
    <message>
        <source>Wollen Sie %1 beenden?</source>
        <translation>Do you want to exit %1?</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>nicht zugänglich</source>
        <translation>not accessible</translation>
    </message>
    <message>
        <source>Fehler
Es wurde kein %1 Adapter gefunden</source>
        <translation>Error
No %1 adapter was found</translation>
    </message>
    <message>
        <source>Ein %1 Adapter wurde an COM %2 gefunden.</source>
        <translation>A %1 adapter was found on COM %2.</translation>
    </message>
    <message>
        <source>falsches Passwort</source>
        <translation>wrong password</translation>
    </message>
    <message>
        <source>Das Passwort wird zurückgesetzt.</source>
        <translation>The password is reset.</translation>
    </message>
    <message>
        <source>Port-Eintrag in INI-Datei falsch</source>
        <translation>Port entry in the INI file is wrong</translation>
    </message>
    <message>
        <source>Setze COM-Port auf COM1</source>
        <translation>Setting the COM port to COM1</translation>
    </message>
    <message>
        <source>Settings konnten nicht gespeichert werden.</source>
        <translation>The settings could not be saved.</translation>
    </message>
    <message>
        <source>über %1</source>
        <translation>about %1</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Parameterdatei öffnen</source>
        <translation>Open a parameter file</translation>
    </message>
    <message>
        <source>sensornaher Schaltpunkt</source>
        <translation>near switch point</translation>
    </message>
    <message>
        <source>sensornaher Hysteresepunkt</source>
        <translation>near hysteresis point</translation>
    </message>
    <message>
        <source>sensornahe Hysterese</source>
        <translation>near hysteresis</translation>
    </message>
    <message>
        <source>sensorferner Hysteresepunkt</source>
        <translation>far hysteresis point</translation>
    </message>
    <message>
        <source>sensorferner Schaltpunkt</source>
        <translation>far switch point</translation>
    </message>
    <message>
        <source>sensorferne Hysterese</source>
        <translation>far hysteresis</translation>
    </message>
    <message>
        <source>Achtung! Änderung wirkt erst nach externem Teach-in via %1</source>
        <translation>Attention! The change takes effect only after an external teach-in via %1</translation>
    </message>
    <message>
        <source>Kann Default - Parameterdatei %1 im %2-Verzeichnis nicht finden</source>
        <translation>Cannot find default parameter file %1 in the %2 folder</translation>
    </message>
    <message>
        <source>Sensor in Transportmodus</source>
        <translation>Sensor in transport mode</translation>
    </message>
    <message>
        <source>Batterie eingesetzt</source>
        <translation>Battery inserted</translation>
    </message>
    <message>
        <source>Wollen Sie die Parameter für die Grundeinstellung des gewählten Sensor laden?</source>
        <translation>Do you want to load the default parameters of the selected sensor?</translation>
    </message>
    <message>
        <source>Steigung(U) :</source>
        <translation>Slope(U) :</translation>
    </message>
    <message>
        <source>Steigung(I) :</source>
        <translation>Slope(I) :</translation>
    </message>
    <message>
        <source>sensornahe Grenze</source>
        <translation>limit near the sensor</translation>
    </message>
    <message>
        <source>sensorferne Grenze</source>
        <translation>limit far from the sensor</translation>
    </message>
    <message>
        <source>Endwert = Anfangswert</source>
        <translation>End value = start value</translation>
    </message>
    <message>
        <source>virtueller Nullpunkt</source>
        <translation>virtual zero point</translation>
    </message>
    <message>
        <source>fehlt in beiden Richtungen</source>
        <translation>missing in both directions</translation>
    </message>
    <message>
        <source>Störgeräuschfilter</source>
        <translation>Noise filter</translation>
    </message>
    <message>
        <source>Filterung / Unterdrückung von Störgeräuschen</source>
        <translation>Filtering / suppression of interfering noise</translation>
    </message>
    <message>
        <source>PairCopy Master</source>
        <translation>PairCopy master</translation>
    </message>
    <message>
        <source>Sensor wird zum Master für PairCopy Funktion</source>
        <translation>Sensor becomes the master for the PairCopy function</translation>
    </message>
    <message>
        <source>Diese Funktion wird im IO-Link Modus nicht unterstützt!</source>
        <translation>This function is not supported in IO-Link mode!</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>Einstellung der Verstärkerempfindlichkeit</source>
        <translation>Setting of the amplifier sensitivity</translation>
    </message>
    <message>
        <source>Beginn des Verstärkungsanstiegs</source>
        <translation>Start of the gain ramp</translation>
    </message>
    <message>
        <source>Ende des Verstärkungsanstiegs</source>
        <translation>End of the gain ramp</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Empfindlichkeit</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>variabel</source>
        <translation>variable</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>gedimmt</source>
        <translation>dimmed</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>+Sync aus</source>
        <translation>+Sync off</translation>
    </message>
    <message>
        <source>Displayhelligkeit einstellen</source>
        <translation>Set the display brightness</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>7-Segment-Anzeige in mm, 0..100 % oder 100...0 %.</source>
        <translation>7-segment display in mm, 0..100 % or 100...0 %.</translation>
    </message>
    <message>
        <source>Anzeigemodus</source>
        <translation>Display mode</translation>
    </message>
    <message>
        <source>Sync/Multiplex</source>
        <translation>Sync/multiplex</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>Adresse Multiplex</source>
        <translation>Multiplex address</translation>
    </message>
    <message>
        <source>Wahl der höchsten Adresse im Multiplexbetrieb </source>
        <translation>Choice of the highest address in multiplex mode </translation>
    </message>
    <message>
        <source>höchste Adresse</source>
        <translation>highest address</translation>
    </message>
    <message>
        <source>Synchronisation aktiv!</source>
        <translation>Synchronisation active!</translation>
    </message>
    <message>
        <source>nicht erlaubt</source>
        <translation>not allowed</translation>
    </message>
    <message>
        <source>Multiplexbetrieb</source>
        <translation>Multiplex mode</translation>
    </message>
    <message>
        <source>Synchronbetrieb</source>
        <translation>Synchronous mode</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Sync aktiv</source>
        <translation>Sync active</translation>
    </message>
    <message>
        <source>Multiplex Adresse %1</source>
        <translation>Multiplex address %1</translation>
    </message>
    <message>
        <source>IO-Link-Sync</source>
        <translation>IO-Link sync</translation>
    </message>
    <message>
        <source>Teilnehmeranzahl = %1</source>
        <translation>Number of devices = %1</translation>
    </message>
    <message>
        <source>LED deaktivieren</source>
        <translation>Deactivate LED</translation>
    </message>
    <message>
        <source>Anzeige LED Ein/Aus</source>
        <translation>LED display on/off</translation>
    </message>
    <message>
        <source>Temperatur Komp.</source>
        <translation>Temperature comp.</translation>
    </message>
    <message>
        <source>Hier die Mess-Umgebungstemperatur eintragen</source>
        <translation>Enter the ambient temperature of the measurement here</translation>
    </message>
    <message>
        <source>Ref.Temp. [°C]</source>
        <translation>Ref. temp. [°C]</translation>
    </message>
    <message>
        <source>ext. Teach Pin 5</source>
        <translation>ext. teach pin 5</translation>
    </message>
    <message>
        <source>Teach Taster</source>
        <translation>Teach button</translation>
    </message>
    <message>
        <source>TeachIn  Ein/Aus</source>
        <translation>Teach-in on/off</translation>
    </message>
    <message>
        <source>I/U automatisch</source>
        <translation>I/U automatic</translation>
    </message>
    <message>
        <source>Push-Pull</source>
        <translation>Push-pull</translation>
    </message>
    <message>
        <source>Funktion Pin2</source>
        <translation>Pin 2 function</translation>
    </message>
    <message>
        <source>Ausgangstyp</source>
        <translation>Output type</translation>
    </message>
    <message>
        <source>Charakteristik</source>
        <translation>Characteristic</translation>
    </message>
    <message>
        <source>steigend</source>
        <translation>rising</translation>
    </message>
    <message>
        <source>fallend</source>
        <translation>falling</translation>
    </message>
    <message>
        <source>Endwertbegrenzung</source>
        <translation>End value limit</translation>
    </message>
    <message>
        <source>Setzt Endwert auf Anfangswert</source>
        <translation>Sets the end value to the start value</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>EV / AV</source>
        <translation>On/Off</translation>
    </message>
    <message>
        <source>Fensterbetrieb</source>
        <translation>Window mode</translation>
    </message>
    <message>
        <source>Fensterbetrieb wählen</source>
        <translation>Choose window mode</translation>
    </message>
    <message>
        <source>Hysterese fix</source>
        <translation>Fixed hysteresis</translation>
    </message>
    <message>
        <source>Schließer</source>
        <translation>Normally open</translation>
    </message>
    <message>
        <source>Schaltausgang hat Schließerfunktion</source>
        <translation>Switching output works as normally open</translation>
    </message>
    <message>
        <source>Öffner</source>
        <translation>Normally closed</translation>
    </message>
    <message>
        <source>Schaltausgang hat Öffnerfunktion</source>
        <translation>Switching output works as normally closed</translation>
    </message>
    <message>
        <source>Empfindlichkeitshysterese für D2</source>
        <translation>Sensitivity hysteresis for D2</translation>
    </message>
    <message>
        <source>Absenkung der Verstärkung im Bereich einer Reflexschranke bzw. Erhöhung der Verstärkung im Zweipunkt/- und Einzelpunktbetrieb, wenn Schaltausgang D2/SSC1 geschaltet ist.</source>
        <translation>Lowers the gain in the range of a reflective barrier, or raises the gain in two-point and single-point mode, while switching output D2/SSC1 is switched.</translation>
    </message>
    <message>
        <source>TapSense deaktiviert</source>
        <translation>TapSense deactivated</translation>
    </message>
    <message>
        <source>wegen Topmark</source>
        <translation>because of Topmark</translation>
    </message>
    <message>
        <source>wegen Fensterbetrieb</source>
        <translation>because of window mode</translation>
    </message>
    <message>
        <source>TapSense wurde wieder aktiviert</source>
        <translation>TapSense was activated again</translation>
    </message>
    <message>
        <source>Der angeschlossene Sensor wird von dieser</source>
        <translation>The connected sensor is not supported by this</translation>
    </message>
    <message>
        <source>%s Softwareversion nicht unterstützt.</source>
        <translation>%s software version.</translation>
    </message>
    <message>
        <source>Ext.Teach</source>
        <translation>Ext. teach</translation>
    </message>
    <message>
        <source>Bei deaktiviertem ext. Teach, ist die Synchronisation aktiv.</source>
        <translation>With external teach disabled, synchronisation is active.</translation>
    </message>
    <message>
        <source>Display+Sync aus</source>
        <translation>Display+sync off</translation>
    </message>
    <message>
        <source>Offset in %</source>
        <translation>Offset in %</translation>
    </message>
    <message>
        <source>Schaltpunktversatz in mm</source>
        <translation>Switch-point offset in mm</translation>
    </message>
    <message>
        <source>%s hat die Parameter konvertiert. </source>
        <translation>%s has converted the parameters. </translation>
    </message>
    <message>
        <source>Wir empfehlen Ihnen dringend, die konvertierten Parameter zunächst in der Bildschirmmaske zu prüfen.</source>
        <translation>We strongly recommend checking the converted parameters in the window first.</translation>
    </message>
    <message>
        <source>Alternativ können Sie die konvertierten Parameter sofort in den Sensor schreiben.</source>
        <translation>Alternatively you can write the converted parameters to the sensor right away.</translation>
    </message>
    <message>
        <source>Ein oder mehrere Parameter konnte %s nicht konvertieren.</source>
        <translation>%s could not convert one or more parameters.</translation>
    </message>
    <message>
        <source>%s hat hierfür den nächstmöglichen Wert gewählt.</source>
        <translation>%s has chosen the nearest possible value for them.</translation>
    </message>
    <message>
        <source>Das liegt in der Regel daran, dass der ursprüngliche Parameter außerhalb der Spezifikation oder außerhalb der Empfehlungen von haldeck lag.</source>
        <translation>This is usually because the original parameter lay outside its permitted range or outside haldeck&apos;s recommendations.</translation>
    </message>
    <message>
        <source>Bitte prüfen Sie jetzt die Werte in der Bildschirmmaske und vergleichen Sie diese mit den ursprünglichen Parametern.</source>
        <translation>Please check the values in the window now and compare them with the original parameters.</translation>
    </message>
    <message>
        <source>Es wurde keine entsprechende Parameterdatei gefunden.</source>
        <translation>No matching parameter file was found.</translation>
    </message>
    <message>
        <source>Konvertierte Daten zur Prüfung</source>
        <translation>Converted data for checking</translation>
    </message>
    <message>
        <source>Möglichkeit ein Gerät mit benutzer- oder anwendungsspezifischen Informationen zu kennzeichnen</source>
        <translation>Lets you mark a device with user- or application-specific information</translation>
    </message>
    <message>
        <source>Störechoausblendung: Bereich 1</source>
        <translation>Interference-echo suppression: zone 1</translation>
    </message>
    <message>
        <source>Störechoausblendung Bereich 1 Start</source>
        <translation>Interference-echo suppression zone 1 start</translation>
    </message>
    <message>
        <source>Störechoausblendung Bereich 1 Breite</source>
        <translation>Interference-echo suppression zone 1 width</translation>
    </message>
    <message>
        <source>Störechoausblendung Bereich 1 Stärke</source>
        <translation>Interference-echo suppression zone 1 strength</translation>
    </message>
    <message>
        <source>Störechoausblendung: Bereich 2</source>
        <translation>Interference-echo suppression: zone 2</translation>
    </message>
    <message>
        <source>Störechoausblendung Bereich 2 Start</source>
        <translation>Interference-echo suppression zone 2 start</translation>
    </message>
    <message>
        <source>Störechoausblendung Bereich 2 Breite</source>
        <translation>Interference-echo suppression zone 2 width</translation>
    </message>
    <message>
        <source>Störechoausblendung Bereich 2 Stärke</source>
        <translation>Interference-echo suppression zone 2 strength</translation>
    </message>
    <message>
        <source>Störechoausblendung: Bereich 3</source>
        <translation>Interference-echo suppression: zone 3</translation>
    </message>
    <message>
        <source>Störechoausblendung Bereich 3 Start</source>
        <translation>Interference-echo suppression zone 3 start</translation>
    </message>
    <message>
        <source>Störechoausblendung Bereich 3 Breite</source>
        <translation>Interference-echo suppression zone 3 width</translation>
    </message>
    <message>
        <source>Störechoausblendung Bereich 3 Stärke</source>
        <translation>Interference-echo suppression zone 3 strength</translation>
    </message>
    <message>
        <source>Störechoausblendung</source>
        <translation>Interference-echo suppression</translation>
    </message>
    <message>
        <source>Bereich %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>Einzelpunkt</source>
        <translation>Single point</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Zweipunkt</source>
        <translation>Two-point</translation>
    </message>
    <message>
        <source>Einzelp.+ Offset</source>
        <translation>Single pt. + offset</translation>
    </message>
    <message>
        <source>Fenster ± Offset</source>
        <translation>Window ± offset</translation>
    </message>
    <message>
        <source>Hysterese in mm</source>
        <translation>Hysteresis in mm</translation>
    </message>
    <message>
        <source>Einschaltverzögerung</source>
        <translation>Switch-on delay</translation>
    </message>
    <message>
        <source>Ausschaltverzögerung</source>
        <translation>Switch-off delay</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>D1-SSC2 wird antivalent zu D2-SSC1 geschaltet</source>
        <translation>D1-SSC2 switches complementary to D2-SSC1</translation>
    </message>
    <message>
        <source>Schaltpunkt 1</source>
        <translation>Switch point 1</translation>
    </message>
    <message>
        <source>Schaltpunkt 2</source>
        <translation>Switch point 2</translation>
    </message>
    <message>
        <source>Logik</source>
        <translation>Logic</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hysteresis</translation>
    </message>
    <message>
        <source>Die max. Anzeichen für das anwendungsspezifische Kenzeichen beträgt 32</source>
        <translation>The application-specific tag holds at most 32 characters</translation>
    </message>
    <message>
        <source>Schmal / Gering</source>
        <translation>Narrow / Low</translation>
    </message>
    <message>
        <source>Normal / Standard</source>
        <translation>Normal / Standard</translation>
    </message>
    <message>
        <source>Breit / Hoch</source>
        <translation>Wide / High</translation>
    </message>
    <message>
        <source>Einstellung der Schallfeldbreite</source>
        <translation>Setting of the sound-field width</translation>
    </message>
    <message>
        <source>Antivalent</source>
        <translation>Antivalent</translation>
    </message>
    <message>
        <source>Anzahl Echos</source>
        <translation>Number of echoes</translation>
    </message>
    <message>
        <source>Trigger1 State</source>
        <translation>Trigger1 state</translation>
    </message>
    <message>
        <source>Trigger2 State</source>
        <translation>Trigger2 state</translation>
    </message>
    <message>
        <source>Batterie Spannung</source>
        <translation>Battery voltage</translation>
    </message>
    <message>
        <source>Ladezustand mAh</source>
        <translation>Charge level mAh</translation>
    </message>
    <message>
        <source>System State</source>
        <translation>System state</translation>
    </message>
    <message>
        <source>chargeState</source>
        <translation>chargeState</translation>
    </message>
    <message>
        <source>chargeHostState</source>
        <translation>chargeHostState</translation>
    </message>
    <message>
        <source>versorgung Pfad</source>
        <translation>Supply path</translation>
    </message>
    <message>
        <source>ext. Teach Pin 2</source>
        <translation>ext. teach pin 2</translation>
    </message>
    <message>
        <source>Einschaltverz.</source>
        <translation>On delay</translation>
    </message>
    <message>
        <source>Ausschaltverz.</source>
        <translation>Off delay</translation>
    </message>
    <message>
        <source>Empf.-Hyst. D2</source>
        <translation>Sens. hyst. D2</translation>
    </message>
    <message>
        <source>Die Hilfeseite konnte nicht geöffnet werden: es ist kein Programm zum Anzeigen von HTML-Seiten eingerichtet.
Öffnen Sie die Seite in einem Browser:
%1</source>
        <translation>The help page could not be opened: no program for viewing HTML pages is set up.
Open the page in a browser:
%1</translation>
    </message>
    <message>
        <source>Die Hilfeseite konnte nicht geöffnet werden: die Datei fehlt.
%1</source>
        <translation>The help page could not be opened: the file is missing.
%1</translation>
    </message>
    <message>
        <source>Parameter geschrieben</source>
        <translation>Parameters written</translation>
    </message>
    <message>
        <source>Parameter nicht geschrieben</source>
        <translation>Parameters not written</translation>
    </message>
    <message>
        <source>Diese Sensorart wird nicht dekodiert, es wird nichts geschrieben.</source>
        <translation>This kind of sensor is not decoded, nothing is written.</translation>
    </message>
    <message>
        <source>Während des Betriebs an Quillbridge werden die Steuereingänge C1 - C3 ignoriert.</source>
        <translation>While connected to Quillbridge the control inputs C1 - C3 are ignored.</translation>
    </message>
    <message>
        <source>Trägermaterial vorhanden</source>
        <translation>Carrier material present</translation>
    </message>
    <message>
        <source>Trägermaterial fehlt</source>
        <translation>Carrier material missing</translation>
    </message>
    <message>
        <source>Teach-in erfolgreich</source>
        <translation>Teach-in successful</translation>
    </message>
    <message>
        <source>Teach-in fehlgeschlagen</source>
        <translation>Teach-in failed</translation>
    </message>
    <message>
        <source>Fehletikett</source>
        <translation>Missing label</translation>
    </message>
    <message>
        <source>Etikett vorhanden</source>
        <translation>Label present</translation>
    </message>
    <message>
        <source>Schwellenwert 1 (%)</source>
        <translation>Threshold 1 (%)</translation>
    </message>
    <message>
        <source>Schwellenwert 2 (%)</source>
        <translation>Threshold 2 (%)</translation>
    </message>
    <message>
        <source>für senkrechte Montage</source>
        <translation>for vertical mounting</translation>
    </message>
    <message>
        <source>&lt;= 900 µs</source>
        <translation>&lt;= 900 µs</translation>
    </message>
    <message>
        <source>&lt;= 450 µs</source>
        <translation>&lt;= 450 µs</translation>
    </message>
    <message>
        <source>Funktion D2</source>
        <translation>Function D2</translation>
    </message>
    <message>
        <source>Anzeige Trägermaterial</source>
        <translation>Carrier material display</translation>
    </message>
    <message>
        <source>Anzeige Teach-in</source>
        <translation>Teach-in display</translation>
    </message>
    <message>
        <source>D1 geschaltet bei</source>
        <translation>D1 switched on</translation>
    </message>
    <message>
        <source>Trägermaterial</source>
        <translation>Carrier material</translation>
    </message>
    <message>
        <source>Etikett/Spleiß</source>
        <translation>Label/splice</translation>
    </message>
    <message>
        <source>D2 geschaltet bei</source>
        <translation>D2 switched on</translation>
    </message>
    <message>
        <source>Funktion C2</source>
        <translation>Function C2</translation>
    </message>
    <message>
        <source>Master/Slave aktivieren</source>
        <translation>Enable master/slave</translation>
    </message>
    <message>
        <source>aut. Nachführung aktivieren</source>
        <translation>Enable auto tracking</translation>
    </message>
    <message>
        <source>autom. Nachführung an</source>
        <translation>Auto tracking on</translation>
    </message>
    <message>
        <source>Taster gesperrt</source>
        <translation>Buttons locked</translation>
    </message>
    <message>
        <source>Synchronisation aktiv</source>
        <translation>Synchronisation active</translation>
    </message>
    <message>
        <source>Ansprechzeit</source>
        <translation>Response time</translation>
    </message>
    <message>
        <source>Schaltfahne</source>
        <translation>Switching flag</translation>
    </message>
    <message>
        <source>Schaltschwelle in %</source>
        <translation>Switching threshold in %</translation>
    </message>
    <message>
        <source>Empfohlen: 80% (gilt nur für Spleißsensor)</source>
        <translation>Recommended: 80% (splice sensor only)</translation>
    </message>
    <message>
        <source>Achtung! Änderung wirkt erst nach Teach-in</source>
        <translation>Caution! The change takes effect after teach-in</translation>
    </message>
    <message>
        <source>SwiftLearn Methode</source>
        <translation>SwiftLearn method</translation>
    </message>
    <message>
        <source>Standard Teach-in Methoden</source>
        <translation>Standard teach-in methods</translation>
    </message>
    <message>
        <source>SwiftLearn Etikettensensor</source>
        <translation>SwiftLearn label sensor</translation>
    </message>
    <message>
        <source>SwiftLearn Spleißsensor</source>
        <translation>SwiftLearn splice sensor</translation>
    </message>
    <message>
        <source>Teach-in Etikett</source>
        <translation>Teach-in label</translation>
    </message>
    <message>
        <source>statisches Teach-in</source>
        <translation>static teach-in</translation>
    </message>
    <message>
        <source>dynamisches Teach-in</source>
        <translation>dynamic teach-in</translation>
    </message>
    <message>
        <source>Teach-in Spleiß</source>
        <translation>Teach-in splice</translation>
    </message>
    <message>
        <source>Funktion D</source>
        <translation>Function D</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Anzeige Fehletikett</source>
        <translation>Missing label display</translation>
    </message>
    <message>
        <source>D geschaltet bei</source>
        <translation>D switched on</translation>
    </message>
    <message>
        <source>F geschaltet bei</source>
        <translation>F switched on</translation>
    </message>
    <message>
        <source>SwiftLearn</source>
        <translation>SwiftLearn</translation>
    </message>
    <message>
        <source>SwiftLearn aktiv</source>
        <translation>SwiftLearn active</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Spleiss</source>
        <translation>Splice</translation>
    </message>
    <message>
        <source>Spleißsensor schaltet auf</source>
        <translation>Splice sensor switches on</translation>
    </message>
    <message>
        <source>oberen Grenzwert</source>
        <translation>upper limit</translation>
    </message>
    <message>
        <source>unteren Grenzwert</source>
        <translation>lower limit</translation>
    </message>
    <message>
        <source>Teach-in Feedback Modus</source>
        <translation>Teach-in feedback mode</translation>
    </message>
    <message>
        <source>Inaktiv</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Feedback auf Pin 2 und Pin 4</source>
        <translation>Feedback on pin 2 and pin 4</translation>
    </message>
    <message>
        <source>Feedback auf Pin 2</source>
        <translation>Feedback on pin 2</translation>
    </message>
    <message>
        <source>Feedback auf Pin 4</source>
        <translation>Feedback on pin 4</translation>
    </message>
    <message>
        <source>Der %1 arbeitet als Etikettensensor</source>
        <translation>The %1 works as a label sensor</translation>
    </message>
    <message>
        <source>Der %1 arbeitet als Spleißsensor</source>
        <translation>The %1 works as a splice sensor</translation>
    </message>
    <message>
        <source> mit SwiftLearn</source>
        <translation> with SwiftLearn</translation>
    </message>
    <message>
        <source>Filterstärke</source>
        <translation>Filter strength</translation>
    </message>
    <message>
        <source>Filterstärke 0...255</source>
        <translation>Filter strength 0...255</translation>
    </message>
    <message>
        <source>LEDs aus 30 Sekunden nach letztem Tastendruck</source>
        <translation>LEDs off 30 seconds after the last key press</translation>
    </message>
    <message>
        <source>Kennlinienlinearisierung</source>
        <translation>Characteristic linearisation</translation>
    </message>
    <message>
        <source>Analogausgang</source>
        <translation>Analogue output</translation>
    </message>
    <message>
        <source>Schaltausgang / Analogausgang</source>
        <translation>Switching output / analog output</translation>
    </message>
    <message>
        <source>Öffner / invertiert</source>
        <translation>Normally closed / inverted</translation>
    </message>
    <message>
        <source>Schließer / nicht invertiert</source>
        <translation>Normally open / not inverted</translation>
    </message>
    <message>
        <source>Schaltausgang</source>
        <translation>Switching output</translation>
    </message>
    <message>
        <source>Filtertyp</source>
        <translation>Filter type</translation>
    </message>
    <message>
        <source>Filtertyp 0=Filter aus, 1=gleitender Mittelwert, 2=Medianfilter</source>
        <translation>Filter type 0=filter off, 1=moving average, 2=median filter</translation>
    </message>
    <message>
        <source>Filterstärke 0...9</source>
        <translation>Filter strength 0...9</translation>
    </message>
    <message>
        <source>Mitte Schaltfenster</source>
        <translation>Window centre</translation>
    </message>
    <message>
        <source>Breite Schaltfenster (gilt auch für LEDs)</source>
        <translation>Window width (also for LEDs)</translation>
    </message>
    <message>
        <source>Spannung steigend</source>
        <translation>Voltage rising</translation>
    </message>
    <message>
        <source>Spannung fallend</source>
        <translation>Voltage falling</translation>
    </message>
    <message>
        <source>Strom steigend</source>
        <translation>Current rising</translation>
    </message>
    <message>
        <source>Strom fallend</source>
        <translation>Current falling</translation>
    </message>
    <message>
        <source> fällt bei höherer Abdeckung</source>
        <translation> falls with higher coverage</translation>
    </message>
    <message>
        <source> steigt bei höherer Abdeckung</source>
        <translation> rises with higher coverage</translation>
    </message>
    <message>
        <source>set C1</source>
        <translation>set C1</translation>
    </message>
    <message>
        <source>rel C1</source>
        <translation>release C1</translation>
    </message>
    <message>
        <source>gak send</source>
        <translation>gak send</translation>
    </message>
    <message>
        <source>Bitte räumen Sie die Sensorgabel frei und bestätigen mit OK</source>
        <translation>Please clear the sensor fork and confirm with OK</translation>
    </message>
    <message>
        <source>Bitte bringen Sie das Material vollständig in die Sensorgabel und bestätigen mit OK</source>
        <translation>Please place the material fully in the sensor fork and confirm with OK</translation>
    </message>
    <message>
        <source>Bitte bringen Sie die Bahnkante mittig in die Sensorgabel.</source>
        <translation>Please place the web edge in the middle of the sensor fork.</translation>
    </message>
    <message>
        <source>Abgleich bei freigeräumter Sensorgabel</source>
        <translation>Calibration with the sensor fork clear</translation>
    </message>
    <message>
        <source>Abgleich bei 100% abgedeckter Sensorgabel</source>
        <translation>Calibration with the sensor fork 100% covered</translation>
    </message>
    <message>
        <source>Abgleich bei 50% abgedeckter Sensorgabel</source>
        <translation>Calibration with the sensor fork 50% covered</translation>
    </message>
    <message>
        <source>Frei-Abgleich erfolgreich durchgeführt</source>
        <translation>Clear calibration completed successfully</translation>
    </message>
    <message>
        <source>Voll-Abgleich erfolgreich durchgeführt</source>
        <translation>Full calibration completed successfully</translation>
    </message>
    <message>
        <source>50%-Abgleich erfolgreich durchgeführt</source>
        <translation>50% calibration completed successfully</translation>
    </message>
    <message>
        <source>Fehler beim Frei-Abgleich!</source>
        <translation>Error in the clear calibration!</translation>
    </message>
    <message>
        <source>Fehler beim Voll-Abgleich!</source>
        <translation>Error in the full calibration!</translation>
    </message>
    <message>
        <source>Fehler beim 50%-Abgleich!</source>
        <translation>Error in the 50% calibration!</translation>
    </message>
    <message>
        <source>Frei-Abgleich</source>
        <translation>Clear calibration</translation>
    </message>
    <message>
        <source>Voll-Abgleich</source>
        <translation>Full calibration</translation>
    </message>
    <message>
        <source>50%-Abgleich</source>
        <translation>50% calibration</translation>
    </message>
    <message>
        <source>Taste und Pin 5 aktiv</source>
        <translation>Button and pin 5 active</translation>
    </message>
    <message>
        <source>Taste und Pin 2 aktiv</source>
        <translation>Button and pin 2 active</translation>
    </message>
    <message>
        <source>Nur Pin 5 aktiv</source>
        <translation>Pin 5 only active</translation>
    </message>
    <message>
        <source>Nur Pin 2 aktiv</source>
        <translation>Pin 2 only active</translation>
    </message>
    <message>
        <source>Taste und Pin 5</source>
        <translation>Button and pin 5</translation>
    </message>
    <message>
        <source>Taste und Pin 2</source>
        <translation>Button and pin 2</translation>
    </message>
    <message>
        <source> (dynamisch geteacht)</source>
        <translation> (taught dynamically)</translation>
    </message>
    <message>
        <source> (statisch geteacht)</source>
        <translation> (taught statically)</translation>
    </message>
    <message>
        <source>Materialabhängige Ansprechzeit = %1 µs, Achtung! mit Quillbridge fest auf %2 ms.</source>
        <translation>Material-dependent response time = %1 µs, note: fixed at %2 ms with Quillbridge.</translation>
    </message>
    <message>
        <source>Statisch deaktiviert</source>
        <translation>Statically deactivated</translation>
    </message>
    <message>
        <source>Nur niedriger Schwellenwert (SP1) (Etikett/Spleiß)</source>
        <translation>Low threshold only (SP1) (label/splice)</translation>
    </message>
    <message>
        <source>Beide Schwellenwerte (SP1 und SP2) (Spleiß)</source>
        <translation>Both thresholds (SP1 and SP2) (splice)</translation>
    </message>
    <message>
        <source>Nur hoher Schwellenwert (SP2) (Spleiß)</source>
        <translation>High threshold only (SP2) (splice)</translation>
    </message>
    <message>
        <source>High aktiv</source>
        <translation>Active high</translation>
    </message>
    <message>
        <source>Low aktiv</source>
        <translation>Active low</translation>
    </message>
    <message>
        <source>Bahnriss</source>
        <translation>Web break</translation>
    </message>
    <message>
        <source>Fehlendes Etikett</source>
        <translation>Label missing</translation>
    </message>
    <message>
        <source>Ungleiche Etikettenlänge</source>
        <translation>Unequal label length</translation>
    </message>
    <message>
        <source>Nur Taste aktiv</source>
        <translation>Button only active</translation>
    </message>
    <message>
        <source>Teach-in Methode</source>
        <translation>Teach-in method</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Find me!</source>
        <translation>Find me!</translation>
    </message>
    <message>
        <source>Schwellenwert Spleiß (%)</source>
        <translation>Splice threshold (%)</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Teach-in Eingang</source>
        <translation>Teach-in input</translation>
    </message>
    <message>
        <source>Teach-in</source>
        <translation>Teach-in</translation>
    </message>
    <message>
        <source>Teach-in Taster und Pin 5 aktiv</source>
        <translation>Teach-in key and pin 5 active</translation>
    </message>
    <message>
        <source>Teach-in Taster aktiv, Teach-in Pin 5 inaktiv</source>
        <translation>Teach-in key active, teach-in pin 5 inactive</translation>
    </message>
    <message>
        <source>Teach-in Taster inaktiv, Teach-in Pin 5 aktiv</source>
        <translation>Teach-in key inactive, teach-in pin 5 active</translation>
    </message>
    <message>
        <source>Teach-in Taster und Pin 5 inaktiv</source>
        <translation>Teach-in key and pin 5 inactive</translation>
    </message>
    <message>
        <source>ADDON 1 für die neue qrv mit IOL</source>
        <translation>ADDON 1 for the new qrv with IOL</translation>
    </message>
    <message>
        <source>ADDON 2 für die neue qrv mit IOL</source>
        <translation>ADDON 2 for the new qrv with IOL</translation>
    </message>
    <message>
        <source>Error: neither gak nor gav</source>
        <translation>Error: neither gak nor gav</translation>
    </message>
    <message>
        <source>Funktion %1</source>
        <translation>Function %1</translation>
    </message>
    <message>
        <source>%1 geschaltet bei</source>
        <translation>%1 switched on</translation>
    </message>
    <message>
        <source>automatisch: Die Ansprechzeit stellt sich materialabhängig automatisch ein.</source>
        <translation>automatic: the response time adjusts itself to the material.</translation>
    </message>
    <message>
        <source>senkrechte Montage: Die Ansprechzeit wird fest eingestellt auf 2 ms</source>
        <translation>vertical mounting: the response time is fixed at 2 ms</translation>
    </message>
    <message>
        <source>Die Ansprechzeit des Sensors beträgt %1 µs</source>
        <translation>The sensor&apos;s response time is %1 µs</translation>
    </message>
    <message>
        <source>Schaltausgang </source>
        <translation>Switching output </translation>
    </message>
    <message>
        <source>Taster aktiv</source>
        <translation>Key active</translation>
    </message>
    <message>
        <source>Die im Sensor eingestellte Einschaltverzögerung wird von %s nicht unterstützt.
Die Einschaltverzögerung wird nicht aktiviert.</source>
        <translation>The switch-on delay set in the sensor is not supported by %s.
The switch-on delay will not be activated.</translation>
    </message>
    <message>
        <source>Die im Sensor eingestellte Filtermethode wird von %s nicht unterstützt.
Die Filtereinstellung wird auf Werkseinstellung zurückgesetzt.</source>
        <translation>The filter method set in the sensor is not supported by %s.
The filter setting will be reset to the factory setting.</translation>
    </message>
    <message>
        <source>Bei deaktiviertem ext. Teach ist Synchronisation/Multiplexbetrieb aktiv.</source>
        <translation>With ext. teach deactivated, synchronisation/multiplex mode is active.</translation>
    </message>
</context>
<context>
    <name>TMessaskDlg</name>
    <message>
        <source>Messwertdarstellung</source>
        <translation>Measured value display</translation>
    </message>
    <message>
        <source>Wählen Sie die Art der Messwertdarstellung</source>
        <translation>Choose how the measured values are displayed</translation>
    </message>
    <message>
        <source>&amp;Numerisch</source>
        <translation>&amp;Numeric</translation>
    </message>
    <message>
        <source>hier klicken für numerische Darstellung </source>
        <translation>click here for the numeric display </translation>
    </message>
    <message>
        <source>&amp;Messwertschreiber</source>
        <translation>&amp;Recorder</translation>
    </message>
    <message>
        <source>hier klicken für Darstellung als Messwertschreiber</source>
        <translation>click here for the recorder display</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>TNumericDlg</name>
    <message>
        <source>Art.Nr</source>
        <translation>Art. no.</translation>
    </message>
    <message>
        <source>Numerisch</source>
        <translation>Numeric</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Bitte warten ...</source>
        <translation>Please wait ...</translation>
    </message>
</context>
<context>
    <name>TOpen_Dlg</name>
    <message>
        <source>Parameter laden</source>
        <translation>Load parameters</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Öffnen mit</source>
        <translation>Open by</translation>
    </message>
    <message>
        <source>&amp;Artikelnummer/Sensorname</source>
        <translation>&amp;Article number/sensor name</translation>
    </message>
    <message>
        <source>&amp;Dateiname</source>
        <translation>&amp;File name</translation>
    </message>
    <message>
        <source>Parameterdatei entweder mit Artikelnummer und Sensorname oder Dateiname darstellen</source>
        <translation>Show parameter files either by article number and sensor name or by file name</translation>
    </message>
    <message>
        <source>Sortierung</source>
        <translation>Sort order</translation>
    </message>
    <message>
        <source>Sensorname</source>
        <translation>Sensor name</translation>
    </message>
    <message>
        <source>Artikelnummer</source>
        <translation>Article number</translation>
    </message>
    <message>
        <source>Dateityp</source>
        <translation>File type</translation>
    </message>
    <message>
        <source>Anwender (*.qe1)</source>
        <translation>User (*.qe1)</translation>
    </message>
    <message>
        <source>Default (*.qel)</source>
        <translation>Default (*.qel)</translation>
    </message>
    <message>
        <source>Anwender-Datei oder Default-Datei anzeigen</source>
        <translation>Show user files or default files</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>nicht gefunden</source>
        <translation>not found</translation>
    </message>
    <message>
        <source>Sensorname:</source>
        <translation>Sensor name:</translation>
    </message>
    <message>
        <source>Verzeichnis:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Sensor auswählen</source>
        <translation>Choose a sensor</translation>
    </message>
    <message>
        <source>Verzeichnisbaum</source>
        <translation>Folder tree</translation>
    </message>
    <message>
        <source>Laufwerk:</source>
        <translation>Drive:</translation>
    </message>
    <message>
        <source>Wahl des Laufwerkes / Partition</source>
        <translation>Choice of drive / partition</translation>
    </message>
    <message>
        <source>existiert nicht.</source>
        <translation>does not exist.</translation>
    </message>
    <message>
        <source>Parameterdatei %1 nicht gefunden</source>
        <translation>Parameter file %1 not found</translation>
    </message>
</context>
<context>
    <name>TParamList</name>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Artikelnummer</source>
        <translation>Article number</translation>
    </message>
    <message>
        <source>Sensortyp</source>
        <translation>Sensor type</translation>
    </message>
    <message>
        <source>Chargennummer</source>
        <translation>Batch number</translation>
    </message>
    <message>
        <source>interne Parameter</source>
        <translation>internal parameters</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>AN</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>AUS</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Sync/Multiplex</source>
        <translation>Sync/Multiplex</translation>
    </message>
    <message>
        <source>Anz. Multiplexteilnehmer</source>
        <translation>No. of multiplex devices</translation>
    </message>
    <message>
        <source>Grenztastweite</source>
        <translation>Limit scanning range</translation>
    </message>
    <message>
        <source>Vordergrundausblendung</source>
        <translation>Foreground suppression</translation>
    </message>
    <message>
        <source>Temperaturkompensation</source>
        <translation>Temperature compensation</translation>
    </message>
    <message>
        <source>TapSense</source>
        <translation>TapSense</translation>
    </message>
    <message>
        <source>PairCopy Master</source>
        <translation>PairCopy master</translation>
    </message>
    <message>
        <source>Filtertyp</source>
        <translation>Filter type</translation>
    </message>
    <message>
        <source>Filterintensität(Entfernung)</source>
        <translation>Filter strength (moving away)</translation>
    </message>
    <message>
        <source>Filterintensität(Näherung)</source>
        <translation>Filter strength (approaching)</translation>
    </message>
    <message>
        <source>Mittelwertfilter</source>
        <translation>Averaging filter</translation>
    </message>
    <message>
        <source>Toleranzbandfilter</source>
        <translation>Tolerance-band filter</translation>
    </message>
    <message>
        <source>Filterstärke</source>
        <translation>Filter strength</translation>
    </message>
    <message>
        <source>Einschaltverzögerung</source>
        <translation>Switch-on delay</translation>
    </message>
    <message>
        <source>Wiederholrate</source>
        <translation>Repetition rate</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>variabel</source>
        <translation>variable</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>Empfindlichkeit</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>Schaltausgang </source>
        <translation>Switching output </translation>
    </message>
    <message>
        <source>Schließer</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Öffner</source>
        <translation>NC</translation>
    </message>
    <message>
        <source>Fensterbetrieb</source>
        <translation>Window mode</translation>
    </message>
    <message>
        <source>sensornaher Schaltpunkt</source>
        <translation>near switch point</translation>
    </message>
    <message>
        <source>sensornahe Hysterese</source>
        <translation>near hysteresis</translation>
    </message>
    <message>
        <source>sensornaher Hysteresepunkt</source>
        <translation>near hysteresis point</translation>
    </message>
    <message>
        <source>sensorferner Schaltpunkt</source>
        <translation>far switch point</translation>
    </message>
    <message>
        <source>sensorferne Hysterese</source>
        <translation>far hysteresis</translation>
    </message>
    <message>
        <source>sensorferner Hysteresepunkt</source>
        <translation>far hysteresis point</translation>
    </message>
    <message>
        <source>Analogausgang</source>
        <translation>Analogue output</translation>
    </message>
    <message>
        <source>steigende Kennlinie</source>
        <translation>rising characteristic</translation>
    </message>
    <message>
        <source>fallende Kennlinie</source>
        <translation>falling characteristic</translation>
    </message>
    <message>
        <source>sensornahe Fenstergrenze</source>
        <translation>near window limit</translation>
    </message>
    <message>
        <source>sensorferne Fenstergrenze</source>
        <translation>far window limit</translation>
    </message>
    <message>
        <source>Endwertbegrenzung</source>
        <translation>End-value limit</translation>
    </message>
    <message>
        <source>Ausgangstyp</source>
        <translation>Output type</translation>
    </message>
    <message>
        <source>I/U automatisch</source>
        <translation>I/U automatic</translation>
    </message>
    <message>
        <source>Spannung</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>Strom</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Verstärkung</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Schaltschwelle</source>
        <translation>Switching threshold</translation>
    </message>
    <message>
        <source>Sendeimpulse</source>
        <translation>Transmit pulses</translation>
    </message>
    <message>
        <source>Ausschaltverzögerung</source>
        <translation>Switch-off delay</translation>
    </message>
    <message>
        <source>Doppelbogen</source>
        <translation>Double sheet</translation>
    </message>
    <message>
        <source>Einzelbogen</source>
        <translation>Single sheet</translation>
    </message>
    <message>
        <source>Fehlbogen</source>
        <translation>Missing sheet</translation>
    </message>
    <message>
        <source>Übersteuerung</source>
        <translation>Overload</translation>
    </message>
    <message>
        <source>Seite %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Parameter Liste</source>
        <translation>Parameter list</translation>
    </message>
    <message>
        <source>&amp;Mail</source>
        <translation>&amp;Mail</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Paramterliste auf Drucker ausgeben</source>
        <translation>Print the parameter list</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Parameterliste schließen</source>
        <translation>Close the parameter list</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Ihre Anmerkungen</source>
        <translation>Your notes</translation>
    </message>
    <message>
        <source>Schreiben Sie Ihre Anmerkungen hier hinein</source>
        <translation>Write your notes here</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Der Drucker konnte nicht gestartet werden.</source>
        <translation>The printer could not be started.</translation>
    </message>
    <message>
        <source>Der Druck konnte nicht abgeschlossen werden.</source>
        <translation>The print could not be completed.</translation>
    </message>
    <message>
        <source>Achtung: Die Liste zeigt den letzten gültigen Parametersatz.</source>
        <translation>Caution: the list shows the last valid parameter set.</translation>
    </message>
</context>
<context>
    <name>TPasswordDlg</name>
    <message>
        <source>Paßwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Paßwort eingeben:</source>
        <translation>Enter the password:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>TSchreibDlg</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Startphase</source>
        <translation>Start phase</translation>
    </message>
    <message>
        <source>Aufheizphase Abgleich</source>
        <translation>Warm-up phase calibration</translation>
    </message>
    <message>
        <source>Aufheizphase Kalt</source>
        <translation>Warm-up phase cold</translation>
    </message>
    <message>
        <source>Aufheizphase Warm</source>
        <translation>Warm-up phase warm</translation>
    </message>
    <message>
        <source>Betrieb</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Artikelnummer</source>
        <translation>Article number</translation>
    </message>
    <message>
        <source>Blindzone</source>
        <translation>Blind zone</translation>
    </message>
    <message>
        <source>Vordergrundausblendung</source>
        <translation>Foreground suppression</translation>
    </message>
    <message>
        <source>sensorferne Fenstergrenze</source>
        <translation>Far window limit</translation>
    </message>
    <message>
        <source>sensornahe Fenstergrenze</source>
        <translation>Near window limit</translation>
    </message>
    <message>
        <source>Topmark</source>
        <translation>Top mark</translation>
    </message>
    <message>
        <source>D1 sensorferner Schaltpunkt</source>
        <translation>D1 far switching point</translation>
    </message>
    <message>
        <source>D1 sensorferner Hysteresepunkt</source>
        <translation>D1 far hysteresis point</translation>
    </message>
    <message>
        <source>D1 sensornaher Hysteresepunkt</source>
        <translation>D1 near hysteresis point</translation>
    </message>
    <message>
        <source>D1 sensornaher Schaltpunkt</source>
        <translation>D1 near switching point</translation>
    </message>
    <message>
        <source>D2 sensorferner Schaltpunkt</source>
        <translation>D2 far switching point</translation>
    </message>
    <message>
        <source>D2 sensorferner Hysteresepunkt</source>
        <translation>D2 far hysteresis point</translation>
    </message>
    <message>
        <source>D2 sensornaher Hysteresepunkt</source>
        <translation>D2 near hysteresis point</translation>
    </message>
    <message>
        <source>D2 sensornaher Schaltpunkt</source>
        <translation>D2 near switching point</translation>
    </message>
    <message>
        <source>D3 sensorferner Schaltpunkt</source>
        <translation>D3 far switching point</translation>
    </message>
    <message>
        <source>D3 sensorferner Hysteresepunkt</source>
        <translation>D3 far hysteresis point</translation>
    </message>
    <message>
        <source>D3 sensornaher Hysteresepunkt</source>
        <translation>D3 near hysteresis point</translation>
    </message>
    <message>
        <source>D3 sensornaher Schaltpunkt</source>
        <translation>D3 near switching point</translation>
    </message>
    <message>
        <source>D4 sensorferner Schaltpunkt</source>
        <translation>D4 far switching point</translation>
    </message>
    <message>
        <source>D4 sensorferner Hysteresepunkt</source>
        <translation>D4 far hysteresis point</translation>
    </message>
    <message>
        <source>D4 sensornaher Hysteresepunkt</source>
        <translation>D4 near hysteresis point</translation>
    </message>
    <message>
        <source>D4 sensornaher Schaltpunkt</source>
        <translation>D4 near switching point</translation>
    </message>
    <message>
        <source>Messwertschreiber</source>
        <translation>Measurement recorder</translation>
    </message>
    <message>
        <source>&amp;Protokoll</source>
        <translation>&amp;Log</translation>
    </message>
    <message>
        <source>&amp;Sensor unten</source>
        <translation>&amp;Sensor below</translation>
    </message>
    <message>
        <source>Wahl der Sensorposition (Sensor zeigt nach oben/unten)</source>
        <translation>Choose the sensor position (sensor points up/down)</translation>
    </message>
    <message>
        <source>&amp;Lösche</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>Löschen der aufgezeichneten Messwerte</source>
        <translation>Clear the recorded measurements</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Triggerlevel</source>
        <translation>Trigger level</translation>
    </message>
    <message>
        <source>Min.:</source>
        <translation>Min.:</translation>
    </message>
    <message>
        <source>Max.:</source>
        <translation>Max.:</translation>
    </message>
    <message>
        <source>Aufwärmphase</source>
        <translation>Warm-up phase</translation>
    </message>
    <message>
        <source>3.Messwert</source>
        <translation>3rd value</translation>
    </message>
    <message>
        <source>ungefiltert</source>
        <translation>unfiltered</translation>
    </message>
    <message>
        <source>gefiltert</source>
        <translation>filtered</translation>
    </message>
    <message>
        <source>Versatz</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Signal- stabilität</source>
        <translation>Signal stability</translation>
    </message>
    <message>
        <source>Signal- level</source>
        <translation>Signal level</translation>
    </message>
    <message>
        <source>Persist</source>
        <translation>Persist</translation>
    </message>
    <message>
        <source>&amp;Trigger</source>
        <translation>&amp;Trigger</translation>
    </message>
    <message>
        <source>Trigger und Markierungen anzeigen/verbergen</source>
        <translation>Show/hide trigger and markers</translation>
    </message>
    <message>
        <source>Markierungen</source>
        <translation>Markers</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Measured values</translation>
    </message>
    <message>
        <source>Wahl der Triggerbedingung</source>
        <translation>Choose the trigger condition</translation>
    </message>
    <message>
        <source>triggern auf</source>
        <translation>trigger on</translation>
    </message>
    <message>
        <source>steigende Flanke</source>
        <translation>rising edge</translation>
    </message>
    <message>
        <source>fallende Flanke</source>
        <translation>falling edge</translation>
    </message>
    <message>
        <source>triggerung auf steigende/fallende Flanke</source>
        <translation>trigger on rising/falling edge</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>Zeitmarkierungen</source>
        <translation>Time marks</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>every</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>measurements</translation>
    </message>
    <message>
        <source>Zoom X</source>
        <translation>Zoom X</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Alle an</source>
        <translation>All on</translation>
    </message>
    <message>
        <source>obere Schaltschwelle</source>
        <translation>upper switching threshold</translation>
    </message>
    <message>
        <source>temporäre Schaltschwelle</source>
        <translation>temporary switching threshold</translation>
    </message>
    <message>
        <source>Schaltpunkte</source>
        <translation>Switching points</translation>
    </message>
    <message>
        <source>Einstellung = Normal</source>
        <translation>Setting = normal</translation>
    </message>
    <message>
        <source>Bitte warten ...</source>
        <translation>Please wait ...</translation>
    </message>
    <message>
        <source>Reflektor</source>
        <translation>Reflector</translation>
    </message>
    <message>
        <source>Zylinder</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Schaltschwelle = %s</source>
        <translation>Switching threshold = %s</translation>
    </message>
    <message>
        <source>untere </source>
        <translation>Lower </translation>
    </message>
    <message>
        <source>obere </source>
        <translation>Upper </translation>
    </message>
    <message>
        <source>SSC1: Grenzen</source>
        <translation>SSC1: limits</translation>
    </message>
    <message>
        <source>SSC2: Grenzen</source>
        <translation>SSC2: limits</translation>
    </message>
    <message>
        <source>&amp;Sensor oben</source>
        <translation>&amp;Sensor above</translation>
    </message>
    <message>
        <source>schreibt Messwerte in eine Textdatei </source>
        <translation>writes measured values into a text file </translation>
    </message>
    <message>
        <source>Zoom Y</source>
        <translation>Zoom Y</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Alle grafischen Anzeigen werden während des Protokolls aus Performancegründen deaktiviert.</source>
        <translation>All graphic displays are switched off during the protocol for performance reasons.</translation>
    </message>
    <message>
        <source>Zoom wird ausgeschaltet</source>
        <translation>Zoom is switched off</translation>
    </message>
    <message>
        <source>danach können Sie neuen Zoom wählen</source>
        <translation>then you can choose a new zoom</translation>
    </message>
    <message>
        <source>Minimum &gt; Maximum, setzte maximalen Zoombereich</source>
        <translation>Minimum &gt; maximum, full zoom range set</translation>
    </message>
    <message>
        <source>Text (*.TXT)</source>
        <translation>Text (*.TXT)</translation>
    </message>
    <message>
        <source>Die Protokolldatei %1 konnte nicht geschrieben werden.</source>
        <translation>The protocol file %1 could not be written.</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
</context>
<context>
    <name>TSperren</name>
    <message>
        <source>Parameter senden</source>
        <translation>Send parameters</translation>
    </message>
    <message>
        <source>Datei sichern</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Messen</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp</translation>
    </message>
    <message>
        <source>Temp.Kompensation</source>
        <translation>Temp. compensation</translation>
    </message>
    <message>
        <source>_Paircopy</source>
        <translation>_Paircopy</translation>
    </message>
    <message>
        <source>TapSense</source>
        <translation>TapSense</translation>
    </message>
    <message>
        <source>Filtereinstellungen</source>
        <translation>Filter settings</translation>
    </message>
    <message>
        <source>Empfindlichkeit</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>Sync/Multiplex</source>
        <translation>Sync/multiplex</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Vordergrundausblendung</source>
        <translation>Foreground suppression</translation>
    </message>
    <message>
        <source>Tastweite</source>
        <translation>Detect range</translation>
    </message>
    <message>
        <source>Schaltausgang 1</source>
        <translation>Switching output 1</translation>
    </message>
    <message>
        <source>Schaltausgang 2</source>
        <translation>Switching output 2</translation>
    </message>
    <message>
        <source>Schaltausgang 3</source>
        <translation>Switching output 3</translation>
    </message>
    <message>
        <source>Schaltausgang 4</source>
        <translation>Switching output 4</translation>
    </message>
    <message>
        <source>Analogausgang</source>
        <translation>Analog output</translation>
    </message>
    <message>
        <source>Eingaben sperren / freigeben</source>
        <translation>Lock / unlock inputs</translation>
    </message>
    <message>
        <source>Folgende Parametereingaben können</source>
        <translation>These parameter inputs can be</translation>
    </message>
    <message>
        <source>aktiviert oder deaktiviert werden</source>
        <translation>enabled or disabled</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>Auf Wiedersehen</source>
        <translation>Goodbye</translation>
    </message>
    <message>
        <source>Bitte den Firmennamen (CompanyName) in den Versionsinformationen des Projekts korrigieren!</source>
        <translation>Please correct the company name (CompanyName) in the project&apos;s version information!</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
</context>
<context>
    <name>TTempDlg</name>
    <message>
        <source>Temperaturkompensation</source>
        <translation>Temperature compensation</translation>
    </message>
</context>
<context>
    <name>TTerminalDlg</name>
    <message>
        <source>%1 Terminal</source>
        <translation>%1 terminal</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Transmit</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receive</translation>
    </message>
    <message>
        <source> Baud rate </source>
        <translation> Baud rate </translation>
    </message>
    <message>
        <source>esc</source>
        <translation>esc</translation>
    </message>
    <message>
        <source>TM</source>
        <translation>TM</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Der Befehl TM ist nur für nyl+, hub+ und gavm Sensoren vorgesehen. Es wurde nichts gesendet.</source>
        <translation>The command TM is meant for nyl+, hub+ and gavm sensors only. Nothing was sent.</translation>
    </message>
</context>
<context>
    <name>TTimeDlg</name>
    <message>
        <source>jede Messung</source>
        <translation>every measurement</translation>
    </message>
    <message>
        <source>1 Sekunde</source>
        <translation>1 second</translation>
    </message>
    <message>
        <source>10 Sekunden</source>
        <translation>10 seconds</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>10 Minuten</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>1 Stunde</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>Messwertprotokoll</source>
        <translation>Measured-value protocol</translation>
    </message>
    <message>
        <source>Protokolldauer</source>
        <translation>Protocol duration</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Zyklus</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>TempCompPanel</name>
    <message>
        <source>Temperatur Komp.</source>
        <translation>Temperature comp.</translation>
    </message>
    <message>
        <source>Temperaturkompensation Ein/Aus</source>
        <translation>Temperature compensation on/off</translation>
    </message>
    <message>
        <source>TapSense</source>
        <translation>TapSense</translation>
    </message>
    <message>
        <source>TapSense AN/AUS</source>
        <translation>TapSense ON/OFF</translation>
    </message>
    <message>
        <source>ADD ON</source>
        <translation>ADD ON</translation>
    </message>
    <message>
        <source>Temperaturkompensation</source>
        <translation>Temperature compensation</translation>
    </message>
    <message>
        <source>Linearisierung</source>
        <translation>Linearisation</translation>
    </message>
    <message>
        <source>Spleißsensor schaltet auf</source>
        <translation>Splice sensor switches on</translation>
    </message>
    <message>
        <source>oberen Grenzwert</source>
        <translation>upper limit</translation>
    </message>
    <message>
        <source>unteren Grenzwert</source>
        <translation>lower limit</translation>
    </message>
</context>
<context>
    <name>VrtFilterPage</name>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Entf.</source>
        <translation>Dist.</translation>
    </message>
    <message>
        <source>Annäh.</source>
        <translation>Appr.</translation>
    </message>
    <message>
        <source>Mittelw.</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Tol.band</source>
        <translation>Tol. band</translation>
    </message>
</context>
<context>
    <name>VrtPage</name>
    <message>
        <source>geschützten Bereich auslesen</source>
        <translation>Read protected area</translation>
    </message>
</context>
<context>
    <name>VrtPlusPage</name>
    <message>
        <source>SSC1-D2</source>
        <translation>SSC1-D2</translation>
    </message>
    <message>
        <source>SSC2-D1</source>
        <translation>SSC2-D1</translation>
    </message>
    <message>
        <source>ASC1</source>
        <translation>ASC1</translation>
    </message>
    <message>
        <source>IO-Link</source>
        <translation>IO-Link</translation>
    </message>
    <message>
        <source>Bedienelemente</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>Temperaturkompensation</source>
        <translation>Temperature compensation</translation>
    </message>
    <message>
        <source>MUX_Sync</source>
        <translation>MUX_Sync</translation>
    </message>
    <message>
        <source>Flags 2</source>
        <translation>Flags 2</translation>
    </message>
    <message>
        <source>Strobe</source>
        <translation>Strobe</translation>
    </message>
    <message>
        <source>verk. BZ</source>
        <translation>red. BZ</translation>
    </message>
    <message>
        <source>0  - nix</source>
        <translation>0  - nothing</translation>
    </message>
    <message>
        <source>1  - Messdaten 0..255</source>
        <translation>1  - measured data 0..255</translation>
    </message>
    <message>
        <source>15 - 0,4 µs Messwertauflösung (LBF)</source>
        <translation>15 - 0.4 µs resolution of measured values (LBF)</translation>
    </message>
    <message>
        <source>16 - 1,0 µs Messwertauflösung (LBF)</source>
        <translation>16 - 1.0 µs resolution of measured values (LBF)</translation>
    </message>
    <message>
        <source>Blindzone</source>
        <translation>Blind zone</translation>
    </message>
    <message>
        <source>Vordergrundausblendung</source>
        <translation>Foreground suppression</translation>
    </message>
    <message>
        <source>SSC1.HY</source>
        <translation>SSC1.HY</translation>
    </message>
    <message>
        <source>SSC2.HY</source>
        <translation>SSC2.HY</translation>
    </message>
    <message>
        <source>ASC.S1</source>
        <translation>ASC.S1</translation>
    </message>
    <message>
        <source>ASC.S2</source>
        <translation>ASC.S2</translation>
    </message>
    <message>
        <source>Strobe_flags</source>
        <translation>Strobe_flags</translation>
    </message>
    <message>
        <source>00: linear</source>
        <translation>00: linear</translation>
    </message>
    <message>
        <source>01: RC</source>
        <translation>01: RC</translation>
    </message>
    <message>
        <source>10: Stützp.</source>
        <translation>10: base</translation>
    </message>
    <message>
        <source>11: sc</source>
        <translation>11: sc</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>Blindzone in BZ</source>
        <translation>Blind zone in short BZ</translation>
    </message>
    <message>
        <source>VGA in BZ</source>
        <translation>VGA in short BZ</translation>
    </message>
    <message>
        <source>Umschaltpunkt in BZ</source>
        <translation>Switchover point in short BZ</translation>
    </message>
    <message>
        <source>KTW in BZ</source>
        <translation>KTW in short BZ</translation>
    </message>
    <message>
        <source>Blindzone normal</source>
        <translation>Blind zone normal</translation>
    </message>
    <message>
        <source>VGA normal</source>
        <translation>VGA normal</translation>
    </message>
    <message>
        <source>KTW normal</source>
        <translation>KTW normal</translation>
    </message>
</context>
<context>
    <name>ZefaPlusPage</name>
    <message>
        <source>geschützten Bereich auslesen</source>
        <translation>Read protected area</translation>
    </message>
    <message>
        <source>TKF9</source>
        <translation>TKF9</translation>
    </message>
    <message>
        <source>Gerätewerte</source>
        <translation>Device values</translation>
    </message>
</context>
<context>
    <name>editors</name>
    <message>
        <source>Die Vordergrundausblendung wurde 3 x kleinster teachbarer Wert begrenzt.</source>
        <translation>The foreground suppression was limited to 3 x the smallest teachable value.</translation>
    </message>
    <message>
        <source>Die Vordergrundausblendung wurde auf den sensornahe Kennlinien-Knickpunkt begrenzt.</source>
        <translation>The foreground suppression was limited to the near knee point of the characteristic.</translation>
    </message>
    <message>
        <source>Die Vordergrundausblendung wurde auf den sensornahen Schaltpunkt von %1 begrenzt.</source>
        <translation>The foreground suppression was limited to the near switch point of %1.</translation>
    </message>
    <message>
        <source>Die Vordergrundausblendung wurde auf SSC%1 begrenzt.</source>
        <translation>The foreground suppression was limited to SSC%1.</translation>
    </message>
    <message>
        <source>Setze Tastweite zurück</source>
        <translation>Resetting the detect range</translation>
    </message>
    <message>
        <source>gewählte Tastweite</source>
        <translation>chosen detect range</translation>
    </message>
    <message>
        <source>Tastweite &lt;= sensorferner Schaltpunkt %1</source>
        <translation>Detect range &lt;= far switch point %1</translation>
    </message>
    <message>
        <source>Tastweite &lt;= sensornaher Hysteresepunkt %1</source>
        <translation>Detect range &lt;= near hysteresis point %1</translation>
    </message>
    <message>
        <source>Tastweite &lt;= Endwertbegrenzung</source>
        <translation>Detect range &lt;= end value limit</translation>
    </message>
    <message>
        <source>Tastweite &lt;= sensorferne Fenstergrenze</source>
        <translation>Detect range &lt;= far window limit</translation>
    </message>
</context>
<context>
    <name>updater::TForm_Update</name>
    <message>
        <source>Quillbridge Update</source>
        <translation>Quillbridge update</translation>
    </message>
    <message>
        <source>&amp;Abbruch / Cancel</source>
        <translation>&amp;Abbruch / Cancel</translation>
    </message>
    <message>
        <source>Parameterliste schließen</source>
        <translation>Close the parameter list</translation>
    </message>
    <message>
        <source>Warte auf schluss</source>
        <translation>Waiting for the end</translation>
    </message>
    <message>
        <source>Wollen Sie das Update abbrechen?</source>
        <translation>Do you want to cancel the update?</translation>
    </message>
</context>
</TS>
