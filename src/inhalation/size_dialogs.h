#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/data_root.h"
#include "platform/console.h"

namespace radikon {

enum class DiameterKind { kAd, kAmad };

// The confirmed one-value dialog below the cursor: prompt (naming the unit and the limits of
// size_limits.h), echo of the value, "Is this value correct?". Empty when the user leaves (Esc)
// or the program is ending (Console::QuitStatus). An entry that is no usable number (an empty
// line, text, 0, a negative value, a size outside the limits) is refused with a message that
// says why, and asked again.
std::optional<double> AskDiameter(Console& console, DiameterKind kind);

struct AmadAndSg {
  double amad = 0;
  double sg = 0;
};

// The confirmed AMAD and S_g dialog. Empty when the user leaves (Esc at either question) or the
// program is ending. An AMAD that cannot be used is refused at once, before S_g is asked; an S_g
// outside its limits is asked again; an aerosol the integration cannot resolve is refused and
// both are asked again.
std::optional<AmadAndSg> AskAmadAndSg(Console& console);

// The plain prompts at the cursor, without confirmation: "Particle size AD in um (...) - " for
// AD, "Input AMAD value in um (...) = " and "Input S_g (...) = ". Esc leaves; refusals as above,
// each on a line of its own.
std::optional<double> PromptDiameter(Console& console);
std::optional<AmadAndSg> PromptAmadAndSg(Console& console);

// The aerosol definition files in Input/ (names ending in ".inp" in any letter case), sorted.
std::vector<std::string> AerosolFileNames(const DataRoot& root);

enum class AerosolChoiceOutcome { kChosen, kNoFiles, kCancelled };
struct AerosolChoice {
  AerosolChoiceOutcome outcome = AerosolChoiceOutcome::kCancelled;
  std::string name;
};

// Lets the user pick an aerosol definition file in a list box. No file: the console says so and
// waits for a key. Cancel, or the empty last row: the console says that no report is written
// and waits for a key; the caller writes nothing and goes back to the data-set list.
AerosolChoice ChooseAerosolFile(Console& console, const DataRoot& root);

// Why the chosen aerosol file cannot be used, in yellow at the cursor, then a key before the
// list of files comes back to choose another one.
void RefuseAerosolFile(Console& console, std::string_view refusal);

}  // namespace radikon
