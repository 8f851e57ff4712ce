/*
 * Builds the decay graph below a list of nuclides and sorts it so that parents come before their
 * daughters. A breadth-first search first collects members and edges, numbered in the order they
 * are found. Kahn's algorithm then gives the final order and exposes cycles. Last, members, edges
 * and roots are all renumbered to that order, so an index from the search must not be used on the
 * result without going through placed.
 */
#include "decay/decay_chain.h"

#include <cmath>
#include <deque>
#include <numbers>
#include <unordered_map>

namespace radikon {
namespace {

// Both ends are positions in Collected::members, not in the sorted result.
struct Edge {
  std::size_t from;
  std::size_t to;
  double branching;
};

// The index maps each name to its position in members, so both must grow together.
struct Collected {
  std::vector<ChainMember> members;  // in the order they were found
  std::unordered_map<std::string, std::size_t> index;
  std::vector<Edge> edges;
};

// Returns the member of that name, creating it when new. The caller queues a member only when
// added is set, so each is expanded once and the search ends even on a cycle. A null nuclide makes
// a stable member.
std::size_t MemberOf(Collected& collected, const std::string& name,
                     const DecayModelNuclide* nuclide, bool& added) {
  const auto found = collected.index.find(name);
  added = found == collected.index.end();
  if (!added) return found->second;
  ChainMember member;
  member.name = name;
  member.stable = nuclide == nullptr;
  if (nuclide != nullptr) {
    // The half-life has not been checked yet at this point. CheckNuclide does so when the member
    // leaves the queue, and a bad value fails the whole build before any constant is returned.
    member.decay_constant_per_s =
        std::numbers::ln2_v<long double> / static_cast<long double>(nuclide->half_life_s);
  }
  collected.members.push_back(std::move(member));
  collected.index.emplace(name, collected.members.size() - 1);
  return collected.members.size() - 1;
}

// The negated comparisons also catch NaN. A branching fraction of 0 or above 1 passes.
std::optional<DecayError> CheckNuclide(const DecayModelNuclide& nuclide) {
  if (!(nuclide.half_life_s > 0) || !std::isfinite(nuclide.half_life_s)) {
    return DecayError{nuclide.name, "the half-life is not a positive number"};
  }
  for (const DecayBranch& branch : nuclide.daughters) {
    if (!(branch.branching >= 0) || !std::isfinite(branch.branching)) {
      return DecayError{nuclide.name, "the branching fraction to " + branch.daughter +
                                          " is not a number from 0 up"};
    }
  }
  return std::nullopt;
}

}  // namespace

std::variant<DecayChains, DecayError> BuildDecayChains(const DecayModel& model,
                                                       std::span<const std::string> nuclides) {
  Collected collected;
  std::vector<std::size_t> roots;
  std::deque<std::size_t> to_visit;
  for (const std::string& name : nuclides) {
    const DecayModelNuclide* nuclide = FindNuclide(model, name);
    // A name missing from the model is an error here, while a daughter missing from it counts as
    // stable.
    if (nuclide == nullptr) return DecayError{name, "not a radioactive nuclide of the decay data"};
    bool added = false;
    // A repeated name adds another root for the same member, keeping roots in step with the
    // caller's list.
    roots.push_back(MemberOf(collected, name, nuclide, added));
    if (added) to_visit.push_back(roots.back());
  }
  while (!to_visit.empty()) {
    const std::size_t from = to_visit.front();
    to_visit.pop_front();
    const DecayModelNuclide* nuclide = FindNuclide(model, collected.members[from].name);
    if (nuclide == nullptr) continue;  // stable
    if (auto problem = CheckNuclide(*nuclide)) return *problem;
    for (const DecayBranch& branch : nuclide->daughters) {
      // These branches lead to no member, so the fractions kept for a nuclide may add up to less
      // than its data gives.
      if (branch.daughter.empty() || branch.daughter == kSpontaneousFission) continue;
      const DecayModelNuclide* daughter = FindNuclide(model, branch.daughter);
      bool added = false;
      const std::size_t to = MemberOf(collected, branch.daughter, daughter, added);
      if (added) to_visit.push_back(to);
      collected.edges.push_back({from, to, branch.branching});
    }
  }

  // Kahn's order: a member is placed once all its parents are.
  const std::size_t count = collected.members.size();
  // Counts edges rather than distinct parents. Two edges between the same pair count twice, and
  // the child is also listed twice, so the count still comes down to 0.
  std::vector<std::size_t> waiting_parents(count, 0);
  std::vector<std::vector<std::size_t>> children(count);
  for (const Edge& edge : collected.edges) {
    ++waiting_parents[edge.to];
    children[edge.from].push_back(edge.to);
  }
  std::vector<std::size_t> order;
  std::deque<std::size_t> ready;
  for (std::size_t i = 0; i < count; ++i) {
    if (waiting_parents[i] == 0) ready.push_back(i);
  }
  while (!ready.empty()) {
    const std::size_t next = ready.front();
    ready.pop_front();
    order.push_back(next);
    for (std::size_t child : children[next]) {
      if (--waiting_parents[child] == 0) ready.push_back(child);
    }
  }
  // Members on a cycle wait for each other and are never placed, which leaves the order short.
  if (order.size() != count) {
    for (std::size_t i = 0; i < count; ++i) {
      if (waiting_parents[i] != 0) {
        return DecayError{collected.members[i].name, "decays back into itself"};
      }
    }
  }

  // The inverse of order, from search position to final position: an order of 2, 0, 1 gives placed
  // as 1, 2, 0.
  std::vector<std::size_t> placed(count);
  for (std::size_t i = 0; i < count; ++i) placed[order[i]] = i;
  DecayChains chains;
  chains.members.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    chains.members[placed[i]] = std::move(collected.members[i]);
  }
  // Several branches from one nuclide to the same daughter become one parent link, so fractions of
  // 0.3 and 0.2 give 0.5. PlanDecayPaths then follows one way there instead of two.
  for (const Edge& edge : collected.edges) {
    std::vector<ChainParent>& parents = chains.members[placed[edge.to]].parents;
    bool merged = false;
    for (ChainParent& parent : parents) {
      if (parent.member == placed[edge.from]) {
        parent.branching += edge.branching;
        merged = true;
      }
    }
    if (!merged) parents.push_back({placed[edge.from], edge.branching});
  }
  // Keeps the caller's order, on which the matching of initial activities to roots depends.
  for (std::size_t root : roots) chains.roots.push_back(placed[root]);
  return chains;
}

}  // namespace radikon
