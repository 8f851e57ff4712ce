#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace radikon {

// The age group named by --age: as the data name it ("Newborn", "1 y old", … "Adult") or
// short ("infant", "1y", "5y", "10y", "15y", "adult"), in any case. Returns the data's name,
// or nothing for a name that is none of these.
std::optional<std::string> AgeGroupFromName(std::string_view name);

// "Newborn (infant), 1 y old (1y), …" for messages and the help.
std::string AgeGroupNameList();

}  // namespace radikon
