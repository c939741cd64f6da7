// SPDX-License-Identifier: MIT
#include "shell/qt/local_settings.h"

#include <QLocale>

namespace drillqt {

std::uint32_t secondsSinceMidnight(const QTime& timeOfDay) {
    return static_cast<std::uint32_t>(timeOfDay.msecsSinceStartOfDay() / 1000);
}

std::string systemDecimalSeparator() {
    return QLocale::system().decimalPoint().toStdString();
}

}  // namespace drillqt
