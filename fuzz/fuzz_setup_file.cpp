// Fuzz target: the setup-file reader. Whatever the bytes, the reader answers
// with a setup or an error it can name, and a setup it accepts is written
// back as a document that reads to the same setup.

#include "fuzz_check.h"

#include "setup_file.h"

#include <cstddef>
#include <string>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    using namespace orvex;
    const std::string_view text = fuzz::textOf(data, size);
    const auto read = readSetupText(text);
    if (const auto* error = std::get_if<SetupFileError>(&read)) {
        ORVEX_FUZZ_CHECK(!error->message.empty(), "a refusal says why");
        return 0;
    }
    const std::string written = writeSetup(std::get<AnalysisSetup>(read));
    const auto again = readSetupText(written);
    ORVEX_FUZZ_CHECK(std::holds_alternative<AnalysisSetup>(again), written);
    ORVEX_FUZZ_CHECK(writeSetup(std::get<AnalysisSetup>(again)) == written, written);
    return 0;
}
