/*
 * Answers questions about chemical elements from constant tables: name and key by atomic number,
 * number by key, and whether an element has data. Keys are packed two characters each, so a key's
 * place in the text stands for its number. Lookups by key go through FindKey, which is
 * case-sensitive; ElementKeyFromSymbol first brings typed text into key form. The returned views
 * point into static storage and stay valid for the whole run.
 */
#include "data/elements.h"

#include <array>
#include <cctype>

#include "data/ascii.h"

namespace radikon {

namespace {

// The order must match kNames: the key of number z starts at 2 * (z - 1), so "Fe" at position 50
// is number 26. Adding or moving a key renumbers those after it, and ElementSymbol needs the full
// kElementCount keys to be present.
constexpr std::string_view kKeysByNumber =
    "H-HeLiBeB-C-N-O-F-NeNaMgAlSiP-S-ClArK-CaScTiV-CrMnFeCoNiCuZnGaGeAsSe"
    "BrKrRbSrY-ZrNbMoTcRuRhPdAgCdInSnSbTeI-XeCsBaLaCePrNdPmSmEuGdTbDyHoEr"
    "TmYbLuHfTaW-ReOsIrPtAuHgTlPbBiPoAtRnFrRaAcThPaU-NpPuAmCmBkCfEsFmMdNoLr";

// A place in this text is not an atomic number; only membership and order count.
constexpr std::string_view kDataElementKeys =
    "AcAgAlAmArAsAtAuBaBeBiBkBrC-CaCdCeCfClCmCoCrCsCuDyErEsEuF-FeFmFr"
    "GaGdGeH-HfHgHoI-InIrK-KrLaLuMgMnMoN-NaNbNdNeNiNpO-OsP-PaPbPdPmPo"
    "PrPtPuRaRbReRhRnRuS-SbScSeSiSmSnSrTaTbTcTeThTiTlTmU-V-W-XeY-YbZnZr";

constexpr std::array<std::string_view, kElementCount> kNames = {
    "Hydrogen",     "Helium",      "Lithium",     "Beryllium",  "Boron",        "Carbon",
    "Nitrogen",     "Oxygen",      "Fluorine",    "Neon",       "Sodium",       "Magnesium",
    "Aluminum",     "Silicon",     "Phosphorus",  "Sulphur",    "Chlorine",     "Argon",
    "Potassium",    "Calcium",     "Scandium",    "Titanium",   "Vanadium",     "Chromium",
    "Manganese",    "Iron",        "Cobalt",      "Nickel",     "Copper",       "Zinc",
    "Gallium",      "Germanium",   "Arsenic",     "Selenium",   "Bromine",      "Krypton",
    "Rubidium",     "Strontium",   "Yttrium",     "Zirconium",  "Niobium",      "Molybdenum",
    "Technetium",   "Ruthenium",   "Rhodium",     "Palladium",  "Silver",       "Cadmium",
    "Indium",       "Tin",         "Antimony",    "Tellurium",  "Iodine",       "Xenon",
    "Cesium",       "Barium",      "Lanthanum",   "Cerium",     "Praseodymium", "Neodymium",
    "Promethium",   "Samarium",    "Europium",    "Gadolinium", "Terbium",      "Dysprosium",
    "Holmium",      "Erbium",      "Thulium",     "Ytterbium",  "Lutetium",     "Hafnium",
    "Tantalum",     "Tungsten",    "Rhenium",     "Osmium",     "Iridium",      "Platinum",
    "Gold",         "Mercury",     "Thallium",    "Lead",       "Bismuth",      "Polonium",
    "Astatine",     "Radon",       "Francium",    "Radium",     "Actinium",     "Thorium",
    "Protactinium", "Uranium",     "Neptunium",   "Plutonium",  "Americium",    "Curium",
    "Berkelium",    "Californium", "Einsteinium", "Fermium",    "Mendelevium",  "Nobelium",
    "Lawrencium"};

// Keys are an upper-case letter followed by a lower-case letter or "-", so a search in these
// texts can only match at a key boundary; checking the position keeps that true for any input.
std::size_t FindKey(std::string_view table, std::string_view key) {
  // A shorter key could match part of an entry, and an empty one would match at position 0.
  if (key.size() != 2) return std::string_view::npos;
  for (std::size_t p = table.find(key); p != std::string_view::npos; p = table.find(key, p + 1)) {
    if (p % 2 == 0) return p;
  }
  return std::string_view::npos;
}

}  // namespace

std::string_view ElementName(int z) {
  if (z < 1 || z > kElementCount) return {};
  return kNames[static_cast<std::size_t>(z - 1)];
}

std::string_view ElementSymbol(int z) {
  if (z < 1 || z > kElementCount) return {};
  return kKeysByNumber.substr(static_cast<std::size_t>(2 * (z - 1)), 2);
}

int AtomicNumber(std::string_view name) {
  // A name of fewer than two characters gives a short key, which is not found and so yields 1 as
  // well. A result of 1 alone therefore does not prove that the name begins with "H-".
  const std::size_t p = FindKey(kKeysByNumber, name.substr(0, 2));
  // Not found reads as position 0 and so as number 1, as the lookup has always answered.
  if (p == std::string_view::npos) return 1;
  // "Cs" is found at position 108, which gives 54 + 1 = 55.
  return static_cast<int>(p / 2) + 1;
}

bool ElementHasData(std::string_view key) {
  return FindKey(kDataElementKeys, key) != std::string_view::npos;
}

std::string_view DataElementKeys() {
  return kDataElementKeys;
}

// "c", "C" and "c-" all become "C-", and "CS" becomes "Cs". The table is consulted last because
// the case change also builds well-formed keys of no element, such as "Xx" from "xx".
std::string ElementKeyFromSymbol(std::string_view symbol) {
  if (symbol.empty() || symbol.size() > 2) return {};
  std::string key;
  key += AsciiUpper(symbol[0]);
  if (symbol.size() == 1 || symbol[1] == '-') {
    key += '-';
  } else {
    key += AsciiLower(symbol[1]);
  }
  // This is the table of all elements, so "he" gives "He" although ElementHasData is false for it.
  if (FindKey(kKeysByNumber, key) == std::string_view::npos) return {};
  return key;
}

}  // namespace radikon
