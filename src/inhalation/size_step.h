#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/data_root.h"
#include "inhalation/size_dialogs.h"
#include "platform/console.h"

namespace radikon {

// Where an inhalation report gets its size values: the dialogs on the console in the terminal
// program, the command-line options in the batch command. An empty answer means leave: the
// report ends without output.
class SizeStep {
 public:
  virtual ~SizeStep() = default;
  virtual std::optional<double> PlainDiameter() = 0;                       // AD, plain prompt
  virtual std::optional<double> ConfirmedDiameter(DiameterKind kind) = 0;  // AD or AMAD
  virtual std::optional<AmadAndSg> PlainAmadAndSg() = 0;
  virtual std::optional<AmadAndSg> ConfirmedAmadAndSg() = 0;
  virtual AerosolChoice AerosolFile() = 0;
  // The aerosol file chosen last cannot be used, for `refusal`. True when the user has been told
  // and may choose another file (AerosolFile is asked again); false when the report is to refuse
  // it, as a file given beforehand cannot change.
  virtual bool ChooseAgainAfter(std::string_view refusal) = 0;
};

// The dialogs on the console.
class DialogSizeStep final : public SizeStep {
 public:
  DialogSizeStep(Console& console, const DataRoot& root) : console_(console), root_(root) {}
  std::optional<double> PlainDiameter() override { return PromptDiameter(console_); }
  std::optional<double> ConfirmedDiameter(DiameterKind kind) override {
    return AskDiameter(console_, kind);
  }
  std::optional<AmadAndSg> PlainAmadAndSg() override { return Kept(PromptAmadAndSg(console_)); }
  std::optional<AmadAndSg> ConfirmedAmadAndSg() override { return Kept(AskAmadAndSg(console_)); }
  // The S_g the user entered last, if any.
  std::optional<double> LastSg() const { return last_sg_; }
  AerosolChoice AerosolFile() override { return ChooseAerosolFile(console_, root_); }
  bool ChooseAgainAfter(std::string_view refusal) override {
    RefuseAerosolFile(console_, refusal);
    return true;
  }

 private:
  std::optional<AmadAndSg> Kept(std::optional<AmadAndSg> answer) {
    if (answer) last_sg_ = answer->sg;
    return answer;
  }

  Console& console_;
  const DataRoot& root_;
  std::optional<double> last_sg_;
};

// Sizes known beforehand: the batch command's options, and fixed answers in tests and benchmarks.
// Every question is answered at once from the values.
class GivenSizeStep final : public SizeStep {
 public:
  double ad = 1.0;
  double amad = 1.0;
  double sg = 2.5;
  std::string aerosol_file = "aerosol.inp";

  std::optional<double> PlainDiameter() override { return ad; }
  std::optional<double> ConfirmedDiameter(DiameterKind kind) override {
    return kind == DiameterKind::kAd ? ad : amad;
  }
  std::optional<AmadAndSg> PlainAmadAndSg() override { return AmadAndSg{amad, sg}; }
  std::optional<AmadAndSg> ConfirmedAmadAndSg() override { return AmadAndSg{amad, sg}; }
  AerosolChoice AerosolFile() override {
    return AerosolChoice{AerosolChoiceOutcome::kChosen, aerosol_file};
  }
  bool ChooseAgainAfter(std::string_view) override { return false; }
};

}  // namespace radikon
