// A run at a scale checks first that the screen has it: a run at 125 % that the platform left
// at 100 % would test 100 % again.
#include <gtest/gtest.h>

#include <QGuiApplication>

namespace {

// PHYSCALC_ASKED_SCALE is the device pixel ratio the run asks for; none asks for 1.
TEST(Scale, IsTheOneTheRunAskedFor) {
    const QString asked = qEnvironmentVariable("PHYSCALC_ASKED_SCALE", QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(qApp->devicePixelRatio(), asked.toDouble()) << "asked for " << asked.toStdString();
}

}  // namespace
