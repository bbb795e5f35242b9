#pragma once

#include "freq_unit.h"
#include "level_source.h"

#include <string>

namespace orvex {

// The inputs of one analysis exactly as the main window's fields and lists
// hold them, with the three Mixer Parameters figures and the unit. Numbers are
// read from these texts where they are used, so that a bad text is reported
// against the field it came from. The initial values are the window's
// start-up values. The level source is a value, not a text: a table is
// checked when it is loaded.
struct AnalysisSetup {
    std::string loFreq = "24";       // txtLOFreq
    std::string loPower = "8";       // txtLOPower
    std::string loHarmonics = "6";   // cboLOHar
    std::string rfStart = "12.5";    // txtRFStart
    std::string rfStop = "16.5";     // txtRFStop
    std::string steps = "10";        // cboSteps
    std::string rfPower = "-5.0";    // txtRFPower
    std::string rfHarmonics = "5";   // cboRFHar
    std::string dispStart = "30";    // txtIFStart
    std::string dispStop = "50";     // txtIFStop
    std::string marker1 = "37";      // txtMarker1
    std::string marker2 = "40";      // txtMarker2
    bool sumOnly = false;            // chkSUMONLY
    std::string sweepSpeed = "1000"; // cboSweepSpeed
    bool singleSweep = true;         // chkSingle
    std::string convLoss = "8";      // frmMixer: conversion loss, dB
    std::string rfIsolation = "25";  // frmMixer: RF-to-IF isolation, dB
    std::string loIsolation = "25";  // frmMixer: LO-to-IF isolation, dB
    FreqUnit unit = FreqUnit::GHz;   // Options, Frequency Units
    LevelSource levelSource{};       // Tools, Spur Table: built-in or a loaded table
};

} // namespace orvex
