// SPDX-License-Identifier: MIT
#include "shell/qt/local_settings.h"

#include <QLocale>
#include <QTime>

namespace drillqt {

std::uint32_t secondsSinceMidnight() {
    return static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay() / 1000);
}

std::string systemDecimalSeparator() {
    return QLocale::system().decimalPoint().toStdString();
}

}  // namespace drillqt
