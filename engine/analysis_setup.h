#pragma once

#include "freq_unit.h"

#include <string>

namespace orvex {

// The values every input shows when the program starts, written once: the
// setup below starts from them, and the main window and the Mixer Parameters
// window show them as their start texts and selections.
namespace start_values {
inline constexpr const char* LOFreq = "24";
inline constexpr const char* LOPower = "8";
inline constexpr const char* LOHarmonics = "6";
inline constexpr const char* RFStart = "12.5";
inline constexpr const char* RFStop = "16.5";
inline constexpr const char* Steps = "10";
inline constexpr const char* RFPower = "-5.0";
inline constexpr const char* RFHarmonics = "5";
inline constexpr const char* DispStart = "30";
inline constexpr const char* DispStop = "50";
inline constexpr const char* Marker1 = "37";
inline constexpr const char* Marker2 = "40";
inline constexpr bool SumOnly = false;
inline constexpr const char* SweepSpeed = "1000";
inline constexpr bool SingleSweep = true;
inline constexpr const char* ConvLoss = "8";
inline constexpr const char* RFIsolation = "25";
inline constexpr const char* LOIsolation = "25";
inline constexpr FreqUnit Unit = FreqUnit::GHz;
} // namespace start_values

// The inputs of one analysis exactly as the main window's fields and lists
// hold them, with the three Mixer Parameters figures and the unit. Numbers are
// read from these texts where they are used, so that a bad text is reported
// against the field it came from. A default setup is the start-up setup.
struct AnalysisSetup {
    std::string loFreq = start_values::LOFreq;           // txtLOFreq
    std::string loPower = start_values::LOPower;         // txtLOPower
    std::string loHarmonics = start_values::LOHarmonics; // cboLOHar
    std::string rfStart = start_values::RFStart;         // txtRFStart
    std::string rfStop = start_values::RFStop;           // txtRFStop
    std::string steps = start_values::Steps;             // cboSteps
    std::string rfPower = start_values::RFPower;         // txtRFPower
    std::string rfHarmonics = start_values::RFHarmonics; // cboRFHar
    std::string dispStart = start_values::DispStart;     // txtIFStart
    std::string dispStop = start_values::DispStop;       // txtIFStop
    std::string marker1 = start_values::Marker1;         // txtMarker1
    std::string marker2 = start_values::Marker2;         // txtMarker2
    bool sumOnly = start_values::SumOnly;                // chkSUMONLY
    std::string sweepSpeed = start_values::SweepSpeed;   // cboSweepSpeed
    bool singleSweep = start_values::SingleSweep;        // chkSingle
    std::string convLoss = start_values::ConvLoss;       // frmMixer: conversion loss, dB
    std::string rfIsolation = start_values::RFIsolation; // frmMixer: RF-to-IF isolation, dB
    std::string loIsolation = start_values::LOIsolation; // frmMixer: LO-to-IF isolation, dB
    FreqUnit unit = start_values::Unit;                  // Options, Frequency Units
};

} // namespace orvex
