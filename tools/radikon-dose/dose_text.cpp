/*
 * Formats a dose held in sievert as text in Sv or rem; the rem text converts first, so 0.0123 Sv
 * becomes 1.23 rem.
 */
#include "dose_text.h"

#include "data/quantity_text.h"

namespace radikon {

double SievertToRem(double sievert) {
  return sievert * 100.0;
}

std::string PrefixedText(double value, std::string_view unit) {
  return QuantityText(value, unit, LargestPrefix::kNone);
}

std::string DoseText(double sievert) {
  return PrefixedText(sievert, "Sv");
}

std::string RemText(double sievert) {
  return PrefixedText(SievertToRem(sievert), "rem");
}

}  // namespace radikon
