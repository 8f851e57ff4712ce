#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "data/problem.h"
#include "decay/decay_activities.h"
#include "decay/decay_inventory.h"
#include "model/icrp107_index.h"
#include "model/time_span.h"

namespace radikon {

// A nuclide of the inventory after the items naming it are added up: its name as the index
// writes it and its activity at time 0 in Bq, with the items that gave it.
struct DecayRunNuclide {
  std::string nuclide;
  double becquerel = 0;
  std::vector<InventoryItem> items;
};

// A member of the inventory's chains: stable ends have no activity nor air-kerma coefficient.
struct DecayRunMember {
  std::string nuclide;
  bool stable = false;
  double air_kerma_coefficient = 0;  // Gy m2/(Bq s), the index's
};

// Seconds per hour, for air-kerma rates per hour from the index's coefficients per second.
inline constexpr double kSecondsPerHour = 3600;

// A decay run: the inventory, the times and every member's activity at every time.
struct DecayRun {
  std::vector<DecayRunNuclide> inventory;
  std::vector<TimeSpan> times;
  std::vector<DecayRunMember> members;  // each after its parents
  DecayActivities activities;

  // The activity in Bq of a member at a time (0 for a stable member).
  double ActivityBq(std::size_t time, std::size_t member) const {
    return activities.At(time, member);
  }
  // The air-kerma rate at 1 m in Gy/h: the activity times the air-kerma coefficient
  // (Gy m2/(Bq s)), per 1 m2, times 3600 s/h.
  double AirKermaRateGyPerH(std::size_t time, std::size_t member) const {
    return ActivityBq(time, member) * members[member].air_kerma_coefficient * kSecondsPerHour;
  }
  double TotalActivityBq(std::size_t time) const;
  double TotalAirKermaRateGyPerH(std::size_t time) const;
};

// The run of an inventory over times with the ICRP 107 index. A problem is of the data (kData),
// where its `where` names the item concerned, empty when it concerns none. Names are found whatever
// their letter case ("cs-137"); items naming the same nuclide are added up, in the order the
// nuclide first appears. A problem for a nuclide the index does not hold, or chains the engine
// refuses.
std::variant<DecayRun, Problem> ComputeDecayRun(std::span<const DecayNuclide> index,
                                                std::span<const InventoryItem> inventory,
                                                std::span<const TimeSpan> times);

}  // namespace radikon
