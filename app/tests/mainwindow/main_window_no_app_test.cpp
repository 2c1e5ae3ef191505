/*
 * Checks that creating either window, in a program that sets up no Qt application here, gives null
 * and an error text beginning "no windowing back end" instead of a window.
 */
#include "mainwindow/main_window.hpp"
#include "workspace/floating_tool_window.hpp"

#include <gtest/gtest.h>

namespace {

TEST(MainWindowWithoutAnApplication, ReportsInsteadOfBuilding)
{
    QString error;
    EXPECT_EQ(zorvi::MainWindow::create(&error), nullptr);
    EXPECT_TRUE(error.startsWith(QStringLiteral("no windowing back end"))) << error.toStdString();
}

TEST(FloatingToolWindowWithoutAnApplication, ReportsInsteadOfBuilding)
{
    QString error;
    EXPECT_EQ(zorvi::FloatingToolWindow::create(&error), nullptr);
    EXPECT_TRUE(error.startsWith(QStringLiteral("no windowing back end"))) << error.toStdString();
}

}  // namespace
