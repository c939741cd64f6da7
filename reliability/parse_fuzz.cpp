// SPDX-License-Identifier: MIT
// libFuzzer target: the program's leading-number parse against the plain
// reference reading. Any difference, a NaN from either, or a crash is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "reliability/reference_parse.h"
#include "shell/leading_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double program = drill::parseLeadingNumber(text);
    const double reference = reliability::referenceLeadingNumber(text);
    if (!reliability::sameReading(program, reference)) {
        std::fprintf(stderr,
                     "leading-number parse disagrees with the reference\n"
                     "  text:      \"%s\"\n"
                     "  canonical: \"%s\"\n"
                     "  program:   %.17g (%a)\n"
                     "  reference: %.17g (%a)\n",
                     reliability::printable(text).c_str(),
                     reliability::printable(reliability::canonicalNumberText(text)).c_str(),
                     program, program, reference, reference);
        std::abort();
    }
    return 0;
}
