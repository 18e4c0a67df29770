/*
 * Finds a map row's control by name in the main window or expert form; a null name finds nothing.
 */
#include "codecs/typenumber/maprow.h"

#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "shell/forms.h"

namespace typenumber {

QWidget *control(Window window, const char *name)
{
    if (!name)
        return nullptr;
    if (window == Window::Main)
        return expert::mainControl(name);
    return Form1 ? Form1->findChild<QWidget *>(QLatin1String(name)) : nullptr;
}

} // namespace typenumber
