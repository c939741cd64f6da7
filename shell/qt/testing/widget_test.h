// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QtTest>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

// QCOMPARE of two standard strings shows both when they differ, written as
// QtTest writes a QString.
namespace QTest {
template <>
inline char* toString(const std::string& text) {
    return toPrettyUnicode(QString::fromStdString(text));
}
template <>
inline char* toString(const std::string_view& text) {
    return toPrettyUnicode(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}
}  // namespace QTest

namespace drillqt::testing {

// The whole of a widget test's main: makes the application, then the test
// object makeTest gives, and runs its test functions. Any warning or critical
// message Qt prints from the application's start to its end fails the run.
// Within a test function it fails that function, unless the function expects
// the message through QTest::ignoreMessage (a warning; a critical message
// always fails); before the first function or after the last, or from another
// thread, it fails the run as a whole.
int runWidgetTest(int argc, char** argv, const std::function<std::unique_ptr<QObject>()>& makeTest);

template <class Test>
int runWidgetTest(int argc, char** argv) {
    return runWidgetTest(argc, argv, [] { return std::make_unique<Test>(); });
}

// The same for several test objects, one after another in one application;
// the run fails if any of them does.
using TestFactory = std::function<std::unique_ptr<QObject>()>;
int runWidgetTests(int argc, char** argv, std::span<const TestFactory> makeTests);

// The test object of a program's own widget tests, which the program's
// tests/<program>_widget_test.cpp gives by DRILL_PROGRAM_WIDGET_TEST. The main
// that runs it, and after it the checks every program's window passes, is the
// shell's (program_widget_checks.cpp), so no program can leave those out.
std::unique_ptr<QObject> makeProgramWidgetTest();

}  // namespace drillqt::testing

// The main of a test whose object is made without arguments, in place of
// QTEST_MAIN.
#define DRILL_WIDGET_TEST_MAIN(TestObject)                                \
    int main(int argc, char** argv) {                                     \
        return ::drillqt::testing::runWidgetTest<TestObject>(argc, argv); \
    }

// Gives a program's own widget test object, made without arguments.
#define DRILL_PROGRAM_WIDGET_TEST(TestObject)                            \
    std::unique_ptr<QObject> drillqt::testing::makeProgramWidgetTest() { \
        return std::make_unique<TestObject>();                           \
    }
