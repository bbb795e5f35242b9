#pragma once

#include "message_sink.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvex {

// The program's help file; F1 in any window and the Help button of every
// caption help box open it.
inline constexpr std::string_view HelpFileName = "Dirodur.ova";

// The windows whose captions explain themselves when clicked.
enum class HelpWindow { Main, Mixer }; // frmKelmar, frmMixer

// One clickable caption: the control clicked, what it says, and the value the
// tutorial uses (empty when the entry has no tutorial line).
struct HelpEntry {
    HelpWindow window;
    std::string_view control;
    std::string_view explanation;
    std::string_view tutorial;
};

// Every caption help entry, in the order the windows list them.
std::span<const HelpEntry> helpEntries();

// The "QwkHelp" box for a clicked caption, or nothing when the control has no
// help entry.
std::optional<Message> captionHelpMessage(HelpWindow window, std::string_view control);

// Shown instead of the help viewer when the help file cannot be read.
Message helpFileMissingMessage(const std::string& lookedFor);

} // namespace orvex
