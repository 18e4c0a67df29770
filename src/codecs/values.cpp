/*
 * Holds decoded values shared between codecs, all zero at start.
 */
#include "codecs/values.h"

quint8 Wert_DN = 0;
double Wert_MD = 0;
qint32 Wert_DI = 0;
quint16 Wert_NT = 0;
quint16 Wert_MS = 0;
quint8 Wert_RM = 0;
