#pragma once

#include "analysis_setup.h"
#include "solver.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace orvex {

// A setup file is a small JSON object: a format name, a format version, and
// every input of the main window as the user typed it, the check boxes, the
// three Mixer Parameters figures and the unit:
//
//   { "format": "orvex-setup", "version": 1,
//     "lo_frequency": "24", "lo_power": "8", "lo_harmonics": "6", ...,
//     "sum_only": false, ..., "unit": "GHz" }
//
// Field values are texts, kept as typed: a setup may hold a half-typed field
// exactly as the window may, and reading the numbers (readSetup) reports it.
//
// Strictness: every field of the version is required. A missing field is an
// error, never a start value, so a file never silently becomes a different
// analysis. Keys this reader does not know are ignored: since every known key
// is required, a misspelt one is caught as missing.
//
// Versions: a later Orvex that adds an entry changing the analysis raises the
// version; a reader refuses versions above the one it knows, so an older
// Orvex never drops such an entry and solves a different analysis without
// saying so. An addition that changes no result may keep the version: older
// readers ignore it.
//
// Version 2 added "spur_table", the level source (setup_spur_table.h): null
// for the built-in model, or a measured table. A version 1 file, which has
// none, is read with the built-in model, as it was written.
inline constexpr std::string_view SetupFormatName = "orvex-setup";
inline constexpr int SetupFormatVersion = 2;
inline constexpr int SetupFormatOldestVersion = 1;

// Far more than any setup holds: a bigger file is the wrong file, refused
// unread.
inline constexpr std::size_t SetupFileMaxBytes = 1 << 20;

// The text fields of a setup file in the order they are written and checked,
// with the AnalysisSetup member each one fills.
struct SetupTextKey {
    std::string_view key;
    std::string AnalysisSetup::*member;
};
inline constexpr std::array<SetupTextKey, 16> SetupTextKeys{{
    {"lo_frequency", &AnalysisSetup::loFreq},
    {"lo_power", &AnalysisSetup::loPower},
    {"lo_harmonics", &AnalysisSetup::loHarmonics},
    {"rf_start", &AnalysisSetup::rfStart},
    {"rf_stop", &AnalysisSetup::rfStop},
    {"steps", &AnalysisSetup::steps},
    {"rf_power", &AnalysisSetup::rfPower},
    {"rf_harmonics", &AnalysisSetup::rfHarmonics},
    {"display_start", &AnalysisSetup::dispStart},
    {"display_stop", &AnalysisSetup::dispStop},
    {"marker1", &AnalysisSetup::marker1},
    {"marker2", &AnalysisSetup::marker2},
    {"sweep_speed", &AnalysisSetup::sweepSpeed},
    {"conversion_loss", &AnalysisSetup::convLoss},
    {"rf_isolation", &AnalysisSetup::rfIsolation},
    {"lo_isolation", &AnalysisSetup::loIsolation},
}};

// The check boxes and the unit.
struct SetupFlagKey {
    std::string_view key;
    bool AnalysisSetup::*member;
};
inline constexpr std::array<SetupFlagKey, 2> SetupFlagKeys{{
    {"sum_only", &AnalysisSetup::sumOnly},
    {"single_sweep", &AnalysisSetup::singleSweep},
}};
inline constexpr std::string_view SetupUnitKey = "unit";

// The key of the text a faulty setup field came from: "lo_frequency" for
// SetupField::LOFreq.
std::string_view setupKey(SetupField field);

// What is wrong with a file that should hold a setup.
enum class SetupFileFault {
    Empty,          // nothing but blanks
    NotJson,        // not JSON at all, or JSON with text after it
    Truncated,      // JSON that ends before the document does
    NotASetup,      // JSON, but not an object with "format": "orvex-setup"
    UnknownVersion, // a version this reader does not know
    MissingField,   // a field of the version is not there
    WrongType,      // a field holds another kind of value than it should
    BadValue,       // a field holds a value it cannot take (the unit)
};

struct SetupFileError {
    SetupFileFault fault;
    std::string field;   // the key at fault; empty when the whole document is
    std::string message; // one line, for the user: "lo_power is missing"
};

// The setup as a JSON document, pretty-printed, ending in a newline.
std::string writeSetup(const AnalysisSetup& setup);

// The setup a document holds, or the first thing wrong with it. Never throws.
std::variant<AnalysisSetup, SetupFileError> readSetupText(std::string_view text);

} // namespace orvex
