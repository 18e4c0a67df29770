#pragma once
#include "shell/forms.h"
#include "ui/dialogs.h"

#include <gtest/gtest.h>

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
