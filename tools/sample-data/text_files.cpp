/*
 * Builds the text files of the sample set as strings; nothing is written to disk here. TextFiles
 * starts from the aerosol examples and adds the three descriptive texts, the nuclide list and the
 * skin dose table. The block builders collect description lines by element from SampleNuclides,
 * and DescriptiveText orders those blocks for a plain substring search. The two tables walk the
 * same nuclide list and pad their columns to fixed widths. Lines gives the finished texts their CR
 * LF ends.
 */
#include "sample-data/text_files.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <vector>

#include "data/elements.h"
#include "sample-data/record_writer.h"
#include "sample-data/sample_nuclides.h"

namespace radikon::sample {

namespace {

// Pads on the right only. Text already as wide as the column comes back unchanged, so nothing is
// cut, but no space then separates it from the next column.
std::string Pad(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

// Joins lines with CR LF after each.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

std::string Heading(const std::string& key) {
  return key + "  " + std::string(ElementName(AtomicNumber(key)));
}

// ---- Descriptive texts ----

using Blocks = std::map<std::string, std::vector<std::string>>;

// One block per element with internal data whose description lines `lines_of` gives; elements
// with fewer than `least` lines have no block.
template <typename LinesOf>
Blocks ElementBlocks(std::size_t least, LinesOf lines_of) {
  Blocks blocks;
  for (const auto& n : SampleNuclides()) {
    if (n.ExternalOnly()) continue;
    std::vector<std::string> lines = lines_of(*n.chemistry);
    // Nuclides of one element share a key, so a later one overwrites the block instead of adding a
    // second.
    if (lines.size() >= least) blocks[n.key] = std::move(lines);
  }
  return blocks;
}

// Two lines are the minimum here, so an element with a single f1 value gets no block, in line with
// the title that TextFiles gives. An f1 of 0.02 is written as "f1 = 2.0E-02".
Blocks IngestedBlocks() {
  return ElementBlocks(2, [](const ElementChemistry& chem) {
    std::vector<std::string> lines;
    for (const auto& form : chem.ingested)
      lines.push_back(std::string(form.description) + ", f1 = " + FormattedNumber("%.1E", form.f1));
    return lines;
  });
}

Blocks InhaledBlocks() {
  return ElementBlocks(1, [](const ElementChemistry& chem) {
    std::vector<std::string> lines;
    for (const auto& form : chem.inhaled) lines.emplace_back(form.description);
    return lines;
  });
}

Blocks VaporBlocks() {
  return ElementBlocks(1, [](const ElementChemistry& chem) {
    std::vector<std::string> lines;
    for (const auto& form : chem.vapors) lines.emplace_back(form.description);
    return lines;
  });
}

// ---- Nuclides.TXT ----

const std::vector<std::string>& IllustrativeNotice() {
  // Static, because the function returns a reference that must stay valid after it returns; the
  // list is built once, on the first call.
  static const std::vector<std::string> lines = {
      "What is established and what is illustrative",
      "",
      "  Established data:",
      "    - nuclear decay data (DATA/I107SUM.DEC): half-lives, decay modes, daughters and",
      "      their branching fractions, mean energies per decay (alpha, electrons, photons) and",
      "      air-kerma constants, from the index of ICRP Publication 107 (A. Endo and",
      "      K. F. Eckerman, 2008), whose authors' notice is DATA/ICRP107/LICENSE.TXT;",
      "    - deposition tables (DATA/RADIKON.DEP, DATA/ICRP66.TXT), computed with the ICRP 66",
      "      human respiratory tract model.",
      "",
      "  Computed by RADIKON from published inputs - NOT THE PUBLISHED TABLES:",
      "    - external dose coefficients (FGR12III1..7.DAT) of every nuclide: the sum over its",
      "      ICRP 107 emissions of yield times the single-energy coefficients of Federal",
      "      Guidance Report No. 12, with the bremsstrahlung of its beta particles and the",
      "      electrons' skin dose; the effective dose is the ICRP 26 effective dose",
      "      equivalent. Air submersion agrees with the published values within 5 % for",
      "      most nuclides; the README of RADIKON lists where and why it does not.",
      "",
      "  ILLUSTRATIVE data - NOT REFERENCE VALUES:",
      "    - every internal dose coefficient and every risk coefficient: ingestion",
      "      (RK_ING.HDB, RK_ING.INT), inhalation (the nine region files *.HDB and *.INT),",
      "      vapours (RK_VAPOR.HDB, RK_VAPOR.INT), risk (RK_Ext.RSK, RK_ING.RSK, RK_INH.RSK)",
      "      and the skin dose-rate coefficients (DATA/SkinDose.TXT).",
      "    They come from a simple model made to give numbers of a realistic size and shape,",
      "    so that every report of the program can be tried. They are not taken from any",
      "    publication and must not be used for dose assessment.",
      "",
      "  To work with reference data, put a complete data set in the same file formats into",
      "  DATA/ in place of these files (the user guide describes every file), then use",
      "  \"Check data files\" (the Filguard program) to check it.",
  };
  return lines;
}

std::string Modes(const DecayNuclide& d) {
  std::string text;
  for (const auto& m : d.modes) {
    if (!text.empty()) text += " ";
    text += m;
  }
  return text;
}

// The order of the tests matters: `decay_only` is checked first, so such a nuclide never gets the
// external risk text. A count of one f1 value or one chemical form is left unsaid. With two f1
// values, InhalationSets() of 6, no vapour forms and no high-LET rows the result is "all; 2 f1
// values; 2 chemical forms", since 6 / 3 = 2.
std::string DataSets(const SampleNuclide& n) {
  if (n.decay_only) return "decay, external";
  if (n.ExternalOnly()) return "decay, external, external risk";
  std::string text = "all";
  const int f1 = n.F1Count(), forms = n.InhalationSets() / 3, vap = n.VaporForms();
  if (f1 > 1) text += "; " + std::to_string(f1) + " f1 values";
  if (forms > 1) text += "; " + std::to_string(forms) + " chemical forms";
  if (vap > 0) text += "; " + std::to_string(vap) + (vap == 1 ? " vapour form" : " vapour forms");
  if (n.high_let) text += "; high-LET 30-day rows";
  return text;
}

// Goes through the nuclides twice: the counts stand above the table, so they must be complete
// before the first row is added.
std::string NuclidesText() {
  std::vector<std::string> lines = {
      "RADIKON sample data set: radionuclides, half-lives and data sets",
      "================================================================",
      "",
  };
  for (const auto& l : IllustrativeNotice()) lines.push_back(l);
  std::set<std::string> elements;
  int external_only = 0;
  int decay_only = 0;
  for (const auto& n : SampleNuclides()) {
    elements.insert(n.key);
    if (n.decay_only) {
      ++decay_only;
    } else if (n.ExternalOnly()) {
      ++external_only;
    }
  }
  lines.insert(
      lines.end(),
      {"", "Data sets: \"all\" means decay data, external, ingestion and inhalation dose",
       "coefficients (committed and 30-day, all four particle-size cases) and the three",
       "risk tables. External only: noble gases, and nuclides with half-lives under 10",
       "minutes, which decay before an intake matters.", "",
       std::to_string(SampleNuclides().size()) + " radionuclides of " +
           std::to_string(elements.size()) + " elements (every one of ICRP Publication 107); " +
           std::to_string(external_only) + " with external, external risk and decay data only, " +
           std::to_string(decay_only) + " with decay and external data only.",
       "", "Nuclide  Half-life       Decay modes   Chain  Data sets", std::string(94, '-')});
  for (const auto& n : SampleNuclides()) {
    const std::string half_life = n.decay->half_life.Stated();
    // The widths 9, 16, 14 and 7 match the spacing of the column heading above; change both
    // together.
    lines.push_back(Pad(n.name, 9) + Pad(half_life, 16) + Pad(Modes(*n.decay), 14) +
                    Pad(HeadsChain(*n.decay) ? "yes" : "no", 7) + DataSets(n));
  }
  lines.push_back(std::string(94, '-'));
  return Lines(lines);
}

// ---- SkinDose.TXT ----

// Dose rate to the basal layer of the skin (0.07 mm) from contamination on the skin surface,
// Sv/h per Bq/cm2: electrons by their mean energy per decay (below about 15 keV they do not
// reach the basal layer), photons weakly. Alpha particles do not reach it at all.
double BetaSkinRate(double electron_mev) {
  if (electron_mev < 0.015) return 0;
  // Scaled so that 0.5 MeV gives 1.8e-6. At 0.15 MeV the quotient is 0.632 / 0.964, about 0.656,
  // so the rate is about 1.18e-6; at high energies it levels off near 1.87e-6. The curve does not
  // start from zero: at the 0.015 cut-off it steps from 0 to about 1.8e-7.
  return 1.8e-6 * (1 - std::exp(-electron_mev / 0.15)) / (1 - std::exp(-0.5 / 0.15));
}

std::string SkinDoseText() {
  std::vector<std::string> lines = {
      "RADIKON sample data set: skin dose-rate coefficients",
      "====================================================",
      "",
      "ILLUSTRATIVE VALUES - NOT REFERENCE DATA. They come from a simple model (electron and",
      "photon energy per decay) so that the table can be tried; do not use them to assess doses.",
      "Put a reference table in DATA/SkinDose.TXT in place of this file to use real values.",
      "",
      "Equivalent dose rate to the skin at 0.07 mm depth from uniform contamination of the skin",
      "surface, in Sv/h per Bq/cm2. Alpha particles do not reach this depth.",
      "",
      "Nuclide  Half-life        Electrons   Photons     Total",
      "                          (Sv/h per Bq/cm2)",
      std::string(62, '-'),
  };
  for (const auto& n : SampleNuclides()) {
    if (n.decay_only) continue;
    const Emissions e = EmissionsOf(*n.decay);
    const double beta = BetaSkinRate(e.electron);
    const double photon = 2.0e-9 * e.photon;
    const std::string half_life = n.decay->half_life.Stated();
    // The total is formed before rounding, so it can differ in the last digit from the sum of the
    // printed columns: 1.004E-06 and 3.00E-09 print as 1.00E-06 and 3.00E-09, with a total of
    // 1.01E-06.
    lines.push_back(Pad(n.name, 9) + Pad(half_life, 17) + Pad(FormattedNumber("%.2E", beta), 12) +
                    Pad(FormattedNumber("%.2E", photon), 12) +
                    FormattedNumber("%.2E", beta + photon));
  }
  lines.push_back(std::string(62, '-'));
  return Lines(lines);
}

// ---- Input/ ----

std::map<std::string, std::string> AerosolFiles() {
  std::map<std::string, std::string> files;
  // Each row gives a lower and an upper diameter and a relative amount, and each interval starts
  // where the one before ends. The amounts are not normalised: here they sum to 45, so the 14 for
  // 1.0 to 2.0 um stands for about 31 %.
  files["Input/aerodynamic.inp"] = Lines({
      "Workplace aerosol, aerodynamic diameters (um) and relative activity",
      "START INPUT",
      "0.1 0.3 2",
      "0.3 0.6 5",
      "0.6 1.0 9",
      "1.0 2.0 14",
      "2.0 5.0 10",
      "5.0 10.0 4",
      "10.0 20.0 1",
      "END INPUT",
  });
  files["Input/physical.inp"] = Lines({
      "Uranium oxide powder, physical diameters (um) measured by microscopy",
      "PHYSICAL DIAMETER",
      "DENSITY 10.9",
      "SHAPE_FACTOR 1.5",
      "START INPUT",
      "0.1 0.2 1",
      "0.2 0.5 4",
      "0.5 1.0 6",
      "1.0 2.0 3",
      "2.0 4.0 1",
      "END INPUT",
  });
  // The peaks are 6 at 0.1 to 0.2 um and 8 at 5 to 10 um, with 1 in both intervals from 0.5 to 2.0
  // um between them.
  files["Input/bimodal.inp"] = Lines({
      "Two modes: a fine condensation mode and a coarse mechanical mode",
      "START INPUT",
      "0.02 0.05 1",
      "0.05 0.1 4",
      "0.1 0.2 6",
      "0.2 0.5 3",
      "0.5 1.0 1",
      "1.0 2.0 1",
      "2.0 5.0 5",
      "5.0 10.0 8",
      "10.0 20.0 4",
      "20.0 50.0 1",
      "END INPUT",
  });
  return files;
}

}  // namespace

// Starts from atomic-number order, then repeats: lay out all lines, look up each key as the search
// would, and move the first key that lands on a foreign line to the front. With Be (4) and B (5),
// B is first found in the heading of Be, so B moves ahead; if no description interferes, the next
// pass finds both in place. `title` is not checked, as it stands before START DATA.
std::string DescriptiveText(const std::string& title,
                            const std::map<std::string, std::vector<std::string>>& blocks) {
  std::vector<std::string> order;
  for (const auto& [key, lines] : blocks) order.push_back(key);
  std::sort(order.begin(), order.end(), [](const std::string& a, const std::string& b) {
    return AtomicNumber(a) < AtomicNumber(b);
  });
  // The search takes the first line after START DATA that holds the key: move an element whose
  // key turns up earlier (in another element's name or description) in front of that line.
  for (std::size_t pass = 0; pass <= order.size() * order.size(); ++pass) {
    std::vector<std::pair<std::string, std::string>> lines;  // owner key, text
    for (const auto& key : order) {
      lines.emplace_back(key, Heading(key));
      // The empty owner marks a description, which can never count as a heading.
      for (const auto& d : blocks.at(key)) lines.emplace_back("", d);
    }
    std::string misplaced;
    for (const auto& key : order) {
      const auto first = std::find_if(lines.begin(), lines.end(), [&](const auto& line) {
        return line.second.find(key) != std::string::npos;
      });
      // `first` is never end(): the heading of `key` is among the lines and begins with it.
      if (first->first != key) {
        misplaced = key;
        break;
      }
    }
    const bool moved = !misplaced.empty();
    if (moved) {
      order.erase(std::find(order.begin(), order.end(), misplaced));
      order.insert(order.begin(), misplaced);
    }
    if (!moved) {
      std::vector<std::string> text = {title, "START DATA"};
      for (const auto& line : lines) text.push_back(line.second);
      text.push_back("END DATA");
      return Lines(text);
    }
  }
  throw std::logic_error("no block order lets every element find its own heading in " + title);
}

std::map<std::string, std::string> TextFiles() {
  std::map<std::string, std::string> files = AerosolFiles();
  files["DATA/Ingest.TXT"] = DescriptiveText(
      "Ingested chemical forms of the elements with several f1 values (RADIKON sample data set)",
      IngestedBlocks());
  files["DATA/Inhale.TXT"] = DescriptiveText(
      "Inhaled chemical forms of the elements (RADIKON sample data set)", InhaledBlocks());
  files["DATA/Vapors.TXT"] =
      DescriptiveText("Vapour forms of the elements (RADIKON sample data set)", VaporBlocks());
  files["DATA/Nuclides.TXT"] = NuclidesText();
  files["DATA/SkinDose.TXT"] = SkinDoseText();
  return files;
}

}  // namespace radikon::sample
