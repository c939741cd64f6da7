// SPDX-License-Identifier: MIT
#include "benchmarks/startup/hand_written_rootwork.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace {

const QColor kPink(255, 192, 255);
const QColor kPurple(128, 0, 128);
const QColor kBlue(0, 0, 255);
const QColor kDarkRed(192, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kClockBrown(192, 64, 0);
const QColor kTotalYellow(255, 255, 192);
const QColor kCounterGreen(192, 255, 192);
const QColor kAnswerCyan(192, 255, 255);
const QColor kStartCyan(128, 255, 255);
const QColor kNextGreen(0, 192, 0);

QFont font(const QString& face, double points, QFont::Weight weight = QFont::Bold) {
    QFont made(face);
    made.setPointSizeF(points);
    made.setWeight(weight);
    return made;
}

// An opaque label in its own colours; the window's labels take no focus.
QLabel* label(QWidget* parent, const char* name, const QRect& place, const QFont& face,
              const QString& caption, Qt::Alignment align, const QColor& back,
              const QColor& fore = QColor()) {
    auto* made = new QLabel(parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setTextFormat(Qt::PlainText);
    made->setText(caption);
    made->setAlignment(align | Qt::AlignTop);
    made->setAutoFillBackground(true);
    QPalette palette = made->palette();
    palette.setColor(QPalette::Window, back);
    if (fore.isValid()) {
        palette.setColor(QPalette::WindowText, fore);
    }
    made->setPalette(palette);
    made->setFont(face);
    made->setFocusPolicy(Qt::NoFocus);
    made->setGeometry(place);
    return made;
}

// A disabled box keeps its own colours.
QLineEdit* textBox(QWidget* parent, const char* name, const QRect& place, const QFont& face,
                   const QString& text, const QColor& back, const QColor& fore = QColor()) {
    auto* made = new QLineEdit(parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setMaxLength(std::numeric_limits<int>::max());
    made->setText(text);
    made->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QPalette palette = made->palette();
    palette.setColor(QPalette::Base, back);
    if (fore.isValid()) {
        palette.setColor(QPalette::Text, fore);
    }
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        palette.setColor(QPalette::Disabled, r, palette.color(QPalette::Active, r));
    }
    made->setPalette(palette);
    made->setFont(face);
    made->setFocusPolicy(Qt::StrongFocus);
    made->setGeometry(place);
    made->setEnabled(false);
    return made;
}

QPushButton* button(QWidget* parent, const char* name, const QRect& place, const QFont& face,
                    const QString& caption, const QColor& back = QColor()) {
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setAutoDefault(true);
    if (back.isValid()) {
        QPalette palette = made->palette();
        palette.setColor(QPalette::Button, back);
        made->setPalette(palette);
    }
    made->setFont(face);
    made->setFocusPolicy(Qt::StrongFocus);
    made->setGeometry(place);
    return made;
}

// A rounded outline: the grade's square frame, or a fraction bar.
class Outline final : public QWidget {
public:
    Outline(QWidget* parent, const char* name, const QRect& place, bool square,
            const QColor& border, int borderPixels, const QColor& fill)
        : QWidget(parent),
          square_(square),
          border_(border),
          borderPixels_(borderPixels),
          fill_(fill) {
        setObjectName(QString::fromLatin1(name));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(place);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QRectF box = rect();
        if (square_) {
            const int side = std::min(width(), height());
            box = QRectF((width() - side) / 2, (height() - side) / 2, side, side);
        }
        const double pen = borderPixels_;
        const QRectF path = box.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
        const double radius = std::min(box.width(), box.height()) / 6.0;
        painter.setPen(QPen(border_, pen));
        painter.setBrush(fill_.isValid() ? QBrush(fill_) : QBrush(Qt::NoBrush));
        painter.drawRoundedRect(path, radius, radius);
    }

private:
    bool square_;
    QColor border_;
    int borderPixels_;
    QColor fill_;
};

}  // namespace

namespace drillbench {

void buildHandWrittenRootwork(QWidget& form) {
    form.setObjectName(QStringLiteral("Form1"));
    // The theme's icon where the program is installed, else the compiled-in one.
    form.setWindowIcon(
        QIcon::fromTheme(QStringLiteral("ru.algebradrills.Rootwork"),
                         QIcon(QStringLiteral(":/icons/ru.algebradrills.Rootwork.svg"))));
    form.setWindowTitle(QStringLiteral("Rootwork — рациональные корни квадратного уравнения"));
    QPalette formPalette = form.palette();
    formPalette.setColor(QPalette::Window, kPink);
    form.setPalette(formPalette);
    form.setAutoFillBackground(true);
    form.resize(792, 568);
    // The answer fields' font, as the programs' windows have it.
    form.setFont(font(QStringLiteral("Arial"), 18));

    const QString arial = QStringLiteral("Arial");
    const QString courier = QStringLiteral("Courier New");
    const QString sans = QStringLiteral("MS Sans Serif");
    const QFont clock = font(arial, 15.75);
    const QFont equation = font(courier, 54);
    const QFont roots = font(courier, 48);
    const QFont subscript = font(courier, 30);
    const QFont answer = font(arial, 18);
    const QFont toggle = font(arial, 8.25, QFont::Normal);
    const QFont command = font(arial, 14.25);
    const QFont counterLabel = font(sans, 12);
    const QFont counter = font(sans, 13.5);

    auto* timer = new QTimer(&form);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(1000);

    // The problem clock, its minutes hidden until the first minute; the total
    // clock below its heading.
    label(&form, "Label16", {8, 8, 33, 25}, clock, QStringLiteral("0"), Qt::AlignRight, kPink,
          kClockBrown)
        ->hide();
    label(&form, "Label15", {40, 8, 49, 25}, clock, QStringLiteral("мин"), Qt::AlignHCenter, kPink,
          kClockBrown)
        ->hide();
    label(&form, "Label14", {72, 8, 49, 25}, clock, QStringLiteral("00"), Qt::AlignRight, kPink,
          kClockBrown);
    label(&form, "Label13", {120, 8, 49, 25}, clock, QStringLiteral("сек"), Qt::AlignHCenter, kPink,
          kClockBrown);
    QFont heading = font(courier, 12);
    heading.setUnderline(true);
    label(&form, "Label17", {8, 56, 161, 25}, heading, QStringLiteral("Суммарное время:"),
          Qt::AlignHCenter, kPink, kDarkRed);
    label(&form, "Label21", {8, 88, 33, 25}, clock, QStringLiteral("0"), Qt::AlignRight,
          kTotalYellow, kRed);
    label(&form, "Label20", {40, 88, 49, 25}, clock, QStringLiteral("мин"), Qt::AlignHCenter,
          kTotalYellow, kRed);
    label(&form, "Label19", {88, 88, 33, 25}, clock, QStringLiteral("00"), Qt::AlignRight,
          kTotalYellow, kRed);
    label(&form, "Label18", {120, 88, 49, 25}, clock, QStringLiteral("сек"), Qt::AlignHCenter,
          kTotalYellow, kRed);

    // The mean mark, the note beside the grade, the grade and its frame, made
    // after the grade so that its border is drawn whole over the grade's top.
    label(&form, "Label6", {268, 56, 20, 40}, font(arial, 26.25), QStringLiteral("0"),
          Qt::AlignHCenter, kPink, QColor(255, 128, 255));
    label(&form, "Label5", {506, 64, 194, 22}, font(courier, 14.25),
          QStringLiteral("+ мнение учителя!"), Qt::AlignHCenter, QColor(192, 192, 255),
          QColor(128, 64, 0));
    label(&form, "Label4", {383, 16, 58, 109}, font(courier, 72), QStringLiteral("0"),
          Qt::AlignHCenter, kPink, kRed);
    new Outline(&form, "Shape1", {352, 0, 121, 145}, true, kDarkRed, 5, QColor());

    // The verdict, empty until the first answer.
    label(&form, "Label12", {395, 424, 0, 55},
          font(QStringLiteral("Arial Black"), 36, QFont::Black), QString(), Qt::AlignHCenter, kPink,
          kRed);

    // The prompt and the equation as the load leaves it.
    label(&form, "Label7", {141, 152, 521, 58}, font(courier, 38.25),
          QStringLiteral("Решить уравнение:"), Qt::AlignHCenter, kPink, kPurple);
    label(&form, "Lbla", {129, 224, 44, 82}, equation, QStringLiteral("a"), Qt::AlignRight, kPink,
          kDarkRed);
    label(&form, "Lblxx", {192, 224, 44, 82}, equation, QStringLiteral("x"), Qt::AlignHCenter,
          kPink, kBlue);
    label(&form, "LblSt2", {248, 224, 26, 49}, font(courier, 32), QStringLiteral("2"),
          Qt::AlignHCenter, kPink, kBlue);
    label(&form, "Lblb", {281, 224, 87, 82}, equation, QStringLiteral("+b"), Qt::AlignRight, kPink,
          kDarkRed);
    label(&form, "Lblx", {400, 224, 44, 82}, equation, QStringLiteral("x"), Qt::AlignHCenter, kPink,
          kBlue);
    label(&form, "Lblc", {459, 224, 87, 82}, equation, QStringLiteral("+c"), Qt::AlignRight, kPink,
          kDarkRed);
    label(&form, "Lbl0", {576, 224, 87, 82}, equation, QStringLiteral("=0"), Qt::AlignHCenter,
          kPink, kBlue);

    // "x =" with its subscript, and the fraction bars of the two roots.
    label(&form, "Label8", {200, 352, 116, 73}, roots, QStringLiteral("x ="), Qt::AlignLeft, kPink,
          kBlue);
    label(&form, "Label9", {248, 392, 25, 41}, subscript, QStringLiteral("1"), Qt::AlignLeft, kPink,
          kBlue);
    label(&form, "Label11", {416, 352, 116, 73}, roots, QStringLiteral("x ="), Qt::AlignLeft, kPink,
          kBlue);
    label(&form, "Label10", {456, 392, 25, 41}, subscript, QStringLiteral("2"), Qt::AlignLeft,
          kPink, kBlue);
    new Outline(&form, "Shape2", {320, 385, 73, 8}, false, kBlue, 1, kBlue);
    new Outline(&form, "Shape3", {536, 385, 73, 8}, false, kBlue, 1, kBlue);

    // Start, Check and Next share a place; Start is the default button.
    QPushButton* start =
        button(&form, "Command2", {8, 432, 105, 37}, command, QStringLiteral("Старт"), kStartCyan);
    start->setDefault(true);
    QPushButton* check = button(&form, "Command1", {672, 432, 105, 37}, command,
                                QStringLiteral("Проверка"), kStartCyan);
    check->hide();
    QPushButton* next = button(&form, "Command3", {672, 432, 105, 37}, command,
                               QStringLiteral("Дальше"), kNextGreen);
    next->hide();

    // The score at the foot.
    auto* frame = new QGroupBox(&form);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setAutoFillBackground(true);
    QPalette framePalette = frame->palette();
    framePalette.setColor(QPalette::Window, kPink);
    frame->setPalette(framePalette);
    frame->setFocusPolicy(Qt::NoFocus);
    frame->setGeometry(8, 488, 777, 57);
    label(frame, "Label1", {24, 24, 137, 25}, counterLabel, QStringLiteral("Решено всего:"),
          Qt::AlignRight, kPink);
    label(frame, "Label2", {256, 24, 169, 25}, counterLabel, QStringLiteral("С первой попытки:"),
          Qt::AlignLeft, kPink);
    label(frame, "Label3", {504, 24, 185, 25}, counterLabel, QStringLiteral("Ошибочных попыток:"),
          Qt::AlignLeft, kPink);
    QLineEdit* solved = textBox(frame, "Text1", {176, 16, 49, 33}, counter, QStringLiteral("0"),
                                kCounterGreen, kBlack);
    QLineEdit* firstTry = textBox(frame, "Text2", {424, 16, 49, 33}, counter, QStringLiteral("0"),
                                  kCounterGreen, kBlack);
    QLineEdit* wrong = textBox(frame, "Text3", {696, 16, 49, 33}, counter, QStringLiteral("0"),
                               kCounterGreen, kBlack);
    solved->setAccessibleName(QStringLiteral("решено всего"));
    firstTry->setAccessibleName(QStringLiteral("решено с первой попытки"));
    wrong->setAccessibleName(QStringLiteral("ошибочных попыток"));

    // Each root: its toggle, numerator over denominator, and the integer field
    // hidden in the middle of the same place.
    QPushButton* toggle1 =
        button(&form, "Command4", {304, 320, 105, 23}, toggle, QStringLiteral("Целый?"));
    toggle1->setEnabled(false);
    QLineEdit* numerator1 =
        textBox(&form, "Text7", {328, 344, 57, 37}, answer, QString(), kAnswerCyan, kBlack);
    QLineEdit* denominator1 =
        textBox(&form, "Text6", {328, 398, 57, 37}, answer, QString(), kAnswerCyan);
    QLineEdit* integer1 =
        textBox(&form, "Text4", {328, 368, 56, 41}, answer, QString(), kAnswerCyan, kBlack);
    integer1->hide();
    QPushButton* toggle2 =
        button(&form, "Command5", {520, 320, 105, 23}, toggle, QStringLiteral("Целый?"));
    toggle2->setEnabled(false);
    QLineEdit* numerator2 =
        textBox(&form, "Text8", {544, 344, 57, 37}, answer, QString(), kAnswerCyan);
    QLineEdit* denominator2 =
        textBox(&form, "Text9", {544, 398, 57, 37}, answer, QString(), kAnswerCyan);
    QLineEdit* integer2 =
        textBox(&form, "Text5", {544, 368, 56, 41}, answer, QString(), kAnswerCyan);
    integer2->hide();

    start->setAccessibleName(QStringLiteral("Старт"));
    check->setAccessibleName(QStringLiteral("Проверка"));
    next->setAccessibleName(QStringLiteral("Дальше"));
    numerator1->setAccessibleName(QStringLiteral("числитель первого корня"));
    denominator1->setAccessibleName(QStringLiteral("знаменатель первого корня"));
    integer1->setAccessibleName(QStringLiteral("первый корень, целое число"));
    toggle1->setAccessibleName(QStringLiteral("первый корень, целый или дробный"));
    numerator2->setAccessibleName(QStringLiteral("числитель второго корня"));
    denominator2->setAccessibleName(QStringLiteral("знаменатель второго корня"));
    integer2->setAccessibleName(QStringLiteral("второй корень, целое число"));
    toggle2->setAccessibleName(QStringLiteral("второй корень, целый или дробный"));

    QWidget::setTabOrder(check, integer1);
    QWidget::setTabOrder(integer1, integer2);
    QWidget::setTabOrder(integer2, solved);
    QWidget::setTabOrder(solved, firstTry);
    QWidget::setTabOrder(firstTry, wrong);
    QWidget::setTabOrder(wrong, start);
    QWidget::setTabOrder(start, next);
    QWidget::setTabOrder(next, toggle1);
    QWidget::setTabOrder(toggle1, toggle2);
    QWidget::setTabOrder(toggle2, denominator1);
    QWidget::setTabOrder(denominator1, numerator1);
    QWidget::setTabOrder(numerator1, numerator2);
    QWidget::setTabOrder(numerator2, denominator2);
}

}  // namespace drillbench
