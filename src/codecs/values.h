#pragma once
// Decoded values that the codecs of several families write and read.
#include <QtGlobal>

extern quint8 Wert_DN; // PairCopy
extern double Wert_MD; // difference limit of the filter (qel: counts, vrt group: millimetres)
extern qint32 Wert_DI; // device identification number of the vrt group
extern quint16 Wert_NT; // vrt group: the analog NT word
extern quint16 Wert_MS;
extern quint8 Wert_RM;
