/*
 * Each macro expands to a captureless lambda, so a static table row reads or sets its global or
 * control when called, not when the table is built.
 */
#pragma once
// The column helpers of the vrt group's address maps (vrt000.cpp, ssi.cpp, yqs.cpp, yq4.cpp).
#include "codecs/typecode/vrtgroup.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_vrt.h"
#include "shell/forms.h"

#include <QLabel>
#include <QLineEdit>

// The cast drops the fraction for an integer variable: 2.9 is stored as 2.
#define QB_SET(var) [](double v) { var = decltype(var)(v); }
#define QB_TEXT(expr) []() -> QString { return expr; }
#define QB_DIVS(name) QB_TEXT(Form1->TabSheet_divs->name->text())
#define QB_VRT(name) QB_TEXT(Form1->TabSheet_vrt->name->text())
#define QB_NUMBER(var) QB_TEXT(QString::number(var))
#define QB_FLAGS(editor) QB_TEXT(Form1->flagEditor(editor)->edit()->text())
#define QB_DIST(var) []() -> double { return var; }
