// Fuzz target: the spur-table parser. A table it accepts keeps the rules a
// table has (size, entries, the 0 dB reference), and its levels at any drive
// are finite where they exist.

#include "fuzz_check.h"

#include "imt_levels.h"
#include "imt_table.h"
#include "spur_matrix.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    using namespace orvex;
    const auto parsed = parseImt(fuzz::textOf(data, size));
    if (const auto* error = std::get_if<ImtError>(&parsed)) {
        ORVEX_FUZZ_CHECK(!error->reason.empty(), "a refusal says why");
        return 0;
    }
    const ImtTable& table = std::get<ImtTable>(parsed);
    const std::string shape = std::to_string(table.rows) + " x " + std::to_string(table.columns);
    ORVEX_FUZZ_CHECK(table.rows >= 2 && table.rows <= ImtMaxSize, shape);
    ORVEX_FUZZ_CHECK(table.columns >= 2 && table.columns <= ImtMaxSize, shape);
    ORVEX_FUZZ_CHECK(table.entry(1, 1) == 0.0, shape);
    for (int m = 0; m < table.rows; ++m)
        for (int n = 0; n < table.columns; ++n) {
            const auto entry = table.entry(m, n);
            ORVEX_FUZZ_CHECK(entry && std::isfinite(*entry) && *entry >= 0, shape);
        }
    for (const double drive : {-40.0, 0.0, 20.0}) {
        const ProductLevels levels = tableLevels(table, 0.0, drive);
        for (int n = 0; n <= MaxHarmonic; ++n)
            for (int m = 0; m <= MaxHarmonic; ++m)
                if (const auto level = levels.at(n, m))
                    ORVEX_FUZZ_CHECK(std::isfinite(*level), shape);
    }
    return 0;
}
