#pragma once
#include "shell/forms.h"
#include "ui/dialogs.h"

#include <gtest/gtest.h>
#include <functional>

// A test's deadline: waits, keeping the program running, until cond holds or ms real
// milliseconds have passed, whatever time scale the test set for the program (a
// scaled deadline would be a race on a busy machine). An abort does not end it.
bool eventually(const std::function<bool()> &cond, int ms = 10000);

// The connected sensor's identity as detection leaves it.
void setSensorIdentity(const char *familie, const char *typ, const char *typcode, int typnummer);

// Fresh program state for every test, with its own dialog script.
class StateTest : public ::testing::Test {
protected:
    void SetUp() override { resetProgramState(); }
    void TearDown() override
    {
        EXPECT_EQ(dialogs.pending(), 0) << "scripted dialog answers were not used";
        resetProgramState();
    }
    ui::DialogScript dialogs;
};

// All 29 windows created for the test and destroyed after it.
class FormsTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        createAllForms();
    }
    void TearDown() override
    {
        destroyAllForms();
        StateTest::TearDown();
    }
};
