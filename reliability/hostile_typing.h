// SPDX-License-Identifier: MIT
#pragma once

// Hostile typing into the real windows: what the three programs' widget tests
// share. A row makes its text from the value that belongs in the field, so that
// a text which hides the right value ("1 MB of zeros, then the value") can be
// right, and one that only looks like it (the value in fullwidth digits) is not.

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QtTest>

#include <cstdlib>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reliability/reference_parse.h"
#include "shell/control_names.h"
#include "shell/qt/drill_app.h"
#include "shell/qt/qt_text.h"
#include "shell/qt/testing/widget_test.h"
#include "shell/testing/answer_key.h"

namespace reliability {

struct HostileRow {
    const char* tag;
    // The text, made from the value that would be right in the field.
    std::function<QString(int)> make;
    // Too large to type key by key, and to put into every field.
    bool bulky = false;
};

inline constexpr qsizetype kMegabyte = 1 << 20;

// The value in another script's digits: only ASCII digits make a number.
inline QString inDigits(int value, char16_t zero) {
    QString text = value < 0 ? QStringLiteral("-") : QString();
    for (const QChar digit : QString::number(std::abs(value))) {
        text += QChar(static_cast<char16_t>(zero + (digit.unicode() - u'0')));
    }
    return text;
}

inline const std::vector<HostileRow>& hostileRows() {
    const auto plain = [](int value) { return QString::number(value); };
    const auto padded = [](int value, QChar pad) {
        const QString digits = QString::number(std::abs(value));
        return (value < 0 ? QStringLiteral("-") : QString()) +
               QString(kMegabyte - digits.size() - 1, pad) + digits;
    };
    static const std::vector<HostileRow> rows = {
        {"1 MB of zeros, then the value", [=](int v) { return padded(v, u'0'); }, true},
        {"1 MB of blanks, then the value", [=](int v) { return padded(v, u' '); }, true},
        {"1 MB of digits", [](int) { return QString(kMegabyte, u'7'); }, true},
        {"1 MB of letters", [](int) { return QString(kMegabyte, u'x'); }, true},
        {"the value, then 1 MB of Cyrillic",
         [=](int v) { return plain(v) + QString(kMegabyte / 2, u'ж'); }, true},
        {"the value in Arabic-Indic digits", [](int v) { return inDigits(v, u'\u0660'); }},
        {"the value in fullwidth digits", [](int v) { return inDigits(v, u'\uFF10'); }},
        {"superscript two", [](int) { return QStringLiteral("²"); }},
        {"the value, then Cyrillic letters",
         [=](int v) { return plain(v) + QStringLiteral("пять"); }},
        {"Cyrillic letters, then the value",
         [=](int v) { return QStringLiteral("пять") + plain(v); }},
        {"line feeds around the value",
         [=](int v) { return QStringLiteral("\n") + plain(v) + QStringLiteral("\n"); }},
        {"a line feed after the first character", [=](int v) { return plain(v).insert(1, u'\n'); }},
        {"carriage return and line feed after the value",
         [=](int v) { return plain(v) + QStringLiteral("\r\n"); }},
        {"a tab before the value", [=](int v) { return QStringLiteral("\t") + plain(v); }},
        {"control characters before the value",
         [=](int v) { return QStringLiteral("\x01\x02\x1b[2J") + plain(v); }},
        {"control characters after the value",
         [=](int v) { return plain(v) + QStringLiteral("\x7f\x08\x07"); }},
        {"a NUL after the value",
         [=](int v) { return plain(v) + QChar(u'\0') + QStringLiteral("9"); }},
        {"a NUL before the value", [=](int v) { return QChar(u'\0') + plain(v); }},
        {"1e999", [](int) { return QStringLiteral("1e999"); }},
        {"-1e999", [](int) { return QStringLiteral("-1e999"); }},
        {"1e-999", [](int) { return QStringLiteral("1e-999"); }},
        {"a lone point", [](int) { return QStringLiteral("."); }},
        {"+-3", [](int) { return QStringLiteral("+-3"); }},
        {"--1", [](int) { return QStringLiteral("--1"); }},
        {"2e+", [](int) { return QStringLiteral("2e+"); }},
        {"the value as a power of ten", [=](int v) { return plain(v) + QStringLiteral("0e-1"); }},
        {"an emoji, then the value", [=](int v) { return QStringLiteral("😀") + plain(v); }},
        {"a lone surrogate, then the value", [=](int v) { return QChar(u'\xD800') + plain(v); }},
        {"a right-to-left mark, then the value",
         [=](int v) { return QStringLiteral("\u200F") + plain(v); }},
        {"the value, then a combining accent",
         [=](int v) { return plain(v) + QStringLiteral("\u0301"); }},
        {"a non-breaking space before the value",
         [=](int v) { return QStringLiteral("\u00A0") + plain(v); }},
    };
    return rows;
}

// Typing as a pupil does: one key press per character (a surrogate pair is one
// character), each carrying its text; a line feed or carriage return is the
// Enter key. The box takes what it takes.
inline void typeKeys(QLineEdit* edit, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\n' || text.at(i) == u'\r') {
            QTest::keyClick(edit, Qt::Key_Return);
            continue;
        }
        const qsizetype length =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                ? 2
                : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, character);
        QApplication::sendEvent(edit, &release);
    }
}

// Replaces the box's text by a paste from the clipboard with Ctrl+V.
inline void pasteText(QLineEdit* edit, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    edit->setFocus();
    edit->selectAll();
    QTest::keySequence(edit, QKeySequence::Paste);
}

// Replaces the box's text by typing: everything selected and deleted, then the
// text typed key by key.
inline void retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    typeKeys(edit, text);
}

// One program running in its real window, shown off screen.
template <class Drill>
class RunningProgram {
public:
    explicit RunningProgram(const drill::WindowDesign& design)
        : app_(std::make_unique<drillqt::DrillApp<Drill>>(design)) {
        app_->window().show();
    }

    const Drill& drill() { return app_->program().drill(); }
    drill::DrillView& view() { return app_->window().view(); }
    QWidget& form() { return app_->window(); }

    template <class Widget = QWidget>
    Widget* find(std::string_view name) {
        return form().template findChild<Widget*>(drillqt::toQString(name),
                                                  Qt::FindChildrenRecursively);
    }
    QLineEdit* field(std::string_view name) { return find<QLineEdit>(name); }
    bool shown(std::string_view name) { return find(name)->isVisibleTo(&form()); }
    QString caption(std::string_view name) { return find<QLabel>(name)->text(); }
    void click(std::string_view name) {
        QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton);
    }
    void type(std::string_view name, int value) { retype(field(name), QString::number(value)); }
    void typeAnswer(std::span<const drill::testing::FieldValue> answer) {
        for (const drill::testing::FieldValue& entry : answer) {
            type(entry.field, entry.value);
        }
    }
    std::string text(std::string_view name) { return view().getText(name); }

private:
    std::unique_ptr<drillqt::DrillApp<Drill>> app_;
};

inline const QString kRightVerdict = QStringLiteral("Правильно!");
inline const QString kWrongVerdict = QStringLiteral("Неправильно!");

// The value the answer puts into the field.
inline int valueIn(std::span<const drill::testing::FieldValue> answer, std::string_view field) {
    for (const drill::testing::FieldValue& entry : answer) {
        if (entry.field == field) {
            return entry.value;
        }
    }
    qFatal("the answer leaves %s out", std::string(field).c_str());
}

inline std::string describeAnswer(std::span<const drill::testing::FieldValue> answer) {
    std::string described = "right:";
    for (const drill::testing::FieldValue& entry : answer) {
        described += " " + std::string(entry.field) + "=" + std::to_string(entry.value);
    }
    return described;
}

// The rules of a program whose answer fields are all shown all the time: its
// answer key says everything the test needs. Every verdict is what the parse
// of the texts the boxes hold gives.
template <class Drill>
struct KeyRules {
    using Key = drill::testing::AnswerKey<Drill>;

    static const auto& fields() { return Key::kFields; }
    static int fillRight(RunningProgram<Drill>& program, std::string_view field) {
        const auto answer = Key::rightAnswer(program.drill());
        program.typeAnswer(answer);
        return valueIn(answer, field);
    }
    static void typeRightAgain(RunningProgram<Drill>& program) {
        program.typeAnswer(Key::rightAnswer(program.drill()));
    }
    static std::string describe(RunningProgram<Drill>& program) {
        return describeAnswer(Key::rightAnswer(program.drill()));
    }
    static bool expectedRight(RunningProgram<Drill>& program) {
        return drill::testing::holdsOneOf(program.view(), Key::rightAnswers(program.drill()));
    }
};

// The test of one row in one field. Rules knows the program:
//   fields()                        the answer fields to attack
//   fillRight(program, field)       a complete right answer that uses the field;
//                                   returns the value that belongs in the field
//   expectedRight(program)          the verdict the texts held now must get
//   typeRightAgain(program)         a right answer after a wrong verdict
//   describe(program)               the problem on view, for failure reports
template <class Rules, class Drill>
void hostileTextInField(const drill::WindowDesign& design, const HostileRow& row,
                        std::string_view field, bool paste) {
    RunningProgram<Drill> program(design);
    program.click(drill::frame::kStart);
    QVERIFY(!program.shown(drill::frame::kStart));

    const int value = Rules::fillRight(program, field);
    QVERIFY2(program.shown(drill::frame::kCheck), "Check did not come up for a complete answer");

    QLineEdit* edit = program.field(field);
    const QString text = row.make(value);
    if (paste) {
        pasteText(edit, text);
    } else {
        retype(edit, text);
    }
    // The logic reads exactly what the box holds (in UTF-8, where a lone
    // surrogate becomes a replacement character); a box has no length limit.
    const std::string held = program.text(field);
    QCOMPARE(QByteArray::fromStdString(held), edit->text().toUtf8());
    if (row.bulky) {
        QCOMPARE(edit->text().size(), text.size());
    }
    QVERIFY2(program.shown(drill::frame::kCheck), "a change hid Check");

    const bool right = Rules::expectedRight(program);
    program.click(drill::frame::kCheck);
    const QString verdict = program.caption(drill::frame::kVerdict);
    QVERIFY2(verdict == (right ? kRightVerdict : kWrongVerdict),
             qPrintable(QStringLiteral("%1 for \"%2\", expected %3 (%4)")
                            .arg(verdict, drillqt::toQString(printable(held, 60)),
                                 right ? kRightVerdict : kWrongVerdict,
                                 drillqt::toQString(Rules::describe(program)))));

    // The program still answers: a wrong verdict is followed by a right one,
    // and Next brings a fresh problem.
    if (!right) {
        QCOMPARE(program.text(field), std::string());
        Rules::typeRightAgain(program);
        QVERIFY(program.shown(drill::frame::kCheck));
        program.click(drill::frame::kCheck);
        QCOMPARE(program.caption(drill::frame::kVerdict), kRightVerdict);
    }
    QVERIFY(program.shown(drill::frame::kNext));
    program.click(drill::frame::kNext);
    QCOMPARE(program.caption(drill::frame::kVerdict), QString());
    QCOMPARE(program.text(field), std::string());
    QVERIFY(program.field(Rules::fields().front())->isEnabled());
}

// The data of a test slot: every row pasted and, unless it is bulky, typed key
// by key, into every field (a bulky row into the first field only).
template <class Rules>
void addHostileRows() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("paste");
    const auto& rows = hostileRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (const std::string_view field : Rules::fields()) {
            if (rows[i].bulky && field != Rules::fields().front()) {
                continue;
            }
            for (const bool paste : {true, false}) {
                if (rows[i].bulky && !paste) {
                    continue;
                }
                const QString tag =
                    QStringLiteral("%1 into %2: %3")
                        .arg(paste ? "pasted" : "typed", drillqt::toQString(field), rows[i].tag);
                QTest::newRow(qPrintable(tag))
                    << static_cast<int>(i) << drillqt::toQString(field) << paste;
            }
        }
    }
}

}  // namespace reliability
