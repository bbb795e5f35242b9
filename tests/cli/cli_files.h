/*
 * Gives each CLI test an empty temporary folder named after the running test, made before the test
 * and deleted after it, with helpers to write, read and locate files inside it.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace orvex::test {

// A fresh folder per test for setup and output files, removed afterwards.
class CliFolder : public testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "orvex_cli_" + std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            c = c == '/' ? '_' : c; // parameterised names hold slashes
        folder = std::filesystem::temp_directory_path() / name;
        // Leftovers from an earlier run that did not finish are removed first, so the folder
        // starts empty.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string pathOf(const std::string& name) const { return (folder / name).string(); }

    std::string write(const std::string& name, const std::string& content) const
    {
        // Binary mode writes the bytes exactly as given; the full path is returned for use as an
        // argument.
        std::ofstream(folder / name, std::ios::binary) << content;
        return pathOf(name);
    }

    std::string contentOf(const std::string& name) const
    {
        std::ifstream in(folder / name, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }

    std::filesystem::path folder;
};

} // namespace orvex::test
