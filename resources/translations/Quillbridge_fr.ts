<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de_DE">
<context>
    <name>AbgSnylPage</name>
    <message>
        <source>Abgleich starten</source>
        <translation>Lancer l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Lese UHI</source>
        <translation>Lire UHI</translation>
    </message>
    <message>
        <source>Lese ULO</source>
        <translation>Lire ULO</translation>
    </message>
    <message>
        <source>Lese IHI</source>
        <translation>Lire IHI</translation>
    </message>
    <message>
        <source>Lese ILO</source>
        <translation>Lire ILO</translation>
    </message>
    <message>
        <source>Sender abgleichen</source>
        <translation>Étalonner l&apos;émetteur</translation>
    </message>
    <message>
        <source>Setze Passwort zurück</source>
        <translation>Réinitialisation du mot de passe</translation>
    </message>
    <message>
        <source>Abgleich ins EEPROM</source>
        <translation>Étalonnage vers l&apos;EEPROM</translation>
    </message>
    <message>
        <source>Sender-Abgleich erfolgreich durchgeführt.</source>
        <translation>Étalonnage de l&apos;émetteur effectué avec succès.</translation>
    </message>
    <message>
        <source>Fehler beim Sender-Abgleich!</source>
        <translation>Erreur lors de l&apos;étalonnage de l&apos;émetteur !</translation>
    </message>
</context>
<context>
    <name>AbgleichKiboPage</name>
    <message>
        <source>Abgleich Sender</source>
        <translation>Étalonnage émetteur</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Abgleich Analogausgang</source>
        <translation>Étalonnage sortie analogique</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>10er</source>
        <translation>Pas de 10</translation>
    </message>
    <message>
        <source>100er</source>
        <translation>Pas de 100</translation>
    </message>
    <message>
        <source>kibo neu starten!</source>
        <translation>Redémarrez le kibo !</translation>
    </message>
    <message>
        <source>Sensor ist nicht im Senderabgleich</source>
        <translation>Le capteur n&apos;est pas en étalonnage de l&apos;émetteur</translation>
    </message>
</context>
<context>
    <name>AbgleichQelPage</name>
    <message>
        <source>Abgleich starten!</source>
        <translation>Lancer l&apos;étalonnage !</translation>
    </message>
    <message>
        <source>Endwertbegrenzung</source>
        <translation>Limitation de la valeur finale</translation>
    </message>
    <message>
        <source>1. Sensor anschließen und auslesen.
2. Last und Messgerät an den Analogausgang anschließen.
3. &quot;Abgleich starten&quot; drücken.
4. VH, VL, CH oder CL wählen und den Wert in Einer-, Zehner- oder Hunderterschritten einstellen. Der Ausgang bleibt statisch gesetzt.
5. Abgleich stoppen und den Sensor neu starten.
Mit &quot;Endwertbegrenzung&quot; werden auf dieselbe Weise die Endwerte der Kennlinie abgeglichen; danach den Sensor neu starten.</source>
        <translation>1. Raccordez le capteur et lisez-le.
2. Raccordez une charge et un appareil de mesure à la sortie analogique.
3. Appuyez sur « Lancer l&apos;étalonnage ».
4. Choisissez VH, VL, CH ou CL et réglez la valeur par pas de un, dix ou cent. La sortie reste fixée.
5. Arrêtez l&apos;étalonnage et redémarrez le capteur.
Avec « Limitation de fin d&apos;échelle », les mêmes étapes étalonnent les valeurs de fin de la caractéristique ; redémarrez ensuite le capteur.</translation>
    </message>
    <message>
        <source>1er</source>
        <translation>Pas de 1</translation>
    </message>
    <message>
        <source>10er</source>
        <translation>Pas de 10</translation>
    </message>
    <message>
        <source>100er</source>
        <translation>Pas de 100</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Sender + Strobe deaktivieren (EX011)</source>
        <translation>Désactiver émetteur + strobe (EX011)</translation>
    </message>
    <message>
        <source>hole Abgleichwerte</source>
        <translation>Charger les valeurs d&apos;étalonnage</translation>
    </message>
    <message>
        <source>hole Endwertbegrenzungswerte</source>
        <translation>Charger les limites de fin d&apos;échelle</translation>
    </message>
    <message>
        <source>Abgleich stoppen!</source>
        <translation>Arrêter l&apos;étalonnage !</translation>
    </message>
    <message>
        <source>Sensor neu starten</source>
        <translation>Redémarrez le capteur</translation>
    </message>
</context>
<context>
    <name>AbgleichZefaPage</name>
    <message>
        <source>Messen</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>1. Sensor anschließen und auslesen.
2. Last und Messgerät an den Analogausgang anschließen.
3. Die Werte für VH, VL, CH oder CL eingeben und mit den Tasten schreiben. Der Ausgang bleibt statisch gesetzt.
4. &quot;Messen&quot; schaltet den Sensor zurück in den Messbetrieb.</source>
        <translation>1. Raccordez le capteur et lisez-le.
2. Raccordez une charge et un appareil de mesure à la sortie analogique.
3. Saisissez les valeurs de VH, VL, CH ou CL et écrivez-les avec les boutons. La sortie reste fixée.
4. « Mesurer » remet le capteur en mode de mesure.</translation>
    </message>
</context>
<context>
    <name>AddonArea</name>
    <message>
        <source>Anwendungskennung</source>
        <translation>Marquage application</translation>
    </message>
    <message>
        <source>Funktionskennung</source>
        <translation>Marquage fonction</translation>
    </message>
    <message>
        <source>Ortskennung</source>
        <translation>Marquage emplacement</translation>
    </message>
    <message>
        <source>Messrate mit Echo</source>
        <translation>Cadence avec écho</translation>
    </message>
    <message>
        <source>Messrate ohne Echo</source>
        <translation>Cadence sans écho</translation>
    </message>
    <message>
        <source>Sendeimpulse</source>
        <translation>Impulsions d&apos;émission</translation>
    </message>
    <message>
        <source>Messbereichsende</source>
        <translation>Fin de plage</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Indicateurs</translation>
    </message>
    <message>
        <source>Temperaturkomp.</source>
        <translation>Comp. température</translation>
    </message>
    <message>
        <source>Strobe-Start</source>
        <translation>Début strobe</translation>
    </message>
    <message>
        <source>Min. Verstärker-Aus</source>
        <translation>Ampli coupé min.</translation>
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
        <translation>Sortie de commutation</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Wandler-Offset</source>
        <translation>Offset transducteur</translation>
    </message>
</context>
<context>
    <name>BeamPanel</name>
    <message>
        <source>Blindzone</source>
        <translation>Zone aveugle</translation>
    </message>
    <message>
        <source>Tastweite</source>
        <translation>Portée de détection</translation>
    </message>
    <message>
        <source>Zeit für eine Ultraschallmessung</source>
        <translation>Durée d&apos;une mesure ultrasonore</translation>
    </message>
    <message>
        <source>Vordergrundausblendung</source>
        <translation>Suppression de l&apos;avant-plan</translation>
    </message>
    <message>
        <source>Bitte postitive Zahlen eingeben</source>
        <translation>Veuillez saisir des nombres positifs</translation>
    </message>
</context>
<context>
    <name>Codec</name>
    <message>
        <source>Die Versionskennung &quot;%1&quot; des Parametersatzes ist ungültig.<byte value="xd"/>Die Parameter werden nicht übernommen.</source>
        <translation>Le code de version &quot;%1&quot; du jeu de paramètres n&apos;est pas valide.<byte value="xd"/>Les paramètres ne sont pas repris.</translation>
    </message>
    <message>
        <source>Der Wert &quot;%2&quot; im Feld %1 liegt nicht im Bereich 0 bis 255.<byte value="xd"/>Die Parameter werden weder geschrieben noch gespeichert.</source>
        <translation>La valeur &quot;%2&quot; du champ %1 n&apos;est pas comprise entre 0 et 255.<byte value="xd"/>Les paramètres ne sont ni écrits ni enregistrés.</translation>
    </message>
    <message>
        <source>Der Wert &quot;%2&quot; im Feld %1 liegt nicht im Bereich -32768 bis 65535.<byte value="xd"/>Die Parameter werden weder geschrieben noch gespeichert.</source>
        <translation>La valeur &quot;%2&quot; du champ %1 n&apos;est pas comprise entre -32768 et 65535.<byte value="xd"/>Les paramètres ne sont ni écrits ni enregistrés.</translation>
    </message>
    <message>
        <source>Die Kenndaten des Sensors wurden nicht vollständig gelesen. Bitte den Sensor erneut auslesen.</source>
        <translation>Les données d&apos;identification du capteur n&apos;ont pas été lues entièrement. Veuillez relire le capteur.</translation>
    </message>
    <message>
        <source>Undefinierter Messwertfilter in den Parametern,\rsetze Messwertfilter um auf F01</source>
        <translation>Filtre de valeur mesurée non défini dans les paramètres,\rle filtre de valeur mesurée passe à F01</translation>
    </message>
</context>
<context>
    <name>DebugSheet</name>
    <message>
        <source>Lese Adr 854</source>
        <translation>Lire adr 854</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>DivsPage</name>
    <message>
        <source>Wiederholrate zu klein</source>
        <translation>Cadence de répétition trop faible</translation>
    </message>
    <message>
        <source>Setze Wiederholrate zurück</source>
        <translation>Réinitialisation de la cadence de répétition</translation>
    </message>
</context>
<context>
    <name>FilterPanel</name>
    <message>
        <source>Filtermethode</source>
        <translation>Méthode de filtrage</translation>
    </message>
    <message>
        <source>kein</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Toleranzband</source>
        <translation>Bande de tolérance</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Valeur moyenne</translation>
    </message>
    <message>
        <source>Dämpfung bei Objekt Entfernung</source>
        <translation>Amortissement à l&apos;éloignement de l&apos;objet</translation>
    </message>
    <message>
        <source>Dämpfung bei Objekt Annäherung</source>
        <translation>Amortissement à l&apos;approche de l&apos;objet</translation>
    </message>
    <message>
        <source>Mittelwertdämpfung</source>
        <translation>Amortissement par valeur moyenne</translation>
    </message>
    <message>
        <source>Messwert-</source>
        <translation>Filtre de</translation>
    </message>
    <message>
        <source>filter</source>
        <translation>mesure</translation>
    </message>
    <message>
        <source>Filterstärke</source>
        <translation>Force du filtre</translation>
    </message>
    <message>
        <source>Einschalt-</source>
        <translation>Temporisation</translation>
    </message>
    <message>
        <source>verzögerung</source>
        <translation>à l&apos;enclenchement</translation>
    </message>
    <message>
        <source>Messwertfilter</source>
        <translation>Filtre de mesure</translation>
    </message>
    <message>
        <source>Maximale Objektgeschw.</source>
        <translation>Vitesse max. de l&apos;objet</translation>
    </message>
    <message>
        <source>Einschaltverzögerung</source>
        <translation>Temporisation à l&apos;enclenchement</translation>
    </message>
    <message>
        <source>Ausschaltverzögerung</source>
        <translation>Temporisation au déclenchement</translation>
    </message>
    <message>
        <source>bitte Tastweite DR eintragen!</source>
        <translation>veuillez saisir la portée DR !</translation>
    </message>
    <message>
        <source>Diese Einschaltverzögerung wird deaktiviert,</source>
        <translation>Cette temporisation à l&apos;enclenchement est désactivée,</translation>
    </message>
    <message>
        <source>Sie finden nun die Ein-/Ausschaltverzögerungen in den Einstellungen der Schaltausgänge.</source>
        <translation>Les temporisations à l&apos;enclenchement et au déclenchement se trouvent désormais dans les réglages des sorties de commutation.</translation>
    </message>
    <message>
        <source>Beschränkung der maximalen Objektgeschwindigkeit (in m/s)</source>
        <translation>Limitation de la vitesse maximale de l&apos;objet (en m/s)</translation>
    </message>
    <message>
        <source>Der Wert muss zwischen 1,0 und 2,5 liegen, setzte Wert zurück</source>
        <translation>La valeur doit être comprise entre 1,0 et 2,5, valeur rétablie</translation>
    </message>
</context>
<context>
    <name>FyrPage</name>
    <message>
        <source>geschützten Bereich auslesen</source>
        <translation>Lire la zone protégée</translation>
    </message>
</context>
<context>
    <name>GakPage</name>
    <message>
        <source>Startwert Sendeimpulse</source>
        <translation>Valeur initiale des impulsions d&apos;émission</translation>
    </message>
    <message>
        <source>Anzahl Sendeimpulse</source>
        <translation>Nombre d&apos;impulsions d&apos;émission</translation>
    </message>
    <message>
        <source>Schaltschwelle ADC DB</source>
        <translation>Seuil de commutation ADC DB</translation>
    </message>
    <message>
        <source>obere Schaltschwelle für Spleiß</source>
        <translation>seuil de commutation supérieur pour épissure</translation>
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
        <translation>Éléments de commande</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Temperaturkompensation</source>
        <translation>Compensation de température</translation>
    </message>
    <message>
        <source>MUX_Sync</source>
        <translation>MUX_Sync</translation>
    </message>
    <message>
        <source>Div</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>0  - nix</source>
        <translation>0  - rien</translation>
    </message>
    <message>
        <source>1  - Messdaten 0..255</source>
        <translation>1  - données de mesure 0..255</translation>
    </message>
</context>
<context>
    <name>HexFirmware</name>
    <message>
        <source>Die Datei enthält keine Daten für diesen Controller.</source>
        <translation>Le fichier ne contient aucune donnée pour ce contrôleur.</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>Der Datensatz beginnt nicht mit &apos;:&apos;.</source>
        <translation>L&apos;enregistrement ne commence pas par « : ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Hexadezimalzahl.</source>
        <translation>« %1 » n&apos;est pas un nombre hexadécimal.</translation>
    </message>
    <message>
        <source>Der Datensatz ist unvollständig.</source>
        <translation>L&apos;enregistrement est incomplet.</translation>
    </message>
    <message>
        <source>Die Länge passt nicht zur Byteanzahl %1.</source>
        <translation>La longueur ne correspond pas au nombre d&apos;octets %1.</translation>
    </message>
    <message>
        <source>Prüfsumme falsch.</source>
        <translation>Somme de contrôle erronée.</translation>
    </message>
    <message>
        <source>Adressdatensatz mit falscher Länge.</source>
        <translation>Enregistrement d&apos;adresse de longueur erronée.</translation>
    </message>
    <message>
        <source>Die Daten an Adresse %1 überschreiben Daten aus Zeile %2.</source>
        <translation>Les données à l&apos;adresse %1 écrasent des données de la ligne %2.</translation>
    </message>
    <message>
        <source>ungerade Adresse oder Byteanzahl, der Datensatz enthält halbe Worte.</source>
        <translation>adresse ou nombre d&apos;octets impair, l&apos;enregistrement contient des demi-mots.</translation>
    </message>
    <message>
        <source>Daten an Adresse %1 können nicht übertragen werden.</source>
        <translation>Les données à l&apos;adresse %1 ne peuvent pas être transférées.</translation>
    </message>
    <message>
        <source>Adresse %1 schließt nicht lückenlos an den vorigen Datensatz an (erwartet %2).</source>
        <translation>L&apos;adresse %1 ne suit pas l&apos;enregistrement précédent sans lacune (attendu %2).</translation>
    </message>
    <message>
        <source>Die Firmware ist größer als 64 KiB.</source>
        <translation>Le micrologiciel dépasse 64 Kio.</translation>
    </message>
    <message>
        <source>ungerade Anzahl fillbytes</source>
        <translation>nombre impair d&apos;octets de remplissage</translation>
    </message>
    <message>
        <source>Ungültiger Speicherbereich %1, %2, %3.</source>
        <translation>Zone mémoire non valide %1, %2, %3.</translation>
    </message>
    <message>
        <source>Adresse %1 liegt außerhalb des Speicherbereichs %2 bis %3.</source>
        <translation>L&apos;adresse %1 est hors de la zone mémoire %2 à %3.</translation>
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
        <translation>CompTemp</translation>
    </message>
    <message>
        <source>IO-Link / Poti</source>
        <translation>IO-Link / potentiomètre</translation>
    </message>
    <message>
        <source>Abgleich </source>
        <translation>Étalonnage </translation>
    </message>
    <message>
        <source>geschützten Bereich auslesen</source>
        <translation>Lire la zone protégée</translation>
    </message>
    <message>
        <source>Poti</source>
        <translation>Potentiomètre</translation>
    </message>
    <message>
        <source>gr. Teachw. (GT)</source>
        <translation>Gde val. teach (GT)</translation>
    </message>
    <message>
        <source>kl. Teachw. (KT)</source>
        <translation>Pte val. teach (KT)</translation>
    </message>
    <message>
        <source>Hy Teach (HY)</source>
        <translation>Hy teach (HY)</translation>
    </message>
    <message>
        <source>Temp.offset (TM)</source>
        <translation>Offset temp. (TM)</translation>
    </message>
    <message>
        <source>Laufzeitoff (LT)</source>
        <translation>Offset transit (LT)</translation>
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
        <translation>Nom du produit</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID appareil</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID produit</translation>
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
        <translation>Débit</translation>
    </message>
    <message>
        <source>Spannung</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>Strom</source>
        <translation>Courant</translation>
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
        <translation>actif lorsque des mesures sont reçues</translation>
    </message>
    <message>
        <source>keine Messdaten</source>
        <translation>aucune donnée de mesure</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Güte</source>
        <translation>Qualité</translation>
    </message>
</context>
<context>
    <name>MountingDistance</name>
    <message>
        <source>Montageabstand</source>
        <translation>Distance de montage</translation>
    </message>
</context>
<context>
    <name>Nyl113Page</name>
    <message>
        <source>Messung</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>IO-Link</source>
        <translation>IO-Link</translation>
    </message>
    <message>
        <source>Messung_flags</source>
        <translation>Mesure_flags</translation>
    </message>
    <message>
        <source>Sender an</source>
        <translation>Émetteur actif</translation>
    </message>
    <message>
        <source>ASC_flags</source>
        <translation>ASC_flags</translation>
    </message>
    <message>
        <source>LEDs aus</source>
        <translation>LED éteintes</translation>
    </message>
    <message>
        <source>Gehäuse</source>
        <translation>Boîtier</translation>
    </message>
    <message>
        <source>Upload-Flag zurücksetzen</source>
        <translation>Réinitialiser le drapeau d&apos;upload</translation>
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
        <translation>Type de capteur</translation>
    </message>
    <message>
        <source>SW Version</source>
        <translation>Version logicielle</translation>
    </message>
    <message>
        <source>r-z</source>
        <translation>r-z</translation>
    </message>
    <message>
        <source>Wiederholzeit im Normalbetrieb</source>
        <translation>Période de répétition en service normal</translation>
    </message>
    <message>
        <source>Zeit zum Kondensator entladen</source>
        <translation>Temps de décharge du condensateur</translation>
    </message>
    <message>
        <source>Echolaufzeit bis Zylinder</source>
        <translation>Temps d&apos;écho jusqu&apos;au cylindre</translation>
    </message>
    <message>
        <source>Start Strobe</source>
        <translation>Début du strobe</translation>
    </message>
    <message>
        <source>Zeit für Empfangsfreigabe</source>
        <translation>Délai de validation de la réception</translation>
    </message>
    <message>
        <source>Amplitudenanstieg des R. echos</source>
        <translation>Montée d&apos;amplitude de l&apos;écho de réf.</translation>
    </message>
    <message>
        <source>maximale Echoamplitude</source>
        <translation>Amplitude d&apos;écho maximale</translation>
    </message>
</context>
<context>
    <name>ParameterPage</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>aus Sensor</source>
        <translation>du capteur</translation>
    </message>
    <message>
        <source>für Sensor</source>
        <translation>pour le capteur</translation>
    </message>
    <message>
        <source>direkt senden</source>
        <translation>envoi direct</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Charger</translation>
    </message>
</context>
<context>
    <name>ProdPage</name>
    <message>
        <source>Abgleichwerte vom Sensor</source>
        <translation>Valeurs d&apos;étalonnage du capteur</translation>
    </message>
    <message>
        <source>diese werden beim Senden über Hauptmaske benutzt</source>
        <translation>elles sont utilisées lors de l&apos;envoi depuis la fenêtre principale</translation>
    </message>
    <message>
        <source>aut. Abgleich</source>
        <translation>étalonnage auto</translation>
    </message>
    <message>
        <source>Temp. Test</source>
        <translation>Test temp.</translation>
    </message>
    <message>
        <source>Artikelnummer</source>
        <translation>Numéro d&apos;article</translation>
    </message>
    <message>
        <source>FAN</source>
        <translation>FAN</translation>
    </message>
    <message>
        <source>Abgleichwerte für Sensor</source>
        <translation>Valeurs d&apos;étalonnage pour le capteur</translation>
    </message>
    <message>
        <source>gelten nur für direktes senden aus dieser Maske</source>
        <translation>valables uniquement pour l&apos;envoi direct depuis cette page</translation>
    </message>
    <message>
        <source>&lt;- Abgleichwerte kopieren</source>
        <translation>&lt;- Copier les valeurs d&apos;étalonnage</translation>
    </message>
    <message>
        <source>LADEN</source>
        <translation>CHARGER</translation>
    </message>
    <message>
        <source>SENDEN</source>
        <translation>ENVOYER</translation>
    </message>
    <message>
        <source>Vergleich</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Sensorwechsel</source>
        <translation>Changement de capteur</translation>
    </message>
    <message>
        <source>FAN / Artikelnummer eingeben!</source>
        <translation>Saisissez le FAN / numéro d&apos;article !</translation>
    </message>
    <message>
        <source>Datei laden!</source>
        <translation>Chargez un fichier !</translation>
    </message>
    <message>
        <source>bitte Abgleichwerte eingeben</source>
        <translation>veuillez saisir les valeurs d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Fehler, keine Sensorparameter bzw. keine Datei geladen!</source>
        <translation>Erreur : aucun paramètre de capteur ou aucun fichier chargé !</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Capteur</translation>
    </message>
</context>
<context>
    <name>Qel14Page</name>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>TS</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>holt aktuellen Temperaturwert</source>
        <translation>lit la température actuelle</translation>
    </message>
</context>
<context>
    <name>QelFamilyPage</name>
    <message>
        <source>Laufzeitoffset (LT)</source>
        <translation>Décalage du temps de vol (LT)</translation>
    </message>
    <message>
        <source>kleinster teachbarer SP/KP [mm]</source>
        <translation>plus petit SP/KP apprenable [mm]</translation>
    </message>
    <message>
        <source> Wiederholrate bei Messwertausgabe [ms]</source>
        <translation> Cadence de sortie des mesures [ms]</translation>
    </message>
    <message>
        <source>Nur für qel+</source>
        <translation>qel+ uniquement</translation>
    </message>
    <message>
        <source>Temp.offset  [°C]</source>
        <translation>Décalage temp.  [°C]</translation>
    </message>
    <message>
        <source>Temp. bei Kal. [°C]</source>
        <translation>Temp. à l&apos;étal. [°C]</translation>
    </message>
    <message>
        <source>Schaltausgang deaktivieren</source>
        <translation>Désactiver la sortie de commutation</translation>
    </message>
    <message>
        <source>0 = alle Schaltausgänge aktiv</source>
        <translation>0 = toutes les sorties actives</translation>
    </message>
    <message>
        <source>1 = D1 deaktiv</source>
        <translation>1 = D1 désactivée</translation>
    </message>
    <message>
        <source>2 = D2 deaktiv</source>
        <translation>2 = D2 désactivée</translation>
    </message>
    <message>
        <source>3 = D3 deaktiv</source>
        <translation>3 = D3 désactivée</translation>
    </message>
    <message>
        <source>4 = D4 deaktiv</source>
        <translation>4 = D4 désactivée</translation>
    </message>
</context>
<context>
    <name>QelPlusPage</name>
    <message>
        <source>Display</source>
        <translation>Afficheur</translation>
    </message>
    <message>
        <source>Empfindlichkeit </source>
        <translation>Sensibilité </translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Maintien</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>haute</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>Displayfilter</source>
        <translation>Filtre d&apos;affichage</translation>
    </message>
    <message>
        <source>geschützten Bereich auslesen (nur qel V5)</source>
        <translation>Lire la zone protégée (qel V5 uniquement)</translation>
    </message>
    <message>
        <source>Strobezeitpunkt</source>
        <translation>Instant du strobe</translation>
    </message>
    <message>
        <source>adr 65</source>
        <translation>adr 65</translation>
    </message>
    <message>
        <source>setze V3</source>
        <translation>régler V3</translation>
    </message>
    <message>
        <source>setze V5</source>
        <translation>régler V5</translation>
    </message>
    <message>
        <source>Es wurde weder eine V5er bzw. V5-3er Parameterdatei eingelesen,
noch ein V5er Sensor eingelesen?</source>
        <translation>Ni un fichier de paramètres V5 ou V5-3
ni un capteur V5 n&apos;a été lu ?</translation>
    </message>
    <message>
        <source>Endverstärkung</source>
        <translation>Gain final</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>QelPlusRenesasPage</name>
    <message>
        <source>Firmware Controller</source>
        <translation>Firmware du contrôleur</translation>
    </message>
    <message>
        <source>only Renesas</source>
        <translation>Renesas seulement</translation>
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
        <translation>Temporisation à l&apos;enclenchement/au déclenchement</translation>
    </message>
    <message>
        <source>Ein</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Endwerte</source>
        <translation>Valeurs finales</translation>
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
        <translation>Limite inférieure de la valeur finale [mm]</translation>
    </message>
    <message>
        <source>Endwertbegrenzung oben [mm]</source>
        <translation>Limite supérieure de la valeur finale [mm]</translation>
    </message>
    <message>
        <source>Strobe Ende</source>
        <translation>Fin du strobe</translation>
    </message>
    <message>
        <source>Reichweitenvariante</source>
        <translation>Variante de portée</translation>
    </message>
    <message>
        <source>Bedienkonzept</source>
        <translation>Concept d&apos;utilisation</translation>
    </message>
    <message>
        <source>Herstellerkonzept</source>
        <translation>Concept du fabricant</translation>
    </message>
    <message>
        <source>Standardkonzept</source>
        <translation>Concept standard</translation>
    </message>
</context>
<context>
    <name>QeltaEmpfindlichkeitPage</name>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Maintien</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>Strobezeitpunkt</source>
        <translation>Instant du strobe</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>moyenne</translation>
    </message>
</context>
<context>
    <name>QrvMaterialPanel</name>
    <message>
        <source>Material 1</source>
        <translation>Matériau 1</translation>
    </message>
    <message>
        <source>Material 2</source>
        <translation>Matériau 2</translation>
    </message>
    <message>
        <source>Material 3</source>
        <translation>Matériau 3</translation>
    </message>
    <message>
        <source>Teach-in-Wert</source>
        <translation>Valeur d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Dick</source>
        <translation>Épais</translation>
    </message>
    <message>
        <source>Dünn</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>V=Verstärkung, S=Schaltschwelle Doppel-/Einzelbogen, I=Anzahl der Sendeimpulse</source>
        <translation>V=gain, S=seuil de commutation double/simple feuille, I=nombre d&apos;impulsions d&apos;émission</translation>
    </message>
    <message>
        <source>Einstelllung = </source>
        <translation>Réglage = </translation>
    </message>
    <message>
        <source>Verstaerkungsfaktor = </source>
        <translation>Facteur de gain = </translation>
    </message>
    <message>
        <source>Schaltschwelle = </source>
        <translation>Seuil de commutation = </translation>
    </message>
    <message>
        <source>Sendeimpulse = </source>
        <translation>Impulsions d&apos;émission = </translation>
    </message>
    <message>
        <source>Sie haben die Betriebsart Triggermode gewählt, wollen Sie mit externem Trigger die Messwerte anzeigen?</source>
        <translation>Vous avez choisi le mode déclenché. Voulez-vous afficher les valeurs mesurées avec un déclenchement externe ?</translation>
    </message>
    <message>
        <source>Bei NEIN läuft der Sensor im Free Run Mode</source>
        <translation>Avec NON, le capteur fonctionne en mode libre</translation>
    </message>
    <message>
        <source>Bitte beachten Sie, dass der Sensor nur bis zum nächsten Reset mit diesen Einstellungen arbeitet</source>
        <translation>Veuillez noter que le capteur ne fonctionne avec ces réglages que jusqu&apos;à la prochaine réinitialisation</translation>
    </message>
</context>
<context>
    <name>QrvPage</name>
    <message>
        <source>Flagregister</source>
        <translation>Registre de drapeaux</translation>
    </message>
    <message>
        <source>Bedruckstoffklassen</source>
        <translation>Classes de support</translation>
    </message>
    <message>
        <source>qrv - Diverses</source>
        <translation>qrv - divers</translation>
    </message>
    <message>
        <source>automatische Verstärkungseinstellung</source>
        <translation>réglage automatique du gain</translation>
    </message>
    <message>
        <source>Messwertausgabe</source>
        <translation>Sortie des mesures</translation>
    </message>
    <message>
        <source>Materialwerte</source>
        <translation>Valeurs matériau</translation>
    </message>
    <message>
        <source>Verstärkung</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Schwelle</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Sendeimpulse</source>
        <translation>Impulsions d&apos;émission</translation>
    </message>
    <message>
        <source>Material 1</source>
        <translation>Matériau 1</translation>
    </message>
    <message>
        <source>Material 2</source>
        <translation>Matériau 2</translation>
    </message>
    <message>
        <source>Material 3</source>
        <translation>Matériau 3</translation>
    </message>
    <message>
        <source>Teach-in-Wert</source>
        <translation>Valeur d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Diverses</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Teach In Timer</source>
        <translation>Minuterie d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Filterstärke EB</source>
        <translation>Force du filtre FS</translation>
    </message>
    <message>
        <source>Filterstärke FB</source>
        <translation>Force du filtre FM</translation>
    </message>
    <message>
        <source>Filterstärke ÜS</source>
        <translation>Force du filtre SC</translation>
    </message>
</context>
<context>
    <name>QrvSheet</name>
    <message>
        <source>Betriebsart</source>
        <translation>Mode de fonctionnement</translation>
    </message>
    <message>
        <source>Free Run - 3 vordefinierte Empfindlichkeitsklassen + 1 Teach-in</source>
        <translation>Free run - 3 classes de sensibilité prédéfinies + 1 apprentissage</translation>
    </message>
    <message>
        <source>Free Run - 4 Teach-in</source>
        <translation>Free run - 4 apprentissages</translation>
    </message>
    <message>
        <source>Trigger Mode - 2 vordefinierte Empfindlichkeitsklassen + 1 Teach-in</source>
        <translation>Mode déclenché - 2 classes de sensibilité prédéfinies + 1 apprentissage</translation>
    </message>
    <message>
        <source>Trigger Mode</source>
        <translation>Mode déclenché</translation>
    </message>
    <message>
        <source>Zustandswechsel von 0 auf 1</source>
        <translation>Changement d&apos;état de 0 à 1</translation>
    </message>
    <message>
        <source>Zustandswechsel von 1 auf 0</source>
        <translation>Changement d&apos;état de 1 à 0</translation>
    </message>
    <message>
        <source>Logischer Zustand = 1</source>
        <translation>État logique = 1</translation>
    </message>
    <message>
        <source>Logischer Zustand = 0</source>
        <translation>État logique = 0</translation>
    </message>
    <message>
        <source>Ausgangsfunktionen</source>
        <translation>Fonctions de sortie</translation>
    </message>
    <message>
        <source> Ausgang D1 </source>
        <translation> Sortie D1 </translation>
    </message>
    <message>
        <source>Öffner (Einzelbogen = geschlossen, Fehlbogen = offen)</source>
        <translation>NF (feuille simple = fermé, feuille manquante = ouvert)</translation>
    </message>
    <message>
        <source>Schließer (Einzelbogen = offen, Fehlbogen = geschlossen)</source>
        <translation>NO (feuille simple = ouvert, feuille manquante = fermé)</translation>
    </message>
    <message>
        <source>Übersteuerung (Öffner) </source>
        <translation>Forçage (NF) </translation>
    </message>
    <message>
        <source>Übersteuerung (Schließer)</source>
        <translation>Forçage (NO)</translation>
    </message>
    <message>
        <source> Ausgang D2 </source>
        <translation> Sortie D2 </translation>
    </message>
    <message>
        <source>Öffner (Doppelbogen = offen)</source>
        <translation>NF (double feuille = ouvert)</translation>
    </message>
    <message>
        <source>Schließer (Doppelbogen = geschlossen)</source>
        <translation>NO (double feuille = fermé)</translation>
    </message>
    <message>
        <source>Visualisierung</source>
        <translation>Visualisation</translation>
    </message>
    <message>
        <source>Schaltschwelle in % (Empfohlen: 80%)- gilt nur für Teach-in </source>
        <translation>Seuil de commutation en % (recommandé : 80 %) - apprentissage seul </translation>
    </message>
    <message>
        <source>Wahl der Materialklasse aus vordefinierten Parametern</source>
        <translation>Choix de la classe de matériau parmi des paramètres prédéfinis</translation>
    </message>
    <message>
        <source>Ausschaltverzögerung  Doppelbogen (immer aktiv)</source>
        <translation>Retard au déclenchement  double feuille (toujours actif)</translation>
    </message>
    <message>
        <source>Einschaltverzögerung Doppelbogen (aktivierbar für jede Materialeinstellung)</source>
        <translation>Retard à l&apos;enclenchement double feuille (activable pour chaque réglage de matériau)</translation>
    </message>
    <message>
        <source>Achtung, alle Material-IDs werden auf ihre Werkseinstellung gesetzt, wollen Sie fortfahren?</source>
        <translation>Attention, tous les ID de matériau seront remis au réglage d&apos;usine. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Dick</source>
        <translation>Épais</translation>
    </message>
    <message>
        <source>Dünn</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Teach-in-Wert</source>
        <translation>Valeur d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Teach-in</source>
        <translation>Apprentissage</translation>
    </message>
    <message>
        <source>Trigger Mode - hohe Messwiederholrate</source>
        <translation>Mode déclenché - cadence de mesure élevée</translation>
    </message>
    <message>
        <source>Werkseinstellung</source>
        <translation>Réglage d&apos;usine</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings (gespeichert)</source>
        <translation>Réglages (enregistrés)</translation>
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
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>FAN2</source>
        <translation>FAN2</translation>
    </message>
    <message>
        <source>Fenstermitte</source>
        <translation>Centre de fenêtre</translation>
    </message>
    <message>
        <source>Fensterbreite</source>
        <translation>Largeur de fenêtre</translation>
    </message>
    <message>
        <source>Filtertyp</source>
        <translation>Type de filtre</translation>
    </message>
    <message>
        <source>Filterstärke</source>
        <translation>Force du filtre</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID produit</translation>
    </message>
    <message>
        <source>Linearisierung</source>
        <translation>Linéarisation</translation>
    </message>
</context>
<context>
    <name>StartScreen</name>
    <message>
        <source>Willkommen</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Parametrisierung von Ultraschall-Sensoren</source>
        <translation>Paramétrage de capteurs à ultrasons</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Prüfe, ob Sensor angeschlossen ist</source>
        <translation>Vérification de la présence d&apos;un capteur</translation>
    </message>
    <message>
        <source>Parameterdatei für %1</source>
        <translation>Fichier de paramètres pour %1</translation>
    </message>
    <message>
        <source>Gefundener Sensor: %1</source>
        <translation>Capteur trouvé : %1</translation>
    </message>
    <message>
        <source>Diese Sensorart wird nicht dekodiert: Schreiben, Speichern, Parameterliste und Default sind gesperrt.</source>
        <translation>Ce type de capteur n&apos;est pas décodé : écriture, enregistrement, liste des paramètres et défaut sont verrouillés.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Software Entwicklung</source>
        <translation>Développement logiciel</translation>
    </message>
    <message>
        <source>vielen Dank an</source>
        <translation>un grand merci à</translation>
    </message>
    <message>
        <source>das gesamte</source>
        <translation>toute l&apos;équipe</translation>
    </message>
    <message>
        <source>haldeck Team</source>
        <translation>haldeck</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Internet Kontakt</source>
        <translation>Contact Internet</translation>
    </message>
    <message>
        <source>Parametrisierung</source>
        <translation>Paramétrage</translation>
    </message>
    <message>
        <source>ssoftware für</source>
        <translation> : logiciel pour</translation>
    </message>
    <message>
        <source>%1 Ultraschall-Sensoren</source>
        <translation>capteurs à ultrasons %1</translation>
    </message>
    <message>
        <source>Deutschland</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten.</source>
        <translation>Une erreur s&apos;est produite.</translation>
    </message>
    <message>
        <source>Über %1</source>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>TControllerDlg</name>
    <message>
        <source>µController</source>
        <translation>µContrôleur</translation>
    </message>
    <message>
        <source>Wählen Sie den µController</source>
        <translation>Choisissez le µContrôleur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>« %1 » n&apos;est pas un entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Gleitkommawert</source>
        <translation>« %1 » n&apos;est pas un nombre décimal valide</translation>
    </message>
    <message>
        <source>Flagregister 0_0: Adr. 100</source>
        <translation>Registre de drapeaux 0_0 : adr. 100</translation>
    </message>
    <message>
        <source>Flagregister 0_1: Adr. 101</source>
        <translation>Registre de drapeaux 0_1 : adr. 101</translation>
    </message>
    <message>
        <source>Flagregister EN</source>
        <translation>Registre de drapeaux EN</translation>
    </message>
    <message>
        <source>Flagregister 1  adr029</source>
        <translation>Registre de drapeaux 1  adr029</translation>
    </message>
    <message>
        <source>Flagregister 2  adr130</source>
        <translation>Registre de drapeaux 2  adr130</translation>
    </message>
    <message>
        <source>Flagregister 3  adr131</source>
        <translation>Registre de drapeaux 3  adr131</translation>
    </message>
    <message>
        <source>Flagregister 4  adr143</source>
        <translation>Registre de drapeaux 4  adr143</translation>
    </message>
    <message>
        <source>Flagregister 5 (adr23)</source>
        <translation>Registre de drapeaux 5 (adr23)</translation>
    </message>
    <message>
        <source>Flagregister 6 (adr254)</source>
        <translation>Registre de drapeaux 6 (adr254)</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Afficheur</translation>
    </message>
    <message>
        <source>Flagregister 2 (adr023)</source>
        <translation>Registre de drapeaux 2 (adr023)</translation>
    </message>
    <message>
        <source>Flagregister 1 (adr029)</source>
        <translation>Registre de drapeaux 1 (adr029)</translation>
    </message>
    <message>
        <source>Flagregister 1</source>
        <translation>Registre de drapeaux 1</translation>
    </message>
    <message>
        <source>Flagregister 2</source>
        <translation>Registre de drapeaux 2</translation>
    </message>
    <message>
        <source>Flagregister 3</source>
        <translation>Registre de drapeaux 3</translation>
    </message>
    <message>
        <source>Flagregister 4</source>
        <translation>Registre de drapeaux 4</translation>
    </message>
    <message>
        <source>Flagregister 8</source>
        <translation>Registre de drapeaux 8</translation>
    </message>
    <message>
        <source>Flagregister 0</source>
        <translation>Registre de drapeaux 0</translation>
    </message>
    <message>
        <source>Flagregister 1 (adr23)</source>
        <translation>Registre de drapeaux 1 (adr23)</translation>
    </message>
    <message>
        <source>Flagregister 2 (adr029)</source>
        <translation>Registre de drapeaux 2 (adr029)</translation>
    </message>
    <message>
        <source>Flagregister 3 (adr065)</source>
        <translation>Registre de drapeaux 3 (adr065)</translation>
    </message>
    <message>
        <source>Flagregister 4 (adr090)</source>
        <translation>Registre de drapeaux 4 (adr090)</translation>
    </message>
    <message>
        <source>Flagregister 5 (adr091)</source>
        <translation>Registre de drapeaux 5 (adr091)</translation>
    </message>
    <message>
        <source>Flagregister 1 (adr18/50)</source>
        <translation>Registre de drapeaux 1 (adr18/50)</translation>
    </message>
    <message>
        <source>Flagregister 2 (adr19/51)</source>
        <translation>Registre de drapeaux 2 (adr19/51)</translation>
    </message>
    <message>
        <source>Flagregister 8 (adr43/75)</source>
        <translation>Registre de drapeaux 8 (adr43/75)</translation>
    </message>
    <message>
        <source>Flagregister A (adr  /82)</source>
        <translation>Registre de drapeaux A (adr  /82)</translation>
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
        <translation>Affichage.Flags (106)</translation>
    </message>
    <message>
        <source>Messung.Flags (66)</source>
        <translation>Mesure.Flags (66)</translation>
    </message>
    <message>
        <source>TK.Flags (76)</source>
        <translation>CT.Flags (76)</translation>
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
        <translation>Classe de support 000</translation>
    </message>
    <message>
        <source>Bedruckstoffklasse 010</source>
        <translation>Classe de support 010</translation>
    </message>
    <message>
        <source>Bedruckstoffklasse 100</source>
        <translation>Classe de support 100</translation>
    </message>
    <message>
        <source>Bedruckstoffklasse 110</source>
        <translation>Classe de support 110</translation>
    </message>
    <message>
        <source>bit 7 - 1: Analogausgang fallend</source>
        <translation>bit 7 - 1 : sortie analogique décroissante</translation>
    </message>
    <message>
        <source>bit 6 - Modus Analogausgang</source>
        <translation>bit 6 - mode de la sortie analogique</translation>
    </message>
    <message>
        <source>bit 5 - Modus Analogausgang</source>
        <translation>bit 5 - mode de la sortie analogique</translation>
    </message>
    <message>
        <source>bit 4 - 1: 1: Normierung an</source>
        <translation>bit 4 - 1 : 1 : normalisation active</translation>
    </message>
    <message>
        <source>bit 3 - 1: TempComp an</source>
        <translation>bit 3 - 1 : CompTemp active</translation>
    </message>
    <message>
        <source>bit 2 - 1: Linearisierung an</source>
        <translation>bit 2 - 1 : linéarisation active</translation>
    </message>
    <message>
        <source>bit 1 - 1: Sender an</source>
        <translation>bit 1 - 1 : émetteur actif</translation>
    </message>
    <message>
        <source>bit 0 - 1: Taste inaktiv</source>
        <translation>bit 0 - 1 : touche inactive</translation>
    </message>
    <message>
        <source>bit 7 - 6+7= 01: nyl-3, =11: ???</source>
        <translation>bit 7 - 6+7= 01 : nyl-3, =11 : ???</translation>
    </message>
    <message>
        <source>bit 6 - 6+7= 00: nyl+3, =10: nyl+6</source>
        <translation>bit 6 - 6+7= 00 : nyl+3, =10 : nyl+6</translation>
    </message>
    <message>
        <source>bit 5 - 1: grüne LED an Schaltausg. koppeln</source>
        <translation>bit 5 - 1 : coupler la LED verte à la sortie</translation>
    </message>
    <message>
        <source>bit 2 - 1: LED aus</source>
        <translation>bit 2 - 1 : LED éteinte</translation>
    </message>
    <message>
        <source>bit 1 - 1: Sync an</source>
        <translation>bit 1 - 1 : synchro active</translation>
    </message>
    <message>
        <source>bit 0 - 0: Schaltausgang = Schließer</source>
        <translation>bit 0 - 0 : sortie = normalement ouverte</translation>
    </message>
    <message>
        <source>IUSelect (checked=I)</source>
        <translation>IUSelect (coché=I)</translation>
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
        <translation>parole</translation>
    </message>
    <message>
        <source>tapsense</source>
        <translation>tapsense</translation>
    </message>
    <message>
        <source>temperatur compensation</source>
        <translation>compensation de température</translation>
    </message>
    <message>
        <source>external sending</source>
        <translation>émission externe</translation>
    </message>
    <message>
        <source>internal sending</source>
        <translation>émission interne</translation>
    </message>
    <message>
        <source>Messwertausgabe in 125 ns (nur qel+25/35)</source>
        <translation>Sortie des mesures en 125 ns (qel+25/35 uniquement)</translation>
    </message>
    <message>
        <source>1=U / 0=I</source>
        <translation>1=U / 0=I</translation>
    </message>
    <message>
        <source>1=IU manu / 0=IU auto</source>
        <translation>1=IU manuel / 0=IU auto</translation>
    </message>
    <message>
        <source>1=Synchronisation</source>
        <translation>1=synchronisation</translation>
    </message>
    <message>
        <source>1=Display gedimmt</source>
        <translation>1=afficheur atténué</translation>
    </message>
    <message>
        <source>1=Display an</source>
        <translation>1=afficheur allumé</translation>
    </message>
    <message>
        <source>1=Teach-in aktiv</source>
        <translation>1=apprentissage actif</translation>
    </message>
    <message>
        <source>1=Temperatur Kompensation</source>
        <translation>1=compensation de température</translation>
    </message>
    <message>
        <source>SONDERFUNKTION</source>
        <translation>FONCTION SPÉCIALE</translation>
    </message>
    <message>
        <source>1: SKF nur als DDD: Ist d3 geschaltet, blinken beide LEDs, 0: v.v.</source>
        <translation>1 : SKF seulement en DDD : si d3 est commutée, les deux LED clignotent, 0 : inversement</translation>
    </message>
    <message>
        <source>1: Am pym+ ist ein 7-Segment-Display, 0:v.v.</source>
        <translation>1 : le pym+ a un afficheur 7 segments, 0 : inversement</translation>
    </message>
    <message>
        <source>1: Analogausgang Endwertbegrenzung aktiviert</source>
        <translation>1 : limitation de la valeur finale analogique activée</translation>
    </message>
    <message>
        <source>1: Add-On-Menü QBA-3 einblenden</source>
        <translation>1 : afficher le menu add-on QBA-3</translation>
    </message>
    <message>
        <source>1: Zweiter Einlesebereich immer bis GT</source>
        <translation>1 : deuxième plage de lecture toujours jusqu&apos;à GT</translation>
    </message>
    <message>
        <source>1: Maximale Verst. Störgeräuschunterdrückung., 0: v.v.</source>
        <translation>1 : gain maximal suppression du bruit, 0 : inversement</translation>
    </message>
    <message>
        <source>1: Störgeräuschunterdrückung aktiviert, 0:v.v.</source>
        <translation>1 : suppression du bruit activée, 0 : inversement</translation>
    </message>
    <message>
        <source>0: Strobe aktiviert; 1: Strobe deaktiviert</source>
        <translation>0 : strobe activé ; 1 : strobe désactivé</translation>
    </message>
    <message>
        <source>0: Bedienelemente aktiviert, 1: v.v.</source>
        <translation>0 : éléments de commande activés, 1 : inversement</translation>
    </message>
    <message>
        <source>0: Empf.  aktiviert, 1: Empf. deaktiviert</source>
        <translation>0 : récepteur  activé, 1 : récepteur désactivé</translation>
    </message>
    <message>
        <source>0: Sender aktiviert, 1: Sender deaktiviert</source>
        <translation>0 : émetteur activé, 1 : émetteur désactivé</translation>
    </message>
    <message>
        <source>0: Leuchtmelder an,  1: Leuchtmelder aus</source>
        <translation>0 : voyants allumés,  1 : voyants éteints</translation>
    </message>
    <message>
        <source>0: Keine Strobe Einwegschranke-Empfänger, 1:Strobe</source>
        <translation>0 : pas de strobe récepteur de barrière, 1 : strobe</translation>
    </message>
    <message>
        <source>0: Sender, 1: Einwegschranke: Empfänger</source>
        <translation>0 : émetteur, 1 : barrière : récepteur</translation>
    </message>
    <message>
        <source>0: Normalbetrieb, 1: Einwegschranke</source>
        <translation>0 : fonctionnement normal, 1 : barrière unidirectionnelle</translation>
    </message>
    <message>
        <source>1=Messwertausgabe inaktiv</source>
        <translation>1=sortie des mesures inactive</translation>
    </message>
    <message>
        <source>0: Messung in BZ (readonly)</source>
        <translation>0 : mesure en BZ (lecture seule)</translation>
    </message>
    <message>
        <source>1=Messwertausgabe in 325 ns</source>
        <translation>1=sortie des mesures en 325 ns</translation>
    </message>
    <message>
        <source>1=Teach via Steuereingang aktiv</source>
        <translation>1=apprentissage via entrée de commande actif</translation>
    </message>
    <message>
        <source>nur intern</source>
        <translation>interne uniquement</translation>
    </message>
    <message>
        <source>0=Sync,1=Multiplex</source>
        <translation>0=synchro,1=multiplex</translation>
    </message>
    <message>
        <source>0=Teach,1=Sync</source>
        <translation>0=apprentissage,1=synchro</translation>
    </message>
    <message>
        <source>0=Schranke Sender,1=Empfänger</source>
        <translation>0=barrière émetteur,1=récepteur</translation>
    </message>
    <message>
        <source>0=Normalbetrieb,1=Einwegschranke</source>
        <translation>0=fonctionnement normal,1=barrière unidirectionnelle</translation>
    </message>
    <message>
        <source>1=Taste aktiv</source>
        <translation>1=touche active</translation>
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
        <translation>bit 7 - 0=BAS/descendant, 1=HAUT/montant</translation>
    </message>
    <message>
        <source>bit 6 - 0=flankengesteuert, 1=pegelgesteuert</source>
        <translation>bit 6 - 0=sur front, 1=sur niveau</translation>
    </message>
    <message>
        <source>bit 5 - AGC</source>
        <translation>bit 5 - CAG</translation>
    </message>
    <message>
        <source>bit 4 - Teach Mode 2</source>
        <translation>bit 4 - mode d&apos;apprentissage 2</translation>
    </message>
    <message>
        <source>bit 3 - Teach Mode 1</source>
        <translation>bit 3 - mode d&apos;apprentissage 1</translation>
    </message>
    <message>
        <source>bit 2 - Free Run</source>
        <translation>bit 2 - marche libre</translation>
    </message>
    <message>
        <source>bit 1 - Triggermode mit hoher Messwiederholrate (Bit6=0!)</source>
        <translation>bit 1 - mode déclenché à cadence de mesure élevée (bit6=0 !)</translation>
    </message>
    <message>
        <source>bit 0 -Triggermode</source>
        <translation>bit 0 -mode déclenché</translation>
    </message>
    <message>
        <source>bit 7 - Ausgangsfunktion ÜS, Ausgang D1</source>
        <translation>bit 7 - fonction de sortie ÜS, sortie D1</translation>
    </message>
    <message>
        <source>bit 6 - Ausgangsfunktion ÜS, Ausgang D2</source>
        <translation>bit 6 - fonction de sortie ÜS, sortie D2</translation>
    </message>
    <message>
        <source>bit 5 - Ausgangsfunktion FB, Ausgang D1</source>
        <translation>bit 5 - fonction de sortie FB, sortie D1</translation>
    </message>
    <message>
        <source>bit 4 - Ausgangsfunktion FB, Ausgang D2</source>
        <translation>bit 4 - fonction de sortie FB, sortie D2</translation>
    </message>
    <message>
        <source>bit 3 - Ausgangsfunktion EB, Ausgang D1</source>
        <translation>bit 3 - fonction de sortie EB, sortie D1</translation>
    </message>
    <message>
        <source>bit 2 - Ausgangsfunktion EB, Ausgang D2</source>
        <translation>bit 2 - fonction de sortie EB, sortie D2</translation>
    </message>
    <message>
        <source>bit 1 - Ausgangsfunktion DB, Ausgang D1</source>
        <translation>bit 1 - fonction de sortie DB, sortie D1</translation>
    </message>
    <message>
        <source>bit 0 - Ausgangsfunktion DB, Ausgang D2</source>
        <translation>bit 0 - fonction de sortie DB, sortie D2</translation>
    </message>
    <message>
        <source>bit 7 - Zustand LED ÜS</source>
        <translation>bit 7 - état LED ÜS</translation>
    </message>
    <message>
        <source>bit 6 - Zustand LED ÜS</source>
        <translation>bit 6 - état LED ÜS</translation>
    </message>
    <message>
        <source>bit 5 - Zustand LED FB</source>
        <translation>bit 5 - état LED FB</translation>
    </message>
    <message>
        <source>bit 4 - Zustand LED FB</source>
        <translation>bit 4 - état LED FB</translation>
    </message>
    <message>
        <source>bit 3 - Zustand LED EB</source>
        <translation>bit 3 - état LED EB</translation>
    </message>
    <message>
        <source>bit 2 - Zustand LED EB</source>
        <translation>bit 2 - état LED EB</translation>
    </message>
    <message>
        <source>bit 1 - Zustand LED DB</source>
        <translation>bit 1 - état LED DB</translation>
    </message>
    <message>
        <source>bit 0 - Zustand LED DB</source>
        <translation>bit 0 - état LED DB</translation>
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
        <translation>bit 0 - sortie des mesures</translation>
    </message>
    <message>
        <source>bit 7 - Funktion von  C2=1 | 0: Enable AGC | 1: Master/Slave</source>
        <translation>bit 7 - fonction de  C2=1 | 0 : activer CAG | 1 : maître/esclave</translation>
    </message>
    <message>
        <source>bit 6 - 0: Flag für TeachIn fehlgeschlagen | 1: Flag für Anzeige Bahnriss</source>
        <translation>bit 6 - 0 : drapeau apprentissage échoué | 1 : drapeau affichage rupture de bande</translation>
    </message>
    <message>
        <source>bit 5 - 0: FB: D1 zurückgesetzt | 1: FB: D1 gesetz</source>
        <translation>bit 5 - 0 : FB : D1 réinitialisée | 1 : FB : D1 activée</translation>
    </message>
    <message>
        <source>bit 4 - 0: DB: D1 zurückgesetzt | 1: DB: D1 gesetzt</source>
        <translation>bit 4 - 0 : DB : D1 réinitialisée | 1 : DB : D1 activée</translation>
    </message>
    <message>
        <source>bit 3 - 1: TempComp aktiv</source>
        <translation>bit 3 - 1 : CompTemp active</translation>
    </message>
    <message>
        <source>bit 2 - frei (bei gav: 1: Taster gesperrt)</source>
        <translation>bit 2 - libre (gav : 1 : touche verrouillée)</translation>
    </message>
    <message>
        <source>bit 1 - 1: Sync aktiv</source>
        <translation>bit 1 - 1 : synchro active</translation>
    </message>
    <message>
        <source>bit 0 - 1: feste Messwiederholrate</source>
        <translation>bit 0 - 1 : cadence de mesure fixe</translation>
    </message>
    <message>
        <source>bit 1 - 0: Standard Teach | 1: PlainLearn</source>
        <translation>bit 1 - 0 : apprentissage standard | 1 : PlainLearn</translation>
    </message>
    <message>
        <source>bit 0 - 0: Spleiß | 1: Etikett (PlainLearn)</source>
        <translation>bit 0 - 0 : épissure | 1 : étiquette (PlainLearn)</translation>
    </message>
    <message>
        <source>bit 7 - 0: Speiß | 1: Etikett (StandardTeach)</source>
        <translation>bit 7 - 0 : épissure | 1 : étiquette (StandardTeach)</translation>
    </message>
    <message>
        <source>bit 6 - 0: ohne Filter | 1: mit Filter (nur Einschaltverzögerung)</source>
        <translation>bit 6 - 0 : sans filtre | 1 : avec filtre (retard à l&apos;enclenchement seul)</translation>
    </message>
    <message>
        <source>bit 5 - nur für Spleiß: 0: Schaltschwelle unterhalb | 1: oberhalb</source>
        <translation>bit 5 - épissure seulement : 0 : seuil en dessous | 1 : au-dessus</translation>
    </message>
    <message>
        <source>bit 4 - 1: AGC aktiv</source>
        <translation>bit 4 - 1 : CAG active</translation>
    </message>
    <message>
        <source>bit 3 - nur für Spleiß: 0: Schaltschwelle unterhalb oder oberhalb (siehe hierzu Flagreg8,5 | 1: Schaltschwelle oberhalb und unterhalb</source>
        <translation>bit 3 - épissure seulement : 0 : seuil en dessous ou au-dessus (voir reg. drapeaux 8,5 | 1 : seuil au-dessus et en dessous</translation>
    </message>
    <message>
        <source>bit 2 - 0: 400 kHz | 1: 500 kHz (nur für Erkennung von Quillbridge notwendig)</source>
        <translation>bit 2 - 0 : 400 kHz | 1 : 500 kHz (nécessaire seulement pour la détection par Quillbridge)</translation>
    </message>
    <message>
        <source>bit 1 - 0: pnp | 1: npn</source>
        <translation>bit 1 - 0 : pnp | 1 : npn</translation>
    </message>
    <message>
        <source>bit 0 -1: Messwertausgabe ein</source>
        <translation>bit 0 -1 : sortie des mesures active</translation>
    </message>
    <message>
        <source>bit 18: Anzeige_Fehletiketten</source>
        <translation>bit 18 : affichage_étiquettes_manquantes</translation>
    </message>
    <message>
        <source>bit 17: Teach_Spl_Limit_bot_an</source>
        <translation>bit 17 : Teach_Spl_Limit_bot_actif</translation>
    </message>
    <message>
        <source>bit 16: Teach_Spl_Limit_top_an</source>
        <translation>bit 16 : Teach_Spl_Limit_top_actif</translation>
    </message>
    <message>
        <source>bit 15: Teach_Ansprechzeitgrenze</source>
        <translation>bit 15 : Teach_limite_temps_réponse</translation>
    </message>
    <message>
        <source>bit 14: Teach_Ansprechzeitgrenze</source>
        <translation>bit 14 : Teach_limite_temps_réponse</translation>
    </message>
    <message>
        <source>bit 13: SwiftLearn</source>
        <translation>bit 13 : SwiftLearn</translation>
    </message>
    <message>
        <source>bit 12: SwiftLearn</source>
        <translation>bit 12 : SwiftLearn</translation>
    </message>
    <message>
        <source>bit 11: Sender_an</source>
        <translation>bit 11 : émetteur_actif</translation>
    </message>
    <message>
        <source>bit 10: Sync_an</source>
        <translation>bit 10 : synchro_active</translation>
    </message>
    <message>
        <source>bit 9: autoNachfuehrung_an</source>
        <translation>bit 9 : suivi_auto_actif</translation>
    </message>
    <message>
        <source>bit 8: Temperaturkompensierung_an</source>
        <translation>bit 8 : compensation_température_active</translation>
    </message>
    <message>
        <source>bit 7: SyncTeach_an</source>
        <translation>bit 7 : SyncTeach_actif</translation>
    </message>
    <message>
        <source>bit 6: Taste_an</source>
        <translation>bit 6 : touche_active</translation>
    </message>
    <message>
        <source>bit 5 - 0: LEDs_an</source>
        <translation>bit 5 - 0 : LED_allumées</translation>
    </message>
    <message>
        <source>bit 4: Sx_PinMap_Bahnriss</source>
        <translation>bit 4 : Sx_PinMap_rupture_bande</translation>
    </message>
    <message>
        <source>bit 3: Sx_PinMap_Bahnriss</source>
        <translation>bit 3 : Sx_PinMap_rupture_bande</translation>
    </message>
    <message>
        <source>bit 2: Sx_PinMap</source>
        <translation>bit 2 : Sx_PinMap</translation>
    </message>
    <message>
        <source>bit 1: S2D_NC_NO</source>
        <translation>bit 1 : S2D_NF_NO</translation>
    </message>
    <message>
        <source>bit 0: S1F_NC_NO</source>
        <translation>bit 0 : S1F_NF_NO</translation>
    </message>
    <message>
        <source>1=Messwertausgabe in 400 ns</source>
        <translation>1=sortie des mesures en 400 ns</translation>
    </message>
    <message>
        <source>multi. Steuer | 10=Wahl D1/D2; 11=-</source>
        <translation>commande multi. | 10=choix D1/D2 ; 11=-</translation>
    </message>
    <message>
        <source>multi. Steuer | 00=TeachIn; 01=Sync</source>
        <translation>commande multi. | 00=apprentissage ; 01=synchro</translation>
    </message>
    <message>
        <source>0=U, 1=I</source>
        <translation>0=U, 1=I</translation>
    </message>
    <message>
        <source>1=Endwertbegrenzung</source>
        <translation>1=limitation de la valeur finale</translation>
    </message>
    <message>
        <source>1=Bedienelemente tot</source>
        <translation>1=éléments de commande inactifs</translation>
    </message>
    <message>
        <source>1=ADDON QBA-3 einblenden</source>
        <translation>1=afficher ADDON QBA-3</translation>
    </message>
    <message>
        <source>1=max. Verst. Einwegschranke</source>
        <translation>1=gain max. barrière</translation>
    </message>
    <message>
        <source>1=max. Verst. Störgeräusch.</source>
        <translation>1=gain max. suppr. du bruit</translation>
    </message>
    <message>
        <source>1=Strobe deaktiviert</source>
        <translation>1=strobe désactivé</translation>
    </message>
    <message>
        <source>1=Störgeräuschunterdrückung aktiv</source>
        <translation>1=suppression du bruit active</translation>
    </message>
    <message>
        <source>1=Empf. deaktiviert</source>
        <translation>1=récepteur désactivé</translation>
    </message>
    <message>
        <source>1=Sender deaktiviert</source>
        <translation>1=émetteur désactivé</translation>
    </message>
    <message>
        <source>1=LEDs aus</source>
        <translation>1=LED éteintes</translation>
    </message>
    <message>
        <source>1=WR 4ms (nur für /F)</source>
        <translation>1=CR 4ms (/F uniquement)</translation>
    </message>
    <message>
        <source>1=WR 2ms (nur für /F)</source>
        <translation>1=CR 2ms (/F uniquement)</translation>
    </message>
    <message>
        <source>1=WR 1ms (nur für /F)</source>
        <translation>1=CR 1ms (/F uniquement)</translation>
    </message>
    <message>
        <source>0: a/2a - Filter | 1: a - Filter</source>
        <translation>0 : filtre a/2a | 1 : filtre a</translation>
    </message>
    <message>
        <source>0: Filter aus qel / 1: Toleranzbandfilter</source>
        <translation>0 : filtre de qel / 1 : filtre à bande de tolérance</translation>
    </message>
    <message>
        <source>0: kein Filter / 1: a - Filter bzw. a/2a - Filter</source>
        <translation>0 : pas de filtre / 1 : filtre a ou filtre a/2a</translation>
    </message>
    <message>
        <source>1: keine Mittelwertbildung, wenn Messwert außerhalb Toleranzband springt</source>
        <translation>1 : pas de moyenne si la mesure sort de la bande de tolérance</translation>
    </message>
    <message>
        <source>1: Taster / Steuereingang gesperrt</source>
        <translation>1 : touche / entrée de commande verrouillée</translation>
    </message>
    <message>
        <source>Schaltausgang 1: 1: Fensterbetrieb</source>
        <translation>Sortie 1 : 1 : mode fenêtre</translation>
    </message>
    <message>
        <source>Schaltausgang 1: 1: Schrankenbetrieb</source>
        <translation>Sortie 1 : 1 : mode barrière</translation>
    </message>
    <message>
        <source>Schaltausgang 1: 0: Schließer / 1: Öffner</source>
        <translation>Sortie 1 : 0 : normalement ouverte / 1 : normalement fermée</translation>
    </message>
    <message>
        <source>kibo: frei / fyr: 0: Standardv. | geringe V.</source>
        <translation>kibo : libre / fyr : 0 : gain standard | gain faible</translation>
    </message>
    <message>
        <source>1: Störechounterdrückung aktiv</source>
        <translation>1 : suppression des échos parasites active</translation>
    </message>
    <message>
        <source>0: steigende Kennlinie | 1: fallende Kennlinie</source>
        <translation>0 : caractéristique montante | 1 : caractéristique descendante</translation>
    </message>
    <message>
        <source>0: U | 1: I</source>
        <translation>0 : U | 1 : I</translation>
    </message>
    <message>
        <source>0: D | 1: IU (nur für QBA)</source>
        <translation>0 : D | 1 : IU (QBA uniquement)</translation>
    </message>
    <message>
        <source>1: Temperaturkompensation ein</source>
        <translation>1 : compensation de température active</translation>
    </message>
    <message>
        <source>kibo: frei / fyr: 1: Synch-Betrieb aktiv</source>
        <translation>kibo : libre / fyr : 1 : mode synchro actif</translation>
    </message>
    <message>
        <source>1: TKF9 und TKF0 automatisch</source>
        <translation>1 : TKF9 et TKF0 automatiques</translation>
    </message>
    <message>
        <source>1: Temperaturausgabe</source>
        <translation>1 : sortie de la température</translation>
    </message>
    <message>
        <source>1: Messwertausgabe gefilteter Wert</source>
        <translation>1 : sortie des mesures valeur filtrée</translation>
    </message>
    <message>
        <source>1: Messwertausgabe 1. Messwert</source>
        <translation>1 : sortie des mesures 1re valeur</translation>
    </message>
    <message>
        <source>0: F03 | 1: F04</source>
        <translation>0 : F03 | 1 : F04</translation>
    </message>
    <message>
        <source>0: Filter aus qel / Toleranzbandfilter | 1: F03/F04</source>
        <translation>0 : filtre de qel / filtre à bande de tolérance | 1 : F03/F04</translation>
    </message>
    <message>
        <source>Schaltausgang 2: 1: Fensterbetrieb</source>
        <translation>Sortie 2 : 1 : mode fenêtre</translation>
    </message>
    <message>
        <source>Schaltausgang 2: 1: Schrankenbetrieb</source>
        <translation>Sortie 2 : 1 : mode barrière</translation>
    </message>
    <message>
        <source>Schaltausgang 2: 0: Schließer / 1: Öffner</source>
        <translation>Sortie 2 : 0 : normalement ouverte / 1 : normalement fermée</translation>
    </message>
    <message>
        <source>Filter (1=mit)</source>
        <translation>Filtre (1=avec)</translation>
    </message>
    <message>
        <source>Triggerschwelle 1</source>
        <translation>Seuil de déclenchement 1</translation>
    </message>
    <message>
        <source>Triggerschwelle 0</source>
        <translation>Seuil de déclenchement 0</translation>
    </message>
    <message>
        <source>Sendeimpulse 1</source>
        <translation>Impulsions d&apos;émission 1</translation>
    </message>
    <message>
        <source>Sendeimpulse 0</source>
        <translation>Impulsions d&apos;émission 0</translation>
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
        <translation>réservé aux utilisateurs très expérimentés</translation>
    </message>
    <message>
        <source>parameter</source>
        <translation>paramètres</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>divs</source>
        <translation>divers</translation>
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
        <translation>Drapeaux qelV5</translation>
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
        <translation>filtre vrt/kibo</translation>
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
        <translation>Étalonnage qel</translation>
    </message>
    <message>
        <source>nyl+</source>
        <translation>nyl+</translation>
    </message>
    <message>
        <source>Abgleich nyl+</source>
        <translation>Étalonnage nyl+</translation>
    </message>
    <message>
        <source>Abgleich zefa</source>
        <translation>Étalonnage zefa</translation>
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
        <translation>Sensibilité qelta</translation>
    </message>
    <message>
        <source>qel+ Renesas</source>
        <translation>qel+ Renesas</translation>
    </message>
    <message>
        <source>output</source>
        <translation>sortie</translation>
    </message>
    <message>
        <source>Reichweitentyp</source>
        <translation>Type de portée</translation>
    </message>
    <message>
        <source>type</source>
        <translation>type</translation>
    </message>
    <message>
        <source>device ID</source>
        <translation>ID appareil</translation>
    </message>
    <message>
        <source>Item no.</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Firmware Sensor</source>
        <translation>Micrologiciel capteur</translation>
    </message>
    <message>
        <source>Firmware Datei</source>
        <translation>Micrologiciel fichier</translation>
    </message>
    <message>
        <source>serial no.</source>
        <translation>n° de série</translation>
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
        <translation>Décimales</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attente</translation>
    </message>
    <message>
        <source>Wait  esc</source>
        <translation>Attente  esc</translation>
    </message>
    <message>
        <source>OM</source>
        <translation>OM</translation>
    </message>
    <message>
        <source>angeschlossener Sensor</source>
        <translation>capteur raccordé</translation>
    </message>
    <message>
        <source>gelesener Sensor</source>
        <translation>capteur lu</translation>
    </message>
    <message>
        <source>Familie</source>
        <translation>Famille</translation>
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
        <translation>Programmation en ligne</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>unbekannte Device ID</source>
        <translation>ID appareil inconnu</translation>
    </message>
    <message>
        <source>Schaltausgang 1: 0: Öffner / 1: Schließer</source>
        <translation>Sortie de commutation 1 : 0 : NF / 1 : NO</translation>
    </message>
    <message>
        <source>0=Tempkomp aus / 1=Tempkomp ein</source>
        <translation>0=comp. temp. arrêt / 1=comp. temp. marche</translation>
    </message>
    <message>
        <source>0=a/2a | 1=a Filter</source>
        <translation>0=a/2a | 1=filtre a</translation>
    </message>
    <message>
        <source>0=Filter aus qel | 1= Toleranzbandfilter</source>
        <translation>0=filtre de qel | 1= filtre à bande de tolérance</translation>
    </message>
    <message>
        <source>0=kein Filter | 1= a bzw. a/2a-Filter</source>
        <translation>0=pas de filtre | 1= filtre a ou a/2a</translation>
    </message>
    <message>
        <source>0=Analog+Schalt / 1=nur Analog</source>
        <translation>0=analog.+commut. / 1=analog. seule</translation>
    </message>
    <message>
        <source>0=D / 1=DD</source>
        <translation>0=D / 1=DD</translation>
    </message>
    <message>
        <source>0=D2-normal mode | 1=D2-window mode</source>
        <translation>0=D2 mode normal | 1=D2 mode fenêtre</translation>
    </message>
    <message>
        <source>0=0-10V / 1=2-10V</source>
        <translation>0=0-10V / 1=2-10V</translation>
    </message>
    <message>
        <source>0=D1-normal mode / 1=D1-window mode</source>
        <translation>0=D1 mode normal / 1=D1 mode fenêtre</translation>
    </message>
    <message>
        <source>0=D2-Schließer | 1=D2-Öffner</source>
        <translation>0=D2 NO | 1=D2 NF</translation>
    </message>
    <message>
        <source>0=steigende Kennlinie / 1=fallende Kennlinie</source>
        <translation>0=caractéristique montante / 1=caractéristique descendante</translation>
    </message>
    <message>
        <source>0=D1-Schließer / 1=D1-Öffner</source>
        <translation>0=D1 NO / 1=D1 NF</translation>
    </message>
    <message>
        <source>Parametrisierung: 0=2400bd / 1=19200bd</source>
        <translation>Paramétrage : 0=2400bd / 1=19200bd</translation>
    </message>
    <message>
        <source>1=Messwertausgbe gefiltert</source>
        <translation>1=sortie des mesures filtrée</translation>
    </message>
    <message>
        <source>Messwertausgabe: 0=2400bd / 1=19200bd</source>
        <translation>Sortie des mesures : 0=2400bd / 1=19200bd</translation>
    </message>
    <message>
        <source>1=Messwertausgabe ungefiltert</source>
        <translation>1=sortie des mesures non filtrée</translation>
    </message>
    <message>
        <source>1=Ausgabe Mittelwert</source>
        <translation>1=sortie valeur moyenne</translation>
    </message>
    <message>
        <source>Wertausgabe Baudrate 2</source>
        <translation>Sortie des valeurs débit 2</translation>
    </message>
    <message>
        <source>1=Ausgabe Filterwert</source>
        <translation>1=sortie valeur filtrée</translation>
    </message>
    <message>
        <source>Parametrisierung Baudrate 2</source>
        <translation>Paramétrage débit 2</translation>
    </message>
    <message>
        <source>1=Ausgabe Temperatur</source>
        <translation>1=sortie température</translation>
    </message>
    <message>
        <source>Parametrisierung Baudrate 1</source>
        <translation>Paramétrage débit 1</translation>
    </message>
    <message>
        <source>1=Ausgabe Temp-Entfernungswert</source>
        <translation>1=sortie distance temp.</translation>
    </message>
    <message>
        <source>1=Ausgabe Entfernungswert</source>
        <translation>1=sortie distance</translation>
    </message>
    <message>
        <source>1=doppelter Fensterbetrieb auf Schaltausgang 1</source>
        <translation>1=double mode fenêtre sur la sortie 1</translation>
    </message>
    <message>
        <source>0=Teachbetrieb / 1=Syncbetrieb</source>
        <translation>0=mode apprentissage / 1=mode synchro</translation>
    </message>
    <message>
        <source>0=MW bei Ablauf des Off-Delays inkrementieren / 1=nicht inkrementieren</source>
        <translation>0=incrémenter la VM à la fin du retard / 1=ne pas incrémenter</translation>
    </message>
    <message>
        <source>1=Teach-in gesperrt</source>
        <translation>1=apprentissage verrouillé</translation>
    </message>
    <message>
        <source>1=keine Mittelwertbildung, wenn Messwert außerhalb Toleranzband</source>
        <translation>1=pas de moyenne hors bande de tolérance</translation>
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
        <translation>0=MSB d&apos;abord / LSB d&apos;abord</translation>
    </message>
    <message>
        <source>0=&quot;Bereich frei&quot; ausgeben; 1=letzten Messwert ausgeben</source>
        <translation>0=sortir &quot;zone libre&quot; ; 1=sortir la dernière mesure</translation>
    </message>
    <message>
        <source>0=Störung (0) ausgeben; 1=letzten Messwert ausgeben</source>
        <translation>0=sortir défaut (0) ; 1=sortir la dernière mesure</translation>
    </message>
    <message>
        <source>Ext.Teach</source>
        <translation>Apprent. ext.</translation>
    </message>
    <message>
        <source>EIN/AUS</source>
        <translation>MARCHE/ARRÊT</translation>
    </message>
    <message>
        <source>Abgleich starten</source>
        <translation>Lancer l&apos;étalonnage</translation>
    </message>
    <message>
        <source>1=Taster gesperrt</source>
        <translation>1=bouton verrouillé</translation>
    </message>
    <message>
        <source>1=Fensterbetrieb</source>
        <translation>1=mode fenêtre</translation>
    </message>
    <message>
        <source>1=Schrankenbetrieb</source>
        <translation>1=mode barrière</translation>
    </message>
    <message>
        <source>Sensor nicht erkannt</source>
        <translation>Capteur non détecté</translation>
    </message>
    <message>
        <source>TapSense deaktiviert</source>
        <translation>TapSense désactivé</translation>
    </message>
    <message>
        <source>Teach-in</source>
        <translation>Apprentissage</translation>
    </message>
    <message>
        <source>0=Kennlinienlinearisierung aus | 1=Kennlinienlinearisierung ein</source>
        <translation>0=linéarisation de la caractéristique désactivée | 1=linéarisation de la caractéristique activée</translation>
    </message>
    <message>
        <source>0=Schaltausgänge aus | 1=Schaltausgänge ein</source>
        <translation>0=sorties de commutation désactivées | 1=sorties de commutation activées</translation>
    </message>
    <message>
        <source>0=Analogausgang aus | 1=Analogausgang ein</source>
        <translation>0=sortie analogique désactivée | 1=sortie analogique activée</translation>
    </message>
    <message>
        <source>0=low-Pegel = Enable | 1=high-Pegel = Enable</source>
        <translation>0=niveau bas = validation | 1=niveau haut = validation</translation>
    </message>
    <message>
        <source>0=0..10V / 0..20mA | 1=2..10V / 4..20mA</source>
        <translation>0=0..10V / 0..20mA | 1=2..10V / 4..20mA</translation>
    </message>
    <message>
        <source>0=Kennlinie nicht komprimiert | 1=Kennlinie komprimiert</source>
        <translation>0=caractéristique non compressée | 1=caractéristique compressée</translation>
    </message>
    <message>
        <source>0=Kennlinie nicht invers | 1=Kennlinie invers</source>
        <translation>0=caractéristique non inversée | 1=caractéristique inversée</translation>
    </message>
    <message>
        <source>0=Spannungsausgang | 1=Stromausgang</source>
        <translation>0=sortie tension | 1=sortie courant</translation>
    </message>
    <message>
        <source>0=Messwertausgabe aus | 1=Messwertausgabe ein</source>
        <translation>0=sortie des mesures désactivée | 1=sortie des mesures activée</translation>
    </message>
    <message>
        <source>1=LED Anzeige aus</source>
        <translation>1=affichage LED éteint</translation>
    </message>
    <message>
        <source>00=2400 bd  | 01=9600 bd Messwertausgabe</source>
        <translation>00=2400 bd  | 01=9600 bd sortie des mesures</translation>
    </message>
    <message>
        <source>10=19200 bd | 11=38400 bd Messwertausgabe</source>
        <translation>10=19200 bd | 11=38400 bd sortie des mesures</translation>
    </message>
    <message>
        <source>00=2400 bd  | 01=9600 bd </source>
        <translation>00=2400 bd  | 01=9600 bd </translation>
    </message>
    <message>
        <source>Parametrisierung</source>
        <translation>paramétrage</translation>
    </message>
    <message>
        <source>10=19200 bd | 11=38400 bd </source>
        <translation>10=19200 bd | 11=38400 bd </translation>
    </message>
    <message>
        <source>00=Messwertausgabe: Messwert | 10=Messwertausgabe: linearisierter Messwert</source>
        <translation>00=sortie : valeur mesurée | 10=sortie : valeur mesurée linéarisée</translation>
    </message>
    <message>
        <source>01=MWausgabe: gem. lin. MW | 11=MWausgabe: komp. gem. lin. MW</source>
        <translation>01=sortie : val. lin. moyennée | 11=sortie : val. lin. moyennée comp.</translation>
    </message>
    <message>
        <source>1=Temperaturkompensation ein</source>
        <translation>1=compensation de température activée</translation>
    </message>
    <message>
        <source>1=Temperaturkompensation bei Teach-in</source>
        <translation>1=compensation de température à l&apos;apprentissage</translation>
    </message>
</context>
<context>
    <name>TFormBootloader</name>
    <message>
        <source>Start für Bootloadervorgang</source>
        <translation>Démarrage du chargeur d&apos;amorçage</translation>
    </message>
    <message>
        <source>keine Antwort vom Sensor</source>
        <translation>pas de réponse du capteur</translation>
    </message>
    <message>
        <source>Bootloader</source>
        <translation>Chargeur d&apos;amorçage</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>I hope you know what you are doing...</source>
        <translation>J&apos;espère que vous savez ce que vous faites...</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>&amp;Boatloader schließen</source>
        <translation>&amp;Fermer le chargeur d&apos;amorçage</translation>
    </message>
    <message>
        <source>HEX-Datei öffnen</source>
        <translation>Ouvrir un fichier HEX</translation>
    </message>
    <message>
        <source>HEX-files (*.HEX *.hex);;all (*)</source>
        <translation>Fichiers HEX (*.HEX *.hex);;tous (*)</translation>
    </message>
    <message>
        <source>Bitte warten ...</source>
        <translation>Veuillez patienter ...</translation>
    </message>
    <message>
        <source>bilde Code</source>
        <translation>génération du code</translation>
    </message>
    <message>
        <source>Firmware übertragen</source>
        <translation>Transférer le micrologiciel</translation>
    </message>
    <message>
        <source>Betätigen Sie &quot;Reset&quot; am QBA</source>
        <translation>Appuyez sur « Reset » du QBA</translation>
    </message>
    <message>
        <source>warte %1 Sekunden</source>
        <translation>attente de %1 secondes</translation>
    </message>
    <message>
        <source>Übertrage Firmware</source>
        <translation>Transfert du micrologiciel</translation>
    </message>
    <message>
        <source>Zeile %1 in der Liste der Frames ist kein Frame.</source>
        <translation>La ligne %1 de la liste des trames n&apos;est pas une trame.</translation>
    </message>
    <message>
        <source>Fehler: Checksumme im Bootloader</source>
        <translation>Erreur : somme de contrôle dans le chargeur d&apos;amorçage</translation>
    </message>
</context>
<context>
    <name>TFormError</name>
    <message>
        <source>Fehlermeldung</source>
        <translation>Message d&apos;erreur</translation>
    </message>
    <message>
        <source>Bei der Überprüfung der eingegebenen Parameter</source>
        <translation>Lors de la vérification des paramètres saisis,</translation>
    </message>
    <message>
        <source>sind folgende Fehler festgestellt worden:</source>
        <translation>les erreurs suivantes ont été constatées :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>TFormGetPut</name>
    <message>
        <source>Kommunikation mit Sensor</source>
        <translation>Communication avec le capteur</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Abandon</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Bitte warten ...</source>
        <translation>Veuillez patienter ...</translation>
    </message>
</context>
<context>
    <name>TForm_Comm</name>
    <message>
        <source>Suche virtuellen COM Port</source>
        <translation>Recherche du port COM virtuel</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Die Verbindung zu COM%1 ist unterbrochen.<byte value="xd"/>Ist der %2 Adapter abgezogen worden?</source>
        <translation>La liaison avec COM%1 est interrompue.<byte value="xd"/>L&apos;adaptateur %2 a-t-il été débranché ?</translation>
    </message>
    <message>
        <source>%1 Adapter<byte value="xd"/>vom USB abziehen,<byte value="xd"/>dann klicken</source>
        <translation>Débranchez l&apos;adaptateur %1<byte value="xd"/>de l&apos;USB,<byte value="xd"/>puis cliquez</translation>
    </message>
    <message>
        <source>Bitte warten ...</source>
        <translation>Veuillez patienter ...</translation>
    </message>
    <message>
        <source>%1 Adapter<byte value="xd"/>mit USB verbinden,<byte value="xd"/>dann klicken</source>
        <translation>Raccordez l&apos;adaptateur %1<byte value="xd"/>à l&apos;USB,<byte value="xd"/>puis cliquez</translation>
    </message>
</context>
<context>
    <name>TForm_Etiketten</name>
    <message>
        <source>Einlernen</source>
        <translation>Apprentissage</translation>
    </message>
</context>
<context>
    <name>TForm_Etiketten_gavx</name>
    <message>
        <source>Einlernen</source>
        <translation>Apprentissage</translation>
    </message>
</context>
<context>
    <name>TForm_Etiketten_m</name>
    <message>
        <source>Einlernen</source>
        <translation>Apprentissage</translation>
    </message>
</context>
<context>
    <name>TForm_Kommunikation</name>
    <message>
        <source>Bitte warten ...</source>
        <translation>Veuillez patienter ...</translation>
    </message>
    <message>
        <source>Kommunikation</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>Betätigen Sie die RESET-Taste am %1-Adapter.</source>
        <translation>Appuyez sur la touche RESET de l&apos;adaptateur %1.</translation>
    </message>
    <message>
        <source>Sensor nicht erkannt</source>
        <translation>Capteur non détecté</translation>
    </message>
    <message>
        <source>Der Sensor kennt den Befehl TM nicht, es wurde nichts gesendet.</source>
        <translation>Le capteur ne connaît pas la commande TM ; rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>Timeout, Parameter konnten nicht gelesen werden.</source>
        <translation>Délai dépassé, les paramètres n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>CRC n.i.O.</source>
        <translation>CRC incorrect</translation>
    </message>
    <message>
        <source>Achtung!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>Wollen Sie die Parameter auslesen?</source>
        <translation>Voulez-vous lire les paramètres ?</translation>
    </message>
    <message>
        <source>Ein Sensor ist zugeschaltet worden, wollen Sie die Parameter auslesen?</source>
        <translation>Un capteur a été raccordé ; voulez-vous lire ses paramètres ?</translation>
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
        <translation>Vous êtes sur le point d&apos;écrire dans le capteur</translation>
    </message>
    <message>
        <source>Artikelnummer: </source>
        <translation>Référence : </translation>
    </message>
    <message>
        <source>mit Parametern des Sensors</source>
        <translation>avec les paramètres du capteur</translation>
    </message>
    <message>
        <source>zu beschreiben.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>&amp;Prüfen</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>&amp;Schreiben</source>
        <translation>É&amp;crire</translation>
    </message>
</context>
<context>
    <name>TForm_Update</name>
    <message>
        <source>Quillbridge Update</source>
        <translation>Mise à jour de Quillbridge</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Abandon</translation>
    </message>
    <message>
        <source>Suche nach Updates</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>%1 konnte den Katalog mit den verfügbaren Updates nicht finden. Bitte prüfen Sie, ob die Internetverbindung funktioniert und versuchen es erneut.</source>
        <translation>%1 n&apos;a pas trouvé le catalogue des mises à jour disponibles. Vérifiez que la connexion Internet fonctionne et réessayez.</translation>
    </message>
    <message>
        <source>%1 kann nicht nach einer neuen Version suchen, prüfen sie bitte Ihre Internet_Verbindung</source>
        <translation>%1 ne peut pas rechercher de nouvelle version ; vérifiez votre connexion Internet</translation>
    </message>
    <message>
        <source>Die neue Quillbridge Software %1</source>
        <translation>Le nouveau logiciel Quillbridge %1</translation>
    </message>
    <message>
        <source>steht auf der haldeck Homepage (</source>
        <translation>est disponible sur le site de haldeck (</translation>
    </message>
    <message>
        <source>) zur Verfügung.</source>
        <translation>).</translation>
    </message>
    <message>
        <source>Lade History herunter...</source>
        <translation>Téléchargement de l&apos;historique...</translation>
    </message>
    <message>
        <source>Version der Defaultparameterdateien</source>
        <translation>Version des fichiers de paramètres par défaut</translation>
    </message>
    <message>
        <source>lokal         </source>
        <translation>local         </translation>
    </message>
    <message>
        <source>auf dem Server</source>
        <translation>sur le serveur</translation>
    </message>
    <message>
        <source>Die Größe des Updates ist %1 KB.</source>
        <translation>La mise à jour fait %1 Ko.</translation>
    </message>
    <message>
        <source>Betätigen Sie %1 für den Download.</source>
        <translation>Appuyez sur %1 pour télécharger.</translation>
    </message>
    <message>
        <source>Sie haben die aktuellen Defaultparameterdateien.</source>
        <translation>Vous avez les fichiers de paramètres par défaut actuels.</translation>
    </message>
    <message>
        <source>Ihre Version (%1) ist neuer, als die im Internet (%2).</source>
        <translation>Votre version (%1) est plus récente que celle d&apos;Internet (%2).</translation>
    </message>
    <message>
        <source>Kann %1 nicht finden.</source>
        <translation>Impossible de trouver %1.</translation>
    </message>
    <message>
        <source>Die Defaultparameterdateien wurden erfolgreich vom Server geladen</source>
        <translation>Les fichiers de paramètres par défaut ont été téléchargés du serveur</translation>
    </message>
    <message>
        <source>Die Defaultparameterdateien wurden nicht geladen. Bitte prüfen Sie, ob die Internetverbindung funktioniert und versuchen es erneut.</source>
        <translation>Les fichiers de paramètres par défaut n&apos;ont pas été téléchargés. Vérifiez que la connexion Internet fonctionne et réessayez.</translation>
    </message>
    <message>
        <source>Wollen Sie das Update abbrechen?</source>
        <translation>Voulez-vous annuler la mise à jour ?</translation>
    </message>
    <message>
        <source>The directory could not be deleted.</source>
        <translation>Le dossier n&apos;a pas pu être supprimé.</translation>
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
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Datei nicht da</source>
        <translation>Fichier introuvable</translation>
    </message>
</context>
<context>
    <name>TMainDlg</name>
    <message>
        <source>Bitte postitive Zahlen eingeben</source>
        <translation>Veuillez saisir des nombres positifs</translation>
    </message>
    <message>
        <source>Checksumme falsch</source>
        <translation>Somme de contrôle erronée</translation>
    </message>
    <message>
        <source>Datenübertragung fehlgeschlagen, <byte value="xd"/>Parameter konnten nicht ausgelesen werden</source>
        <translation>Échec du transfert de données, <byte value="xd"/>les paramètres n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>Ein Sensor ist zugeschaltet worden, wollen Sie die Parameter auslesen?</source>
        <translation>Un capteur a été raccordé ; voulez-vous lire ses paramètres ?</translation>
    </message>
    <message>
        <source>Fehler beim Verify der Adresse</source>
        <translation>Erreur de vérification de l&apos;adresse</translation>
    </message>
    <message>
        <source>Datenübertragung abgebrochen</source>
        <translation>Transfert de données interrompu</translation>
    </message>
    <message>
        <source>Parametrisierung</source>
        <translation>Paramétrage</translation>
    </message>
    <message>
        <source> unvollständig!</source>
        <translation> incomplet !</translation>
    </message>
    <message>
        <source>Timeout, Parameter konnten nicht geschrieben werden.</source>
        <translation>Délai dépassé, les paramètres n&apos;ont pas pu être écrits.</translation>
    </message>
    <message>
        <source>Temperatur - Abgleichparameter=0!</source>
        <translation>Paramètre d&apos;étalonnage de température=0 !</translation>
    </message>
    <message>
        <source>Betätigen Sie die RESET-Taste am %1-Adapter.</source>
        <translation>Appuyez sur la touche RESET de l&apos;adaptateur %1.</translation>
    </message>
    <message>
        <source>Sensor wird nicht </source>
        <translation>Le capteur ne sera pas </translation>
    </message>
    <message>
        <source>parametrisiert</source>
        <translation>paramétré</translation>
    </message>
    <message>
        <source>Sensortypen sind ungleich</source>
        <translation>Les types de capteur diffèrent</translation>
    </message>
    <message>
        <source>Fehler: alle Abgleichwerte = 0</source>
        <translation>Erreur : toutes les valeurs d&apos;étalonnage = 0</translation>
    </message>
    <message>
        <source>Mit der geladenen Parameterdatei erhält der angeschlossene Sensor einige zusätzliche Funktionen.</source>
        <translation>Avec le fichier de paramètres chargé, le capteur raccordé obtient quelques fonctions supplémentaires.</translation>
    </message>
    <message>
        <source>Achtung! Mit der geladenen Parameterdatei verliert der Sensor einige Zusatzfunktionen.</source>
        <translation>Attention ! Avec le fichier de paramètres chargé, le capteur perd quelques fonctions supplémentaires.</translation>
    </message>
    <message>
        <source>Der Parameterdatensatz ist unvollständig.</source>
        <translation>Le jeu de paramètres est incomplet.</translation>
    </message>
    <message>
        <source>Dieser Sensor kann nicht parametrisiert werden.</source>
        <translation>Ce capteur ne peut pas être paramétré.</translation>
    </message>
    <message>
        <source>Bitte lesen Sie den Sensor erneut aus.</source>
        <translation>Veuillez relire le capteur.</translation>
    </message>
    <message>
        <source>Parameterdatensatz wurde wegen Checksummenfehler vom Sensor abgelehnt.</source>
        <translation>Le capteur a refusé le jeu de paramètres à cause d&apos;une erreur de somme de contrôle.</translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation>Erreur : </translation>
    </message>
    <message>
        <source>Der Parameterdatensatz wurde vom Sensor abgelehnt.</source>
        <translation>Le capteur a refusé le jeu de paramètres.</translation>
    </message>
    <message>
        <source>Bitte warten ...</source>
        <translation>Veuillez patienter ...</translation>
    </message>
    <message>
        <source>TapSense</source>
        <translation>TapSense</translation>
    </message>
    <message>
        <source>EIN/AUS</source>
        <translation>MARCHE/ARRÊT</translation>
    </message>
    <message>
        <source>Sensortyp %1 wird noch nicht unterstützt</source>
        <translation>Le type de capteur %1 n&apos;est pas encore pris en charge</translation>
    </message>
    <message>
        <source>Sensor unbekannt</source>
        <translation>Capteur inconnu</translation>
    </message>
    <message>
        <source>oder nicht in der Datei Quilb.lst gelistet, bitte fragen Sie nach aktueller Datei</source>
        <translation>ou absent du fichier Quilb.lst ; demandez un fichier à jour</translation>
    </message>
    <message>
        <source>Default (*.QEL);;Anwender (*.QE1)</source>
        <translation>Défaut (*.QEL);;Utilisateur (*.QE1)</translation>
    </message>
    <message>
        <source>Anwender (*.QE1)</source>
        <translation>Utilisateur (*.QE1)</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Wollen Sie die Datei %1 überschreiben?</source>
        <translation>Voulez-vous écraser le fichier %1 ?</translation>
    </message>
    <message>
        <source>Fehler, Sensor nicht bekannt</source>
        <translation>Erreur, capteur inconnu</translation>
    </message>
    <message>
        <source>Fehler, kein Sensor definiert</source>
        <translation>Erreur, aucun capteur défini</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht gespeichert werden.</source>
        <translation>Le fichier %1 n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Betätigen Sie die RESET-Taste am %s-Adapter.</source>
        <translation>Appuyez sur la touche RESET de l&apos;adaptateur %s.</translation>
    </message>
    <message>
        <source>Parameter aus Sensor lesen?</source>
        <translation>Lire les paramètres du capteur ?</translation>
    </message>
    <message>
        <source>Parameter in Sensor schreiben?</source>
        <translation>Écrire les paramètres dans le capteur ?</translation>
    </message>
    <message>
        <source>Timeout, Parameter konnten nicht gelesen werden.</source>
        <translation>Délai dépassé, les paramètres n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>Sensor-Typ</source>
        <translation>Type de capteur</translation>
    </message>
    <message>
        <source>  unbekannt</source>
        <translation>  inconnu</translation>
    </message>
    <message>
        <source>Art.Nr</source>
        <translation>Réf.</translation>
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
        <translation>Débit</translation>
    </message>
    <message>
        <source>Spannung</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>Strom</source>
        <translation>Courant</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Eingaben Sperren</source>
        <translation>&amp;Verrouiller les saisies</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>&amp;%1 Adapter suchen</source>
        <translation>&amp;Rechercher l&apos;adaptateur %1</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>Wahl des seriellen Ports</source>
        <translation>Choix du port série</translation>
    </message>
    <message>
        <source>&amp;Baudrate</source>
        <translation>&amp;Débit</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>P&amp;rotokoll</source>
        <translation>P&amp;rotocole</translation>
    </message>
    <message>
        <source>Messwertausgabe</source>
        <translation>Sortie des mesures</translation>
    </message>
    <message>
        <source>keins</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Direkthilfe F1</source>
        <translation>&amp;Aide contextuelle F1</translation>
    </message>
    <message>
        <source>&amp;Inhalt</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Update Defaultparameter</source>
        <translation>&amp;Mettre à jour les paramètres par défaut</translation>
    </message>
    <message>
        <source>In&amp;fo...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Lesen</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Parameter aus dem Sensor lesen</source>
        <translation>Lire les paramètres du capteur</translation>
    </message>
    <message>
        <source>Schreiben</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Parameter in den Sensor schreiben</source>
        <translation>Écrire les paramètres dans le capteur</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Parameterdatei speichern</source>
        <translation>Enregistrer le fichier de paramètres</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Parameterliste</source>
        <translation>Liste des paramètres</translation>
    </message>
    <message>
        <source>Messen</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Messwerte anzeigen</source>
        <translation>Afficher les mesures</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp</translation>
    </message>
    <message>
        <source>Temperaturkompensation</source>
        <translation>Compensation de température</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <source>Defaultparameter</source>
        <translation>Paramètres par défaut</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Betriebsart</source>
        <translation>Mode de fonctionnement</translation>
    </message>
    <message>
        <source>%1 | %2 | %3 von Ultraschall Sensoren</source>
        <translation>%1 | %2 | %3 de capteurs à ultrasons</translation>
    </message>
    <message>
        <source>Während des Betriebs an %1 werden die Steuereingänge C1 - C3 ignoriert.</source>
        <translation>Pendant le fonctionnement sur %1, les entrées de commande C1 - C3 sont ignorées.</translation>
    </message>
    <message>
        <source>%1 Adapter suchen</source>
        <translation>Rechercher l&apos;adaptateur %1</translation>
    </message>
    <message>
        <source>existiert nicht.</source>
        <translation>n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 wird geschlossen.</source>
        <translation>%1 va se fermer.</translation>
    </message>
    <message>
        <source>Fehler in Datei %1</source>
        <translation>Erreur dans le fichier %1</translation>
    </message>
    <message>
        <source>Parameterverzeichnis %1 existiert nicht.

%2 wird beendet.</source>
        <translation>Le dossier de paramètres %1 n&apos;existe pas.

%2 va se fermer.</translation>
    </message>
    <message>
        <source>Wollen Sie %1 beenden?</source>
        <translation>Voulez-vous quitter %1 ?</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>nicht zugänglich</source>
        <translation>inaccessible</translation>
    </message>
    <message>
        <source>Fehler
Es wurde kein %1 Adapter gefunden</source>
        <translation>Erreur
Aucun adaptateur %1 n&apos;a été trouvé</translation>
    </message>
    <message>
        <source>Ein %1 Adapter wurde an COM %2 gefunden.</source>
        <translation>Un adaptateur %1 a été trouvé sur COM %2.</translation>
    </message>
    <message>
        <source>falsches Passwort</source>
        <translation>mot de passe erroné</translation>
    </message>
    <message>
        <source>Das Passwort wird zurückgesetzt.</source>
        <translation>Le mot de passe est réinitialisé.</translation>
    </message>
    <message>
        <source>Port-Eintrag in INI-Datei falsch</source>
        <translation>Entrée de port erronée dans le fichier INI</translation>
    </message>
    <message>
        <source>Setze COM-Port auf COM1</source>
        <translation>Port COM réglé sur COM1</translation>
    </message>
    <message>
        <source>Settings konnten nicht gespeichert werden.</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>über %1</source>
        <translation>à propos de %1</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Parameterdatei öffnen</source>
        <translation>Ouvrir un fichier de paramètres</translation>
    </message>
    <message>
        <source>sensornaher Schaltpunkt</source>
        <translation>point de commutation proche</translation>
    </message>
    <message>
        <source>sensornaher Hysteresepunkt</source>
        <translation>point d&apos;hystérésis proche</translation>
    </message>
    <message>
        <source>sensornahe Hysterese</source>
        <translation>hystérésis proche</translation>
    </message>
    <message>
        <source>sensorferner Hysteresepunkt</source>
        <translation>point d&apos;hystérésis éloigné</translation>
    </message>
    <message>
        <source>sensorferner Schaltpunkt</source>
        <translation>point de commutation éloigné</translation>
    </message>
    <message>
        <source>sensorferne Hysterese</source>
        <translation>hystérésis éloignée</translation>
    </message>
    <message>
        <source>Achtung! Änderung wirkt erst nach externem Teach-in via %1</source>
        <translation>Attention ! La modification ne prend effet qu&apos;après un apprentissage externe via %1</translation>
    </message>
    <message>
        <source>Kann Default - Parameterdatei %1 im %2-Verzeichnis nicht finden</source>
        <translation>Impossible de trouver le fichier de paramètres par défaut %1 dans le dossier %2</translation>
    </message>
    <message>
        <source>Sensor in Transportmodus</source>
        <translation>Capteur en mode transport</translation>
    </message>
    <message>
        <source>Batterie eingesetzt</source>
        <translation>Batterie insérée</translation>
    </message>
    <message>
        <source>Wollen Sie die Parameter für die Grundeinstellung des gewählten Sensor laden?</source>
        <translation>Voulez-vous charger les paramètres par défaut du capteur choisi ?</translation>
    </message>
    <message>
        <source>Steigung(U) :</source>
        <translation>Pente(U) :</translation>
    </message>
    <message>
        <source>Steigung(I) :</source>
        <translation>Pente(I) :</translation>
    </message>
    <message>
        <source>sensornahe Grenze</source>
        <translation>limite proche du capteur</translation>
    </message>
    <message>
        <source>sensorferne Grenze</source>
        <translation>limite éloignée du capteur</translation>
    </message>
    <message>
        <source>Endwert = Anfangswert</source>
        <translation>Valeur finale = valeur initiale</translation>
    </message>
    <message>
        <source>virtueller Nullpunkt</source>
        <translation>point zéro virtuel</translation>
    </message>
    <message>
        <source>fehlt in beiden Richtungen</source>
        <translation>manque dans les deux sens</translation>
    </message>
    <message>
        <source>Störgeräuschfilter</source>
        <translation>Filtre anti-parasites</translation>
    </message>
    <message>
        <source>Filterung / Unterdrückung von Störgeräuschen</source>
        <translation>Filtrage / suppression des bruits parasites</translation>
    </message>
    <message>
        <source>PairCopy Master</source>
        <translation>Maître PairCopy</translation>
    </message>
    <message>
        <source>Sensor wird zum Master für PairCopy Funktion</source>
        <translation>Le capteur devient maître pour la fonction PairCopy</translation>
    </message>
    <message>
        <source>Diese Funktion wird im IO-Link Modus nicht unterstützt!</source>
        <translation>Cette fonction n&apos;est pas prise en charge en mode IO-Link !</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>haute</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>Einstellung der Verstärkerempfindlichkeit</source>
        <translation>Réglage de la sensibilité de l&apos;amplificateur</translation>
    </message>
    <message>
        <source>Beginn des Verstärkungsanstiegs</source>
        <translation>Début de la rampe de gain</translation>
    </message>
    <message>
        <source>Ende des Verstärkungsanstiegs</source>
        <translation>Fin de la rampe de gain</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Empfindlichkeit</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>variabel</source>
        <translation>variable</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>gedimmt</source>
        <translation>atténué</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>arrêt</translation>
    </message>
    <message>
        <source>+Sync aus</source>
        <translation>+Sync arrêt</translation>
    </message>
    <message>
        <source>Displayhelligkeit einstellen</source>
        <translation>Régler la luminosité de l&apos;afficheur</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Afficheur</translation>
    </message>
    <message>
        <source>7-Segment-Anzeige in mm, 0..100 % oder 100...0 %.</source>
        <translation>Afficheur 7 segments en mm, 0..100 % ou 100...0 %.</translation>
    </message>
    <message>
        <source>Anzeigemodus</source>
        <translation>Mode d&apos;affichage</translation>
    </message>
    <message>
        <source>Sync/Multiplex</source>
        <translation>Synchro/multiplex</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>Adresse Multiplex</source>
        <translation>Adresse multiplex</translation>
    </message>
    <message>
        <source>Wahl der höchsten Adresse im Multiplexbetrieb </source>
        <translation>Choix de l&apos;adresse la plus haute en mode multiplex </translation>
    </message>
    <message>
        <source>höchste Adresse</source>
        <translation>adresse la plus haute</translation>
    </message>
    <message>
        <source>Synchronisation aktiv!</source>
        <translation>Synchronisation active !</translation>
    </message>
    <message>
        <source>nicht erlaubt</source>
        <translation>non autorisé</translation>
    </message>
    <message>
        <source>Multiplexbetrieb</source>
        <translation>Mode multiplex</translation>
    </message>
    <message>
        <source>Synchronbetrieb</source>
        <translation>Mode synchrone</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Sync aktiv</source>
        <translation>Sync active</translation>
    </message>
    <message>
        <source>Multiplex Adresse %1</source>
        <translation>Adresse multiplex %1</translation>
    </message>
    <message>
        <source>IO-Link-Sync</source>
        <translation>Sync IO-Link</translation>
    </message>
    <message>
        <source>Teilnehmeranzahl = %1</source>
        <translation>Nombre de participants = %1</translation>
    </message>
    <message>
        <source>LED deaktivieren</source>
        <translation>Désactiver la LED</translation>
    </message>
    <message>
        <source>Anzeige LED Ein/Aus</source>
        <translation>Affichage LED marche/arrêt</translation>
    </message>
    <message>
        <source>Temperatur Komp.</source>
        <translation>Comp. température</translation>
    </message>
    <message>
        <source>Hier die Mess-Umgebungstemperatur eintragen</source>
        <translation>Saisir ici la température ambiante de mesure</translation>
    </message>
    <message>
        <source>Ref.Temp. [°C]</source>
        <translation>Temp. réf. [°C]</translation>
    </message>
    <message>
        <source>ext. Teach Pin 5</source>
        <translation>Teach ext. broche 5</translation>
    </message>
    <message>
        <source>Teach Taster</source>
        <translation>Bouton teach</translation>
    </message>
    <message>
        <source>TeachIn  Ein/Aus</source>
        <translation>Teach-in marche/arrêt</translation>
    </message>
    <message>
        <source>I/U automatisch</source>
        <translation>I/U automatique</translation>
    </message>
    <message>
        <source>Push-Pull</source>
        <translation>Push-pull</translation>
    </message>
    <message>
        <source>Funktion Pin2</source>
        <translation>Fonction broche 2</translation>
    </message>
    <message>
        <source>Ausgangstyp</source>
        <translation>Type de sortie</translation>
    </message>
    <message>
        <source>Charakteristik</source>
        <translation>Caractéristique</translation>
    </message>
    <message>
        <source>steigend</source>
        <translation>croissante</translation>
    </message>
    <message>
        <source>fallend</source>
        <translation>décroissante</translation>
    </message>
    <message>
        <source>Endwertbegrenzung</source>
        <translation>Limitation de la valeur finale</translation>
    </message>
    <message>
        <source>Setzt Endwert auf Anfangswert</source>
        <translation>Met la valeur finale à la valeur initiale</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>EV / AV</source>
        <translation>Tempo.</translation>
    </message>
    <message>
        <source>Fensterbetrieb</source>
        <translation>Mode fenêtre</translation>
    </message>
    <message>
        <source>Fensterbetrieb wählen</source>
        <translation>Choisir le mode fenêtre</translation>
    </message>
    <message>
        <source>Hysterese fix</source>
        <translation>Hystérésis fixe</translation>
    </message>
    <message>
        <source>Schließer</source>
        <translation>Contact NO</translation>
    </message>
    <message>
        <source>Schaltausgang hat Schließerfunktion</source>
        <translation>La sortie de commutation fonctionne en contact NO</translation>
    </message>
    <message>
        <source>Öffner</source>
        <translation>Contact NF</translation>
    </message>
    <message>
        <source>Schaltausgang hat Öffnerfunktion</source>
        <translation>La sortie de commutation fonctionne en contact NF</translation>
    </message>
    <message>
        <source>Empfindlichkeitshysterese für D2</source>
        <translation>Hystérésis de sensibilité pour D2</translation>
    </message>
    <message>
        <source>Absenkung der Verstärkung im Bereich einer Reflexschranke bzw. Erhöhung der Verstärkung im Zweipunkt/- und Einzelpunktbetrieb, wenn Schaltausgang D2/SSC1 geschaltet ist.</source>
        <translation>Abaisse le gain dans la zone d&apos;une barrière réflex ou augmente le gain en mode deux points et un point lorsque la sortie de commutation D2/SSC1 est commutée.</translation>
    </message>
    <message>
        <source>TapSense deaktiviert</source>
        <translation>TapSense désactivé</translation>
    </message>
    <message>
        <source>wegen Topmark</source>
        <translation>à cause de Topmark</translation>
    </message>
    <message>
        <source>wegen Fensterbetrieb</source>
        <translation>à cause du mode fenêtre</translation>
    </message>
    <message>
        <source>TapSense wurde wieder aktiviert</source>
        <translation>TapSense a été réactivé</translation>
    </message>
    <message>
        <source>Der angeschlossene Sensor wird von dieser</source>
        <translation>Le capteur connecté n&apos;est pas pris en charge par cette</translation>
    </message>
    <message>
        <source>%s Softwareversion nicht unterstützt.</source>
        <translation>version du logiciel %s.</translation>
    </message>
    <message>
        <source>Ext.Teach</source>
        <translation>Apprent. ext.</translation>
    </message>
    <message>
        <source>Bei deaktiviertem ext. Teach, ist die Synchronisation aktiv.</source>
        <translation>Lorsque l&apos;apprentissage externe est désactivé, la synchronisation est active.</translation>
    </message>
    <message>
        <source>Display+Sync aus</source>
        <translation>Affichage+synchro désactivés</translation>
    </message>
    <message>
        <source>Offset in %</source>
        <translation>Décalage en %</translation>
    </message>
    <message>
        <source>Schaltpunktversatz in mm</source>
        <translation>Décalage du point de commutation en mm</translation>
    </message>
    <message>
        <source>%s hat die Parameter konvertiert. </source>
        <translation>%s a converti les paramètres. </translation>
    </message>
    <message>
        <source>Wir empfehlen Ihnen dringend, die konvertierten Parameter zunächst in der Bildschirmmaske zu prüfen.</source>
        <translation>Nous vous recommandons vivement de vérifier d&apos;abord les paramètres convertis dans la fenêtre.</translation>
    </message>
    <message>
        <source>Alternativ können Sie die konvertierten Parameter sofort in den Sensor schreiben.</source>
        <translation>Vous pouvez aussi écrire immédiatement les paramètres convertis dans le capteur.</translation>
    </message>
    <message>
        <source>Ein oder mehrere Parameter konnte %s nicht konvertieren.</source>
        <translation>%s n&apos;a pas pu convertir un ou plusieurs paramètres.</translation>
    </message>
    <message>
        <source>%s hat hierfür den nächstmöglichen Wert gewählt.</source>
        <translation>%s a choisi pour eux la valeur la plus proche possible.</translation>
    </message>
    <message>
        <source>Das liegt in der Regel daran, dass der ursprüngliche Parameter außerhalb der Spezifikation oder außerhalb der Empfehlungen von haldeck lag.</source>
        <translation>Cela vient en général du fait que le paramètre d&apos;origine se trouvait hors de sa plage admissible ou hors des recommandations de haldeck.</translation>
    </message>
    <message>
        <source>Bitte prüfen Sie jetzt die Werte in der Bildschirmmaske und vergleichen Sie diese mit den ursprünglichen Parametern.</source>
        <translation>Veuillez vérifier maintenant les valeurs dans la fenêtre et les comparer aux paramètres d&apos;origine.</translation>
    </message>
    <message>
        <source>Es wurde keine entsprechende Parameterdatei gefunden.</source>
        <translation>Aucun fichier de paramètres correspondant n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>Konvertierte Daten zur Prüfung</source>
        <translation>Données converties à vérifier</translation>
    </message>
    <message>
        <source>Möglichkeit ein Gerät mit benutzer- oder anwendungsspezifischen Informationen zu kennzeichnen</source>
        <translation>Permet de marquer un appareil avec des informations propres à l&apos;utilisateur ou à l&apos;application</translation>
    </message>
    <message>
        <source>Störechoausblendung: Bereich 1</source>
        <translation>Suppression des échos parasites : zone 1</translation>
    </message>
    <message>
        <source>Störechoausblendung Bereich 1 Start</source>
        <translation>Suppression des échos parasites zone 1 début</translation>
    </message>
    <message>
        <source>Störechoausblendung Bereich 1 Breite</source>
        <translation>Suppression des échos parasites zone 1 largeur</translation>
    </message>
    <message>
        <source>Störechoausblendung Bereich 1 Stärke</source>
        <translation>Suppression des échos parasites zone 1 intensité</translation>
    </message>
    <message>
        <source>Störechoausblendung: Bereich 2</source>
        <translation>Suppression des échos parasites : zone 2</translation>
    </message>
    <message>
        <source>Störechoausblendung Bereich 2 Start</source>
        <translation>Suppression des échos parasites zone 2 début</translation>
    </message>
    <message>
        <source>Störechoausblendung Bereich 2 Breite</source>
        <translation>Suppression des échos parasites zone 2 largeur</translation>
    </message>
    <message>
        <source>Störechoausblendung Bereich 2 Stärke</source>
        <translation>Suppression des échos parasites zone 2 intensité</translation>
    </message>
    <message>
        <source>Störechoausblendung: Bereich 3</source>
        <translation>Suppression des échos parasites : zone 3</translation>
    </message>
    <message>
        <source>Störechoausblendung Bereich 3 Start</source>
        <translation>Suppression des échos parasites zone 3 début</translation>
    </message>
    <message>
        <source>Störechoausblendung Bereich 3 Breite</source>
        <translation>Suppression des échos parasites zone 3 largeur</translation>
    </message>
    <message>
        <source>Störechoausblendung Bereich 3 Stärke</source>
        <translation>Suppression des échos parasites zone 3 intensité</translation>
    </message>
    <message>
        <source>Störechoausblendung</source>
        <translation>Suppression des échos parasites</translation>
    </message>
    <message>
        <source>Bereich %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>Einzelpunkt</source>
        <translation>Point unique</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Zweipunkt</source>
        <translation>Deux points</translation>
    </message>
    <message>
        <source>Einzelp.+ Offset</source>
        <translation>Point unique + décalage</translation>
    </message>
    <message>
        <source>Fenster ± Offset</source>
        <translation>Fenêtre ± décalage</translation>
    </message>
    <message>
        <source>Hysterese in mm</source>
        <translation>Hystérésis en mm</translation>
    </message>
    <message>
        <source>Einschaltverzögerung</source>
        <translation>Retard à l&apos;enclenchement</translation>
    </message>
    <message>
        <source>Ausschaltverzögerung</source>
        <translation>Retard au déclenchement</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>D1-SSC2 wird antivalent zu D2-SSC1 geschaltet</source>
        <translation>D1-SSC2 commute de façon antivalente à D2-SSC1</translation>
    </message>
    <message>
        <source>Schaltpunkt 1</source>
        <translation>Point de commutation 1</translation>
    </message>
    <message>
        <source>Schaltpunkt 2</source>
        <translation>Point de commutation 2</translation>
    </message>
    <message>
        <source>Logik</source>
        <translation>Logique</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Hystérésis</translation>
    </message>
    <message>
        <source>Die max. Anzeichen für das anwendungsspezifische Kenzeichen beträgt 32</source>
        <translation>L&apos;identifiant spécifique à l&apos;application comporte au maximum 32 caractères</translation>
    </message>
    <message>
        <source>Schmal / Gering</source>
        <translation>Étroit / Faible</translation>
    </message>
    <message>
        <source>Normal / Standard</source>
        <translation>Normal / Standard</translation>
    </message>
    <message>
        <source>Breit / Hoch</source>
        <translation>Large / Élevé</translation>
    </message>
    <message>
        <source>Einstellung der Schallfeldbreite</source>
        <translation>Réglage de la largeur du champ sonore</translation>
    </message>
    <message>
        <source>Antivalent</source>
        <translation>Antivalent</translation>
    </message>
    <message>
        <source>Anzahl Echos</source>
        <translation>Nombre d&apos;échos</translation>
    </message>
    <message>
        <source>Trigger1 State</source>
        <translation>État Trigger1</translation>
    </message>
    <message>
        <source>Trigger2 State</source>
        <translation>État Trigger2</translation>
    </message>
    <message>
        <source>Batterie Spannung</source>
        <translation>Tension de la batterie</translation>
    </message>
    <message>
        <source>Ladezustand mAh</source>
        <translation>Niveau de charge mAh</translation>
    </message>
    <message>
        <source>System State</source>
        <translation>État du système</translation>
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
        <translation>Chemin d&apos;alimentation</translation>
    </message>
    <message>
        <source>ext. Teach Pin 2</source>
        <translation>Teach ext. broche 2</translation>
    </message>
    <message>
        <source>Einschaltverz.</source>
        <translation>Tempo. encl.</translation>
    </message>
    <message>
        <source>Ausschaltverz.</source>
        <translation>Tempo. décl.</translation>
    </message>
    <message>
        <source>Empf.-Hyst. D2</source>
        <translation>Hyst. sens. D2</translation>
    </message>
    <message>
        <source>Die Hilfeseite konnte nicht geöffnet werden: es ist kein Programm zum Anzeigen von HTML-Seiten eingerichtet.
Öffnen Sie die Seite in einem Browser:
%1</source>
        <translation>Impossible d&apos;ouvrir la page d&apos;aide : aucun programme d&apos;affichage des pages HTML n&apos;est configuré.
Ouvrez la page dans un navigateur :
%1</translation>
    </message>
    <message>
        <source>Die Hilfeseite konnte nicht geöffnet werden: die Datei fehlt.
%1</source>
        <translation>Impossible d&apos;ouvrir la page d&apos;aide : le fichier est absent.
%1</translation>
    </message>
    <message>
        <source>Parameter geschrieben</source>
        <translation>Paramètres écrits</translation>
    </message>
    <message>
        <source>Parameter nicht geschrieben</source>
        <translation>Paramètres non écrits</translation>
    </message>
    <message>
        <source>Diese Sensorart wird nicht dekodiert, es wird nichts geschrieben.</source>
        <translation>Ce type de capteur n&apos;est pas décodé, rien n&apos;est écrit.</translation>
    </message>
    <message>
        <source>Während des Betriebs an Quillbridge werden die Steuereingänge C1 - C3 ignoriert.</source>
        <translation>Pendant le fonctionnement avec Quillbridge, les entrées de commande C1 - C3 sont ignorées.</translation>
    </message>
    <message>
        <source>Trägermaterial vorhanden</source>
        <translation>Support présent</translation>
    </message>
    <message>
        <source>Trägermaterial fehlt</source>
        <translation>Support absent</translation>
    </message>
    <message>
        <source>Teach-in erfolgreich</source>
        <translation>Apprentissage réussi</translation>
    </message>
    <message>
        <source>Teach-in fehlgeschlagen</source>
        <translation>Échec de l&apos;apprentissage</translation>
    </message>
    <message>
        <source>Fehletikett</source>
        <translation>Étiquette manquante</translation>
    </message>
    <message>
        <source>Etikett vorhanden</source>
        <translation>Étiquette présente</translation>
    </message>
    <message>
        <source>Schwellenwert 1 (%)</source>
        <translation>Seuil 1 (%)</translation>
    </message>
    <message>
        <source>Schwellenwert 2 (%)</source>
        <translation>Seuil 2 (%)</translation>
    </message>
    <message>
        <source>für senkrechte Montage</source>
        <translation>pour montage vertical</translation>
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
        <translation>Fonction D2</translation>
    </message>
    <message>
        <source>Anzeige Trägermaterial</source>
        <translation>Affichage du support</translation>
    </message>
    <message>
        <source>Anzeige Teach-in</source>
        <translation>Affichage de l&apos;apprentissage</translation>
    </message>
    <message>
        <source>D1 geschaltet bei</source>
        <translation>D1 commutée sur</translation>
    </message>
    <message>
        <source>Trägermaterial</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Etikett/Spleiß</source>
        <translation>Étiquette/épissure</translation>
    </message>
    <message>
        <source>D2 geschaltet bei</source>
        <translation>D2 commutée sur</translation>
    </message>
    <message>
        <source>Funktion C2</source>
        <translation>Fonction C2</translation>
    </message>
    <message>
        <source>Master/Slave aktivieren</source>
        <translation>Activer maître/esclave</translation>
    </message>
    <message>
        <source>aut. Nachführung aktivieren</source>
        <translation>Activer le suivi auto.</translation>
    </message>
    <message>
        <source>autom. Nachführung an</source>
        <translation>Suivi auto. activé</translation>
    </message>
    <message>
        <source>Taster gesperrt</source>
        <translation>Touches verrouillées</translation>
    </message>
    <message>
        <source>Synchronisation aktiv</source>
        <translation>Synchronisation active</translation>
    </message>
    <message>
        <source>Ansprechzeit</source>
        <translation>Temps de réponse</translation>
    </message>
    <message>
        <source>Schaltfahne</source>
        <translation>Drapeau de commutation</translation>
    </message>
    <message>
        <source>Schaltschwelle in %</source>
        <translation>Seuil de commutation en %</translation>
    </message>
    <message>
        <source>Empfohlen: 80% (gilt nur für Spleißsensor)</source>
        <translation>Recommandé : 80% (capteur d&apos;épissure seulement)</translation>
    </message>
    <message>
        <source>Achtung! Änderung wirkt erst nach Teach-in</source>
        <translation>Attention ! La modification n&apos;agit qu&apos;après l&apos;apprentissage</translation>
    </message>
    <message>
        <source>SwiftLearn Methode</source>
        <translation>Méthode SwiftLearn</translation>
    </message>
    <message>
        <source>Standard Teach-in Methoden</source>
        <translation>Apprentissage standard</translation>
    </message>
    <message>
        <source>SwiftLearn Etikettensensor</source>
        <translation>SwiftLearn capteur d&apos;étiquettes</translation>
    </message>
    <message>
        <source>SwiftLearn Spleißsensor</source>
        <translation>SwiftLearn capteur d&apos;épissure</translation>
    </message>
    <message>
        <source>Teach-in Etikett</source>
        <translation>Apprentissage étiquette</translation>
    </message>
    <message>
        <source>statisches Teach-in</source>
        <translation>apprentissage statique</translation>
    </message>
    <message>
        <source>dynamisches Teach-in</source>
        <translation>apprentissage dynamique</translation>
    </message>
    <message>
        <source>Teach-in Spleiß</source>
        <translation>Apprentissage épissure</translation>
    </message>
    <message>
        <source>Funktion D</source>
        <translation>Fonction D</translation>
    </message>
    <message>
        <source>Statisch</source>
        <translation>Statique</translation>
    </message>
    <message>
        <source>Anzeige Fehletikett</source>
        <translation>Affichage étiquette manquante</translation>
    </message>
    <message>
        <source>D geschaltet bei</source>
        <translation>D commutée sur</translation>
    </message>
    <message>
        <source>F geschaltet bei</source>
        <translation>F commutée sur</translation>
    </message>
    <message>
        <source>SwiftLearn</source>
        <translation>SwiftLearn</translation>
    </message>
    <message>
        <source>SwiftLearn aktiv</source>
        <translation>SwiftLearn actif</translation>
    </message>
    <message>
        <source>Etikett</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Spleiss</source>
        <translation>Épissure</translation>
    </message>
    <message>
        <source>Spleißsensor schaltet auf</source>
        <translation>Le capteur d&apos;épissure commute sur</translation>
    </message>
    <message>
        <source>oberen Grenzwert</source>
        <translation>valeur limite supérieure</translation>
    </message>
    <message>
        <source>unteren Grenzwert</source>
        <translation>valeur limite inférieure</translation>
    </message>
    <message>
        <source>Teach-in Feedback Modus</source>
        <translation>Mode de retour d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Inaktiv</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Feedback auf Pin 2 und Pin 4</source>
        <translation>Retour sur broche 2 et broche 4</translation>
    </message>
    <message>
        <source>Feedback auf Pin 2</source>
        <translation>Retour sur broche 2</translation>
    </message>
    <message>
        <source>Feedback auf Pin 4</source>
        <translation>Retour sur broche 4</translation>
    </message>
    <message>
        <source>Der %1 arbeitet als Etikettensensor</source>
        <translation>Le %1 fonctionne comme capteur d&apos;étiquettes</translation>
    </message>
    <message>
        <source>Der %1 arbeitet als Spleißsensor</source>
        <translation>Le %1 fonctionne comme capteur d&apos;épissure</translation>
    </message>
    <message>
        <source> mit SwiftLearn</source>
        <translation> avec SwiftLearn</translation>
    </message>
    <message>
        <source>Filterstärke</source>
        <translation>Force du filtre</translation>
    </message>
    <message>
        <source>Filterstärke 0...255</source>
        <translation>Force du filtre 0...255</translation>
    </message>
    <message>
        <source>LEDs aus 30 Sekunden nach letztem Tastendruck</source>
        <translation>LED éteintes 30 secondes après la dernière touche</translation>
    </message>
    <message>
        <source>Kennlinienlinearisierung</source>
        <translation>Linéarisation de la courbe</translation>
    </message>
    <message>
        <source>Analogausgang</source>
        <translation>Sortie analogique</translation>
    </message>
    <message>
        <source>Schaltausgang / Analogausgang</source>
        <translation>Sortie de commutation / sortie analogique</translation>
    </message>
    <message>
        <source>Öffner / invertiert</source>
        <translation>Contact NF / inversé</translation>
    </message>
    <message>
        <source>Schließer / nicht invertiert</source>
        <translation>Contact NO / non inversé</translation>
    </message>
    <message>
        <source>Schaltausgang</source>
        <translation>Sortie de commutation</translation>
    </message>
    <message>
        <source>Filtertyp</source>
        <translation>Type de filtre</translation>
    </message>
    <message>
        <source>Filtertyp 0=Filter aus, 1=gleitender Mittelwert, 2=Medianfilter</source>
        <translation>Type de filtre 0=filtre désactivé, 1=moyenne glissante, 2=filtre médian</translation>
    </message>
    <message>
        <source>Filterstärke 0...9</source>
        <translation>Force du filtre 0...9</translation>
    </message>
    <message>
        <source>Mitte Schaltfenster</source>
        <translation>Centre fenêtre</translation>
    </message>
    <message>
        <source>Breite Schaltfenster (gilt auch für LEDs)</source>
        <translation>Largeur fenêtre (aussi LED)</translation>
    </message>
    <message>
        <source>Spannung steigend</source>
        <translation>Tension croissante</translation>
    </message>
    <message>
        <source>Spannung fallend</source>
        <translation>Tension décroissante</translation>
    </message>
    <message>
        <source>Strom steigend</source>
        <translation>Courant croissant</translation>
    </message>
    <message>
        <source>Strom fallend</source>
        <translation>Courant décroissant</translation>
    </message>
    <message>
        <source> fällt bei höherer Abdeckung</source>
        <translation> diminue si recouvrement accru</translation>
    </message>
    <message>
        <source> steigt bei höherer Abdeckung</source>
        <translation> augmente si recouvrement accru</translation>
    </message>
    <message>
        <source>set C1</source>
        <translation>activer C1</translation>
    </message>
    <message>
        <source>rel C1</source>
        <translation>relâcher C1</translation>
    </message>
    <message>
        <source>gak send</source>
        <translation>envoi gak</translation>
    </message>
    <message>
        <source>Bitte räumen Sie die Sensorgabel frei und bestätigen mit OK</source>
        <translation>Veuillez dégager la fourche du capteur et confirmer avec OK</translation>
    </message>
    <message>
        <source>Bitte bringen Sie das Material vollständig in die Sensorgabel und bestätigen mit OK</source>
        <translation>Veuillez placer entièrement le matériau dans la fourche du capteur et confirmer avec OK</translation>
    </message>
    <message>
        <source>Bitte bringen Sie die Bahnkante mittig in die Sensorgabel.</source>
        <translation>Veuillez placer le bord de la bande au milieu de la fourche du capteur.</translation>
    </message>
    <message>
        <source>Abgleich bei freigeräumter Sensorgabel</source>
        <translation>Calibrage avec la fourche du capteur dégagée</translation>
    </message>
    <message>
        <source>Abgleich bei 100% abgedeckter Sensorgabel</source>
        <translation>Calibrage avec la fourche du capteur couverte à 100%</translation>
    </message>
    <message>
        <source>Abgleich bei 50% abgedeckter Sensorgabel</source>
        <translation>Calibrage avec la fourche du capteur couverte à 50%</translation>
    </message>
    <message>
        <source>Frei-Abgleich erfolgreich durchgeführt</source>
        <translation>Calibrage à vide réussi</translation>
    </message>
    <message>
        <source>Voll-Abgleich erfolgreich durchgeführt</source>
        <translation>Calibrage plein réussi</translation>
    </message>
    <message>
        <source>50%-Abgleich erfolgreich durchgeführt</source>
        <translation>Calibrage à 50% réussi</translation>
    </message>
    <message>
        <source>Fehler beim Frei-Abgleich!</source>
        <translation>Erreur lors du calibrage à vide !</translation>
    </message>
    <message>
        <source>Fehler beim Voll-Abgleich!</source>
        <translation>Erreur lors du calibrage plein !</translation>
    </message>
    <message>
        <source>Fehler beim 50%-Abgleich!</source>
        <translation>Erreur lors du calibrage à 50% !</translation>
    </message>
    <message>
        <source>Frei-Abgleich</source>
        <translation>Calibrage à vide</translation>
    </message>
    <message>
        <source>Voll-Abgleich</source>
        <translation>Calibrage plein</translation>
    </message>
    <message>
        <source>50%-Abgleich</source>
        <translation>Calibrage à 50%</translation>
    </message>
    <message>
        <source>Taste und Pin 5 aktiv</source>
        <translation>Touche et broche 5 actives</translation>
    </message>
    <message>
        <source>Taste und Pin 2 aktiv</source>
        <translation>Touche et broche 2 actives</translation>
    </message>
    <message>
        <source>Nur Pin 5 aktiv</source>
        <translation>Broche 5 seule active</translation>
    </message>
    <message>
        <source>Nur Pin 2 aktiv</source>
        <translation>Broche 2 seule active</translation>
    </message>
    <message>
        <source>Taste und Pin 5</source>
        <translation>Touche et broche 5</translation>
    </message>
    <message>
        <source>Taste und Pin 2</source>
        <translation>Touche et broche 2</translation>
    </message>
    <message>
        <source> (dynamisch geteacht)</source>
        <translation> (apprentissage dynamique)</translation>
    </message>
    <message>
        <source> (statisch geteacht)</source>
        <translation> (apprentissage statique)</translation>
    </message>
    <message>
        <source>Materialabhängige Ansprechzeit = %1 µs, Achtung! mit Quillbridge fest auf %2 ms.</source>
        <translation>Temps de réponse selon le matériau = %1 µs, attention : fixé à %2 ms avec Quillbridge.</translation>
    </message>
    <message>
        <source>Statisch deaktiviert</source>
        <translation>Désactivé statiquement</translation>
    </message>
    <message>
        <source>Nur niedriger Schwellenwert (SP1) (Etikett/Spleiß)</source>
        <translation>Seuil bas seul (SP1) (étiquette/épissure)</translation>
    </message>
    <message>
        <source>Beide Schwellenwerte (SP1 und SP2) (Spleiß)</source>
        <translation>Les deux seuils (SP1 et SP2) (épissure)</translation>
    </message>
    <message>
        <source>Nur hoher Schwellenwert (SP2) (Spleiß)</source>
        <translation>Seuil haut seul (SP2) (épissure)</translation>
    </message>
    <message>
        <source>High aktiv</source>
        <translation>Actif haut</translation>
    </message>
    <message>
        <source>Low aktiv</source>
        <translation>Actif bas</translation>
    </message>
    <message>
        <source>Bahnriss</source>
        <translation>Rupture de bande</translation>
    </message>
    <message>
        <source>Fehlendes Etikett</source>
        <translation>Absence d&apos;étiquette</translation>
    </message>
    <message>
        <source>Ungleiche Etikettenlänge</source>
        <translation>Longueur d&apos;étiquette inégale</translation>
    </message>
    <message>
        <source>Nur Taste aktiv</source>
        <translation>Touche seule active</translation>
    </message>
    <message>
        <source>Teach-in Methode</source>
        <translation>Méthode d&apos;apprentissage</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Find me!</source>
        <translation>Trouve-moi !</translation>
    </message>
    <message>
        <source>Schwellenwert Spleiß (%)</source>
        <translation>Seuil d&apos;épissure (%)</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Teach-in Eingang</source>
        <translation>Entrée d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Teach-in</source>
        <translation>Apprentissage</translation>
    </message>
    <message>
        <source>Teach-in Taster und Pin 5 aktiv</source>
        <translation>Teach-in touche et broche 5 actifs</translation>
    </message>
    <message>
        <source>Teach-in Taster aktiv, Teach-in Pin 5 inaktiv</source>
        <translation>Teach-in touche actif, broche 5 inactif</translation>
    </message>
    <message>
        <source>Teach-in Taster inaktiv, Teach-in Pin 5 aktiv</source>
        <translation>Teach-in touche inactif, broche 5 actif</translation>
    </message>
    <message>
        <source>Teach-in Taster und Pin 5 inaktiv</source>
        <translation>Teach-in touche et broche 5 inactifs</translation>
    </message>
    <message>
        <source>ADDON 1 für die neue qrv mit IOL</source>
        <translation>ADDON 1 pour le nouveau qrv avec IOL</translation>
    </message>
    <message>
        <source>ADDON 2 für die neue qrv mit IOL</source>
        <translation>ADDON 2 pour le nouveau qrv avec IOL</translation>
    </message>
    <message>
        <source>Error: neither gak nor gav</source>
        <translation>Erreur : ni gak ni gav</translation>
    </message>
    <message>
        <source>Funktion %1</source>
        <translation>Fonction %1</translation>
    </message>
    <message>
        <source>%1 geschaltet bei</source>
        <translation>%1 commutée sur</translation>
    </message>
    <message>
        <source>automatisch: Die Ansprechzeit stellt sich materialabhängig automatisch ein.</source>
        <translation>automatique : le temps de réponse s&apos;adapte automatiquement au matériau.</translation>
    </message>
    <message>
        <source>senkrechte Montage: Die Ansprechzeit wird fest eingestellt auf 2 ms</source>
        <translation>montage vertical : le temps de réponse est fixé à 2 ms</translation>
    </message>
    <message>
        <source>Die Ansprechzeit des Sensors beträgt %1 µs</source>
        <translation>Le temps de réponse du capteur est de %1 µs</translation>
    </message>
    <message>
        <source>Schaltausgang </source>
        <translation>Sortie de commutation </translation>
    </message>
    <message>
        <source>Taster aktiv</source>
        <translation>Touche active</translation>
    </message>
    <message>
        <source>Die im Sensor eingestellte Einschaltverzögerung wird von %s nicht unterstützt.
Die Einschaltverzögerung wird nicht aktiviert.</source>
        <translation>La temporisation à l&apos;enclenchement réglée dans le capteur n&apos;est pas prise en charge par %s.
La temporisation à l&apos;enclenchement ne sera pas activée.</translation>
    </message>
    <message>
        <source>Die im Sensor eingestellte Filtermethode wird von %s nicht unterstützt.
Die Filtereinstellung wird auf Werkseinstellung zurückgesetzt.</source>
        <translation>La méthode de filtrage réglée dans le capteur n&apos;est pas prise en charge par %s.
Le réglage du filtre est remis au réglage d&apos;usine.</translation>
    </message>
    <message>
        <source>Bei deaktiviertem ext. Teach ist Synchronisation/Multiplexbetrieb aktiv.</source>
        <translation>Lorsque l&apos;apprentissage ext. est désactivé, la synchronisation/le mode multiplex est actif.</translation>
    </message>
</context>
<context>
    <name>TMessaskDlg</name>
    <message>
        <source>Messwertdarstellung</source>
        <translation>Affichage des mesures</translation>
    </message>
    <message>
        <source>Wählen Sie die Art der Messwertdarstellung</source>
        <translation>Choisissez le mode d&apos;affichage des mesures</translation>
    </message>
    <message>
        <source>&amp;Numerisch</source>
        <translation>&amp;Numérique</translation>
    </message>
    <message>
        <source>hier klicken für numerische Darstellung </source>
        <translation>cliquez ici pour l&apos;affichage numérique </translation>
    </message>
    <message>
        <source>&amp;Messwertschreiber</source>
        <translation>&amp;Enregistreur</translation>
    </message>
    <message>
        <source>hier klicken für Darstellung als Messwertschreiber</source>
        <translation>cliquez ici pour l&apos;affichage en enregistreur</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Abandon</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>TNumericDlg</name>
    <message>
        <source>Art.Nr</source>
        <translation>Réf.</translation>
    </message>
    <message>
        <source>Numerisch</source>
        <translation>Numérique</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Abandon</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Bitte warten ...</source>
        <translation>Veuillez patienter ...</translation>
    </message>
</context>
<context>
    <name>TOpen_Dlg</name>
    <message>
        <source>Parameter laden</source>
        <translation>Charger des paramètres</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Abandon</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Öffnen mit</source>
        <translation>Ouvrir par</translation>
    </message>
    <message>
        <source>&amp;Artikelnummer/Sensorname</source>
        <translation>&amp;Référence/nom du capteur</translation>
    </message>
    <message>
        <source>&amp;Dateiname</source>
        <translation>Nom de &amp;fichier</translation>
    </message>
    <message>
        <source>Parameterdatei entweder mit Artikelnummer und Sensorname oder Dateiname darstellen</source>
        <translation>Afficher les fichiers de paramètres par référence et nom de capteur ou par nom de fichier</translation>
    </message>
    <message>
        <source>Sortierung</source>
        <translation>Tri</translation>
    </message>
    <message>
        <source>Sensorname</source>
        <translation>Nom du capteur</translation>
    </message>
    <message>
        <source>Artikelnummer</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Dateityp</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>Anwender (*.qe1)</source>
        <translation>Utilisateur (*.qe1)</translation>
    </message>
    <message>
        <source>Default (*.qel)</source>
        <translation>Défaut (*.qel)</translation>
    </message>
    <message>
        <source>Anwender-Datei oder Default-Datei anzeigen</source>
        <translation>Afficher les fichiers utilisateur ou par défaut</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>Nom de fichier :</translation>
    </message>
    <message>
        <source>nicht gefunden</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>Sensorname:</source>
        <translation>Nom du capteur :</translation>
    </message>
    <message>
        <source>Verzeichnis:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Sensor auswählen</source>
        <translation>Choisir un capteur</translation>
    </message>
    <message>
        <source>Verzeichnisbaum</source>
        <translation>Arborescence</translation>
    </message>
    <message>
        <source>Laufwerk:</source>
        <translation>Lecteur :</translation>
    </message>
    <message>
        <source>Wahl des Laufwerkes / Partition</source>
        <translation>Choix du lecteur / de la partition</translation>
    </message>
    <message>
        <source>existiert nicht.</source>
        <translation>n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Parameterdatei %1 nicht gefunden</source>
        <translation>Fichier de paramètres %1 introuvable</translation>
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
        <translation>Référence article</translation>
    </message>
    <message>
        <source>Sensortyp</source>
        <translation>Type de capteur</translation>
    </message>
    <message>
        <source>Chargennummer</source>
        <translation>Numéro de lot</translation>
    </message>
    <message>
        <source>interne Parameter</source>
        <translation>paramètres internes</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>AN</source>
        <translation>MARCHE</translation>
    </message>
    <message>
        <source>AUS</source>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>Sync/Multiplex</source>
        <translation>Synchro/Multiplex</translation>
    </message>
    <message>
        <source>Anz. Multiplexteilnehmer</source>
        <translation>Nbre d&apos;appareils multiplex</translation>
    </message>
    <message>
        <source>Grenztastweite</source>
        <translation>Portée limite</translation>
    </message>
    <message>
        <source>Vordergrundausblendung</source>
        <translation>Suppression de premier plan</translation>
    </message>
    <message>
        <source>Temperaturkompensation</source>
        <translation>Compensation de température</translation>
    </message>
    <message>
        <source>TapSense</source>
        <translation>TapSense</translation>
    </message>
    <message>
        <source>PairCopy Master</source>
        <translation>PairCopy maître</translation>
    </message>
    <message>
        <source>Filtertyp</source>
        <translation>Type de filtre</translation>
    </message>
    <message>
        <source>Filterintensität(Entfernung)</source>
        <translation>Intensité du filtre (éloignement)</translation>
    </message>
    <message>
        <source>Filterintensität(Näherung)</source>
        <translation>Intensité du filtre (approche)</translation>
    </message>
    <message>
        <source>Mittelwertfilter</source>
        <translation>Filtre de moyenne</translation>
    </message>
    <message>
        <source>Toleranzbandfilter</source>
        <translation>Filtre à bande de tolérance</translation>
    </message>
    <message>
        <source>Filterstärke</source>
        <translation>Force du filtre</translation>
    </message>
    <message>
        <source>Einschaltverzögerung</source>
        <translation>Retard à l&apos;enclenchement</translation>
    </message>
    <message>
        <source>Wiederholrate</source>
        <translation>Cadence de répétition</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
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
        <translation>faible</translation>
    </message>
    <message>
        <source>Empfindlichkeit</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>Schaltausgang </source>
        <translation>Sortie de commutation </translation>
    </message>
    <message>
        <source>Schließer</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Öffner</source>
        <translation>NF</translation>
    </message>
    <message>
        <source>Fensterbetrieb</source>
        <translation>Mode fenêtre</translation>
    </message>
    <message>
        <source>sensornaher Schaltpunkt</source>
        <translation>point de commutation proche</translation>
    </message>
    <message>
        <source>sensornahe Hysterese</source>
        <translation>hystérésis proche</translation>
    </message>
    <message>
        <source>sensornaher Hysteresepunkt</source>
        <translation>point d&apos;hystérésis proche</translation>
    </message>
    <message>
        <source>sensorferner Schaltpunkt</source>
        <translation>point de commutation éloigné</translation>
    </message>
    <message>
        <source>sensorferne Hysterese</source>
        <translation>hystérésis éloignée</translation>
    </message>
    <message>
        <source>sensorferner Hysteresepunkt</source>
        <translation>point d&apos;hystérésis éloigné</translation>
    </message>
    <message>
        <source>Analogausgang</source>
        <translation>Sortie analogique</translation>
    </message>
    <message>
        <source>steigende Kennlinie</source>
        <translation>caractéristique croissante</translation>
    </message>
    <message>
        <source>fallende Kennlinie</source>
        <translation>caractéristique décroissante</translation>
    </message>
    <message>
        <source>sensornahe Fenstergrenze</source>
        <translation>limite de fenêtre proche</translation>
    </message>
    <message>
        <source>sensorferne Fenstergrenze</source>
        <translation>limite de fenêtre éloignée</translation>
    </message>
    <message>
        <source>Endwertbegrenzung</source>
        <translation>Limitation de la valeur finale</translation>
    </message>
    <message>
        <source>Ausgangstyp</source>
        <translation>Type de sortie</translation>
    </message>
    <message>
        <source>I/U automatisch</source>
        <translation>I/U automatique</translation>
    </message>
    <message>
        <source>Spannung</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>Strom</source>
        <translation>Courant</translation>
    </message>
    <message>
        <source>Verstärkung</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Schaltschwelle</source>
        <translation>Seuil de commutation</translation>
    </message>
    <message>
        <source>Sendeimpulse</source>
        <translation>Impulsions d&apos;émission</translation>
    </message>
    <message>
        <source>Ausschaltverzögerung</source>
        <translation>Retard au déclenchement</translation>
    </message>
    <message>
        <source>Doppelbogen</source>
        <translation>Double feuille</translation>
    </message>
    <message>
        <source>Einzelbogen</source>
        <translation>Feuille simple</translation>
    </message>
    <message>
        <source>Fehlbogen</source>
        <translation>Feuille manquante</translation>
    </message>
    <message>
        <source>Übersteuerung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Seite %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Parameter Liste</source>
        <translation>Liste des paramètres</translation>
    </message>
    <message>
        <source>&amp;Mail</source>
        <translation>&amp;Courriel</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Paramterliste auf Drucker ausgeben</source>
        <translation>Imprimer la liste des paramètres</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Parameterliste schließen</source>
        <translation>Fermer la liste des paramètres</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Ihre Anmerkungen</source>
        <translation>Vos remarques</translation>
    </message>
    <message>
        <source>Schreiben Sie Ihre Anmerkungen hier hinein</source>
        <translation>Écrivez vos remarques ici</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Der Drucker konnte nicht gestartet werden.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>Der Druck konnte nicht abgeschlossen werden.</source>
        <translation>L&apos;impression n&apos;a pas pu être terminée.</translation>
    </message>
    <message>
        <source>Achtung: Die Liste zeigt den letzten gültigen Parametersatz.</source>
        <translation>Attention : la liste montre le dernier jeu de paramètres valide.</translation>
    </message>
</context>
<context>
    <name>TPasswordDlg</name>
    <message>
        <source>Paßwort</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Paßwort eingeben:</source>
        <translation>Saisissez le mot de passe :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Abandon</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>TSchreibDlg</name>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Startphase</source>
        <translation>Phase de démarrage</translation>
    </message>
    <message>
        <source>Aufheizphase Abgleich</source>
        <translation>Phase de chauffe étalonnage</translation>
    </message>
    <message>
        <source>Aufheizphase Kalt</source>
        <translation>Phase de chauffe à froid</translation>
    </message>
    <message>
        <source>Aufheizphase Warm</source>
        <translation>Phase de chauffe à chaud</translation>
    </message>
    <message>
        <source>Betrieb</source>
        <translation>Fonctionnement</translation>
    </message>
    <message>
        <source>Artikelnummer</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Blindzone</source>
        <translation>Zone aveugle</translation>
    </message>
    <message>
        <source>Vordergrundausblendung</source>
        <translation>Suppression de l&apos;avant-plan</translation>
    </message>
    <message>
        <source>sensorferne Fenstergrenze</source>
        <translation>Limite de fenêtre éloignée</translation>
    </message>
    <message>
        <source>sensornahe Fenstergrenze</source>
        <translation>Limite de fenêtre proche</translation>
    </message>
    <message>
        <source>Topmark</source>
        <translation>Repère haut</translation>
    </message>
    <message>
        <source>D1 sensorferner Schaltpunkt</source>
        <translation>D1 point de commutation éloigné</translation>
    </message>
    <message>
        <source>D1 sensorferner Hysteresepunkt</source>
        <translation>D1 point d&apos;hystérésis éloigné</translation>
    </message>
    <message>
        <source>D1 sensornaher Hysteresepunkt</source>
        <translation>D1 point d&apos;hystérésis proche</translation>
    </message>
    <message>
        <source>D1 sensornaher Schaltpunkt</source>
        <translation>D1 point de commutation proche</translation>
    </message>
    <message>
        <source>D2 sensorferner Schaltpunkt</source>
        <translation>D2 point de commutation éloigné</translation>
    </message>
    <message>
        <source>D2 sensorferner Hysteresepunkt</source>
        <translation>D2 point d&apos;hystérésis éloigné</translation>
    </message>
    <message>
        <source>D2 sensornaher Hysteresepunkt</source>
        <translation>D2 point d&apos;hystérésis proche</translation>
    </message>
    <message>
        <source>D2 sensornaher Schaltpunkt</source>
        <translation>D2 point de commutation proche</translation>
    </message>
    <message>
        <source>D3 sensorferner Schaltpunkt</source>
        <translation>D3 point de commutation éloigné</translation>
    </message>
    <message>
        <source>D3 sensorferner Hysteresepunkt</source>
        <translation>D3 point d&apos;hystérésis éloigné</translation>
    </message>
    <message>
        <source>D3 sensornaher Hysteresepunkt</source>
        <translation>D3 point d&apos;hystérésis proche</translation>
    </message>
    <message>
        <source>D3 sensornaher Schaltpunkt</source>
        <translation>D3 point de commutation proche</translation>
    </message>
    <message>
        <source>D4 sensorferner Schaltpunkt</source>
        <translation>D4 point de commutation éloigné</translation>
    </message>
    <message>
        <source>D4 sensorferner Hysteresepunkt</source>
        <translation>D4 point d&apos;hystérésis éloigné</translation>
    </message>
    <message>
        <source>D4 sensornaher Hysteresepunkt</source>
        <translation>D4 point d&apos;hystérésis proche</translation>
    </message>
    <message>
        <source>D4 sensornaher Schaltpunkt</source>
        <translation>D4 point de commutation proche</translation>
    </message>
    <message>
        <source>Messwertschreiber</source>
        <translation>Enregistreur de mesures</translation>
    </message>
    <message>
        <source>&amp;Protokoll</source>
        <translation>&amp;Journal</translation>
    </message>
    <message>
        <source>&amp;Sensor unten</source>
        <translation>&amp;Capteur en bas</translation>
    </message>
    <message>
        <source>Wahl der Sensorposition (Sensor zeigt nach oben/unten)</source>
        <translation>Choix de la position du capteur (capteur vers le haut/le bas)</translation>
    </message>
    <message>
        <source>&amp;Lösche</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Löschen der aufgezeichneten Messwerte</source>
        <translation>Effacer les mesures enregistrées</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Triggerlevel</source>
        <translation>Niveau de déclenchement</translation>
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
        <translation>Phase de préchauffage</translation>
    </message>
    <message>
        <source>3.Messwert</source>
        <translation>3e valeur</translation>
    </message>
    <message>
        <source>ungefiltert</source>
        <translation>non filtré</translation>
    </message>
    <message>
        <source>gefiltert</source>
        <translation>filtré</translation>
    </message>
    <message>
        <source>Versatz</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Signal- stabilität</source>
        <translation>Stabilité du signal</translation>
    </message>
    <message>
        <source>Signal- level</source>
        <translation>Niveau du signal</translation>
    </message>
    <message>
        <source>Persist</source>
        <translation>Persistance</translation>
    </message>
    <message>
        <source>&amp;Trigger</source>
        <translation>&amp;Déclenchement</translation>
    </message>
    <message>
        <source>Trigger und Markierungen anzeigen/verbergen</source>
        <translation>Afficher/masquer le déclenchement et les repères</translation>
    </message>
    <message>
        <source>Markierungen</source>
        <translation>Repères</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclenchement</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Valeurs mesurées</translation>
    </message>
    <message>
        <source>Wahl der Triggerbedingung</source>
        <translation>Choix de la condition de déclenchement</translation>
    </message>
    <message>
        <source>triggern auf</source>
        <translation>déclencher sur</translation>
    </message>
    <message>
        <source>steigende Flanke</source>
        <translation>front montant</translation>
    </message>
    <message>
        <source>fallende Flanke</source>
        <translation>front descendant</translation>
    </message>
    <message>
        <source>triggerung auf steigende/fallende Flanke</source>
        <translation>déclenchement sur front montant/descendant</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>Zeitmarkierungen</source>
        <translation>Repères de temps</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>toutes les</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>mesures</translation>
    </message>
    <message>
        <source>Zoom X</source>
        <translation>Zoom X</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Alle an</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <source>obere Schaltschwelle</source>
        <translation>seuil de commutation supérieur</translation>
    </message>
    <message>
        <source>temporäre Schaltschwelle</source>
        <translation>seuil de commutation temporaire</translation>
    </message>
    <message>
        <source>Schaltpunkte</source>
        <translation>Points de commutation</translation>
    </message>
    <message>
        <source>Einstellung = Normal</source>
        <translation>Réglage = normal</translation>
    </message>
    <message>
        <source>Bitte warten ...</source>
        <translation>Veuillez patienter ...</translation>
    </message>
    <message>
        <source>Reflektor</source>
        <translation>Réflecteur</translation>
    </message>
    <message>
        <source>Zylinder</source>
        <translation>Cylindre</translation>
    </message>
    <message>
        <source>Schaltschwelle = %s</source>
        <translation>Seuil de commutation = %s</translation>
    </message>
    <message>
        <source>untere </source>
        <translation>(inf.) </translation>
    </message>
    <message>
        <source>obere </source>
        <translation>(sup.) </translation>
    </message>
    <message>
        <source>SSC1: Grenzen</source>
        <translation>SSC1 : limites</translation>
    </message>
    <message>
        <source>SSC2: Grenzen</source>
        <translation>SSC2 : limites</translation>
    </message>
    <message>
        <source>&amp;Sensor oben</source>
        <translation>&amp;Capteur en haut</translation>
    </message>
    <message>
        <source>schreibt Messwerte in eine Textdatei </source>
        <translation>écrit les valeurs mesurées dans un fichier texte </translation>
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
        <translation>Tous les affichages graphiques sont désactivés pendant le protocole pour des raisons de performance.</translation>
    </message>
    <message>
        <source>Zoom wird ausgeschaltet</source>
        <translation>Le zoom est désactivé</translation>
    </message>
    <message>
        <source>danach können Sie neuen Zoom wählen</source>
        <translation>vous pouvez ensuite choisir un nouveau zoom</translation>
    </message>
    <message>
        <source>Minimum &gt; Maximum, setzte maximalen Zoombereich</source>
        <translation>Minimum &gt; maximum, plage de zoom maximale rétablie</translation>
    </message>
    <message>
        <source>Text (*.TXT)</source>
        <translation>Texte (*.TXT)</translation>
    </message>
    <message>
        <source>Die Protokolldatei %1 konnte nicht geschrieben werden.</source>
        <translation>Le fichier de protocole %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondes</translation>
    </message>
</context>
<context>
    <name>TSperren</name>
    <message>
        <source>Parameter senden</source>
        <translation>Envoyer les paramètres</translation>
    </message>
    <message>
        <source>Datei sichern</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Messen</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp</translation>
    </message>
    <message>
        <source>Temp.Kompensation</source>
        <translation>Compensation temp.</translation>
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
        <translation>Réglages du filtre</translation>
    </message>
    <message>
        <source>Empfindlichkeit</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>Sync/Multiplex</source>
        <translation>Synchro/multiplex</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Afficheur</translation>
    </message>
    <message>
        <source>Vordergrundausblendung</source>
        <translation>Suppression de l&apos;avant-plan</translation>
    </message>
    <message>
        <source>Tastweite</source>
        <translation>Portée de détection</translation>
    </message>
    <message>
        <source>Schaltausgang 1</source>
        <translation>Sortie de commutation 1</translation>
    </message>
    <message>
        <source>Schaltausgang 2</source>
        <translation>Sortie de commutation 2</translation>
    </message>
    <message>
        <source>Schaltausgang 3</source>
        <translation>Sortie de commutation 3</translation>
    </message>
    <message>
        <source>Schaltausgang 4</source>
        <translation>Sortie de commutation 4</translation>
    </message>
    <message>
        <source>Analogausgang</source>
        <translation>Sortie analogique</translation>
    </message>
    <message>
        <source>Eingaben sperren / freigeben</source>
        <translation>Verrouiller / déverrouiller les saisies</translation>
    </message>
    <message>
        <source>Folgende Parametereingaben können</source>
        <translation>Les saisies suivantes peuvent être</translation>
    </message>
    <message>
        <source>aktiviert oder deaktiviert werden</source>
        <translation>activées ou désactivées</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>Auf Wiedersehen</source>
        <translation>Au revoir</translation>
    </message>
    <message>
        <source>Bitte den Firmennamen (CompanyName) in den Versionsinformationen des Projekts korrigieren!</source>
        <translation>Veuillez corriger le nom de la société (CompanyName) dans les informations de version du projet !</translation>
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
        <translation>Compensation de température</translation>
    </message>
</context>
<context>
    <name>TTerminalDlg</name>
    <message>
        <source>%1 Terminal</source>
        <translation>Terminal %1</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Émission</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source> Baud rate </source>
        <translation> Débit </translation>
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
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Der Befehl TM ist nur für nyl+, hub+ und gavm Sensoren vorgesehen. Es wurde nichts gesendet.</source>
        <translation>La commande TM est réservée aux capteurs nyl+, hub+ et gavm. Rien n&apos;a été envoyé.</translation>
    </message>
</context>
<context>
    <name>TTimeDlg</name>
    <message>
        <source>jede Messung</source>
        <translation>chaque mesure</translation>
    </message>
    <message>
        <source>1 Sekunde</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>10 Sekunden</source>
        <translation>10 secondes</translation>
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
        <translation>1 heure</translation>
    </message>
    <message>
        <source>Messwertprotokoll</source>
        <translation>Protocole des valeurs mesurées</translation>
    </message>
    <message>
        <source>Protokolldauer</source>
        <translation>Durée du protocole</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Secondes</translation>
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
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>TempCompPanel</name>
    <message>
        <source>Temperatur Komp.</source>
        <translation>Comp. température</translation>
    </message>
    <message>
        <source>Temperaturkompensation Ein/Aus</source>
        <translation>Compensation de température marche/arrêt</translation>
    </message>
    <message>
        <source>TapSense</source>
        <translation>TapSense</translation>
    </message>
    <message>
        <source>TapSense AN/AUS</source>
        <translation>TapSense MARCHE/ARRÊT</translation>
    </message>
    <message>
        <source>ADD ON</source>
        <translation>ADD ON</translation>
    </message>
    <message>
        <source>Temperaturkompensation</source>
        <translation>Compensation de température</translation>
    </message>
    <message>
        <source>Linearisierung</source>
        <translation>Linéarisation</translation>
    </message>
    <message>
        <source>Spleißsensor schaltet auf</source>
        <translation>Le capteur d&apos;épissure commute sur</translation>
    </message>
    <message>
        <source>oberen Grenzwert</source>
        <translation>valeur limite supérieure</translation>
    </message>
    <message>
        <source>unteren Grenzwert</source>
        <translation>valeur limite inférieure</translation>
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
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Methode</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Entf.</source>
        <translation>Éloign.</translation>
    </message>
    <message>
        <source>Annäh.</source>
        <translation>Approche</translation>
    </message>
    <message>
        <source>Mittelw.</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Tol.band</source>
        <translation>Bande tol.</translation>
    </message>
</context>
<context>
    <name>VrtPage</name>
    <message>
        <source>geschützten Bereich auslesen</source>
        <translation>Lire la zone protégée</translation>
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
        <translation>Éléments de commande</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Temperaturkompensation</source>
        <translation>Compensation de température</translation>
    </message>
    <message>
        <source>MUX_Sync</source>
        <translation>MUX_Sync</translation>
    </message>
    <message>
        <source>Flags 2</source>
        <translation>Drapeaux 2</translation>
    </message>
    <message>
        <source>Strobe</source>
        <translation>Strobe</translation>
    </message>
    <message>
        <source>verk. BZ</source>
        <translation>BZ réd.</translation>
    </message>
    <message>
        <source>0  - nix</source>
        <translation>0  - rien</translation>
    </message>
    <message>
        <source>1  - Messdaten 0..255</source>
        <translation>1  - données de mesure 0..255</translation>
    </message>
    <message>
        <source>15 - 0,4 µs Messwertauflösung (LBF)</source>
        <translation>15 - résolution de mesure 0,4 µs (LBF)</translation>
    </message>
    <message>
        <source>16 - 1,0 µs Messwertauflösung (LBF)</source>
        <translation>16 - résolution de mesure 1,0 µs (LBF)</translation>
    </message>
    <message>
        <source>Blindzone</source>
        <translation>Zone aveugle</translation>
    </message>
    <message>
        <source>Vordergrundausblendung</source>
        <translation>Suppression de l&apos;avant-plan</translation>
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
        <translation>00 : linéaire</translation>
    </message>
    <message>
        <source>01: RC</source>
        <translation>01 : RC</translation>
    </message>
    <message>
        <source>10: Stützp.</source>
        <translation>10 : appui</translation>
    </message>
    <message>
        <source>11: sc</source>
        <translation>11 : sc</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>large</translation>
    </message>
    <message>
        <source>Blindzone in BZ</source>
        <translation>Zone morte en ZM courte</translation>
    </message>
    <message>
        <source>VGA in BZ</source>
        <translation>VGA en ZM courte</translation>
    </message>
    <message>
        <source>Umschaltpunkt in BZ</source>
        <translation>Point de bascule en ZM courte</translation>
    </message>
    <message>
        <source>KTW in BZ</source>
        <translation>KTW en ZM courte</translation>
    </message>
    <message>
        <source>Blindzone normal</source>
        <translation>Zone morte normale</translation>
    </message>
    <message>
        <source>VGA normal</source>
        <translation>VGA normale</translation>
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
        <translation>Lire la zone protégée</translation>
    </message>
    <message>
        <source>TKF9</source>
        <translation>TKF9</translation>
    </message>
    <message>
        <source>Gerätewerte</source>
        <translation>Valeurs de l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>editors</name>
    <message>
        <source>Die Vordergrundausblendung wurde 3 x kleinster teachbarer Wert begrenzt.</source>
        <translation>La suppression de l&apos;avant-plan a été limitée à 3 x la plus petite valeur apprenable.</translation>
    </message>
    <message>
        <source>Die Vordergrundausblendung wurde auf den sensornahe Kennlinien-Knickpunkt begrenzt.</source>
        <translation>La suppression de l&apos;avant-plan a été limitée au point d&apos;inflexion proche de la caractéristique.</translation>
    </message>
    <message>
        <source>Die Vordergrundausblendung wurde auf den sensornahen Schaltpunkt von %1 begrenzt.</source>
        <translation>La suppression de l&apos;avant-plan a été limitée au point de commutation proche de %1.</translation>
    </message>
    <message>
        <source>Die Vordergrundausblendung wurde auf SSC%1 begrenzt.</source>
        <translation>La suppression de l&apos;avant-plan a été limitée à SSC%1.</translation>
    </message>
    <message>
        <source>Setze Tastweite zurück</source>
        <translation>Réinitialisation de la portée de détection</translation>
    </message>
    <message>
        <source>gewählte Tastweite</source>
        <translation>portée de détection choisie</translation>
    </message>
    <message>
        <source>Tastweite &lt;= sensorferner Schaltpunkt %1</source>
        <translation>Portée de détection &lt;= point de commutation éloigné %1</translation>
    </message>
    <message>
        <source>Tastweite &lt;= sensornaher Hysteresepunkt %1</source>
        <translation>Portée de détection &lt;= point d&apos;hystérésis proche %1</translation>
    </message>
    <message>
        <source>Tastweite &lt;= Endwertbegrenzung</source>
        <translation>Portée de détection &lt;= limitation de la valeur finale</translation>
    </message>
    <message>
        <source>Tastweite &lt;= sensorferne Fenstergrenze</source>
        <translation>Portée de détection &lt;= limite éloignée de la fenêtre</translation>
    </message>
</context>
<context>
    <name>updater::TForm_Update</name>
    <message>
        <source>Quillbridge Update</source>
        <translation>Mise à jour de Quillbridge</translation>
    </message>
    <message>
        <source>&amp;Abbruch / Cancel</source>
        <translation>&amp;Abandon / Annuler</translation>
    </message>
    <message>
        <source>Parameterliste schließen</source>
        <translation>Fermer la liste des paramètres</translation>
    </message>
    <message>
        <source>Warte auf schluss</source>
        <translation>Attente de la fin</translation>
    </message>
    <message>
        <source>Wollen Sie das Update abbrechen?</source>
        <translation>Voulez-vous annuler la mise à jour ?</translation>
    </message>
</context>
</TS>
