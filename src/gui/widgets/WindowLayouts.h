#pragma once

#include "gui/widgets/ControlTable.h"
#include "save/Differences.h"

#include <span>

namespace velmora {

// Client areas in twips.
inline constexpr int mainClientWidth = 9375, mainClientHeight = 7335;
inline constexpr int relinkClientWidth = 5370, relinkClientHeight = 5280;
inline constexpr int instructionClientWidth = 6015, instructionClientHeight = 5475;
inline constexpr int restoreClientWidth = 14400, restoreClientHeight = 5400;

// Each window's tables, and the context their captions and names are translated in (the window's own).
inline constexpr const char* mainWindowContext = captionContext; // the field rows speak the same words
inline constexpr const char* relinkWindowContext = "velmora::RelinkWindow";
inline constexpr const char* instructionWindowContext = "velmora::InstructionWindow";
inline constexpr const char* restoreWindowContext = "velmora::RestoreWindow";
std::span<const ControlRow> mainWindowControls();
std::span<const ControlRow> relinkWindowControls();
std::span<const ControlRow> instructionWindowControls();
std::span<const ControlRow> restoreWindowControls();
std::span<const ControlName> mainWindowNames();
std::span<const ControlName> relinkWindowNames();
std::span<const ControlName> instructionWindowNames();
std::span<const ControlName> restoreWindowNames();

} // namespace velmora
