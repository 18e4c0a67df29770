#include "support/adaptersearch.h"
#include "link/form_comm.h"
#include "shell/forms.h"
#include "ui/controls.h"

#include <QPushButton>
#include <QTest>

AdapterSearchUser::AdapterSearchUser(std::function<void()> replug) : m_replug(std::move(replug))
{
    connect(&m_timer, &QTimer::timeout, this, &AdapterSearchUser::poll);
    m_timer.start(5);
}

void AdapterSearchUser::poll()
{
    if (!Form_Comm)
        return;
    QPushButton *b = Form_Comm->Button_findCOM;
    if (!Form_Comm->isVisible() || !b->isEnabled() || ui::tag(b) != 0)
        return;
    if (m_clicks == 1 && m_replug)
        m_replug();
    ++m_clicks;
    QTest::mouseClick(b, Qt::LeftButton);
}
