// Replays a fuzz target's seed inputs and every crash input kept since,
// through the target's own entry point built without libFuzzer, so that the
// ordinary test suite keeps them passing.

#include "fuzz_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size);

namespace orvex::fuzz {
namespace {

std::vector<std::filesystem::path> inputsIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> inputs;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().filename().string().front() != '.')
                inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

void replay(const std::filesystem::path& input)
{
    SCOPED_TRACE(input.string());
    std::ifstream file(input, std::ios::binary);
    ASSERT_TRUE(file) << "cannot read " << input;
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

// One suite per target, FuzzNumbersReplay, FuzzSolveReplay, ...
class ORVEX_FUZZ_SUITE : public ::testing::Test {
protected:
    void SetUp() override
    {
        failureHandler() = [](const std::string& message) { ADD_FAILURE() << message; };
    }
    void TearDown() override { failureHandler() = nullptr; }
};

TEST_F(ORVEX_FUZZ_SUITE, SeedInputsKeepEveryProperty)
{
    const auto inputs = inputsIn(ORVEX_FUZZ_CORPUS);
    EXPECT_FALSE(inputs.empty()) << "no seeds in " << ORVEX_FUZZ_CORPUS;
    for (const auto& input : inputs)
        replay(input);
}

// A crash the fuzzer found is kept in regressions/<what>/ once it is mended.
TEST_F(ORVEX_FUZZ_SUITE, KeptCrashInputsKeepEveryProperty)
{
    const auto inputs = inputsIn(ORVEX_FUZZ_REGRESSIONS);
    if (inputs.empty())
        GTEST_SKIP() << "no crash inputs kept in " << ORVEX_FUZZ_REGRESSIONS;
    for (const auto& input : inputs)
        replay(input);
}

} // namespace
} // namespace orvex::fuzz
