#pragma once

#include <gtest/gtest.h>

#include "numbers/numbers.h"

// Runs a test with "," as the decimal separator, as with Russian regional settings.
class CommaSeparator : public ::testing::Test {
protected:
    void SetUp() override { numbers::SetDecimalSeparator(U','); }
    void TearDown() override { numbers::SetDecimalSeparator(U'.'); }
};
