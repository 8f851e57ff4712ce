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

// The confirmed one-value dialog below the cursor: prompt, echo of the value, "Is this value
// correct?". Empty when the user leaves (0, an empty line or text without a number) or the
// program is ending (Console::QuitStatus). A negative value is refused with a message and asked
// again.
std::optional<double> AskDiameter(Console& console, DiameterKind kind);

struct AmadAndSg {
  double amad = 0;
  double sg = 0;
};

// The confirmed AMAD and S_g dialog. Empty when the AMAD entered is 0 or the program is ending.
// Values the program cannot integrate (AMAD below 0, S_g of 1 or less, an aerosol too wide or
// fine) are refused with a message and asked again.
std::optional<AmadAndSg> AskAmadAndSg(Console& console);

// The plain prompts at the cursor, without confirmation: "Particle size - " for AD (0 leaves),
// "Input AMAD value = " and "Input S_g = " (an AMAD of 0 leaves). Refusals as above.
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
