// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

// The names of the controls that every window shares, by what each is for. A
// name is the control's objectName in the window, and the core, the Qt
// adapter and the tests all find the control by it; each is written here
// only. A program's own controls are named in its <program>_controls.h.
namespace drill {

// The window itself.
inline constexpr std::string_view kFormName = "Form1";

// The shared frame, as frameControls() names it (Termspot's window). A
// program that renames one of these with a FrameChange names it under its new
// name in its own header, and finds it there.
namespace frame {

// Ticks the problem clock once a second.
inline constexpr std::string_view kTimer = "Timer1";

// The cycle's buttons. Check and Next stand in one place and take turns.
inline constexpr std::string_view kStart = "Command2";
inline constexpr std::string_view kCheck = "Command1";
inline constexpr std::string_view kNext = "Command3";

// The counters in their frame at the bottom, each after its caption.
inline constexpr std::string_view kCounters = "Frame1";
inline constexpr std::string_view kSolvedCaption = "Label1";
inline constexpr std::string_view kSolved = "Text1";
inline constexpr std::string_view kFirstTryCaption = "Label2";
inline constexpr std::string_view kFirstTry = "Text2";
inline constexpr std::string_view kWrongAttemptsCaption = "Label3";
inline constexpr std::string_view kWrongAttempts = "Text3";

// The problem clock: minutes, their unit, seconds, their unit.
inline constexpr std::string_view kProblemMinutes = "Label15";
inline constexpr std::string_view kProblemMinutesUnit = "Label14";
inline constexpr std::string_view kProblemSeconds = "Label13";
inline constexpr std::string_view kProblemSecondsUnit = "Label10";

// The total clock: heading, minutes, their unit, seconds, their unit.
inline constexpr std::string_view kTotalHeading = "Label16";
inline constexpr std::string_view kTotalMinutes = "Label20";
inline constexpr std::string_view kTotalMinutesUnit = "Label19";
inline constexpr std::string_view kTotalSeconds = "Label18";
inline constexpr std::string_view kTotalSecondsUnit = "Label17";

// The mean mark, the note beside the grade, the frame drawn round the grade,
// and the grade.
inline constexpr std::string_view kMeanMark = "Label6";
inline constexpr std::string_view kTeacherNote = "Label5";
inline constexpr std::string_view kGradeFrame = "Shape1";
inline constexpr std::string_view kGrade = "Label4";

// "Правильно!" or "Неправильно!" after a check.
inline constexpr std::string_view kVerdict = "Label12";

}  // namespace frame

// The seven labels of the equation row, which every program's own table
// lists, named by what they show of a·x² + b·x + c = 0.
namespace row {
// a, the coefficient of x²; empty in Rootsnap, whose lead is always 1.
inline constexpr std::string_view kA = "Lbla";
// The x of x².
inline constexpr std::string_view kSquaredX = "Lblxx";
// The raised 2 of x²; its caption reads as "квадрат".
inline constexpr std::string_view kExponent = "LblSt2";
// b with its sign, before the x of b·x.
inline constexpr std::string_view kB = "Lblb";
// The x of b·x.
inline constexpr std::string_view kX = "Lblx";
// c with its sign.
inline constexpr std::string_view kC = "Lblc";
// "=0".
inline constexpr std::string_view kEqualsZero = "Lbl0";

// The row left to right as the general form reads: a, x, the raised 2, b, x,
// c, =0.
inline constexpr std::array<std::string_view, 7> kGeneralForm = {kA, kSquaredX, kExponent,  kB,
                                                                 kX, kC,        kEqualsZero};
}  // namespace row

}  // namespace drill
