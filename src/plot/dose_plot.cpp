/*
 * Plots a nuclide's inhalation dose coefficient against particle size, with a line per absorption
 * type and markers at the ICRP default sizes. DosePlot checks the nuclide and loads the deposition
 * table for the aerosol, then for each size derives the deposition fractions and has the
 * coefficients computed from them. Choose runs once, at the first usable size, and turns the
 * requested form, type and organ into indices that the later sizes reuse. Sizes that the
 * deposition step refuses are skipped and reported in a note; a failed load ends the plot with a
 * problem.
 */
#include "plot/dose_plot.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

#include "data/ascii.h"
#include "data/dose_records.h"
#include "data/text_clean.h"
#include "model/data_sets.h"
#include "model/inhalation_coefficients.h"
#include "model/nuclide_name.h"
#include "model/size_deposition.h"
#include "plot/log_spaced.h"

namespace radikon::plot {

namespace {

// Sizes of each curve besides the ICRP default ones: about 20 a decade.
constexpr std::size_t kSizes = 86;

Problem DataProblem(std::string what) {
  return {ProblemKind::kData, {}, std::move(what)};
}
Problem UsageProblem(std::string what) {
  return {ProblemKind::kUsage, {}, std::move(what)};
}

// The error's file is named in both cases; the detailed problem is added when the file is there
// but cannot be used.
std::string Unreadable(std::string_view nuclide, const LoadError& error) {
  std::string what = "the inhalation coefficients of ";
  what += nuclide;
  what += " cannot be read: ";
  what += error.file;
  if (error.kind == LoadError::Kind::kMissing) {
    what += " is missing";
  } else {
    what += " cannot be used: ";
    what += error.problem;
  }
  return what;
}

// An organ's name as users may write it: letter case, '_' and blanks do not count.
std::string OrganKey(std::string_view name) {
  // "Bone_Surface" and "bone surface" both become "bonesurface". The key serves for comparison,
  // while messages and titles show the label from the data.
  std::string key;
  for (const char c : Trim(name)) {
    if (c != '_' && c != ' ') key += AsciiLower(c);
  }
  return key;
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// What the plot needs of the nuclide's sets, found at the first size.
struct Choice {
  std::vector<std::size_t> sets;  // in the order F, M, S
  std::string form;               // the chosen form's description; empty with one form
  std::size_t organ = 0;          // 30-day: the organ's column
  std::string organ_name;
  std::string note;  // the form used where there was a choice left open
};

// Resolves the request against one set of loaded coefficients. A usage problem comes back when the
// form, the organ or the high-LET doses asked for are not there, with the possible forms or organs
// listed where that helps.
std::variant<Choice, Problem> Choose(const InhalationCoefficients& c, std::string_view nuclide,
                                     const DosePlotRequest& request) {
  Choice choice;
  const std::size_t sets = c.regions.f1.size();
  // Each form takes three consecutive sets, one for each type, so six sets mean two forms,
  // starting at sets 0 and 3.
  const std::size_t forms = sets / 3;
  std::vector<std::string> descriptions;
  for (std::size_t f = 0; f < forms; ++f) descriptions.push_back(FormOfSet(c, 3 * f));
  std::size_t form = 0;
  if (request.form) {
    const std::string wanted = AsciiLower(*request.form);
    // Any part of a description matches, in either letter case, and the first form that fits wins.
    // A form without a description is never matched.
    const auto fits = std::find_if(descriptions.begin(), descriptions.end(), [&](const auto& d) {
      return !d.empty() && AsciiLower(d).find(wanted) != std::string::npos;
    });
    if (fits == descriptions.end()) {
      std::string what = "no chemical form of ";
      what += nuclide;
      what += " matches '";
      what += *request.form;
      what += "'";
      if (forms > 1) {
        what += " (its forms: ";
        for (std::size_t f = 0; f < forms; ++f) {
          if (f > 0) what += "; ";
          what += descriptions[f];
        }
        what += ')';
      } else {
        what += " (it has one)";
      }
      return UsageProblem(std::move(what));
    }
    // The position among the descriptions is the form's number, from which the set indices below
    // are worked out.
    form = static_cast<std::size_t>(fits - descriptions.begin());
  } else if (forms > 1) {
    choice.note = "the first chemical form, '" + descriptions[0] + "', is plotted (the other: '" +
                  descriptions[1] + "'; --form chooses)";
  }
  choice.form = descriptions[form];
  // The second form (1) covers sets 3, 4 and 5; a requested type keeps just the matching one of
  // them.
  for (std::size_t t = 3 * form; t < 3 * form + 3; ++t) {
    if (!request.type || TypeOfSet(t) == *request.type) choice.sets.push_back(t);
  }
  if (request.thirty_day) {
    const std::string wanted = OrganKey(request.organ);
    std::string organs;
    bool found = false;
    // The loop goes on after a match so that `organs` is complete for the message if nothing fits.
    // Hidden and blank columns are neither matched nor listed, and the first matching column is
    // kept.
    for (std::size_t k = 0; k < c.regions.labels.size(); ++k) {
      const std::string& label = c.regions.labels[k];
      if (IsHiddenColumnName(label) || Trim(label).empty()) continue;
      if (!found && OrganKey(label) == wanted) {
        found = true;
        choice.organ = k;
        choice.organ_name = Trim(label);
      }
      if (!organs.empty()) organs += ", ";
      organs += Trim(label);
    }
    if (!found) {
      return UsageProblem("no organ '" + request.organ + "' in the 30-day inhalation tables of " +
                          std::string(nuclide) + " (" + organs + ")");
    }
    // Checked here, before the caller reads the high-LET organ doses.
    if (request.high_let && c.regions.let_count < 2) {
      return UsageProblem(std::string(nuclide) + " has no high-LET 30-day inhalation doses");
    }
  }
  return choice;
}

}  // namespace

// The order of the checks matters: the record must be found before its offered data can be tested,
// and both come before any table is loaded, so an unknown nuclide is reported as such and not as a
// file problem.
std::variant<PlotResult, Problem> DosePlot(LoadedData& data, const NuclideIndex& index,
                                           const DosePlotRequest& request) {
  NuclideRecord record;
  if (FindIndexNuclide(index, request.nuclide, &record) == 0) {
    return DataProblem(UnknownIndexNuclideText(index, request.nuclide));
  }
  const std::string nuclide = TrimmedNuclideName(record.NuclideName);
  const DataSet set = request.thirty_day ? DataSet::kInhalation30DayIcrp : DataSet::kInhalationIcrp;
  if (!IsOffered(record, set)) {
    return DataProblem(nuclide + " has no " + (request.thirty_day ? "30-day " : "") +
                       "inhalation data");
  }
  const DoseKind kind = request.thirty_day ? DoseKind::kAcute : DoseKind::kCommitted;

  AerosolSize aerosol;
  // `mono` takes precedence over a geometric standard deviation, here as in the title; with
  // neither, the ICRP default aerosol applies.
  aerosol.size_case = request.mono ? SizeCase::kMono
                      : request.sg ? SizeCase::kLogNormal
                                   : SizeCase::kIcrp;
  if (request.sg) aerosol.sg = *request.sg;
  DepositionData deposition;
  LoadError error;
  // One table is loaded, the one this kind of aerosol needs. Both being absent afterwards means
  // that load failed, and `error` tells why.
  if (aerosol.size_case == SizeCase::kIcrp) {
    deposition.icrp66 = data.Icrp66(&error);
  } else {
    deposition.grid = data.Deposition(&error);
  }
  if (!deposition.icrp66 && !deposition.grid) return DataProblem(Unreadable(nuclide, error));

  // Merging in the default sizes gives the curves a point there, which the markers further down
  // need.
  const std::vector<double> sizes =
      WithValues(LogSpaced(kDosePlotFrom, kDosePlotTo, kSizes), kIcrpDefaultSizes);
  std::optional<Choice> choice;
  std::vector<Curve> lines, marks;
  DataOrigin origin;
  std::vector<double> refused;
  std::string first_refusal;
  std::vector<std::string> warnings;
  for (const double size : sizes) {
    (request.mono ? aerosol.ad : aerosol.amad) = size;
    const SizedDeposition sized = DepositionOfSize(aerosol, deposition);
    // A refused size does not end the plot. The first reason is kept for the note, or for the
    // problem returned when no size at all can be used.
    if (!sized.refusal.empty()) {
      if (refused.empty()) first_refusal = sized.refusal;
      refused.push_back(size);
      continue;
    }
    for (const std::string& warning : sized.warnings) warnings.push_back(warning);
    // The coefficients depend on the deposition fractions, so they are computed anew for each
    // size.
    const auto c = LoadInhalationCoefficients(data, record, kind, sized.fractions,
                                              F1LabelsFrom::kLastRegion, &error);
    if (!c) return DataProblem(Unreadable(nuclide, error));
    // The choice waits for the first usable size because the forms and organs are known from the
    // coefficients. Its set and organ indices are then applied to every later size.
    if (!choice) {
      auto chosen = Choose(*c, nuclide, request);
      if (auto* problem = std::get_if<Problem>(&chosen)) return std::move(*problem);
      choice = std::get<Choice>(std::move(chosen));
      origin = c->origin;
      // `lines` and `marks` run parallel to the chosen sets: entry i of each belongs to
      // choice->sets[i], which the loop below relies on.
      for (const std::size_t t : choice->sets) {
        const std::string type = std::string("Type ") + LetterOf(TypeOfSet(t));
        lines.push_back({type, CurveStyle::kLine, {}, {}});
        marks.push_back({type + " at 1 and 5 um", CurveStyle::kMarkers, {}, {}});
      }
    }
    const std::size_t age = IndexOf(request.age);
    for (std::size_t i = 0; i < choice->sets.size(); ++i) {
      const std::size_t t = choice->sets[i];
      double value = 0;
      // The 30-day doses are per organ, so they take the organ's column as a third index; the
      // committed effective dose has one value per set and age.
      if (request.thirty_day) {
        const auto& organs = request.high_let ? c->organs.high : c->organs.low;
        value = organs[t][age][choice->organ];
      } else {
        value = c->effective.effective[t][age];
      }
      lines[i].x.push_back(size);
      lines[i].y.push_back(value);
      // The sizes are compared exactly, which holds because the default values themselves were
      // merged into the list.
      if (std::find(std::begin(kIcrpDefaultSizes), std::end(kIcrpDefaultSizes), size) !=
          std::end(kIcrpDefaultSizes)) {
        marks[i].x.push_back(size);
        marks[i].y.push_back(value);
      }
    }
  }
  if (!choice) {
    return UsageProblem("no size from " + Number(kDosePlotFrom) + " to " + Number(kDosePlotTo) +
                        " um can be used: " + first_refusal);
  }

  PlotResult result;
  if (!choice->note.empty()) result.notes.push_back(nuclide + ": " + choice->note);
  if (!warnings.empty()) {
    // Many sizes may give much the same warning, so the first stands for all: three warnings add
    // "(and 2 more such warnings)".
    std::string note = warnings.front();
    if (warnings.size() > 1) {
      note += " (and " + std::to_string(warnings.size() - 1) + " more such warnings)";
    }
    result.notes.push_back(std::move(note));
  }
  if (!refused.empty()) {
    // The two numbers are the first and last refused sizes. Usable sizes may lie between them, so
    // the count is given as well.
    result.notes.push_back(std::to_string(refused.size()) + " sizes from " +
                           Number(refused.front()) + " to " + Number(refused.back()) +
                           " um are left out: " + first_refusal);
  }

  Plot& plot = result.plot;
  plot.kind = "dose";
  plot.title = nuclide;
  plot.title += request.thirty_day ? " inhalation, 30-day absorbed dose"
                                   : " inhalation, committed "
                                     "effective dose";
  plot.title += ", ";
  plot.title += ShownName(request.age);
  plot.title += request.mono ? ", mono-dispersed particles"
                : request.sg ? ", log-normal aerosols, S_g " + Number(*request.sg)
                             : ", ICRP 66 default aerosols";
  if (!choice->form.empty()) plot.title += ", " + choice->form;
  // The table named as the source follows the same size case that decided which one was loaded.
  const std::string table =
      aerosol.size_case == SizeCase::kIcrp ? "DATA/ICRP66.TXT" : "DATA/RADIKON.DEP";
  plot.source = std::string("Region dose coefficients DATA/*.") +
                (request.thirty_day ? "INT" : "HDB") + " with deposition from " + table;
  plot.origin = origin;
  Panel panel;
  panel.x = {request.mono ? "Aerodynamic diameter (AD)" : "AMAD", "um", Scale::kLog, kDosePlotFrom,
             kDosePlotTo};
  if (request.thirty_day) {
    panel.y = {"30-day absorbed dose coefficient, " + choice->organ_name +
                   (request.high_let ? ", high LET" : ", low LET"),
               "Gy/Bq", Scale::kLog, std::nullopt, std::nullopt};
  } else {
    panel.y = {"Committed effective dose coefficient", "Sv/Bq", Scale::kLog, std::nullopt,
               std::nullopt};
  }
  // All lines go in before the markers, both in the order of the chosen sets.
  for (Curve& line : lines) panel.curves.push_back(std::move(line));
  for (Curve& mark : marks) panel.curves.push_back(std::move(mark));
  plot.panels.push_back(std::move(panel));
  return result;
}

}  // namespace radikon::plot
